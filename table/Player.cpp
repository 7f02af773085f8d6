/*
 * Runs one seat: its money, its ante, its cards and what is drawn for it. The seat number comes
 * first, since setSeat fixes the position from which cards and labels are placed; newHand then
 * makes fresh card lists, the character and the labels. Card queries read the hand list, whose
 * back holds the first card dealt, until sortHand reorders it. Display methods change a model
 * object and then pass it to the table's room, and they leave objects not made yet alone. An
 * offline human's money is read in the constructor and written back in the destructor.
 */
#include "table/Player.h"

#include "cards/PlayingCard.h"
#include "table/MoneyText.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/TableServices.h"

#include <cstring>

namespace {

// Seats -1 (the board) and 0..7.
constexpr SeatPoint SEAT_POSITIONS[9] = {{119, 268}, {14, 95},   {218, 95}, {530, 95}, {539, 235},
                                         {530, 375}, {321, 375}, {14, 375}, {2, 235}};

constexpr int32_t NAME_PLATE_PICTURE = 3105;
constexpr int32_t BALLOON_PICTURE = 3470;
constexpr int32_t BALLOON2_PICTURE = 3471;
constexpr int32_t NUMBERED_BALLOON_PICTURE = 3472;
constexpr int32_t MARKER_PICTURE = 3700;
constexpr int32_t STUD_MARKER_PICTURE = 3710;
constexpr int32_t LABEL_PRIORITY = 401;
constexpr int32_t BALLOON_PRIORITY = 500;

// The old list is gone after this call, so the caller has to store the result over its old
// pointer.
ObjectList* newList(ObjectList* old) {
    if (old) {
        old->removeAll();
        delete old;
    }
    return new ObjectList;
}

} // namespace

SeatPoint seatPosition(int32_t seat) {
    if (seat < -1 || seat > 7)
        return {};
    // The board is seat -1 at index 0, so seat 3 reads index 4 and gets (539, 235).
    return SEAT_POSITIONS[seat + 1];
}

