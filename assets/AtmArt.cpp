// The ATM: a brushed-steel teller set into a wall, its green display, keys and keypad, and the loan
// companies' screens.
#include "assets/AtmArt.h"

#include "assets/ButtonArt.h"
#include "assets/Canvas.h"
#include "assets/PaletteMatcher.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>

namespace assets {

namespace {

using namespace atmlayout;

const Colour EDGE{26, 24, 26};
const Colour WALL_TOP{92, 70, 58}, WALL_BOTTOM{46, 34, 30};
const Colour STEEL_LIGHT{196, 200, 206}, STEEL_DARK{118, 124, 134}, STEEL_SHADOW{72, 76, 84};
const Colour NAVY{24, 38, 70}, BRASS{226, 184, 92}, BRASS_DARK{150, 112, 44};
const Colour LCD{10, 44, 24}, LCD_TEXT{140, 255, 160}, LCD_DIM{80, 170, 100};
const Colour PAPER{246, 238, 214}, INK{52, 38, 30}, INK_RED{150, 36, 30};

// The screen inside the bezel; the messages sit on it.
constexpr int SCREEN_X = 104, SCREEN_Y = 92, SCREEN_W = 212, SCREEN_H = 116;

// Keys: the transaction row under the display and the keypad beside it.
constexpr int ROW_Y = 282, ROW_KEY_W = 88, ROW_KEY_H = 34, ROW_X0 = 108, ROW_STEP = 96;
// Keys of 46 by 36 at steps of 52 and 42 leave gaps of 6 both ways. Four rows reach from y 96 to
// 96 + 3 * 42 + 36 = 258.
constexpr int PAD_X0 = 352, PAD_Y0 = 96, PAD_KEY_W = 46, PAD_KEY_H = 36, PAD_STEP_X = 52, PAD_STEP_Y = 42;
// Two side keys with a gap of 6 are 78 + 6 + 78 = 162 high, the same as the four keypad rows
// beside them, so a change to either height must be matched in the other.
constexpr int SIDE_X = 512, SIDE_W = 72, SIDE_H = 78;

// The loan screens' buttons.
constexpr int COMPANY_X = 160, COMPANY_W = 320, COMPANY_H = 40;
constexpr int LOAN_KEY_W = 110, LOAN_KEY_H = 34, LOAN_KEYS_Y = 390;
// The notice covers y 328 to 384. That fits between the lowest company button, which ends at 322,
// and the loan keys at 390.
constexpr int NOTICE_X = 110, NOTICE_Y = 328, NOTICE_W = 420, NOTICE_H = 56;

// A centred line, made smaller until it fits the width.
void centredLine(const Canvas& c, const TextFace& face, double size, double centreX, double baseline,
                 double width, const std::string& text, const Colour& colour) {
    // The width is measured with the font selected on the canvas, so the face has to be selected
    // again after each change of size. Shrinking goes in half steps and ends at 6; a line still
    // too wide then is drawn at that size.
    face.use(c, size);
    while (size > 6 && TextFace::advance(c, text) > width) {
        size -= 0.5;
        face.use(c, size);
    }
    TextFace::centredPath(c, centreX, baseline, text);
    c.fillWith(colour);
}

// Builds a texture that carries its own position. The first cel becomes the picture's image and
// the rest its further cels, so the list must not be empty: two key cels give an image plus one
// entry, and celCount() answers 2. It asks for no palette resource; the full-screen pictures do
// that.
ArtPicture placed(int number, const std::string& name, std::vector<Image8> cels, int x, int y) {
    ArtPicture picture{number, name, PictureKind::Texture, false, cels.front()};
    picture.cels.assign(cels.begin() + 1, cels.end());
    picture.layout = ArtLayout{x, y};
    return picture;
}

// Gives the keys of this room one finish. The label size is only passed on here, so long labels
// such as "Repay Loan" are given a smaller one by their callers.
KeySpec keySpec(int width, int height, const std::string& label, int pixels = 12) {
    KeySpec key;
    key.width = width;
    key.height = height;
    key.label = label;
    key.labelPixels = pixels;
    key.finish = KeyFinish::Walnut;
    return key;
}

// ---- the machine ---------------------------------------------------------------------------------

Image8 drawMachine(PaletteMatcher& matcher) {
    // Painted from back to front, since each fill covers what lies under it: wall, body, recesses,
    // then slots and lettering. Keys and messages are left out because they are separate pictures
    // with their own layout records, laid over the recesses and the empty screen.
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 480);
    c.fillGradient({0, 0}, {0, 480}, WALL_TOP, WALL_BOTTOM);
    // Tiles of the wall round the machine.
    for (int y = 0; y < 480; y += 40) {
        cairo_rectangle(cr, 0, y, 640, 1);
        c.fillWith(scaleColour(WALL_BOTTOM, 0.8f));
    }
    // This strip starts at 456 while the body reaches down to 460, so the machine overlaps it by 4
    // and seems to stand on it.
    cairo_rectangle(cr, 0, 456, 640, 24);
    c.fillWith({34, 26, 24});

