/*
 * Runs one poker table: eight seats and a board seat, the cards, the pot display, the dealer's
 * position, tournaments, high scores and the snapshot of the table. The constructor reads settings
 * and may take a saved record; init must follow, because it builds the panels, deck, labels and
 * seats and uses that record up. Cards come from the deck and then from the discards, tracked by
 * dealIndex, discardIndex and discardEnd, and each is animated from the dealer's deal origin.
 * Whatever changes on screen passes through room_, while cash and saved games pass through
 * casino_. The destructor writes the settings back.
 */
#include "table/PokerTable.h"

#include "cards/PlayingCard.h"
#include "engine/ProfileFile.h"
#include "engine/RandomPool.h"
#include "engine/Trace.h"
#include "table/GameList.h"
#include "table/HighScoreTable.h"
#include "table/MoneyText.h"
#include "table/Player.h"
#include "table/SavedTableRecord.h"
#include "table/SplitCard.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>

namespace {

struct Point {
    int32_t x;
    int32_t y;
};

// Where the dealt cards set off from, by the dealer's seat.
constexpr Point DEAL_ORIGINS[8] = {{60, -40},  {250, -40}, {500, -40}, {600, 205},
                                   {600, 305}, {250, 400}, {60, 400},  {10, 205}};
// Where the dealer button lies, by the dealer's seat.
constexpr Point DEALER_BUTTON_PLACES[8] = {{21, 75},   {225, 75},  {600, 75}, {609, 215},
                                           {600, 355}, {391, 355}, {21, 355}, {9, 215}};

constexpr int32_t DEALER_BUTTON_PICTURE = 3115;
constexpr int32_t SPLIT_MARKER_PICTURE = 3122;
constexpr int32_t LABEL_PRIORITY = 4;
// The middle of three stacked labels: init puts the tournament label 15 above it, at 145, and the
// game label 15 below it, at 175.
constexpr int32_t POT_LABEL_Y = 160;
constexpr int32_t DEFAULT_CARD_BACK = 2910;
// The cels every seat button takes while its seat is taken.
constexpr int32_t SEAT_TAKEN_CEL = 2;

bool validSeat(int32_t seat) {
    return seat >= 0 && seat < 8;
}

// A seat without a Player counts as empty, so callers can test a raw entry of seats without a null
// check of their own.
bool occupied(const Player* seat) {
    return seat && seat->getKind() != PLAYER_EMPTY;
}

// Keeps the low 16 bits and extends their sign, so 0x00020005 gives 5 and 0x0000FFFF gives -1.
// Whatever a saved field holds in its upper half is dropped.
int32_t lowWord(int32_t value) {
    return static_cast<int16_t>(value & 0xFFFF);
}

// Setting the flag alone changes nothing on screen; the room has to be handed the object again
// after the change. The picture overload below works the same way.
void setShown(DisplayText& text, bool shown, TableRoomServices& room) {
    text.shown = shown;
    room.updateText(text);
}

void setShown(DisplayPicture& picture, bool shown, TableRoomServices& room) {
    picture.shown = shown;
    room.updatePicture(picture);
}

// The deck calls this through a plain function pointer, so the table travels as an untyped
// context. The cast holds only while shuffleContext is the PokerTable that init stores there.
void applyDeckShuffle(void* context) {
    static_cast<PokerTable*>(context)->restartDeck();
    static_cast<PokerTable*>(context)->room().playSound(SOUND_SHUFFLE);
}

} // namespace

// Construction and settings.

PokerTable::PokerTable(TableRoomServices& room, CasinoServices& casino) : room_(room), casino_(casino) {
    // Goes through setDealer rather than writing the field, so that the deal origin is set along
    // with the seat.
    setDealer(0);
    rotations.startSeat = randomBelow(8);
    // Without a settings file the members keep their initial values. A stored tutorial character
    // outside 1 to 10 falls back to 5.
    if (ProfileFile* file = settings()) {
        autoAnte = file->getInt("AutoAnte", 1);
        tutorialCharacter = file->getInt("TutorialCharacter", 5);
        if (tutorialCharacter < 1 || tutorialCharacter > 10)
            tutorialCharacter = 5;
        tutorialMode = file->getInt("TutorialMode", 0);
        showHandsMode = file->getInt("ShowHandsMode", 1);
    }
    // The two modes exclude each other and tutorial wins: with both stored as 1, showHandsMode
    // becomes 0.
    if (tutorialMode && showHandsMode)
        showHandsMode = 0;
    takeSavedTable();
}

// Looks first for a saved game and then for a resume table, and keeps the record in savedRecord if
// it passes the checks. Each refusal releases the record, so the table then starts as if none had
// been there. Nothing is applied to the table yet; init and createSeats do that.
void PokerTable::takeSavedTable() {
    const int16_t slot = casino_.currentPlayer();
    // Cash is held in cents and table money in whole dollars, so 12345 cents becomes 123 and the
    // odd cents take no part in the comparison below.
    const int32_t cashDollars = casino_.getCash(slot) / 100;
    bool checkMoney = true;
    SavedTableRecord* record = casino_.takeSavedGame(slot);
    if (record) {
        const char* name = casino_.currentPlayerName();
        // A saved game belongs to the player whose name it carries. Case is ignored, and a missing
        // current name is compared as an empty one.
        if (strcasecmp(record->playerName, name ? name : "") != 0) {
            releaseSavedTable(record);
            return;
        }
    } else {
        // A snapshot is the table as it was left; only the ATM can have changed the cash since.
        record = casino_.takeResumeTable();
        checkMoney = casino_.takeBackFromAtm();
        // After a visit to the ATM the human's table money is replaced by the new cash figure, and
        // the money check below is then made. Without such a visit the snapshot skips that check.
        if (checkMoney && record) {
            const int human = record->humanSeat();
            if (human >= 0)
                record->money[human] = cashDollars;
        }
    }
    if (!record)
        return;
    if (!record->mend(!casino_.netGameExists())) {
        releaseSavedTable(record);
        return;
    }
    const int human = record->humanSeat();
    // Money at the table plus money set aside must equal the player's cash: 100 and 400 pass
    // against 500 but not against 450. The sum is made in 64 bits so that two large stored values
    // cannot overflow.
    if (checkMoney && human >= 0 && int64_t(record->money[human]) + record->reserve[human] != cashDollars) {
        releaseSavedTable(record);
        return;
    }
    savedRecord = record;
    casino_.savedTableAccepted(*record);
}