int32_t bankrollCents(int32_t money, int32_t reserve, int32_t oldCashCents) {
    // Widened to 64 bits before the multiplication, because about 21.4 million dollars in cents
    // already exceeds 32 bits. Money 150, reserve 50 and old cash of 12345 cents give 20000 + 45 =
    // 20045.
    const int64_t cents = (int64_t(money) + reserve) * 100 + oldCashCents % 100;
    // A table never holds this much, but a wrapped bankroll would turn a fortune into a debt.
    if (cents > INT32_MAX)
        return INT32_MAX;
    if (cents < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(cents);
}

Player::Player(PokerTable& owner) : table(owner) {
    CasinoServices& casino = table.casino();
    if (casino.netGameExists()) {
        online = 1;
        money = casino.networkStartingStake();
    } else {
        online = 0;
        // Cash is kept in cents and table money in whole dollars. The odd cents dropped here are
        // put back by bankrollCents when the seat is destroyed.
        money = casino.getCash(casino.currentPlayer()) / 100;
    }
}

Player::~Player() {
    // The kind starts as human, so without the seat test a board seat left at that default would
    // write its own money over the player's bankroll.
    if (kind == PLAYER_HUMAN && !online && seat >= 0) {
        CasinoServices& casino = table.casino();
        const int16_t slot = casino.currentPlayer();
        casino.setCash(slot, bankrollCents(money, reserve, casino.getCash(slot)), table.winningsCategory());
        casino.saveAll();
    }
    if (hand)
        hand->removeAll();
    if (secondList)
        secondList->removeAll();
    delete hand;
    delete secondList;
    delete character;
}

// With cardsOnly set, just the two card lists are replaced; otherwise the hand count restarts and
// the character is made anew. An empty seat returns early and keeps whatever lists it had.
void Player::newHand(int cardsOnly) {
    if (kind == PLAYER_EMPTY)
        return;
    hand = newList(hand);
    secondList = newList(secondList);
    if (cardsOnly)
        return;
    handsDealt = 0;
    delete character;
    // The character has to exist before createNameLabel, which takes a computer seat's name from
    // it, and the name plate made there has to exist before createMoneyLabel, which takes its
    // position from the plate.
    character = table.room().makeCharacter(seat, getPersonality());
    createNameLabel();
    createMoneyLabel();
    createHandLabels();
    createActionLabels();
    applyPersonality();
}

int32_t Player::tableTutorialCharacter() const {
    return table.tutorialCharacter;
}

bool Player::tableTournamentRunning() const {
    return table.isTournament();
}

TournamentStanding Player::tableTournamentStanding() const {
    TournamentStanding standing;
    table.getSeatStanding(seat, standing.place, standing.behind);
    // The big bet is reported as at least 1, even when the table has none set.
    standing.bigBet = table.getBigBet() > 0 ? table.getBigBet() : 1;
    standing.tournamentLength = int16_t(table.getTournamentLength());
    standing.handsPlayed = int16_t(table.getTournamentHandsPlayed());
    return standing;
}

// The new total is sent to the network just for this machine's own seat. There is no lower limit,
// so the money can go below zero; callers check first. The money label is not redrawn until
// showMoney.
int32_t Player::addMoney(int32_t n) {
    money += n;
    CasinoServices& casino = table.casino();
    if (casino.netGameExists() && seat == casino.netMyPlayer())
        casino.setMyChips(money);
    return money;
}

int32_t Player::subtractMoney(int32_t n) {
    // Goes through addMoney so that a loss reaches the network in the same way as a gain; setMoney
    // does not do this.
    return addMoney(-n);
}

// A computer player gets a stake that matches the table, while other kinds keep their money. The
// table's bet and multiplier must be set beforehand, as later changes do not alter the stake.
void Player::setKind(PlayerKind newKind) {
    kind = newKind;
    if (kind != PLAYER_COMPUTER)
        return;
    const int32_t multiplier = table.getStakesMultiplier() > 0 ? table.getStakesMultiplier() : 1;
    // Dividing by the multiplier brings the bet back to its base scale before the stake is chosen:
    // a big bet of 2000 with multiplier 2 gives 1000, hence 25000. A multiplier of 0 or less
    // counts as 1, which avoids a division by zero.
    const int32_t b = table.getBigBet() / multiplier;
    money = b >= 20000  ? 500000
            : b >= 4000 ? 100000
            : b >= 1000 ? 25000
            : b >= 200  ? 5000
            : b >= 50   ? 1000
                        : 200;
}

// An out-of-range seat number is stored, but the old position stays. Labels already made do not
// move, because the create methods skip them.
void Player::setSeat(int32_t newSeat) {
    seat = newSeat;
    if (newSeat < -1 || newSeat > 7)
        return;
    x = seatPosition(newSeat).x;
    y = seatPosition(newSeat).y;
}

int Player::canAffordAnte() const {
    // The reserve does not count, and having exactly one chip unit is enough.
    return money >= table.getChipUnit();
}

// Cues the script at once when the answer is known. For a human who must be asked, the script goes
// to the sit-out panel instead, and for a remote player it is not cued here. A result of 1
// therefore means either that the seat is in or that the question is still open.
int Player::anteDecision(Script* script) {
    TableRoomServices& room = table.room();
    switch (kind) {
    case PLAYER_EMPTY:
        inHand = 0;
        cueScript(script);
        return 0;
    case PLAYER_REMOTE:
        // The network ante message decides.
        return departed ? 0 : canAffordAnte();
    case PLAYER_HUMAN:
        // Online play asks the human whatever the auto-ante settings are. Offline, either the
        // table's setting or the seat's own one skips the question.
        if (online || (!table.getAutoAnte() && !autoAnte)) {
            if (!canAffordAnte()) {
                inHand = 0;
                cueScript(script);
                return 0;
            }
            table.setCurrentSeat(seat);
            // The seat counts as out while the panel is open, although the method returns 1.
            inHand = 0;
            room.openSitOutPanel(seat, script);
            return 1;
        }
        // A human with auto-ante is handled like a computer player: in if the money suffices.
        [[fallthrough]];
    case PLAYER_COMPUTER:
    default:
        inHand = canAffordAnte();
        cueScript(script);
        return inHand;
    }
}

// Cards.

void Player::updateCard(PlayingCard& card) {
    table.room().updateCard(card);
}

// Hidden cards stay in their lists; clearCards is what takes them out. The board seat has its
// markers left as they are.
void Player::hideCards() {
    if (seat >= 0)
        hideMarkers();
    ObjectList* lists[2] = {hand, secondList};
    for (ObjectList* list : lists) {
        if (!list)
            continue;
        for (int i = 0; i < list->count(); ++i) {
            PlayingCard* card = list->at<PlayingCard>(i);
            if (card) {
                card->hide();
                updateCard(*card);
            }
        }
    }
}

void Player::clearCards() {
    if (hand)
        hand->removeAll();
    if (secondList)
        secondList->removeAll();
}

int32_t Player::sortValue(const PlayingCard& card) const {
    bool wild = false;
    if (table.getWildRule() == WILD_THREES_NINES)
        wild = evalCardThreesNinesWild(card) == CARD_WILD;
    else if (table.getWildRule() == WILD_QUEEN_OF_SPADES)
        wild = evalCardQueenWild(card) == CARD_WILD;
    // The 100 lifts a wild card above natural ones, as long as rank orders stay below that amount.
    return card.rankOrder() + (wild ? 100 : 0);
}

// Sorts towards the highest value at the head by moving a larger card straight to the front, not
// by swapping neighbours. This can disturb earlier cards, so the passes repeat: 13, 5, 9 becomes
// 9, 13, 5 and then 13, 9, 5. Sorting loses the deal order that dealtCard depends on.
void Player::sortHand() {
    if (!hand)
        return;
    const int count = hand->count();
    for (int pass = 0; pass < count; ++pass) {
        for (int j = 0; j + 1 < count; ++j) {
            PlayingCard* at = hand->at<PlayingCard>(j);
            PlayingCard* next = hand->at<PlayingCard>(j + 1);
            if (at && next && sortValue(*next) > sortValue(*at)) {
                hand->remove(next);
                hand->addHead(next);
            }
        }
    }
}

void Player::layoutHand() {
    const int count = cardCount();
    for (int index = count - 1; index >= 0; --index) {
        PlayingCard* card = cardAt(index);
        if (!card)
            continue;
        const int n = count - index;
        // The last card in the list lies leftmost and the head card rightmost, 13 pixels apart.
        // For seat 0 at (14, 95) with five cards, index 4 goes to x 100 and index 0 to x 152, both
        // at y 18.
        card->moveTo(n * 13 + x + (onLeftSide() ? 73 : -88), y - 77);
        card->showFace();
        updateCard(*card);
    }
}

void Player::layoutHandFacing(int raised) {
    const int count = cardCount();
    for (int index = count - 1; index >= 0; --index) {
        PlayingCard* card = cardAt(index);
        if (!card)
            continue;
        const int n = count - index;
        card->moveTo(n * 13 + x + (onLeftSide() ? 73 : -88), y - 77);
        // Index 0, the rightmost card, gets the highest priority, so the overlap follows the
        // layout: 104, 103 and so on when raised, 13, 12 and so on otherwise.
        card->setPriority(raised ? 104 - index : 13 - index);
        card->show();
        updateCard(*card);
    }
}

void Player::sortAndLayout() {
    // Sorting comes first because a card's place on the table follows from its list index.
    sortHand();
    layoutHand();
}

// Puts a marker on each hand card found in the list, copying the card's current position, so the
// hand must be laid out beforehand. Markers from an earlier call stay until hideMarkers or until
// they are reused.
void Player::markCards(CardList cards, int mode) {
    // By marking mode: the first marker used, its cel, and how far below the card's top it lies.
    static constexpr int FIRST_MARKER[4] = {0, 0, 2, 4};
    static constexpr int CEL[4] = {2, 0, 1, 2};
    static constexpr int DROP[4] = {21, 19, 37, 21};
    if (mode < 0 || mode > 3)
        return;
    // The starting marker also limits how many cards can be marked: mode 2 begins at marker 2 and
    // has five left, mode 3 begins at 4 and has three.
    int marker = FIRST_MARKER[mode];
    for (int index = 0; index < cardCount() && marker < MARKERS; ++index) {
        PlayingCard* card = cardAt(index);
        // Compared by plain face code, without the wild-card substitution used by the other
        // evaluators.
        if (!card || !cards.contains(evalCard(*card)))
            continue;
        DisplayPicture& picture = markers[marker++];
        picture.cel = CEL[mode];
        picture.x = card->look().x;
        picture.y = card->look().y + DROP[mode];
        showPicture(picture, true);
    }
}

void Player::hideMarkers() {
    for (DisplayPicture& marker : markers)
        showPicture(marker, false);
}

PlayingCard* Player::dealtCard(int n) const {
    const int count = cardCount();
    // The first card dealt is at the back of the list: in a five-card hand, n = 0 reads index 4.
    // This holds until the hand is sorted.
    return n >= 0 && n < count ? cardAt(count - 1 - n) : nullptr;
}

void Player::addDealtRange(CardList& out, int first, int last,
                           CardCode (*convert)(const PlayingCard&)) const {
    // Positions beyond the end give null and are skipped, so callers may ask for the full range
    // while the hand is still being dealt.
    for (int n = first; n <= last; ++n)
        if (PlayingCard* card = dealtCard(n))
            out.add(convert(*card));
}

CardList Player::handCardsAs(CardCode (*convert)(const PlayingCard&)) const {
    CardList out;
    for (int i = 0; i < cardCount(); ++i)
        if (PlayingCard* card = cardAt(i))
            out.add(convert(*card));
    return out;
}

CardList Player::handCards() const {
    return handCardsAs(&Player::evalCard);
}

CardList Player::allCards() const {
    CardList out;
    ObjectList* lists[2] = {hand, secondList};
    for (ObjectList* list : lists)
        for (int i = 0; list && i < list->count(); ++i)
            if (PlayingCard* card = list->at<PlayingCard>(i))
                out.add(evalCardThreesNinesWild(*card));
    // Threes and nines become wild here whatever wild rule the table has set.
    return out;
}

CardList Player::handCardsQueenWild() const {
    return handCardsAs(&Player::evalCardQueenWild);
}

CardList Player::upCards() const {
    CardList out;
    // In five-card stud the first card is the hole card and the next four are up; otherwise two
    // hole cards come before the four up cards.
    if (table.getDealKind() == DEAL_FIVE_STUD)
        addDealtRange(out, 1, 4, &Player::evalCard);
    else
        addDealtRange(out, 2, 5, &Player::evalCard);
    return out;
}

CardList Player::upCardsWild() const {
    CardList out;
    addDealtRange(out, 2, 5, &Player::evalCardThreesNinesWild);
    // Walks the second list from the back, the same direction in which dealtCard counts.
    for (int i = secondList ? secondList->count() - 1 : -1; i >= 0; --i)
        if (PlayingCard* card = secondList->at<PlayingCard>(i))
            out.add(evalCardThreesNinesWild(*card));
    return out;
}

CardList Player::holeCards() const {
    CardList out;
    addDealtRange(out, 0, table.getDealKind() == DEAL_FIVE_STUD ? 0 : 1, &Player::evalCard);
    // Adds the cards from the seventh onwards, so a seven-card hand gives positions 0, 1 and 6
    // here and 2 to 5 in upCards. With fewer than seven cards the range is empty.
    addDealtRange(out, 6, cardCount() - 1, &Player::evalCard);
    return out;
}

CardList Player::crissCrossLineCards(int row, int turned) const {
    // Hand-list index 0 the centre, 1 right, 2 bottom, 3 left, 4 top; turned top, left, bottom,
    // right, centre.
    CardList out;
    // With row 1 and three cards turned, top, left and bottom are up, but just the left one lies
    // in that line, so one card is returned. The centre belongs to both lines and comes last.
    const bool turnedUp[5] = {turned > 4, turned > 3, turned > 2, turned > 1, turned > 0};
    const bool inLine[5] = {true, row == 1, row == 0, row == 1, row == 0};
    for (int index = 0; index < 5; ++index)
        if (inLine[index] && turnedUp[index])
            if (PlayingCard* card = cardAt(index))
                out.add(evalCard(*card));
    return out;
}

CardList Player::cincinnatiTurnedCards(int turned) const {
    CardList out;
    for (int index = 0; index < 4; ++index)
        if (turned > 3 - index)
            if (PlayingCard* card = cardAt(index))
                out.add(evalCard(*card));
    return out;
}

CardCode Player::evalCard(const PlayingCard& card) {
    return PlayingCard::cardCodeOfFace(card.facePicture());
}

CardCode Player::evalCardThreesNinesWild(const PlayingCard& card) {
    const CardCode code = evalCard(card);
    // The check for no card comes first so that a rank is not taken from an empty code.
    if (code != NO_CARD && (code.rank() == CARD_RANK_THREE || code.rank() == CARD_RANK_NINE))
        return CardCode(CARD_WILD);
    return code;
}

CardCode Player::evalCardQueenWild(const PlayingCard& card) {
    const CardCode code = evalCard(card);
    if (code == CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES))
        return CardCode(CARD_WILD);
    return code;
}

