/*
 * Exercises the panel on which a player declares high, low or both ways and, for both, the column
 * or the row of the board. The fixture opens it for the human seat with six fixed hand values,
 * then reads its state back in two compact forms: a five-letter string for the radios and a choice
 * number for each advice marker. The first test runs a table of line modes, advice, keys and
 * clicks through these readers. The others check the seat's hand-name labels, and how Help and OK
 * leave the panel.
 */
#include "support/PlayPanelRoom.h"

#include "engine/PanelHelpButton.h"
#include "table/SeatText.h"
#include "tableroom/DeclareButton.h"
#include "tableroom/DeclareLineButton.h"

#include <gtest/gtest.h>

namespace {

// The three highs differ in category and the three lows, all high-card hands, differ in rank. The
// label test therefore compares highs by category name but needs the full value text to tell the
// lows apart.
const HandValue BEST_HIGH = HandValue::make(HAND_FLUSH, RANK_KING);
const HandValue BEST_LOW = HandValue::make(HAND_HIGH_CARD, RANK_SIX);
const HandValue COLUMN_HIGH = HandValue::make(HAND_STRAIGHT, RANK_TEN);
const HandValue COLUMN_LOW = HandValue::make(HAND_HIGH_CARD, RANK_SEVEN);
const HandValue ROW_HIGH = HandValue::make(HAND_TWO_PAIR, RANK_QUEEN, RANK_FOUR);
const HandValue ROW_LOW = HandValue::make(HAND_HIGH_CARD, RANK_EIGHT);

class DeclarePanelTest : public PlayPanelsTest {
protected:
    // A line mode of 1 leaves only the column open, 2 only the row, 3 both. Advice 0 marks nothing
    // with a frame, 2 is low, 3 both, 4 both with the column and 5 both with the row.
    void open(int16_t advice, int16_t lineMode, int32_t showHands = 0) {
        declarePanel->open(advice, lineMode, showHands, HUMAN_SEAT, BEST_HIGH, BEST_LOW, COLUMN_HIGH,
                           COLUMN_LOW, ROW_HIGH, ROW_LOW);
    }
    // High, Low, Both, Column, Row: 'M' marked, 'o' open, '-' ruled out, 'X' ruled out yet marked.
    std::string radios() const {
        std::string s;
        for (const DeclareButton* b : declarePanel->choices) {
            const bool marked = b->cels[0] == 2;
            // Enabled and marked are read separately, so a mark left on a ruled-out choice shows
            // as 'X' and fails the comparison instead of passing for '-'.
            s += b->isEnabled() ? (marked ? 'M' : 'o') : (marked ? 'X' : '-');
        }
        return s;
    }
    // The choice (1 to 5) a marker frames; 0 when hidden.
    int framed(const PictureView* marker) const {
        // Visibility comes first, since a hidden marker may still lie at the place of a choice.
        if (!marker->isVisible())
            return 0;
        for (int i = 0; i < DeclarePanel::CHOICES; ++i) {
            const DeclareButton* b = declarePanel->choices[i];
            if (marker->x() == b->x() - 2 && marker->y() == b->y() - 2)
                return i + 1;
        }
        // A visible marker that fits no choice gives -1, which no case expects.
        return -1;
    }
};

// An opening over the line modes and the advice, then keys and clicks on the lines: the marks, the
// declaration and line chosen, and what the markers frame.
TEST_F(DeclarePanelTest, TheChoiceFollowsTheAdviceAndTheKeysWithinTheLineMode) {
    enum Click { NONE, COLUMN_LINE, ROW_LINE };
    // Keys are typed before the click. In the last case advice 5 opens with Both and Row marked;
    // the click on the column's line moves the mark to Column and the line to 1, while the markers
    // stay on 3 and 5 because they follow the advice, not the player.
    struct Case {
        const char* name;
        int16_t lineMode, advice;
        const char* keys;
        Click click;
        const char* radios;
        int16_t declaration, line;
        int declarationMarker, lineMarker;
    } cases[] = {
        {"no advice marks High", 3, 0, "", NONE, "Moooo", DECLARE_HIGH, 1, 0, 0},
        {"advised low", 3, 2, "", NONE, "oMooo", DECLARE_LOW, 1, 2, 0},
        {"advised both", 3, 3, "", NONE, "ooMMo", DECLARE_BOTH, 1, 3, 0},
        {"advised both with the row", 3, 5, "", NONE, "ooMoM", DECLARE_BOTH, 2, 3, 5},
        {"advised both with the column", 1, 4, "", NONE, "ooMM-", DECLARE_BOTH, 1, 3, 4},
        {"the row advised while ruled out", 1, 5, "", NONE, "ooMM-", DECLARE_BOTH, 1, 3, 0},
        {"the column advised while ruled out", 2, 4, "", NONE, "ooM-M", DECLARE_BOTH, 2, 3, 0},
        {"the row's keys ruled out", 1, 0, "5r", ROW_LINE, "Mooo-", DECLARE_HIGH, 1, 0, 0},
        {"both takes the one line", 1, 0, "3", NONE, "ooMM-", DECLARE_BOTH, 1, 0, 0},
        {"both takes the row", 2, 0, "p", NONE, "ooM-M", DECLARE_BOTH, 2, 0, 0},
        {"the column's keys ruled out", 2, 0, "4c", COLUMN_LINE, "Moo-o", DECLARE_HIGH, 2, 0, 0},
        {"column from low", 3, 2, "c", NONE, "ooMMo", DECLARE_BOTH, 1, 2, 0},
        {"row then high", 3, 0, "rH", NONE, "Moooo", DECLARE_HIGH, 2, 0, 0},
        {"low by key", 3, 0, "L", NONE, "oMooo", DECLARE_LOW, 1, 0, 0},
        {"the row's line", 3, 0, "", ROW_LINE, "ooMoM", DECLARE_BOTH, 2, 0, 0},
        {"the column's line after the row", 3, 5, "", COLUMN_LINE, "ooMMo", DECLARE_BOTH, 1, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale result is planted so that the check for 0 proves that opening clears it.
        declarePanel->setResult(PANEL_OK);
        open(c.advice, c.lineMode);
        EXPECT_EQ(declarePanel->result(), 0);
        EXPECT_TRUE(declarePanel->visible);
        typeKeys(c.keys);
        if (c.click == COLUMN_LINE)
            clickOn(*declarePanel->columnLine);
        else if (c.click == ROW_LINE)
            clickOn(*declarePanel->rowLine);
        EXPECT_EQ(radios(), c.radios);
        EXPECT_EQ(declarePanel->chosenDeclaration, c.declaration);
        EXPECT_EQ(declarePanel->chosenLine, c.line);
        EXPECT_EQ(framed(declarePanel->declarationMarker), c.declarationMarker);
        EXPECT_EQ(framed(declarePanel->lineMarker), c.lineMarker);
        // A line's picture shows cel 0 when the mode rules that line out, and cel 1 otherwise.
        EXPECT_EQ(declarePanel->rowLine->cel(), c.lineMode == 1 ? 0 : 1);
        EXPECT_EQ(declarePanel->columnLine->cel(), c.lineMode == 2 ? 0 : 1);
        declarePanel->hide();
    }
}

// With hand names on, the seat's two labels show what the marked choice plays; with them off no
// label changes.
TEST_F(DeclarePanelTest, TheSeatsHandNamesFollowTheMarkedChoice) {
    Player& human = seat(HUMAN_SEAT);
    const std::string bestHigh = handCategoryName(BEST_HIGH.category());
    const std::string columnHigh = handCategoryName(COLUMN_HIGH.category());
    const std::string rowHigh = handCategoryName(ROW_HIGH.category());
    const std::string bestLow = handValueText(BEST_LOW).text;
    const std::string columnLow = handValueText(COLUMN_LOW).text;
    const std::string rowLow = handValueText(ROW_LOW).text;
    // Both alone takes the column, but "53" marks Row first and Both then keeps it, so the row's
    // names stay.
    struct Case {
        const char* keys;
        std::string high;
        bool highShown;
        std::string low;
        bool lowShown;
    } cases[] = {
        {"", bestHigh, true, "", false},          {"2", "", false, bestLow, true},
        {"3", columnHigh, true, columnLow, true}, {"5", rowHigh, true, rowLow, true},
        {"53", rowHigh, true, rowLow, true},      {"4", columnHigh, true, columnLow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        open(0, 3, 1);
        typeKeys(c.keys);
        EXPECT_EQ(human.handNameLabel1.shown, c.highShown);
        // A hidden label's text is left unchecked, so the empty strings in the cases are only
        // fillers.
        if (c.highShown) {
            EXPECT_EQ(std::string(human.handNameLabel1.text), c.high);
        }
        EXPECT_EQ(human.handNameLabel2.shown, c.lowShown);
        if (c.lowShown) {
            EXPECT_EQ(std::string(human.handNameLabel2.text), c.low);
        }
        declarePanel->hide();
    }

    human.showHandCategory(HandCategory(HAND_PAIR));
    human.hideHandNames();
    // Copied after both calls, so only the opening and the four keys below could make the text
    // differ. Pair is a category none of the three highs has.
    const std::string before = human.handNameLabel1.text;
    open(0, 3, 0);
    typeKeys("2345");
    EXPECT_EQ(std::string(human.handNameLabel1.text), before);
    EXPECT_TRUE(human.handNameLabel1.shown);
    EXPECT_FALSE(human.handNameLabel2.shown);
}

// Help shows its context and leaves the panel up; OK closes it with the choice.
TEST_F(DeclarePanelTest, HelpKeepsThePanelUpAndOkClosesIt) {
    open(0, 3);
    EXPECT_EQ(declarePanel->helpButton->helpId, 93);
    typeKey('?');
    EXPECT_EQ(declarePanel->result(), PANEL_HELP);
    EXPECT_TRUE(declarePanel->visible);
    // The panel must still take keys after Help: this one marks Low, and the space then presses
    // OK, replacing the Help result.
    typeKey('l');
    typeKey(' ');
    EXPECT_EQ(declarePanel->result(), PANEL_OK);
    EXPECT_FALSE(declarePanel->visible);
    EXPECT_EQ(declarePanel->chosenDeclaration, DECLARE_LOW);
    // The words printed beside High take its click.
    const DeclareButton& high = *declarePanel->choices[0];
    EXPECT_EQ(high.width(), 50);
    // Advice 2 opens with Low marked, so ending on High can only come from the click, 45 pixels
    // into a button 50 wide.
    open(2, 3);
    click(high.x() + 45, high.y() + 3, declarePanel);
    EXPECT_EQ(declarePanel->chosenDeclaration, DECLARE_HIGH);
}

} // namespace