// Builds the table in a fixed order: the panels before the calls that write on them, and the deck,
// labels and markers before createSeats, which sets the card back and may hide markers or show the
// tournament label. A saved record takes precedence over the stored favourites.
void PokerTable::init() {
    ProfileFile* file = settings();
    GameIndex game = DEFAULT_STORED_GAME;
    if (savedRecord) {
        setDealer(savedRecord->dealer);
        rotations.fridayRotationSeat = savedRecord->fridayRotationSeat;
        rotations.mainRotationSeat = savedRecord->mainRotationSeat;
        rotations.startSeat = savedRecord->startSeat;
        // These two are what endTournament puts back, so a tournament resumed from a record still
        // returns to the stakes that came before it.
        savedLevel = savedRecord->savedLevel;
        savedMultiplier = savedRecord->savedMultiplier;
        game = storedGame(lowWord(savedRecord->game));
    } else if (file) {
        game = storedGame(file->getInt("FavoritePoker", DEFAULT_STORED_GAME));
    }
    MenuMarks marks;
    if (const int32_t item = gameMenuCommand(game))
        marks.add(item, MENU_MARK_CHECK);
    applyMarks(marks);

    room_.buildPanels();

    // The multiplier and the level are set before selectGame below, which applies the current
    // level again and so needs the right one in place.
    setStakesMultiplier(savedRecord ? storedStakesMultiplier(lowWord(savedRecord->stakesMultiplier)) : 1);
    TableLevel level = DEFAULT_STORED_LEVEL;
    if (savedRecord)
        level = lowWord(savedRecord->tableLevel);
    else if (file)
        level = file->getInt("FavoritePokerTable", DEFAULT_STORED_LEVEL);
    setTableLevel(storedTableLevel(level));
    applyModeMarks();

    theTable = this;
    selectGame(game);

    // The hook needs its context as well, and both are set before createSeats gives the deck its
    // back. Shuffles reported through the hook restart dealing from this table.
    deck = new Deck;
    if (deck) {
        deck->shuffleHook = &applyDeckShuffle;
        deck->shuffleContext = this;
    }
    discards = new ObjectList;

    makeLabel(potLabel, POT_LABEL_Y, LABEL_PRIORITY, "$0");
    makeLabel(gameLabel, POT_LABEL_Y + 15, LABEL_PRIORITY, "");
    makeLabel(hintLabel1, 264, LABEL_PRIORITY, "");
    makeLabel(hintLabel2, 276, LABEL_PRIORITY, "");
    makeLabel(tournamentLabel, POT_LABEL_Y - 15, LABEL_PRIORITY, "");

    dealerButton.picture = DEALER_BUTTON_PICTURE;
    dealerButton.priority = 490;
    dealerButton.made = true;
    room_.updatePicture(dealerButton);
    splitMarker.picture = SPLIT_MARKER_PICTURE;
    splitMarker.priority = LABEL_PRIORITY;
    splitMarker.made = true;
    room_.updatePicture(splitMarker);

    createSeats();
}

void PokerTable::makeLabel(DisplayText& label, int32_t y, int32_t priority, const char* text) {
    makeText(label, 0, y, 640, 5, priority);
    label.setText(text);
    room_.updateText(label);
}

// Brings the menu into line with the mode fields. One of the three modes is checked, with tutorial
// tested first, then hand values, then normal. The tutor items can be chosen only in tutorial
// mode, but the current tutor keeps its check mark in the other modes too.
void PokerTable::applyModeMarks() {
    MenuMarks marks;
    const int32_t normal = CMD_MODE_NORMAL, tutorial = CMD_MODE_TUTORIAL, values = CMD_DISPLAY_HAND_VALUES;
    const int32_t checked = tutorialMode ? tutorial : showHandsMode ? values : normal;
    for (int32_t item : {tutorial, normal, values})
        marks.add(item, item == checked ? MENU_MARK_CHECK : MENU_MARK_UNCHECK);
    for (int32_t n = 1; n <= 13; ++n)
        marks.add(CMD_TUTOR_BASE + n, tutorialMode ? MENU_MARK_ENABLE : MENU_MARK_GREY);
    for (int32_t n = 1; n <= 13; ++n)
        marks.add(CMD_TUTOR_BASE + n, MENU_MARK_UNCHECK);
    marks.add(CMD_TUTOR_BASE + tutorialCharacter, MENU_MARK_CHECK);
    applyMarks(marks);
}

PokerTable::~PokerTable() {
    // The settings are written first, while the game, the level and the modes can still be read.
    if (ProfileFile* file = settings()) {
        file->writeInt("FavoritePoker", getGame());
        file->writeInt("FavoritePokerTable", getTableLevel());
        file->writeInt("TutorialMode", tutorialMode);
        file->writeInt("ShowHandsMode", showHandsMode);
        file->writeInt("TutorialCharacter", tutorialCharacter);
        file->writeInt("CardBack", cardBackPicture);
    }
    if (discards)
        discards->removeAll();
    discardIndex = discardEnd = 0;
    delete deck;
    deck = nullptr;
    delete discards;
    discards = nullptr;
    // The list holds the same Player pointers as seats, so it is emptied and deleted before the
    // loop below deletes the players themselves.
    if (seatList)
        seatList->removeAll();
    delete seatList;
    seatList = nullptr;
    for (Player*& seat : seats) {
        delete seat;
        seat = nullptr;
    }
    delete boardSeat;
    boardSeat = nullptr;
    // A table that never reached its seats still holds the record it took.
    releaseSavedTable(savedRecord);
    savedRecord = nullptr;
    // The global is cleared only if it still names this table; another table that has taken it
    // over stays registered.
    if (theTable == this)
        theTable = nullptr;
}

void PokerTable::startDeal() {
    handOver = 0;
    room_.hideDealPanel();
    room_.startDealScript(getFamily());
}

void PokerTable::showHints() {
    setShown(hintLabel1, true, room_);
    setShown(hintLabel2, true, room_);
}

void PokerTable::hideHints() {
    setShown(hintLabel1, false, room_);
    setShown(hintLabel2, false, room_);
}

// Games and limits.

void PokerTable::selectGame(GameIndex newGame) {
    MenuMarks marks;
    // The selection fills marks with the menu changes it needs, and these reach the menu only
    // through applyMarks.
    tableGame.selectGame(newGame, marks);
    applyMarks(marks);
    writeDealPanelGame();
    // Setting the level to its present value looks idle, but it rewrites the limits text, which
    // depends on whether the newly selected game shows spread limits.
    setTableLevel(getTableLevel());
}