// Labels and pictures.

void Player::updateText(DisplayText& text) {
    table.room().updateText(text);
}

void Player::updatePicture(DisplayPicture& picture) {
    table.room().updatePicture(picture);
}

// The guard lets callers hide or show labels without knowing whether the seat has made them yet.
void Player::showText(DisplayText& text, bool shown) {
    if (!text.made)
        return;
    text.shown = shown;
    updateText(text);
}

void Player::showLabelText(DisplayText& label, const char* text) {
    if (!label.made)
        return;
    label.setText(text);
    showText(label, true);
}

void Player::showPicture(DisplayPicture& picture, bool shown) {
    if (!picture.made)
        return;
    picture.shown = shown;
    updatePicture(picture);
}

// The scheme is stored even if nothing is made yet, and the create methods pick it up later.
// Scheme 3 changes the label font as well as the plate.
void Player::setLabelScheme(int16_t scheme) {
    labelScheme = scheme;
    if (namePlate.made) {
        namePlate.picture = NAME_PLATE_PICTURE + scheme;
        updatePicture(namePlate);
    }
    DisplayText* labels[2] = {&nameLabel, &moneyLabel};
    for (DisplayText* label : labels) {
        if (!label->made)
            continue;
        label->font = labelFont();
        updateText(*label);
    }
}