    // The body, brushed steel lit from above.
    c.roundedRect(52, 30, 556, 430, 16);
    c.fillWith(EDGE);
    // Inset by 4 on each side, which leaves the dark shape beneath showing as an outline. The
    // gradient's end points are canvas coordinates, so they have to move together with the
    // rectangle.
    c.roundedRect(56, 34, 548, 422, 14);
    c.fillGradient({0, 34}, {0, 456}, STEEL_LIGHT, STEEL_DARK);
    // Faint white lines on every third row give the brushed look. The opacity of 0.05 is why this
    // uses setColour and cairo_fill instead of fillWith.
    for (int y = 40; y < 452; y += 3) {
        cairo_rectangle(cr, 62, y, 536, 1);
        c.setColour({255, 255, 255}, 0.05);
        cairo_fill(cr);
    }

    // The name plate.
    c.roundedRect(76, 44, 508, 36, 6);
    c.fillWith(NAVY);
    c.roundedRect(78, 46, 504, 32, 5);
    c.strokeWith(BRASS_DARK, 1.5);
    TextFace bold(FontStyle::SerifBold);
    centredLine(c, bold, 22, 330, 70, 480, "YARLO BANK  \u00b7  24-HOUR TELLER", BRASS);

    // The display's bezel and screen.
    c.roundedRect(94, 84, 232, 132, 8);
    c.fillWith(STEEL_SHADOW);
    c.roundedRect(98, 88, 224, 124, 6);
    c.fillWith(EDGE);
    // Filled with the same colour as the background in drawMessage, so that a message's edges do
    // not show. A message of 200 by 104 at (110, 98) leaves a margin of 6 on all sides of this
    // screen.
    cairo_rectangle(cr, SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H);
    c.fillWith(LCD);

    // The keypad's recess.
    c.roundedRect(342, 86, 252, 180, 8);
    // Runs from dark at the top to lighter at the bottom, the reverse of the body, so the area
    // looks sunken. It spans x 342 to 594, and the keys fill 352 to 584 of that; moving the keypad
    // means moving this too.
    c.fillGradient({0, 86}, {0, 266}, STEEL_SHADOW, STEEL_DARK);
    // The transaction keys' recess.
    c.roundedRect(98, 274, 496, 50, 8);
    c.fillGradient({0, 274}, {0, 324}, STEEL_SHADOW, STEEL_DARK);