void PokerTable::writeDealPanelGame() {
    // A game without a title or venue text leaves what the panel already shows.
    if (const char* title = gameTitle(getGame()))
        room_.setDealPanelTitle(title);
    if (const char* venue = gameVenueText(getGame()))
        room_.setDealPanelVenue(venue);
}

void PokerTable::setTableLevel(TableLevel level) {
    MenuMarks marks;
    limits.setTableLevel(level, marks);
    applyMarks(marks);
    room_.setDealPanelLimits(limits.limitsLabel(tableGame.showsSpreadLimits()));
}

void PokerTable::setStakesMultiplier(int32_t multiplier) {
    MenuMarks marks;
    limits.setStakesMultiplier(multiplier, marks);
    applyMarks(marks);
    room_.setDealPanelLimits(limits.limitsLabel(tableGame.showsSpreadLimits()));
}

// Gathers what the decision needs from the seats, lets the free function of the same name decide,
// and then carries the decision out: who is in the hand, who deals, which rules apply and whether
// the panel opens. The result is passed on unchanged.
int PokerTable::chooseDealersChoiceGame() {
    DealersChoiceSeat seatsNow[TABLE_SEATS];
    for (int i = 0; i < TABLE_SEATS; ++i) {
        if (!seats[i])
            continue;
        seatsNow[i].kind = seats[i]->getKind();
        seatsNow[i].money = seats[i]->getMoney();
        seatsNow[i].personality = seats[i]->getPersonality();
    }
    const DealersChoiceDecision decision =
        ::chooseDealersChoiceGame(getGame(), seatsNow, getChipUnit(), dealer, rotations);
    if (decision.inHandSet)
        for (int i = 0; i < TABLE_SEATS; ++i)
            if (seats[i])
                seats[i]->setInHand(decision.inHand[i]);
    // The dealer is walked round with advanceDealer instead of being set directly, so that the
    // automatic ante moves along. That walk passes over empty seats, and the step limit ends it if
    // the wanted seat cannot be reached.
    if (validSeat(decision.dealerSeat))
        for (int step = 0; step < TABLE_SEATS && dealer != decision.dealerSeat; ++step)
            advanceDealer();
    // Here -1 means that no rules were chosen, and the current ones stay.
    if (decision.rulesGame != -1)
        setRules(decision.rulesGame);
    if (decision.openPanel)
        room_.openDealersChoicePanel();
    return decision.result;
}

void PokerTable::showHandGameName() {
    // Shows the game whose rules are in force, which under dealer's choice can differ from the
    // game selected in the menu.
    gameLabel.setText(handGameName(getRulesGame()));
    setShown(gameLabel, true, room_);
}

void PokerTable::placeSplitMarker(int32_t n) {
    // setSplitCard runs first, so an accepted split card is remembered even when there is no board
    // seat to place the marker by.
    if (!tableGame.setSplitCard(n) || !boardSeat)
        return;
    const SplitMarkerPoint point = splitMarkerPoint(n, boardSeat->seatX(), boardSeat->seatY());
    splitMarker.x = point.x;
    splitMarker.y = point.y;
    setShown(splitMarker, true, room_);
}

// Writes suit only when the board holds the split card; otherwise the caller's value stays, so it
// should be set before the call.
void PokerTable::getSplitSuit(SuitCode& suit) const {
    if (boardSeat)
        if (PlayingCard* card = boardSeat->cardAt(splitCardListIndex(getSplitCard())))
            suit = splitSuitOf(*card);
}

int PokerTable::isSplitHigh() const {
    // With no board seat, or no card yet at the split position, the answer is 0, the same as for a
    // card that is not high.
    if (boardSeat)
        if (PlayingCard* card = boardSeat->cardAt(splitCardListIndex(getSplitCard())))
            return ::isSplitHigh(*card);
    return 0;
}

// The pot display.

void PokerTable::updatePot(int32_t amountJustBet) {
    // The pot is counted in chip units and multiplied up for display: a total of 12 with a unit of
    // 5 is shown as 60. The bet just made then adds at most one chip picture, if potTakesChip
    // agrees.
    potLabel.setText(potLabelText(pot.potTotal() * getChipUnit()));
    setShown(potLabel, true, room_);
    if (potTakesChip(amountJustBet, potChipCount))
        addPotChips(amountJustBet);
}

void PokerTable::clearPotChips() {
    setShown(potLabel, false, room_);
    // Only the first potChipCount entries have been shown. They are hidden before the count goes
    // to 0, since afterwards nothing would tell which ones are still on screen.
    for (int i = 0; i < potChipCount; ++i)
        setShown(potChips[i], false, room_);
    potChipCount = 0;
}

// Adds one picture for a bet by choosing it from the amount, asking the room for its size and
// letting the layout find a spot. At the limit the bet gets no picture, which keeps the index
// inside potChips; the pot label is unaffected.
void PokerTable::addPotChips(int32_t amount) {
    if (potChipCount < 0 || potChipCount >= POT_CHIP_LIMIT)
        return;
    PotChipLayout& layout = PotChipLayout::shared();
    // The layout is given just two styles, so a style other than cash is treated as plain.
    const ChipStyle style = chipStyle == CHIP_STYLE_CASH ? CHIP_STYLE_CASH : CHIP_STYLE_PLAIN;
    const int32_t picture = layout.choosePicture(amount, style);
    int32_t width = 0, height = 0;
    room_.pictureSize(picture, width, height);
    const PotChipSpot spot = layout.place(picture, width, height, style, getFamily() == FAMILY_BOARD);
    DisplayPicture& chip = potChips[potChipCount++];
    chip.picture = picture;
    chip.priority = spot.priority;
    chip.x = spot.x;
    chip.y = spot.y;
    chip.made = true;
    setShown(chip, true, room_);
}

void PokerTable::playChipSound() {
    if (chipStyle == CHIP_STYLE_PLAIN)
        room_.playSound(SOUND_POT_CHIPS);
}

// Seats.

Player* PokerTable::getSeat(int32_t seat) const {
    return validSeat(seat) ? seats[seat] : nullptr;
}