void Player::createNameLabel() {
    if (!namePlate.made) {
        makePicture(namePlate, NAME_PLATE_PICTURE + labelScheme, x, y, 4);
        updatePicture(namePlate);
    }
    // Placed relative to the plate and one priority above it, so the plate must be made first.
    if (!nameLabel.made)
        makeText(nameLabel, namePlate.x + 5, namePlate.y + 7, 86, labelFont(), namePlate.priority + 1);
    CasinoServices& casino = table.casino();
    // The name is set again on each call, even for an existing label, because newHand may have
    // replaced the character. A network game's name takes precedence over the local ones.
    if (casino.netGameExists())
        nameLabel.setText(casino.netPlayerName(seat));
    else if (kind == PLAYER_HUMAN)
        nameLabel.setText(casino.currentPlayerName());
    else
        nameLabel.setText(character ? character->name() : "");
    updateText(nameLabel);
}

void Player::createMoneyLabel() {
    if (moneyLabel.made)
        return;
    // The label gets its place here but no amount; showMoney fills it in.
    makeText(moneyLabel, namePlate.x + 5, namePlate.y + 22, 86, labelFont(), 6);
    updateText(moneyLabel);
}

void Player::showMoney() {
    if (kind == PLAYER_EMPTY || !moneyLabel.made)
        return;
    moneyLabel.setText(MoneyText(money));
    moneyLabel.shown = true;
    updateText(moneyLabel);
}