    // Card slot, receipt slot and the cash drawer, with their printed words.
    TextFace sans(FontStyle::SansBold);
    c.roundedRect(108, 344, 196, 22, 4);
    c.fillWith(STEEL_SHADOW);
    cairo_rectangle(cr, 118, 353, 176, 4);
    c.fillWith(EDGE);
    centredLine(c, sans, 10, 206, 380, 190, "INSERT CARD", NAVY);
    c.roundedRect(108, 392, 196, 18, 4);
    c.fillWith(STEEL_SHADOW);
    cairo_rectangle(cr, 128, 399, 156, 3);
    c.fillWith(EDGE);
    centredLine(c, sans, 10, 206, 424, 190, "RECEIPT", NAVY);
    c.roundedRect(342, 340, 252, 72, 8);
    c.fillWith(STEEL_SHADOW);
    c.roundedRect(356, 360, 224, 24, 4);
    c.fillWith(EDGE);
    cairo_rectangle(cr, 360, 370, 216, 3);
    c.fillWith({40, 40, 44});
    centredLine(c, sans, 10, 468, 404, 220, "CASH", NAVY);
    centredLine(c, sans, 9, 330, 444, 480, "Member of the Card Room Deposit Guarantee", STEEL_SHADOW);
    return c.toOpaque(matcher, 0.4f);
}

// ---- the display messages ---------------------------------------------------------------------------

// One message: lines of text at baselines of the message's own rows, clear of the amount rows.
struct Line {
    double baseline;
    // A starting size: centredLine reduces it when the text is too wide for the message.
    double size;
    std::string text;
    bool dim = false;
};

// Each message paints its whole rectangle, so showing one cel fully replaces the one before it.
// Lines may be 192 wide, which keeps 4 clear at either side.
Image8 drawMessage(PaletteMatcher& matcher, std::initializer_list<Line> lines) {
    Canvas c(MESSAGE_WIDTH, MESSAGE_HEIGHT);
    cairo_rectangle(c.cr(), 0, 0, MESSAGE_WIDTH, MESSAGE_HEIGHT);
    c.fillWith(LCD);
    TextFace face(FontStyle::SansBold);
    for (const Line& line : lines)
        centredLine(c, face, line.size, MESSAGE_WIDTH / 2.0, line.baseline, MESSAGE_WIDTH - 8, line.text,
                    line.dim ? LCD_DIM : LCD_TEXT);
    return c.toOpaque(matcher, 0.0f);
}

// Rows of a message, relative to it: the entry label spans 34-52, the amount 42-60, the lowered
// amount 82-100.
constexpr double TOP = 17, SECOND = 31, UNDER_AMOUNT = 78, BOTTOM = 97, CAPTION = 76;

// The rows kept free come from the room's label positions less MESSAGE_Y: the entry at 132 - 98 =
// 34, the amount at 140 - 98 = 42 and the lowered amount at 180 - 98 = 82. If those labels or
// MESSAGE_Y move, the baselines here have to follow.
void addMessages(std::vector<ArtPicture>& pictures, PaletteMatcher& m) {
    auto message = [&](int number, const std::string& name, std::vector<Image8> cels) {
        pictures.push_back(placed(number, name, std::move(cels), MESSAGE_X, MESSAGE_Y));
    };
    // The position in the list is the cel number, so welcome is 0, goodbye 1 and the main prompt
    // 2. Reordering the drawings would change which text a cel number shows.
    message(
        2703, "ATM welcome, goodbye, main",
        {drawMessage(
             m, {{36, 20, "WELCOME"}, {60, 12, "to the Yarlo Bank"}, {88, 10, "One moment, please", true}}),
         drawMessage(m,
                     {{40, 16, "Thank you!"}, {64, 12, "Good luck at the table"}, {90, 10, "Goodbye", true}}),
         drawMessage(
             m,
             {{30, 14, "Please select"}, {50, 14, "a transaction"}, {84, 10, "Use the keys below", true}})});
    // The first two cels put text at 17 and 31 and again at 78, leaving the entry's rows from 34
    // to 52 open. The balance cel uses 25 and 86, round the amount at 42 to 60.
    message(
        2704, "ATM withdraw, deposit, balance",
        {drawMessage(m, {{TOP, 12, "Enter the amount"},
                         {SECOND, 12, "to withdraw"},
                         {UNDER_AMOUNT, 10, "then press Enter", true}}),
         drawMessage(m, {{TOP, 12, "Enter the amount"},
                         {SECOND, 12, "to deposit"},
                         {UNDER_AMOUNT, 10, "then press Enter", true}}),
         drawMessage(m, {{TOP + 8, 14, "Your balance is"}, {UNDER_AMOUNT + 8, 10, "in the bank", true}})});
    message(
        2738, "ATM deposit done, withdrawal done",
        {drawMessage(m, {{TOP, 12, "You deposited"}, {CAPTION, 10, "Your balance is now", true}}),
         drawMessage(m, {{TOP, 12, "Please take your cash"}, {CAPTION, 10, "Your balance is now", true}})});
    // The lines at 42 and 56 take up the upper amount's rows, so the caption at 76 leads to the
    // lowered amount, which starts at 82.
    message(2735, "ATM insufficient funds",
            {drawMessage(m, {{22, 14, "Insufficient funds"},
                             {42, 10, "You cannot withdraw more", true},
                             {56, 10, "than you have in the bank", true},
                             {CAPTION, 10, "Your balance is", true}})});
    message(2734, "ATM not enough cash",
            {drawMessage(m, {{22, 14, "Not enough cash"},
                             {42, 10, "You cannot deposit more", true},
                             {56, 10, "cash than you hold", true},
                             {CAPTION, 10, "Your cash is", true}})});
    // The sums are part of the picture: 9,000 and 1,000 make the 10,000 repaid in the second cel.
    // The offer screens and the spoken offers repeat these terms, so a change has to be made in
    // all of them.
    message(2739, "ATM loan granted, loan repaid",
            {drawMessage(m, {{26, 16, "Loan granted!"},
                             {52, 11, "$9,000 to your bank"},
                             {70, 11, "$1,000 in cash"},
                             {BOTTOM - 4, 9, "Repay when you are rich", true}}),
             drawMessage(m, {{30, 16, "Loan repaid"},
                             {58, 11, "$10,000 from your bank"},
                             {86, 10, "Thank you!", true}})});
}

// ---- keys -----------------------------------------------------------------------------------------------

void addKeys(std::vector<ArtPicture>& pictures) {
    // The slot alone sets the place: slot 4 gives x = 108 + 4 * 96 = 492 and a right edge of 580,
    // inside the recess that ends at 594. Picture numbers do not follow the slots, as Leave has
    // the lowest number and the last slot.
    auto rowKey = [&](int number, const std::string& name, int slot) {
        pictures.push_back(placed(number, "ATM " + name,
                                  drawKeyCels(keySpec(ROW_KEY_W, ROW_KEY_H, name, 13), 2),
                                  ROW_X0 + slot * ROW_STEP, ROW_Y));
    };
    rowKey(2706, "Withdraw", 0);
    rowKey(2707, "Deposit", 1);
    rowKey(2708, "Balance", 2);
    {
        // Loans and Repay share one picture and one place.
        std::vector<Image8> cels = drawKeyCels(keySpec(ROW_KEY_W, ROW_KEY_H, "Loans", 13), 2);
        const std::vector<Image8> repay = drawKeyCels(keySpec(ROW_KEY_W, ROW_KEY_H, "Repay Loan", 12), 2);
        // Appending makes Loans cels 0 and 1 and Repay Loan cels 2 and 3, so whoever shows the key
        // selects the label through the cel number.
        cels.insert(cels.end(), repay.begin(), repay.end());
        pictures.push_back(
            placed(2709, "ATM Loans, Repay Loan", std::move(cels), ROW_X0 + 3 * ROW_STEP, ROW_Y));
    }
    rowKey(2705, "Leave", 4);

    for (int digit = 1; digit <= 9; ++digit) {
        // Digits fill the rows from the top left. For 6 this gives column 2 and row 1, so the key
        // is at (456, 138) and its picture is 2715.
        const int column = (digit - 1) % 3, row = (digit - 1) / 3;
        pictures.push_back(placed(2709 + digit, "ATM key " + std::to_string(digit),
                                  drawKeyCels(keySpec(PAD_KEY_W, PAD_KEY_H, std::to_string(digit), 18), 2),
                                  PAD_X0 + column * PAD_STEP_X, PAD_Y0 + row * PAD_STEP_Y));
    }
    // One step wider than a normal key, 46 + 52 = 98, so it covers two columns and the gap between
    // them. It ends at x 450, and the point key follows at 456.
    pictures.push_back(placed(2719, "ATM key 0",
                              drawKeyCels(keySpec(PAD_KEY_W + PAD_STEP_X, PAD_KEY_H, "0", 18), 2), PAD_X0,
                              PAD_Y0 + 3 * PAD_STEP_Y));
    pictures.push_back(placed(2720, "ATM key point", drawKeyCels(keySpec(PAD_KEY_W, PAD_KEY_H, ".", 22), 2),
                              PAD_X0 + 2 * PAD_STEP_X, PAD_Y0 + 3 * PAD_STEP_Y));
    pictures.push_back(
        placed(2721, "ATM Clear", drawKeyCels(keySpec(SIDE_W, SIDE_H, "Clear", 14), 2), SIDE_X, PAD_Y0));
    pictures.push_back(placed(2722, "ATM Enter", drawKeyCels(keySpec(SIDE_W, SIDE_H, "Enter", 14), 2), SIDE_X,
                              PAD_Y0 + SIDE_H + 6));
}

// ---- the loan screens -------------------------------------------------------------------------------------

struct Company {
    int button;
    int offer;
    const char* name;
    const char* motto;
    Colour accent;
};

// The index is the company number. Offer pictures are not numbered in that order, so they have to
// be looked up here. The button loop in addLoanScreens counts to three and has a row for each
// entry; a further company needs changes there as well.
const Company COMPANIES[] = {
    {2731,
     2727,
     "Auntie Bel's Money Market",
     "\u201cCome in, dear, and have a biscuit.\u201d",
     {150, 60, 110}},
    {2732, 2728, "Piggy Bank Loans", "\u201cWe never squeal on a customer.\u201d", {214, 110, 130}},
    {2733, 2726, "Picket Fence Payouts", "\u201cSafe as houses.\u201d", {60, 120, 70}},
};

// A sheet of letter paper on a dark desk, with a title and a rule.
void letterPaper(const Canvas& c, const Colour& accent) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 480);
    c.fillGradient({0, 0}, {640, 480}, {44, 52, 62}, {18, 22, 28});
    // The same shape as the paper but 4 further right and down, painted first, so only a rim of
    // shadow remains visible.
    c.roundedRect(58, 26, 524, 432, 6);
    c.fillWith({10, 12, 14});
    c.roundedRect(54, 22, 524, 432, 6);
    c.fillGradient({0, 22}, {0, 454}, PAPER, mixColour(PAPER, {200, 188, 160}, 0.5f));
    cairo_rectangle(cr, 54, 22, 524, 10);
    c.fillWith(accent);
    cairo_rectangle(cr, 90, 100, 452, 2);
    c.fillWith(mixColour(accent, PAPER, 0.3f));
}