// Creates a Player and enters it in seats, with no personality, kind or hand yet; createSeats adds
// those. The index is not checked here, so callers must pass 0 to 7 and a seat that has no Player,
// since an earlier pointer would be overwritten.
Player* PokerTable::makeSeat(int32_t seat) {
    Player* player = new Player(*this);
    if (!player)
        return nullptr;
    player->setLabelScheme(room_.colorScheme());
    player->setSeat(seat);
    seats[seat] = player;
    return player;
}

// Deals out new hands in order of personality number, not of seat: seats holding 7, 3 and 12 are
// served as 3, 7, 12. A seat with personality -1, or one above highest, is passed over, so
// personalities must be set before this is called.
void PokerTable::newHandsByPersonality(int32_t highest, bool showSeats) {
    for (int32_t number = 1; number <= highest; ++number)
        for (Player* seat : seats)
            if (seat && seat->getPersonality() == number) {
                seat->newHand(0);
                if (showSeats)
                    seat->showSeat();
            }
}

void PokerTable::drawCharacters(int32_t (&drawn)[8], int count) {
    for (int i = 0; i < count; ++i) {
        // A draw is repeated until it differs from those before it. A pool that keeps answering
        // the same numbers must not hold the table up for ever, so after many tries the lowest
        // character not yet drawn is taken.
        for (int attempt = 0;; ++attempt) {
            // The results are distinct numbers below 10, to which callers add 1. The fallback
            // counts up from 0: with 0 and 1 already drawn, attempts 1000 and 1001 repeat them and
            // attempt 1002 yields 2. It ends because no caller asks for more than eight.
            drawn[i] = attempt < 1000 ? randomBelow(10) : attempt - 1000;
            bool repeated = false;
            for (int j = 0; j < i; ++j)
                repeated = repeated || drawn[j] == drawn[i];
            if (!repeated)
                break;
        }
    }
}

// Fills the seats in one of three ways: all remote in an online room, from the saved record, or
// the user with seven drawn opponents. An online room comes first, so a record is then released
// without its seats being used.
void PokerTable::createSeats() {
    ProfileFile* file = settings();

    // The board is a Player with seat number -1, kept outside seats. Loops over the eight seats
    // therefore miss it, and clearing or deleting has to deal with it separately.
    boardSeat = new Player(*this);
    if (boardSeat) {
        boardSeat->setSeat(-1);
        boardSeat->setKind(PLAYER_COMPUTER);
        boardSeat->newHand(1);
    }

    // Every table starts from the chosen back, whichever way its seats come.
    const int32_t back = file ? file->getInt("CardBack", DEFAULT_CARD_BACK) : DEFAULT_CARD_BACK;
    if (isCardBackPicture(back) && deck)
        deck->setCardBack(back);

    if (room_.isOnline()) {
        for (int32_t i = 0; i < 8; ++i) {
            Player* player = makeSeat(i);
            if (!player)
                continue;
            player->setPersonality(12);
            player->setKind(PLAYER_REMOTE);
            player->newHand(0);
            // Only the local player's chips are set here; the other remote seats get no money in
            // this loop.
            if (i == casino_.netMyPlayer())
                player->setMoney(casino_.myChips());
        }
        if (seats[0])
            seats[0]->setAutoAnte(1);
    } else if (savedRecord) {
        const SavedTableRecord& record = *savedRecord;
        for (int32_t i = 0; i < 8; ++i) {
            Player* player = makeSeat(i);
            if (!player)
                continue;
            if (record.kind[i] != PLAYER_EMPTY) {
                player->setPersonality(record.personality[i]);
                player->setKind(PlayerKind(record.kind[i]));
            } else {
                // An empty seat is given personality 12 and a human kind for the moment, so that
                // newHandsByPersonality below reaches it too. The loop after that call turns it
                // back to empty with personality -1.
                player->setPersonality(12);
                player->setKind(PLAYER_HUMAN);
            }
        }
        newHandsByPersonality(12, false);
        for (int32_t i = 0; i < 8; ++i) {
            Player* player = seats[i];
            if (!player)
                continue;
            if (record.kind[i] != PLAYER_EMPTY) {
                player->setMoney(record.money[i]);
                player->setReserve(record.reserve[i]);
                player->observationBlock().loadBytes(record.observations[i],
                                                     SavedTableRecord::OBSERVATION_BYTES);
            } else {
                player->setKind(PLAYER_EMPTY);
                player->setPersonality(-1);
            }
        }
    } else {
        int32_t humanSeat = file ? file->getInt("FavoriteSeat", 5) : 5;
        if (!validSeat(humanSeat))
            humanSeat = 5;
        if (Player* human = makeSeat(humanSeat)) {
            const int32_t sex = file ? file->getInt("Sex", 1) : 1;
            // The user has personality 12 or 11, outside the 1 to 10 given to drawn opponents, so
            // reseatOpponents can deal new hands up to 10 and leave the user's alone.
            human->setPersonality(sex == 1 ? 12 : 11);
            human->setKind(PLAYER_HUMAN);
        }
        int32_t drawn[8];
        // Seven characters serve the seven seats other than the user's. The draw starts at 0 and
        // personalities at 1, so a drawn 9 becomes personality 10.
        drawCharacters(drawn, 7);
        int next = 0;
        for (int32_t i = 0; i < 8; ++i) {
            if (i == humanSeat)
                continue;
            const int32_t character = drawn[next++];
            if (Player* player = makeSeat(i)) {
                player->setPersonality(character + 1);
                player->setKind(PLAYER_COMPUTER);
            }
        }
        newHandsByPersonality(12, false);
    }

    seatList = new ObjectList;
    for (int32_t i = 0; i < 8; ++i) {
        if (seatList)
            seatList->setAt(i, seats[i]);
        // The button is placed relative to the seat: one at (100, 200) gets its button at (106,
        // 116).
        if (seats[i])
            room_.makeSeatButton(i, seats[i]->seatX() + 6, seats[i]->seatY() - 84);
    }

    if (savedRecord && !room_.isOnline()) {
        // This waits until all eight seats exist and their observations are loaded, because
        // emptySeat wipes the observations between the empty seat and each of the others, in both
        // directions.
        for (int32_t i = 0; i < 8; ++i)
            if (savedRecord->kind[i] == PLAYER_EMPTY && seats[i])
                emptySeat(i);
        restoreTournament(*savedRecord);
    }
    // The record has now been used. Clearing the pointer keeps the destructor from releasing it a
    // second time.
    releaseSavedTable(savedRecord);
    savedRecord = nullptr;

    // The dealer's seat antes without being asked; a dealer left on an empty seat moves on.
    if (Player* seat = getSeat(dealer)) {
        if (seat->getKind() == PLAYER_EMPTY)
            advanceDealer();
        else
            seat->setAutoAnte(1);
    }
}