void Player::hideSeat() {
    if (character)
        character->stop();
    DisplayText* labels[2] = {&nameLabel, &moneyLabel};
    for (DisplayText* label : labels)
        showText(*label, false);
    showPicture(namePlate, false);
}

void Player::showSeat() {
    if (character)
        character->start();
    showPicture(namePlate, true);
    showText(nameLabel, true);
    // Uses showMoney rather than just showing the label, so the amount is brought up to date and
    // an empty seat's money stays hidden.
    showMoney();
}

void Player::createHandLabels() {
    // Text opens towards the middle of the table: seat 0 at x 14 gets its lines at 112, seat 2 at
    // x 530 gets them at 437.
    const int32_t lineX = onLeftSide() ? x + 98 : x - 93;
    const int32_t balloonX = onLeftSide() ? x + 5 : x + 68;
    if (!handNameLabel1.made) {
        makeText(handNameLabel1, lineX, y + 6, 94, 5, LABEL_PRIORITY);
        updateText(handNameLabel1);
    }
    if (!handNameLabel2.made) {
        makeText(handNameLabel2, lineX, y + 22, 94, 5, LABEL_PRIORITY);
        updateText(handNameLabel2);
    }
    if (!balloon.made) {
        makePicture(balloon, BALLOON_PICTURE, balloonX, y - 22, BALLOON_PRIORITY);
        updatePicture(balloon);
    }
    if (!numberedBalloon.made) {
        makePicture(numberedBalloon, NUMBERED_BALLOON_PICTURE, balloonX, y - 22, BALLOON_PRIORITY);
        updatePicture(numberedBalloon);
    }
    if (!balloon2.made) {
        makePicture(balloon2, BALLOON2_PICTURE, balloonX, y - 43, BALLOON_PRIORITY);
        updatePicture(balloon2);
    }
}