Image8 drawCompaniesScreen(PaletteMatcher& matcher) {
    Canvas c(640, 480);
    letterPaper(c, NAVY);
    TextFace serif(FontStyle::SerifBold), sans(FontStyle::Sans);
    // Text is centred on 316, the middle of the paper (54 + 524 / 2), and not on the screen's 320.
    // The space between the lines at 132 and 358 is left for the company buttons.
    centredLine(c, serif, 30, 316, 80, 440, "Loan Companies", NAVY);
    centredLine(c, sans, 14, 316, 132, 440, "Borrow when you are low, repay when you are rich.", INK);
    centredLine(c, sans, 12, 316, 358, 440, "Choose a company by its button or its number.", INK);
    return c.toOpaque(matcher, 0.3f);
}

Image8 drawOfferScreen(PaletteMatcher& matcher, const Company& company) {
    Canvas c(640, 480);
    letterPaper(c, company.accent);
    TextFace serif(FontStyle::SerifBold), sans(FontStyle::Sans), sansBold(FontStyle::SansBold);
    // The accent is darkened for the title so that light accents remain readable on the paper.
    centredLine(c, serif, 28, 316, 78, 460, company.name, scaleColour(company.accent, 0.7f));
    centredLine(c, serif, 14, 316, 132, 440, company.motto, INK);
    centredLine(c, sansBold, 17, 316, 176, 440, "We will lend you $10,000:", INK);
    centredLine(c, sans, 15, 316, 204, 440, "$9,000 into your bank account", INK);
    centredLine(c, sans, 15, 316, 226, 440, "and $1,000 in cash to play with.", INK);
    centredLine(c, sans, 13, 316, 260, 440, "Repay the $10,000 from the bank whenever", INK);
    centredLine(c, sans, 13, 316, 280, 440, "you have $10,000 there and $15,000 in all.", INK);
    centredLine(c, sansBold, 14, 316, 376, 440, "Take the loan?", INK_RED);
    return c.toOpaque(matcher, 0.3f);
}