// Clears the seat's display and its shared observations but leaves its kind and personality alone;
// reseatOpponents sets those itself. The cards and pot chips of the whole table go too, so this
// must not be called while a hand is to be kept.
void PokerTable::emptySeat(int32_t seat) {
    Player* player = getSeat(seat);
    if (!player)
        return;
    clearTableCards(1);
    player->hideSeat();
    // Whoever sits here next is a stranger to everybody, and everybody to him.
    for (int16_t other = 0; other < 8; ++other) {
        if (other == seat || !seats[other])
            continue;
        player->clearObservationsAbout(other);
        seats[other]->clearObservationsAbout(int16_t(seat));
    }
}

void PokerTable::showSeatLabels(int32_t seat) {
    if (Player* player = getSeat(seat))
        player->showSeat();
}

// Takes the balloons, labels and cards off the table. With withChips at 0 the pot label, its chips
// and the game name stay visible.
void PokerTable::clearTableCards(int withChips) {
    for (Player* seat : seats) {
        if (!seat)
            continue;
        seat->hideBalloon();
        seat->hideNumberedBalloon();
        seat->hideBalloon2();
        seat->hideHandName();
        seat->hideHandNames();
        seat->hideActionLabels();
    }
    setShown(splitMarker, false, room_);
    if (withChips) {
        clearPotChips();
        setShown(gameLabel, false, room_);
    }
    if (boardSeat) {
        boardSeat->hideCards();
        boardSeat->clearCards();
    }
    for (Player* seat : seats) {
        if (!seat)
            continue;
        seat->hideCards();
        seat->clearCards();
    }
    if (discards)
        discards->removeAll();
    // Both positions refer to the discards, so they go back to 0 when that list is emptied;
    // takeNextCard would otherwise skip cards added later. dealIndex belongs to the deck and is
    // not touched.
    discardIndex = discardEnd = 0;
}

// A tournament is tested first, so its winnings count as tournament winnings even in a dealer's
// choice or Friday night game.
int32_t PokerTable::winningsCategory() const {
    if (tournamentOn)
        return WINNINGS_TOURNAMENT;
    if (getGame() == GAME_DEALERS_CHOICE || getVenue() == VENUE_FRIDAY_NIGHT)
        return WINNINGS_FRIDAY_NIGHT;
    return WINNINGS_CASINO;
}

// Stores the local user's money and reserve as cash, in cents. Online players and other kinds of
// seat are passed over, and saving happens once at the end, only if something was stored.
void PokerTable::recordHumanResult() {
    bool written = false;
    for (Player* seat : seats) {
        if (!seat || seat->getKind() != PLAYER_HUMAN || seat->online)
            continue;
        const int16_t slot = casino_.currentPlayer();
        casino_.setCash(slot, bankrollCents(seat->getMoney(), seat->getReserve(), casino_.getCash(slot)),
                        winningsCategory());
        written = true;
    }
    if (written)
        casino_.saveAll();
}

// Goes the other way from getPotIndex, finding the seat for a pot index. The lowest matching seat
// is returned, or -1 if there is none.
int32_t PokerTable::seatOfPotIndex(int32_t n) const {
    for (int32_t i = 0; i < 8; ++i)
        if (seats[i] && seats[i]->getPotIndex() == n)
            return i;
    return -1;
}

// Dealer.

void PokerTable::setDealer(int32_t seat) {
    // The seat is stored even when it is out of range, and the deal origin then stays where it
    // was. getSeat answers null for such a dealer, which is why callers test its result.
    dealer = seat;
    if (!validSeat(seat))
        return;
    dealOriginX = DEAL_ORIGINS[seat].x;
    dealOriginY = DEAL_ORIGINS[seat].y;
}

// Moves the deal to the next occupied seat and takes the automatic ante along, off the old dealer
// and on to the new one. The button picture does not move until placeDealerButton is called.
void PokerTable::advanceDealer() {
    if (Player* old = getSeat(dealer))
        old->setAutoAnte(0);
    int32_t seat = dealer;
    // Bounded: with every seat empty the dealer would circle for ever.
    for (int step = 0; step < 8; ++step) {
        seat = seatAfter(seat);
        if (occupied(seats[seat]))
            break;
    }
    setDealer(seat);
    if (Player* now = getSeat(dealer))
        now->setAutoAnte(1);
}

// Unlike advanceDealer, this looks at the current seat first, so a dealer whose seat is taken
// keeps the deal. If nobody is found, the dealer becomes seat 0 and the deal panel is hidden;
// otherwise the panel opens.
void PokerTable::moveDealerToOccupiedSeat() {
    if (Player* old = getSeat(dealer))
        old->setAutoAnte(0);
    int32_t seat = validSeat(dealer) ? dealer : 0;
    bool found = false;
    for (int step = 0; step <= 11; ++step) {
        if (occupied(seats[seat])) {
            found = true;
            break;
        }
        // The seat does not move after the twelfth look, so it remains the last one tested.
        if (step < 11)
            seat = seatAfter(seat);
    }
    if (found) {
        setDealer(seat);
        room_.openDealPanel();
    } else {
        setDealer(0);
        room_.hideDealPanel();
    }
    if (Player* now = getSeat(dealer))
        now->setAutoAnte(1);
}

// Picks the dealer for the next hand by rotation. Friday night games outside the stud family have
// a rotation of their own, and all the others share the main one.
int32_t PokerTable::moveDealerForHand() {
    int32_t inHand[TABLE_SEATS] = {};
    for (int i = 0; i < TABLE_SEATS; ++i)
        inHand[i] = occupied(seats[i]) && seats[i]->isInHand();
    const bool friday = getVenue() == VENUE_FRIDAY_NIGHT && getFamily() != FAMILY_STUD;
    // A reference, so that advanceRotation can work on the stored rotation itself; the other
    // rotation is passed as a copy.
    int32_t& rotation = friday ? rotations.fridayRotationSeat : rotations.mainRotationSeat;
    const int32_t other = friday ? rotations.mainRotationSeat : rotations.fridayRotationSeat;
    const int32_t target = advanceRotation(rotation, other, rotations.startSeat, dealer, inHand);
    // The target must be in the hand, which also means its seat is occupied, so advanceDealer does
    // not skip it. Otherwise the dealer stays.
    if (validSeat(target) && inHand[target])
        for (int step = 0; step < TABLE_SEATS && dealer != target; ++step)
            advanceDealer();
    return dealer;
}