void Player::showHandCategory(HandCategory category) {
    showLabelText(handNameLabel1, handCategoryName(category));
}

// Shares the first label with showHandCategory, so the later call replaces the earlier text; the
// low hand has the second label to itself.
void Player::showHandValue(HandValue value) {
    showLabelText(handNameLabel1, handValueText(value).text);
}

void Player::showLowHandValue(HandValue value) {
    showLabelText(handNameLabel2, handValueText(value).text);
}

void Player::hideHandName() {
    showText(handNameLabel1, false);
}

// Hides just the second label, so clearing both names takes this call and hideHandName.
void Player::hideHandNames() {
    showText(handNameLabel2, false);
}

void Player::showBalloon() {
    showPicture(balloon, true);
}

void Player::hideBalloon() {
    showPicture(balloon, false);
}

// The number is an offset from the base picture. This balloon has the same position as the plain
// one, so hide one before showing the other.
void Player::setBalloon(int32_t n) {
    numberedBalloon.picture = NUMBERED_BALLOON_PICTURE + n;
    showPicture(numberedBalloon, true);
}

void Player::hideNumberedBalloon() {
    showPicture(numberedBalloon, false);
}

void Player::showBalloon2() {
    showPicture(balloon2, true);
}

void Player::hideBalloon2() {
    showPicture(balloon2, false);
}

void Player::createActionLabels() {
    // These lines lie within a few pixels of the hand names and have the same priority, so the two
    // sets of text would overlap if shown together.
    const int32_t lineX = onLeftSide() ? x + 102 : x - 89;
    if (!actionLine1.made) {
        makeText(actionLine1, lineX, y + 7, 83, 5, LABEL_PRIORITY);
        updateText(actionLine1);
    }
    if (!actionLine2.made) {
        makeText(actionLine2, lineX, y + 22, 80, 5, LABEL_PRIORITY);
        updateText(actionLine2);
    }
    for (int i = 0; i < MARKERS; ++i) {
        if (markers[i].made)
            continue;
        // Markers 0 to 3 and 4 to 6 differ in picture and priority, matching the starting points
        // in markCards, which also sets their real positions.
        if (i < 4)
            makePicture(markers[i], MARKER_PICTURE, 0, 0, 101);
        else
            makePicture(markers[i], STUD_MARKER_PICTURE, 0, 0, 121);
        updatePicture(markers[i]);
    }
}

void Player::showAction(int32_t code, int32_t amount) {
    const ActionText text = actionText(code, amount);
    // Done before the check on the action lines, so the hand names are cleared even if those lines
    // are not made yet.
    if (text.hidesHandNames) {
        hideHandName();
        hideHandNames();
    }
    if (!actionLine1.made || !actionLine2.made)
        return;
    actionLine1.setText(text.line1);
    actionLine2.setText(text.line2);
    actionLine1.font = 5;
    actionLine1.shown = true;
    actionLine2.shown = true;
    updateText(actionLine1);
    updateText(actionLine2);
}

// Hand names hidden by showAction do not come back here; they have to be shown again.
void Player::hideActionLabels() {
    DisplayText* lines[2] = {&actionLine1, &actionLine2};
    for (DisplayText* line : lines)
        showText(*line, false);
}