Image8 drawNotice(PaletteMatcher& matcher) {
    Canvas c(NOTICE_W, NOTICE_H);
    // The canvas is not filled first, so the corners outside the rounded shape stay unpainted.
    // That is why this ends in toSprite, where the full rectangles end in toOpaque.
    c.roundedRect(0, 0, NOTICE_W, NOTICE_H, 8);
    c.fillWith(INK_RED);
    c.roundedRect(3, 3, NOTICE_W - 6, NOTICE_H - 6, 6);
    c.fillWith({252, 240, 220});
    TextFace face(FontStyle::SansBold);
    centredLine(c, face, 16, NOTICE_W / 2.0, 26, NOTICE_W - 20, "You already have a loan with us.", INK_RED);
    centredLine(c, face, 11, NOTICE_W / 2.0, 44, NOTICE_W - 20, "One loan per customer, please.", INK);
    return c.toSprite(matcher, INK_RED, 0.0f);
}

void addLoanScreens(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    // Full-screen pictures bypass placed(): they bring the palette along and have no layout
    // record.
    pictures.push_back(
        {2725, "ATM loan companies", PictureKind::Texture, true, drawCompaniesScreen(matcher)});
    for (const Company& company : COMPANIES)
        pictures.push_back({company.offer, std::string("Offer of ") + company.name, PictureKind::Texture,
                            true, drawOfferScreen(matcher, company)});
    // Keys 1, 2, 3 choose the companies 0, 2, 1: they stand in that order.
    const int rowOf[] = {0, 2, 1};
    // Company 1 has row 2, so its label starts with "3" and it stands at y = 170 + 2 * 56 = 282;
    // company 2 gets "2" and y 226. Label and position both come from rowOf, which keeps them in
    // step.
    for (int n = 0; n < 3; ++n) {
        const Company& company = COMPANIES[n];
        pictures.push_back(placed(
            company.button, company.name,
            drawKeyCels(
                keySpec(COMPANY_W, COMPANY_H, std::to_string(rowOf[n] + 1) + "   " + company.name, 15), 2),
            COMPANY_X, 170 + rowOf[n] * 56));
    }
    // The shift by 4 gives x 261 and a centre of 316, in line with the paper. Yes and No lie
    // evenly about the same centre, from 190 to 300 and from 332 to 442.
    pictures.push_back(placed(2737, "ATM loans Leave",
                              drawKeyCels(keySpec(LOAN_KEY_W, LOAN_KEY_H, "Leave", 13), 2),
                              (640 - LOAN_KEY_W) / 2 - 4, LOAN_KEYS_Y));
    // Yes and No show their cels 2 and 3; 0 and 1 are the same pictures.
    for (const auto& [number, label, x] : {std::tuple{2729, "Yes", 190}, std::tuple{2730, "No", 332}}) {
        std::vector<Image8> cels = drawKeyCels(keySpec(LOAN_KEY_W, LOAN_KEY_H, label, 14), 2);
        // A separate copy is needed because a vector must not insert a range of its own elements:
        // growing it would invalidate the iterators being read.
        const std::vector<Image8> copies = cels;
        cels.insert(cels.end(), copies.begin(), copies.end());
        pictures.push_back(placed(number, std::string("ATM ") + label, std::move(cels), x, LOAN_KEYS_Y));
    }
    std::vector<Image8> notice{drawNotice(matcher)};
    pictures.push_back(placed(2736, "ATM already borrowed", std::move(notice), NOTICE_X, NOTICE_Y));
}

} // namespace

// Only appends, so pictures already in the list are kept. The matcher is handed to whatever is
// drawn on a canvas here; the keys come finished from drawKeyCels.
void addAtmPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    pictures.push_back({2701, "ATM", PictureKind::Texture, true, drawMachine(matcher)});
    addMessages(pictures, matcher);
    addKeys(pictures);
    addLoanScreens(pictures, matcher);
}

} // namespace assets