void PokerTable::placeDealerButton() {
    if (!validSeat(dealer))
        return;
    dealerButton.x = DEALER_BUTTON_PLACES[dealer].x;
    dealerButton.y = DEALER_BUTTON_PLACES[dealer].y;
    setShown(dealerButton, true, room_);
}

// Dealing.

PlayingCard* PokerTable::takeNextCard() {
    // The deck is used up before the discards. With 52 cards and dealIndex at 51, card 51 is
    // taken, dealIndex becomes 52, and the discards are mixed at once, ready for the next call.
    if (deck && dealIndex < deck->count()) {
        PlayingCard* card = deck->cardAt(dealIndex);
        if (++dealIndex >= deck->count())
            reshuffleDiscards();
        return card;
    }
    if (!discards || discardIndex >= discards->count())
        return nullptr;
    // Cards put aside since the last reshuffle are mixed before the first of them is dealt.
    if (discardIndex >= discardEnd)
        reshuffleDiscards();
    // Cards from discardIndex up to discardEnd have been mixed and not yet dealt. With both at 10
    // and three cards added since, the three are mixed, discardEnd becomes 13 and card 10 is
    // dealt. Dealt cards stay in the list; only the index moves on.
    PlayingCard* card = discards->at<PlayingCard>(discardIndex);
    if (++discardIndex >= discardEnd)
        reshuffleDiscards();
    return card;
}

// The card itself is put at its destination straight away, and the motion then shows it travelling
// there from the dealer's side of the table.
void PokerTable::moveCardUnder(CardMotion* motion, PlayingCard& card, int32_t toX, int32_t toY) {
    card.moveTo(toX, toY);
    room_.updateCard(card);
    room_.moveCard(motion, card, dealOriginX, dealOriginY, toX, toY, casino_.cardSpeed());
}

// Deals count cards to one seat as a single motion and reports what specialCheck was looking for.
// Cards go to the hand or, with toSecondList, to the second list. If the cards run out part way,
// those already dealt stay and the result so far is returned.
DealResult PokerTable::dealCard(Player* seat, int count, int faceUp, Script* script, int raisedBack,
                                int specialCheck, int toSecondList) {
    const bool deckUsedUp = !deck || dealIndex >= deck->count();
    // Stud does not start a deal from the discards. This return comes before any motion begins and
    // does not cue the script.
    if (deckUsedUp && getFamily() == FAMILY_STUD)
        return DEALT_OUT_OF_CARDS;
    const bool discardsLeft = discards && discardIndex < discards->count();
    if (!seat || count <= 0 || (deckUsedUp && !discardsLeft)) {
        if (seat && count > 0)
            trace("PokerTable::dealCard: no card left in the deck or the discards.\n");
        // Nothing will move, so nothing would wake the script.
        cueScript(script);
        return deckUsedUp && !discardsLeft ? DEALT_OUT_OF_CARDS : DEALT_PLAIN;
    }

    CardMotion* motion = room_.beginCardMotion(script);
    DealResult result = DEALT_PLAIN;
    const bool left = seat->onLeftSide();
    for (int i = 0; i < count; ++i) {
        room_.playSound(SOUND_DEAL_CARD);
        PlayingCard* card = takeNextCard();
        if (!card) {
            trace("PokerTable::dealCard: the cards ran out after %d of %d.\n", i, count);
            break;
        }
        // A reference to the seat's own pointer, so a list created here is kept by the seat.
        ObjectList*& list = toSecondList ? seat->secondList : seat->hand;
        if (!list)
            list = new ObjectList;
        if (list)
            list->addHead(card);
        // Counted after the card is added, so the first card has n = 1. Each further card lies 13
        // to the right: for a left-hand seat at x 100, the second card of the hand goes to 26 +
        // 100 + 73 = 199, and for a right-hand seat to 26 + 100 - 88 = 38.
        const int n = list ? list->count() : 1;
        const int32_t offset = toSecondList ? (left ? 99 : -62) : (left ? 73 : -88);
        const int32_t targetX = n * 13 + seat->seatX() + offset;
        const int32_t targetY = seat->seatY() - (toSecondList ? 95 : 77);
        // Cards of the second list are shown face up whatever faceUp says.
        if (toSecondList) {
            card->showFace();
            card->setPriority(90);
        } else if (faceUp) {
            card->showFace();
        } else {
            card->showBack(raisedBack);
        }
        moveCardUnder(motion, *card, targetX, targetY);

        const CardCode code = card->cardCode();
        // The card's rank is tested whether or not it was dealt face up. With several cards the
        // last match decides: a three followed by a four gives DEALT_FOUR.
        if (specialCheck == FACEUP_BASEBALL) {
            if (code.rank() == CARD_RANK_THREE)
                result = DEALT_THREE;
            else if (code.rank() == CARD_RANK_FOUR)
                result = DEALT_FOUR;
        } else if (specialCheck == FACEUP_QUEEN_REDEAL &&
                   code == CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES)) {
            result = DEALT_QUEEN_OF_SPADES;
        }
    }
    return result;
}

void PokerTable::dealCrissCrossCard(Player* board, Script* script) {
    // The five cross cards in the order dealt: x and y from the board seat, and priority.
    static constexpr int32_t PLACES[5][3] = {
        {99, -106, 100}, {86, -84, 101}, {99, -62, 104}, {112, -84, 103}, {99, -84, 102}};
    if (!board)
        return;
    const bool cardsLeft =
        (deck && dealIndex < deck->count()) || (discards && discardIndex < discards->count());
    if (!cardsLeft) {
        trace("PokerTable::dealCrissCrossCard: no card left in the deck or the discards.\n");
        cueScript(script);
        return;
    }
    CardMotion* motion = room_.beginCardMotion(script);
    room_.playSound(SOUND_DEAL_CARD);
    PlayingCard* card = takeNextCard();
    if (!board->hand)
        board->hand = new ObjectList;
    if (!card || !board->hand)
        return;
    board->hand->addHead(card);
    // The count includes the card just added, so the first card has k = 0 and takes the top of the
    // cross, followed by left, bottom, right and centre. A card beyond the fifth would share the
    // centre place.
    const int k = board->hand->count() - 1;
    const int32_t* place = PLACES[k < 5 ? k : 4];
    card->showBack(0);
    card->setPriority(place[2]);
    moveCardUnder(motion, *card, board->seatX() + place[0], board->seatY() + place[1]);
}

void PokerTable::reshuffleDiscards() {
    room_.playSound(SOUND_SHUFFLE);
    if (!discards)
        return;
    // Only the part from discardIndex onward is mixed: with 13 discards and 10 dealt, the last 3.
    // Cards already dealt may be in players' hands and must not come round again. Without a deck
    // the order stays, but discardEnd still moves on so that dealing can continue.
    if (deck)
        deck->exchangePasses(*discards, discardIndex, discards->count() - discardIndex);
    discardEnd = discards->count();
}

// Tournaments.

void PokerTable::startTournament(int32_t hands, int32_t buyIn, int32_t leaveEmpty) {
    room_.setWaitCursor(true);
    // The stakes are noted before play begins so that endTournament can put them back.
    savedLevel = getTableLevel();
    savedMultiplier = getStakesMultiplier();
    tournamentLength = hands;
    tournamentBuyIn = buyIn;
    tournamentOn = 1;
    tournamentHandsPlayed = 0;
    // Opponents are reseated before the buy-in is handed out, so that the new ones receive it too.
    reseatOpponents(leaveEmpty);
    for (Player* seat : seats) {
        if (!occupied(seat))
            continue;
        // The rest of the user's money is set aside before setMoney overwrites it: with 500 and a
        // buy-in of 100, the reserve is 400 and 100 goes on the table. Opponents get the buy-in
        // without a reserve.
        if (seat->getKind() == PLAYER_HUMAN)
            seat->setReserve(seat->getMoney() - buyIn);
        seat->setMoney(buyIn);
        seat->showMoney();
    }
    updateTournamentLabel();
    room_.setDealPanelVenue("Tournament");
    room_.setDealPanelAtm(false);
    room_.setWaitCursor(false);
}

// Replaces all computer players with newly drawn ones and fills the empty seats, except for
// leaveEmpty of them. Other kinds of seat keep their player.
void PokerTable::reseatOpponents(int32_t leaveEmpty) {
    for (int32_t i = 0; i < 8; ++i) {
        room_.setSeatButtonCels(i, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL);
        if (seats[i] && seats[i]->getKind() == PLAYER_COMPUTER) {
            emptySeat(i);
            seats[i]->setKind(PLAYER_EMPTY);
            seats[i]->setPersonality(-1);
        }
    }
    int32_t drawn[8];
    drawCharacters(drawn, 8);
    int next = 0;
    // Runs from seat 7 down, so the highest free seats are the ones left empty. With the user in
    // seat 5 and leaveEmpty at 2, seats 7 and 6 stay empty and 4 to 0 are filled.
    for (int32_t i = 7; i >= 0; --i) {
        Player* seat = seats[i];
        if (!seat || seat->getKind() != PLAYER_EMPTY)
            continue;
        if (leaveEmpty > 0) {
            --leaveEmpty;
            continue;
        }
        seat->setPersonality(drawn[next++] + 1);
        seat->setKind(PLAYER_COMPUTER);
    }
    newHandsByPersonality(10, true);
}

void PokerTable::updateTournamentLabel() {
    char text[DisplayText::CAPACITY];
    // The count shown stops at the length, so 21 hands played out of 20 still reads 20/20.
    const int32_t shown = tournamentHandsPlayed < tournamentLength ? tournamentHandsPlayed : tournamentLength;
    std::snprintf(text, sizeof text, "Tournament %d/%d", shown, tournamentLength);
    tournamentLabel.setText(text);
    setShown(tournamentLabel, true, room_);
}

// Gives a seat's rank by money and its distance from the richest other seat. Equal money shares a
// place. The leader gets a negative distance: 500 against 450 and 300 gives place 1 and behind
// -50. A seat that does not exist gives 1 and 0.
void PokerTable::getSeatStanding(int32_t seat, int16_t& place, int32_t& behind) const {
    place = 1;
    behind = 0;
    const Player* me = getSeat(seat);
    if (!me)
        return;
    int32_t richest = 0;
    for (int32_t i = 0; i < 8; ++i) {
        if (i == seat || !occupied(seats[i]))
            continue;
        if (seats[i]->getMoney() > me->getMoney())
            ++place;
        if (seats[i]->getMoney() > richest)
            richest = seats[i]->getMoney();
    }
    behind = richest - me->getMoney();
}

// Returns -1 while play goes on, -2 when it ends without a single winner, and otherwise the
// winning seat. winnerMoney is written only when there is a winner. The finishing call also enters
// the high score, so repeating it would enter the same result again.
int32_t PokerTable::checkTournamentEnd(int16_t& place, int32_t& winnerMoney) {
    place = 0;
    int withChips = 0;
    // A player who cannot put in one chip unit counts as out, and fewer than two left end the
    // tournament before its last hand.
    for (Player* seat : seats)
        if (occupied(seat) && seat->getMoney() >= getChipUnit())
            ++withChips;
    if (withChips >= 2 && tournamentHandsPlayed < tournamentLength)
        return -1;

    int32_t best = -1;
    bool tie = false;
    for (int32_t i = 0; i < 8; ++i) {
        Player* seat = seats[i];
        if (!occupied(seat))
            continue;
        // A richer seat clears an earlier tie: 300, 300, 400 gives the third seat, while 200, 300,
        // 300 ends in a tie and gives -2.
        if (best < 0 || seat->getMoney() > seats[best]->getMoney()) {
            best = i;
            tie = false;
        } else if (seat->getMoney() == seats[best]->getMoney()) {
            tie = true;
        }
    }
    const int32_t result = best < 0 || tie ? -2 : best;
    tournamentWinner = result;
    if (result >= 0) {
        place = int16_t(insertHighScore(result));
        winnerMoney = seats[result]->getMoney();
    }
    return result;
}

void PokerTable::awardTournament() {
    // After a tie the winner is -2, for which getSeat gives null, so nobody receives the extra
    // buy-in.
    if (Player* winner = getSeat(tournamentWinner))
        winner->addMoney(tournamentBuyIn);
    // Must come before endTournament, which clears tournamentOn; the winnings would otherwise be
    // recorded under another category.
    recordHumanResult();
    endTournament();
}

void PokerTable::endTournament() {
    room_.setWaitCursor(true);
    tournamentOn = 0;
    setShown(tournamentLabel, false, room_);
    clearTableCards(1);
    for (int32_t i = 0; i < 8; ++i) {
        room_.showSeatButton(i);
        room_.setSeatButtonCels(i, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL, SEAT_TAKEN_CEL);
        Player* seat = seats[i];
        if (!occupied(seat))
            continue;
        if (seat->getKind() == PLAYER_HUMAN) {
            // Joins the two parts of the user's money again: 900 at the table and 400 in reserve
            // become 1300.
            seat->setMoney(seat->getMoney() + seat->getReserve());
            seat->setReserve(0);
        }
        seat->showMoney();
    }
    // Selecting the same game again puts its title and venue back on the deal panel in place of
    // "Tournament". It also applies the current level, so the saved stakes are restored after it.
    selectGame(getGame());
    setStakesMultiplier(savedMultiplier);
    setTableLevel(savedLevel);
    reseatOpponents(0);
    room_.setDealPanelAtm(true);
    room_.setWaitCursor(false);
}

void PokerTable::restoreTournament(const SavedTableRecord& record) {
    // Copied before the test, so a record without a tournament turns the flag off. The stakes from
    // before the tournament are not handled here, because init has already read them.
    tournamentOn = record.tournamentOn;
    if (!tournamentOn)
        return;
    tournamentHandsPlayed = record.tournamentHandsPlayed;
    tournamentLength = record.tournamentLength;
    tournamentBuyIn = record.tournamentBuyIn;
    MenuMarks marks;
    marks.add(CMD_START_TOURNAMENT, MENU_MARK_GREY);
    marks.add(CMD_QUIT_TOURNAMENT, MENU_MARK_ENABLE);
    applyMarks(marks);
    updateTournamentLabel();
    room_.setDealPanelVenue("Tournament");
    room_.setDealPanelAtm(false);
}

// High scores.

int PokerTable::insertHighScore(int32_t seat) {
    const Player* player = getSeat(seat);
    const int16_t level = buyInLevelOf(tournamentBuyIn);
    const int16_t game = highScoreGameNumber(getGame());
    ProfileFile* file = settings();
    // A return of 0 means no place in the table; a buy-in or game without a score table of its own
    // ends here as well.
    if (!player || level == 0 || game == 0 || !file)
        return 0;
    HighScoreTable scores(game, level);
    scores.load(*file);
    const char* name = player->getKind() == PLAYER_HUMAN ? casino_.currentPlayerName()
                       : player->character               ? player->character->name()
                                                         : "";
    // The score is the money held at this moment, before awardTournament adds the extra buy-in.
    // The file is written only if a place was won.
    const int place = scores.insert(player->getMoney(), name);
    if (place > 0)
        scores.save(*file);
    return place;
}

void PokerTable::showHighScores(int16_t gameNumber, int16_t buyInLevel) {
    // The choice is remembered because refreshHighScores and clearHighScores take no arguments and
    // work on the table shown last.
    highScoreGame = gameNumber;
    highScoreLevel = buyInLevel;
    HighScoreTable scores(gameNumber, buyInLevel);
    // Cleared first so that the rows hold defined values even when there is no settings file to
    // load from.
    scores.clear();
    if (ProfileFile* file = settings())
        scores.load(*file);
    HighScoreRows rows;
    for (int p = 0; p < HIGH_SCORE_PLACES; ++p) {
        std::snprintf(rows.names[p], sizeof rows.names[p], "%s", scores.names[p]);
        // The MoneyText temporary lives until the end of this statement, long enough for its text
        // to be copied into the row. Keeping the pointer for later would leave it dangling.
        std::snprintf(rows.amounts[p], sizeof rows.amounts[p], "%s", MoneyText(scores.scores[p]).text());
    }
    std::snprintf(rows.title, sizeof rows.title, "%s", highScoreGameName(gameNumber));
    std::snprintf(rows.buyInText, sizeof rows.buyInText, "%s Tournament",
                  MoneyText(buyInOfLevel(buyInLevel)).text());
    room_.showHighScorePanel(rows);
}

void PokerTable::refreshHighScores() {
    showHighScores(highScoreGame, highScoreLevel);
}

// Stores an emptied table for the pair shown last. The panel keeps its old rows until
// refreshHighScores is called.
void PokerTable::clearHighScores() {
    HighScoreTable scores(highScoreGame, highScoreLevel);
    scores.clear();
    if (ProfileFile* file = settings())
        scores.save(*file);
}

// The saved table.

SavedTableRecord* PokerTable::buildSavedTable() const {
    SavedTableRecord* record = new SavedTableRecord;
    if (!record)
        return nullptr;
    const char* name = casino_.currentPlayerName();
    // The size includes the closing zero, so at most NAME_FIELD characters are kept.
    // takeSavedTable later compares this name with the current player's.
    std::snprintf(record->playerName, SavedTableRecord::NAME_FIELD + 1, "%s", name ? name : "");
    record->game = getGame();
    record->tableLevel = getTableLevel();
    record->stakesMultiplier = getStakesMultiplier();
    for (int i = 0; i < 8; ++i) {
        const Player* seat = seats[i];
        if (!seat)
            continue;
        // The kind is stored even for an empty seat, since createSeats reads it to decide which
        // seats to empty. The other fields then keep the record's initial values.
        record->kind[i] = seat->getKind();
        if (seat->getKind() == PLAYER_EMPTY)
            continue;
        record->personality[i] = seat->getPersonality();
        record->money[i] = seat->getMoney();
        record->reserve[i] = seat->getReserve();
        seat->observationBlock().saveBytes(record->observations[i]);
    }
    record->dealer = dealer;
    record->fridayRotationSeat = rotations.fridayRotationSeat;
    record->mainRotationSeat = rotations.mainRotationSeat;
    record->startSeat = rotations.startSeat;
    record->tournamentOn = tournamentOn;
    // Outside a tournament these fields keep the record's initial values.
    if (tournamentOn) {
        record->tournamentHandsPlayed = tournamentHandsPlayed;
        record->tournamentLength = tournamentLength;
        record->tournamentBuyIn = tournamentBuyIn;
        record->savedLevel = savedLevel;
        record->savedMultiplier = savedMultiplier;
    }
    return record;
}
