/*
 * Plays one hand of a board poker game from the dealt cards to the payout, as a state machine in
 * which a step picks the next state and usually a wait. Betting states go to the turn object
 * first; the switch in run takes the rest. After a betting round, more board cards come up or,
 * after the last one, the showdown begins, with Criss Cross passing through its declarations
 * first. The showdown loops over the pot's layers: show the hands, pay the winners, ask for
 * another layer. The steps share boardHand, where the paying code leaves the clip class and seat
 * that the closing reaction reads.
 */
#include "tableroom/PokerBoardPlayScript.h"

#include "cards/HandEvaluator.h"
#include "cards/PlayingCard.h"
#include "engine/DialogPanel.h"
#include "engine/RandomPool.h"
#include "opponents/HandAnalysis.h"
#include "opponents/HoldemAnalysis.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/CrissCrossDeclare.h"
#include "table/MenuMarks.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"
#include "tableroom/BoardHand.h"
#include "tableroom/BoardTableHints.h"
#include "tableroom/PokerCharacter.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TournamentWinnerSteps.h"
#include "tableroom/TurnPanels.h"

#include <cstdio>

namespace {

// These values index the COUNTS tables below, so a new or moved game needs the same change in each
// table.
enum BoardGame { PLAY_HOLDEM, PLAY_OMAHA, PLAY_OMAHA_HI_LO, PLAY_CINCINNATI, PLAY_CRISS_CROSS };

// Omaha splits in two by the table's high-low mode. A deal kind without a case of its own plays as
// Hold'em.
BoardGame boardGame(const PokerTable& table) {
    switch (table.getDealKind()) {
    case DEAL_OMAHA:
        return table.getHighLowMode() == HIGH_ONLY ? PLAY_OMAHA : PLAY_OMAHA_HI_LO;
    case DEAL_CINCINNATI:
        return PLAY_CINCINNATI;
    case DEAL_CRISS_CROSS:
        return PLAY_CRISS_CROSS;
    default:
        return PLAY_HOLDEM;
    }
}

// An exclusive bound: showOneHand shows a low only when it compares below this value, and
// awardHighLow hands the same value to the pot, so display and payout share one constant.
constexpr HandValue OMAHA_LOW_QUALIFIER = HandValue::make(HAND_HIGH_CARD, RANK_NINE);
constexpr HandValue CINCINNATI_QUALIFIER = HandValue::make(HAND_PAIR, RANK_LOW_ACE);
constexpr HandValue CRISS_CROSS_QUALIFIER = HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);

// The four flags are the ones bestOmahaHandValue also gets for its highs in showOneHand, so highs
// are judged alike in all the games.
HandValue highValue(const CardList& cards) {
    HandValue value;
    return evaluateHand(cards, value, 1, 1, 1, 1);
}

// Criss Cross lows count the ace either way.
HandValue crissCrossLow(const CardList& cards) {
    // Omaha's lows in showOneHand pass 0 for the second flag where this passes 1, so the two low
    // rules are not interchangeable.
    HandValue value;
    return evaluateHand(cards, value, 0, 1, 1, 0);
}

// Rates the seat's private cards alone, without the board. The end-of-hand clips use it; the
// payout does not.
HandCategory ownCategory(const Player& seat) {
    return highValue(seat.handCards()).category();
}

// Tells each occupied seat about one event at the given seat, that seat itself included, because
// the counts are kept per observer. The callback is a plain function pointer, so the lambdas
// passed in cannot capture anything.
void forEachObserver(PokerTable& table, void (*count)(Player& observer, int16_t seat, int16_t n),
                     int16_t seat, int16_t n) {
    for (int i = 0; i < 8; ++i)
        if (Player* observer = table.getSeat(i); observer && observer->getKind() != PLAYER_EMPTY)
            count(*observer, seat, n);
}

void countHandDealt(PokerTable& table, BoardGame game, int16_t seat, int16_t n) {
    static constexpr void (*COUNTS[])(Player&, int16_t, int16_t) = {
        [](Player& p, int16_t s, int16_t k) { p.countHoldemHandDealt(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countOmahaHandDealt(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countOmahaHiLoHandDealt(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCincinnatiHandDealt(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCrissCrossHandDealt(s, k); },
    };
    forEachObserver(table, COUNTS[game], seat, n);
}

void countUncalledWin(PokerTable& table, BoardGame game, int16_t seat, int16_t n) {
    static constexpr void (*COUNTS[])(Player&, int16_t, int16_t) = {
        [](Player& p, int16_t s, int16_t k) { p.countHoldemUncalledWin(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countOmahaUncalledWin(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countOmahaHiLoUncalledWin(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCincinnatiUncalledWin(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCrissCrossUncalledWin(s, k); },
    };
    forEachObserver(table, COUNTS[game], seat, n);
}

// Hold'em needs the starting class as an extra argument, so its table entry is null and must not
// be reached; the test on the game below keeps it from being called.
void countShowdown(PokerTable& table, BoardGame game, int16_t seat, int16_t n) {
    static constexpr void (*COUNTS[])(Player&, int16_t, int16_t) = {
        nullptr, // Texas Hold'em counts with the starting class
        [](Player& p, int16_t s, int16_t k) { p.countOmahaShowdown(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countOmahaHiLoShowdown(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCincinnatiShowdown(s, k); },
        [](Player& p, int16_t s, int16_t k) { p.countCrissCrossShowdown(s, k); },
    };
    if (game != PLAY_HOLDEM) {
        forEachObserver(table, COUNTS[game], seat, n);
        return;
    }
    // Must already be filled in for this seat. showOneHand sees to that just before it calls here.
    const int16_t startClass = BoardAiSeatMemory::startingHand[seat];
    for (int i = 0; i < 8; ++i)
        if (Player* observer = table.getSeat(i); observer && observer->getKind() != PLAYER_EMPTY)
            observer->countHoldemShowdown(seat, startClass, n);
}

// Balloon number for the winner of the low or split half. Outside Cincinnati it is 0; in
// Cincinnati it names the split suit, and whatever is not hearts, clubs or spades gives 4.
int32_t lowBalloon(const PokerTable& table) {
    if (table.getDealKind() != DEAL_CINCINNATI)
        return 0;
    SuitCode suit;
    table.getSplitSuit(suit);
    switch (suit.value) {
    case SUIT_HEARTS:
        return 1;
    case SUIT_CLUBS:
        return 2;
    case SUIT_SPADES:
        return 3;
    default:
        return 4;
    }
}

// The n-th (1 = first) seat from 0 on that passes the test; null past the last.
template <typename Test> Player* nthSeat(PokerTable& table, int n, Test test) {
    // n drops only for seats that pass, because the && stops earlier for the others. With n = 2
    // and seats 1, 4 and 6 passing, seat 1 brings it to 1, seat 4 to 0, and seat 4 is returned.
    for (int i = 0; i < 8; ++i)
        if (Player* seat = table.getSeat(i); seat && test(*seat) && --n == 0)
            return seat;
    return nullptr;
}

} // namespace

PokerBoardPlayScript::PokerBoardPlayScript() : turn(boardHand.turn, BOARD_TURN_RULES) {}

// Runs one step for the current state. State 32 has no case and reaches end through the default,
// and so would a number that neither the turn nor the switch knows.
void PokerBoardPlayScript::run(int newState) {
    Script::run(newState);
    const int step = state();
    // The hints state carries one of the turn's own numbers but is answered here, before the turn
    // can see it, and then control goes back to the turn for the human's choice.
    if (step == turn.states.hints) {
        showBoardHandAndHints(*theTable, boardHand.turn);
        setNextState(turn.states.humanChoice);
        waitTicks(0);
        return;
    }
    // A true result means the turn has handled the state and set what follows, so the switch must
    // not act on it as well.
    if (turn.run(*this, step))
        return;
    switch (step) {
    case 0:
        start();
        break;
    case 1:
        showHumanCards();
        break;
    case 13:
        endOfRound();
        break;
    case 14:
        dealCommunityCard();
        break;
    case 15:
        turnBoardCard();
        break;
    case 16:
        firstDeclarer();
        break;
    case 17:
        openHumanDeclaration();
        break;
    case 18:
        pollDeclaration();
        break;
    case 19:
        nextHumanDeclarer();
        break;
    case 20:
        computerDeclaration();
        break;
    case 21:
        declarationClip();
        break;
    case 22:
        nextComputerDeclarer();
        break;
    case 23:
        pickLayer();
        break;
    case 24:
        showOneHand();
        break;
    case 25:
        awardLayer();
        break;
    case 26:
        handWonWithoutCall();
        break;
    case 27:
        endOfHandClip();
        break;
    case 28:
        tournamentWinnerClip();
        break;
    case 29:
        pause();
        break;
    case 30:
        setNextState(32);
        waitTicks(0);
        break;
    case 31:
        tournamentWinnerPanel();
        break;
    default:
        end();
        break;
    }
}

void PokerBoardPlayScript::start() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    // With fewer than two players dealt in there is nothing to play: the hand goes straight to its
    // end and no dealt hand is counted.
    if (hand.dealtIn < 2) {
        setNextState(32);
        waitTicks(0);
        return;
    }
    // round counts board cards dealt or turned so far, not betting intervals; the steps below use
    // it both as a counter and to find the next card.
    hand.round = 0;
    const BoardGame game = boardGame(table);
    for (int i = 0; i < 8; ++i)
        if (Player* seat = table.getSeat(i); seat && seat->isInHand() == IN_HAND_ACTIVE)
            countHandDealt(table, game, int16_t(i), int16_t(hand.dealtIn));
    setNextState(1);
    waitTicks(4);
}

void PokerBoardPlayScript::showHumanCards() {
    PokerTable& table = *theTable;
    for (int i = 0; i < 8; ++i)
        if (Player* seat = table.getSeat(i); seat && seat->getKind() == PLAYER_HUMAN) {
            seat->sortHand();
            seat->layoutHand();
        }
    // State 3 is also where the board card steps return to. Friday Night enters there directly,
    // while the other venues pass through state 2 first.
    setNextState(table.getVenue() == VENUE_FRIDAY_NIGHT ? 3 : 2);
    waitTicks(4);
}

// Chooses what follows a finished betting round: another board card, dealt or turned over
// depending on the game, or the showdown once round has reached the game's last one.
void PokerBoardPlayScript::endOfRound() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    if (hand.round >= boardLastRound(table)) {
        // Marks the coming pot layer as the first, the one whose size sizeRating judges.
        // awardLayer clears the mark after paying it.
        hand.firstLayer = 1;
        setNextState(table.getDealKind() == DEAL_CRISS_CROSS ? 16 : 23);
    } else {
        setNextState(boardDealsCommunityCards(table) ? 14 : 15);
    }
    waitSeconds(1);
}

// Deals one card per call. From round 0 the first two calls make round 1 and 2 and return to state
// 14, and the third makes it 3 and goes on to state 3, so the flop comes as three cards in a row.
// Later calls find round past 3 and deal a single card.
void PokerBoardPlayScript::dealCommunityCard() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    hideAllActionLabels(table);
    // Each card's arrival wakes the script.
    setNextState(++hand.round < 3 ? 14 : 3);
    table.dealCard(table.boardSeat, 1, 1, this, 0, 0, 0);
    // True for one call per hand, right after the third card. Each active seat is reported to each
    // occupied one: with 4 active seats and 6 occupied, that is 24 calls.
    if (hand.round == 3) {
        const BoardGame game = boardGame(table);
        for (int i = 0; i < 8; ++i) {
            Player* seat = table.getSeat(i);
            if (!seat || seat->isInHand() != IN_HAND_ACTIVE)
                continue;
            for (int o = 0; o < 8; ++o) {
                Player* observer = table.getSeat(o);
                if (!observer || observer->getKind() == PLAYER_EMPTY)
                    continue;
                const auto s = int16_t(i);
                const auto n = int16_t(hand.dealtIn);
                // The last branch takes every game but the two named, so another game with a dealt
                // board would be counted as Omaha Hi/Lo unless it gets a branch.
                if (game == PLAY_HOLDEM)
                    observer->countHoldemSawFlop(s, n);
                else if (game == PLAY_OMAHA)
                    observer->countOmahaSawFlop(s, n);
                else
                    observer->countOmahaHiLoSawFlop(s, n);
            }
        }
    }
}

// Turns over a board card that already lies on the table, working from the highest index down. In
// Criss Cross rounds 0 to 4 turn cards 4 to 0; in the other games rounds 0 to 3 turn cards 3 to 0,
// with priorities 95 to 98.
void PokerBoardPlayScript::turnBoardCard() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    hideAllActionLabels(table);
    const bool crissCross = table.getDealKind() == DEAL_CRISS_CROSS;
    static constexpr int32_t CROSS_PRIORITIES[5] = {100, 101, 104, 103, 102};
    if (hand.round >= 0 && hand.round < (crissCross ? 5 : 4))
        if (PlayingCard* card = table.boardSeat->cardAt((crissCross ? 4 : 3) - hand.round)) {
            card->showFace();
            card->setPriority(crissCross ? CROSS_PRIORITIES[hand.round] : 95 + hand.round);
        }
    // Counted even when no card was turned, since endOfRound ends the betting by this number and
    // would otherwise come back here again and again.
    ++hand.round;
    setNextState(3);
    waitTicks(15);
}

// Criss Cross declarations: the humans first, then the computers, each pass from the dealer's left.

void PokerBoardPlayScript::firstDeclarer() {
    // The seat after the dealer begins, with 0 following 7. Both passes rely on this start,
    // because they stop once the dealer has had its turn.
    boardHand.declareSeat = theTable->getDealer() >= 7 ? 0 : theTable->getDealer() + 1;
    setNextState(17);
    waitTicks(0);
}

void PokerBoardPlayScript::openHumanDeclaration() {
    PokerTable& table = *theTable;
    const int32_t seatNumber = boardHand.declareSeat;
    Player* seat = table.getSeat(seatNumber);
    const int32_t inHand = seat ? seat->isInHand() : IN_HAND_OUT;
    // Skips seats that are empty, folded, out or not human. A seat in some other in-hand state
    // still declares, even if it is no longer active in the betting.
    if (!seat || inHand == IN_HAND_FOLDED || inHand == IN_HAND_OUT || seat->getKind() != PLAYER_HUMAN) {
        setNextState(19);
        waitTicks(0);
        return;
    }
    const CardList hole = seat->handCards();
    const CardList column = hole.unionWith(table.boardSeat->crissCrossLineCards(0, 5));
    const CardList row = hole.unionWith(table.boardSeat->crissCrossLineCards(1, 5));
    const HandValue columnHigh = highValue(column), rowHigh = highValue(row);
    const HandValue columnLow = crissCrossLow(column), rowLow = crissCrossLow(row);
    // 1 means the column is better both ways, 2 the row, 3 neither. If the column has the higher
    // high but the row the lower low, the mode stays 3, and a tie in either comparison also leaves
    // it at 3.
    int16_t lineMode = 3;
    if (columnHigh > rowHigh && columnLow < rowLow)
        lineMode = 1;
    else if (columnHigh < rowHigh && columnLow > rowLow)
        lineMode = 2;
    // Stays 0 outside tutorial mode. Otherwise 1 is high, 2 is low, 4 is both ways on the column
    // and 5 both ways on the row.
    int16_t advice = 0;
    if (table.tutorialMode) {
        // crissCrossAiDeclare takes no seat, so the table's current seat has to be set before the
        // call.
        table.setCurrentSeat(seatNumber);
        HiLoDeclaration declaration = DECLARE_HIGH;
        CrissCrossLine line = CRISS_CROSS_COLUMN;
        crissCrossAiDeclare(declaration, line);
        if (declaration == DECLARE_HIGH)
            advice = 1;
        else if (declaration == DECLARE_LOW)
            advice = 2;
        else
            advice = line == CRISS_CROSS_COLUMN ? 4 : 5;
    }
    // A player who declares only one way is scored on the better of the two lines, so the panel
    // gets the best high and the best low regardless of line.
    const HandValue bestHigh = columnHigh > rowHigh ? columnHigh : rowHigh;
    const HandValue bestLow = columnLow < rowLow ? columnLow : rowLow;
    int32_t showHands = 0;
    if (table.tutorialMode || table.showHandsMode) {
        seat->hideActionLabels();
        showHands = 1;
    }
    turn.panels().openDeclare(advice, lineMode, showHands, seatNumber, bestHigh, bestLow, columnHigh,
                              columnLow, rowHigh, rowLow);
    setNextState(18);
    waitTicks(0);
}

// Comes back to its own state with a zero wait until the panel reports OK, and only then stores
// the choice.
void PokerBoardPlayScript::pollDeclaration() {
    TurnPanels& panels = turn.panels();
    if (panels.declareResult() != PANEL_OK) {
        setNextState(18);
        waitTicks(0);
        return;
    }
    const int32_t seat = boardHand.declareSeat;
    switch (panels.chosenDeclaration()) {
    case 1:
        boardHand.declarations[seat] = DECLARE_HIGH;
        break;
    case 2:
        boardHand.declarations[seat] = DECLARE_LOW;
        break;
    default:
        boardHand.declarations[seat] = DECLARE_BOTH;
        // The line is stored just for a declaration both ways, because showOneHand picks the
        // better line itself for high or low alone.
        boardHand.declaredLines[seat] = panels.chosenLine() == 2 ? CRISS_CROSS_ROW : CRISS_CROSS_COLUMN;
        break;
    }
    setNextState(19);
    waitTicks(0);
}

// Steps the human pass on by one seat and ends it after the dealer. With dealer 3 the order is 4,
// 5, 6, 7, 0, 1, 2, 3; then the seat goes back to 4 and the computers' pass starts.
void PokerBoardPlayScript::nextHumanDeclarer() {
    int32_t& seat = boardHand.declareSeat;
    const int32_t dealer = theTable->getDealer();
    if (seat != dealer) {
        seat = seat >= 7 ? 0 : seat + 1;
        setNextState(17);
    } else {
        seat = dealer >= 7 ? 0 : dealer + 1;
        setNextState(20);
    }
    waitTicks(0);
}

void PokerBoardPlayScript::computerDeclaration() {
    PokerTable& table = *theTable;
    const int32_t seatNumber = boardHand.declareSeat;
    Player* seat = table.getSeat(seatNumber);
    // Assumes the seat has nothing to declare; a computer still in the hand replaces this with
    // state 21 below, so that its clip plays first.
    setNextState(22);
    if (seat && seat->isInHand() != IN_HAND_FOLDED && seat->isInHand() != IN_HAND_OUT &&
        seat->getKind() == PLAYER_COMPUTER) {
        table.setCurrentSeat(seatNumber);
        crissCrossAiDeclare(boardHand.declarations[seatNumber], boardHand.declaredLines[seatNumber]);
        setNextState(21);
    }
    waitTicks(0);
}

void PokerBoardPlayScript::declarationClip() {
    // Set before the clip starts, because play hands this script to the character and sets no next
    // state of its own.
    setNextState(22);
    const HiLoDeclaration declaration = boardHand.declarations[boardHand.declareSeat];
    const int32_t clip = declaration == DECLARE_HIGH ? 37 : declaration == DECLARE_LOW ? 38 : 39;
    play(theTable->getSeat(boardHand.declareSeat), clip);
}

void PokerBoardPlayScript::nextComputerDeclarer() {
    int32_t& seat = boardHand.declareSeat;
    // The dealer declares last here too, and after it the showdown starts.
    if (seat != theTable->getDealer()) {
        seat = seat >= 7 ? 0 : seat + 1;
        setNextState(20);
    } else {
        setNextState(23);
    }
    waitTicks(0);
}

// Showdown, the top layer first.

void PokerBoardPlayScript::pickLayer() {
    PokerTable& table = *theTable;
    hideAllActionLabels(table);
    // A false result means no layer is left to show, and the hand moves on to its closing clip.
    // Otherwise states 24 and 25 run and lead back here.
    setNextState(table.pot.beginShowdown() ? 24 : 27);
    waitTicks(0);
}

void PokerBoardPlayScript::showOneHand() {
    PokerTable& table = *theTable;
    BettingPot& pot = table.pot;
    // The pot numbers its players by its own index, not by table seat, so p serves the pot calls
    // and s everything kept per seat. A negative index means the hands of this layer have all been
    // shown.
    const int16_t p = pot.nextToShow();
    if (p < 0) {
        setNextState(25);
        waitTicks(10);
        return;
    }
    const int32_t s = table.seatOfPotIndex(p);
    Player& seat = *table.getSeat(s);
    seat.sortAndLayout();
    const BoardGame game = boardGame(table);
    const CardList hole = seat.handCards();
    const CardList board = table.boardSeat->handCards();
    // Fills in the starting class for a seat still marked -1. It has to happen before
    // countShowdown, which reads the class for Hold'em.
    if (game == PLAY_HOLDEM && BoardAiSeatMemory::roundAnalysed[s] == -1)
        BoardAiSeatMemory::startingHand[s] = holdemStartClass(hole);
    countShowdown(table, game, int16_t(s), int16_t(boardHand.turn.dealtIn));
    switch (game) {
    case PLAY_HOLDEM: {
        const HandValue value = highValue(hole.unionWith(board));
        pot.setHand(p, value);
        seat.showHandCategory(value);
        break;
    }
    case PLAY_OMAHA: {
        // Hole and board cards go in separately, not as a union as in Hold'em, because an Omaha
        // hand must use exactly two hole cards and three from the board.
        const HandValue value = bestOmahaHandValue(hole, board, 1, 1, 1, 1);
        pot.setHand(p, value);
        seat.showHandCategory(value);
        seat.markCards(bestOmahaHand(hole, board, 1, 1, 1, 1), 0);
        break;
    }
    case PLAY_OMAHA_HI_LO: {
        const HandValue high = bestOmahaHandValue(hole, board, 1, 1, 1, 1);
        const HandValue low = bestOmahaHandValue(hole, board, 0, 0, 1, 0);
        // The pot gets the low even when it does not qualify; the qualifier is passed to it later,
        // in awardHighLow. Only the display below depends on the bound.
        pot.setHiLoHand(p, high, low, DECLARE_NONE);
        seat.showHandCategory(high);
        seat.markCards(bestOmahaHand(hole, board, 1, 1, 1, 1), 1);
        if (low < OMAHA_LOW_QUALIFIER) {
            seat.showLowHandValue(low);
            seat.markCards(bestOmahaHand(hole, board, 0, 0, 1, 0), 2);
        }
        break;
    }
    case PLAY_CINCINNATI: {
        SuitCode suit;
        table.getSplitSuit(suit);
        const HandValue high = highValue(hole.unionWith(board));
        // The split value is judged on the hole cards alone and takes the low place in the pot,
        // which is why the split half is paid through the low side.
        const HandValue split = suitSplitValue(hole, suit, table.isSplitHigh());
        pot.setHiLoHand(p, high, split, DECLARE_NONE);
        seat.showHandCategory(high);
        break;
    }
    case PLAY_CRISS_CROSS: {
        const CardList column = hole.unionWith(table.boardSeat->crissCrossLineCards(0, 5));
        const CardList row = hole.unionWith(table.boardSeat->crissCrossLineCards(1, 5));
        const HiLoDeclaration declared = boardHand.declarations[s];
        if (declared == DECLARE_BOTH) {
            // Declaring both ways ties the high and the low to the one declared line, unlike the
            // single declarations below, which may use either line.
            const CardList& line = boardHand.declaredLines[s] == CRISS_CROSS_ROW ? row : column;
            const HandValue high = highValue(line);
            const HandValue low = crissCrossLow(line);
            pot.setHiLoHand(p, high, low, DECLARE_BOTH);
            seat.showHandCategory(high);
            seat.showLowHandValue(low);
        } else if (declared == DECLARE_LOW) {
            const HandValue columnLow = crissCrossLow(column), rowLow = crissCrossLow(row);
            const HandValue low = columnLow < rowLow ? columnLow : rowLow;
            // The same value fills both places, and the declaration tells the pot which one
            // counts. The high branch below does likewise, and also takes any declaration that is
            // neither both nor low.
            pot.setHiLoHand(p, low, low, DECLARE_LOW);
            seat.showLowHandValue(low);
        } else {
            const HandValue columnHigh = highValue(column), rowHigh = highValue(row);
            const HandValue high = columnHigh > rowHigh ? columnHigh : rowHigh;
            pot.setHiLoHand(p, high, high, DECLARE_HIGH);
            seat.showHandCategory(high);
        }
        break;
    }
    }
    // Returns for the next hand in the layer; the wait leaves this one on view for 30 ticks.
    setNextState(24);
    waitTicks(30);
}

void PokerBoardPlayScript::payWinner(int16_t potIndex, int32_t units) {
    Player& seat = *theTable->getSeat(theTable->seatOfPotIndex(potIndex));
    // The pot counts in chip units and the player's money does not: 12 units at a chip unit of 5
    // add 60.
    seat.addMoney(units * theTable->getChipUnit());
    seat.showMoney();
}

// Rates a win as big, small or plain against limits drawn afresh each time, so equal pots can be
// rated differently. Amounts are in chip units. A later layer is a plain win unless rateAlways is
// set.
int16_t PokerBoardPlayScript::sizeRating(int32_t amount, bool rateAlways) {
    const PokerTable& table = *theTable;
    const BettingTurnState& hand = boardHand.turn;
    if (!hand.firstLayer && !rateAlways)
        return HAND_END_WIN;
    const auto span = int16_t(2 * hand.dealtIn);
    // With eight players dealt in, span is 16 and t lies between 5 and 35, middle values being
    // likelier as it sums two draws. At t = 20 and a late spread maximum of 10, an amount above
    // 200 is a big pot.
    const int32_t t = randomBelow(span) + randomBelow(span) + 5;
    if (t * table.getSpreadMaxLate() < amount)
        return HAND_END_BIG_POT;
    const auto q = int16_t(hand.dealtIn / 4);
    // With eight dealt in, q is 2 and u lies between 3 and 5. At u = 4 and a small bet of 5, an
    // amount below 20 is a small pot.
    const int32_t u = randomBelow(q) + randomBelow(q) + 3;
    if (u * table.getSmallBet() > amount)
        return HAND_END_SMALL_POT;
    return HAND_END_WIN;
}

// Called once per tied winner, with computerFound carried from call to call. The first computer
// takes the clip, and each later one takes it over half the time, so three computers end up with
// chances of 1/4, 1/4 and 1/2. A human clears the clip only while no computer has been found.
void PokerBoardPlayScript::tieClip(Player& winner, bool& computerFound) {
    BettingTurnState& hand = boardHand.turn;
    if (!computerFound) {
        if (winner.getKind() == PLAYER_COMPUTER) {
            computerFound = true;
            hand.clipClass = HAND_END_SPLIT;
            hand.clipSeat = winner.getSeat();
        } else if (winner.getKind() == PLAYER_HUMAN) {
            hand.clipClass = HAND_END_NONE;
        }
    } else if (winner.getKind() == PLAYER_COMPUTER && randomBelow(2) == 0) {
        hand.clipSeat = winner.getSeat();
    }
}

void PokerBoardPlayScript::awardLayer() {
    PokerTable& table = *theTable;
    if (table.getHighLowMode() != HIGH_LOW && table.getSplitRule() == SPLIT_NONE)
        awardHighOnly();
    else
        awardHighLow();
    // Cleared only after paying, since the award methods read it through sizeRating.
    boardHand.turn.firstLayer = 0;
    setNextState(23);
    waitTicks(30);
}

void PokerBoardPlayScript::awardHighOnly() {
    PokerTable& table = *theTable;
    BettingPot& pot = table.pot;
    BettingTurnState& hand = boardHand.turn;
    // The result is a pot index, or POT_SPLIT for a tie, in which case the winners are fetched one
    // by one until the index turns negative.
    boardHand.potWinner = pot.awardPot(1);
    if (boardHand.potWinner == POT_SPLIT) {
        bool computerFound = false;
        for (int16_t w = pot.nextUnpaidSeat(); w >= 0; w = pot.nextUnpaidSeat()) {
            payWinner(w, pot.amountWon(w));
            Player& seat = *table.getSeat(table.seatOfPotIndex(w));
            seat.showBalloon();
            tieClip(seat, computerFound);
        }
    } else if (boardHand.potWinner >= 0) {
        const int16_t w = boardHand.potWinner;
        payWinner(w, pot.amountWon(w));
        table.getSeat(table.seatOfPotIndex(w))->showBalloon();
        // A later layer with a single winner overwrites the class and seat, so the closing clip
        // goes to the winner of the last such layer.
        hand.clipClass = sizeRating(pot.amountWon(w), false);
        hand.clipSeat = table.seatOfPotIndex(w);
    }
}

// Pays the high half, then the low or split half, each to one winner or several. The clip is
// settled in the high part, which looks at both results; the low part touches it only if there was
// no high winner.
void PokerBoardPlayScript::awardHighLow() {
    PokerTable& table = *theTable;
    BettingPot& pot = table.pot;
    BettingTurnState& hand = boardHand.turn;
    const BoardGame game = boardGame(table);
    const bool cincinnati = game == PLAY_CINCINNATI;
    pot.awardHiLo(cincinnati                 ? CINCINNATI_QUALIFIER
                  : game == PLAY_CRISS_CROSS ? CRISS_CROSS_QUALIFIER
                                             : OMAHA_LOW_QUALIFIER);
    const PotResult h = pot.singleWinner(1);
    const PotResult l = pot.singleWinner(0);
    auto seatOf = [&](int16_t w) -> Player& { return *table.getSeat(table.seatOfPotIndex(w)); };

    if (h == POT_SPLIT) {
        bool computerFound = false;
        for (int16_t w = pot.popWinner(1); w >= 0; w = pot.popWinner(1)) {
            payWinner(w, pot.share(w, 1));
            seatOf(w).showBalloon2();
            // With no low winner a tie for the high is a plain split pot. If the low was won too,
            // no clip is chosen.
            if (l == POT_NO_WINNER)
                tieClip(seatOf(w), computerFound);
            else
                hand.clipClass = HAND_END_NONE;
        }
    } else if (h >= 0) {
        Player& high = seatOf(h);
        payWinner(h, pot.share(h, 1));
        high.showBalloon2();
        const bool highComputer = high.getKind() == PLAYER_COMPUTER;
        if (l == POT_NO_WINNER) {
            hand.clipClass = sizeRating(pot.share(h, 1), false);
            hand.clipSeat = high.getSeat();
        } else if (l == POT_SPLIT) {
            hand.clipClass = HAND_END_NONE;
        } else if (l == h) {
            // One player won both halves. The shares are still paid one at a time, the high above
            // and the low further down.
            hand.clipClass = cincinnati && highComputer ? HAND_END_SPLIT_SCOOP : HAND_END_SCOOP;
            hand.clipSeat = high.getSeat();
        } else {
            Player& low = seatOf(l);
            const bool lowComputer = low.getKind() == PLAYER_COMPUTER;
            if (highComputer && lowComputer) {
                // Two times in three a Cincinnati pot shared by two computers gives the clip to
                // the winner of the split half; otherwise a coin toss picks between the two.
                if (cincinnati && randomBelow(3) != 0) {
                    hand.clipClass = HAND_END_SPLIT_HALVES;
                    hand.clipSeat = low.getSeat();
                } else {
                    hand.clipClass = HAND_END_HALVES;
                    hand.clipSeat = randomBelow(2) == 0 ? high.getSeat() : low.getSeat();
                }
            } else if (highComputer) {
                hand.clipClass = HAND_END_HALVES;
                hand.clipSeat = high.getSeat();
            } else if (lowComputer) {
                hand.clipClass = cincinnati ? HAND_END_SPLIT_HALVES : HAND_END_HALVES;
                hand.clipSeat = low.getSeat();
            } else {
                hand.clipClass = HAND_END_NONE;
            }
        }
    }

    const int32_t balloon = lowBalloon(table);
    if (l == POT_SPLIT) {
        bool computerFound = false;
        for (int16_t w = pot.popWinner(0); w >= 0; w = pot.popWinner(0)) {
            payWinner(w, pot.share(w, 0));
            seatOf(w).setBalloon(balloon);
            if (h == POT_NO_WINNER)
                tieClip(seatOf(w), computerFound);
        }
    } else if (l >= 0) {
        payWinner(l, pot.share(l, 0));
        seatOf(l).setBalloon(balloon);
        if (h == POT_NO_WINNER) {
            hand.clipClass = sizeRating(pot.share(l, 0), false);
            hand.clipSeat = seatOf(l).getSeat();
        }
    }
}

// Pays the whole pot to the first live player without showing hands or going through layers, then
// joins the normal path at the closing clip.
void PokerBoardPlayScript::handWonWithoutCall() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    const int16_t w = table.pot.firstLiveSeat();
    const int32_t seatNumber = table.seatOfPotIndex(w);
    Player* seat = table.getSeat(seatNumber);
    if (seat) {
        seat->showBalloon();
        countUncalledWin(table, boardGame(table), int16_t(seatNumber), int16_t(hand.dealtIn));
        const int32_t total = table.pot.potTotal();
        seat->addMoney(total * table.getChipUnit());
        seat->showMoney();
        // Rated with true because this path does not pass the point in endOfRound that marks the
        // first layer. A plain win becomes an uncalled one, while a big or small pot keeps its
        // rating.
        const int16_t rating = sizeRating(total, true);
        hand.clipClass = rating == HAND_END_WIN ? int16_t(HAND_END_UNCALLED) : rating;
        hand.clipSeat = seatNumber;
    }
    setNextState(27);
    waitTicks(45);
}

// The end of the hand.

void PokerBoardPlayScript::play(Player* seat, int32_t clip) {
    // With a character, the clip gets this script and no wait is set here. A seat without one
    // moves on after a tick, so callers must set the next state first and add no wait of their
    // own.
    if (PokerCharacter* character = PokerCharacter::ofSeat(seat))
        character->reactClip(this, clip);
    else
        waitTicks(1);
}

// Ends a decided tournament through the winner steps. Otherwise it plays one reaction to the hand,
// by the winner if that is a computer or by some computer if a human won.
void PokerBoardPlayScript::endOfHandClip() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    if (table.isTournament()) {
        hand.tournamentWinner = table.checkTournamentEnd(hand.tournamentPlace, hand.winnerMoney);
        if (hand.tournamentWinner >= 0) {
            table.recordHumanResult();
            setNextState(28);
            waitTicks(0);
            return;
        }
        Player* clipSeat = table.getSeat(hand.clipSeat);
        // The range test relies on the classes from HAND_END_SMALL_POT to HAND_END_SPLIT_HALVES
        // standing next to each other in their enum.
        const bool rated = hand.clipClass == HAND_END_WIN ||
                           (hand.clipClass >= HAND_END_SMALL_POT && hand.clipClass <= HAND_END_SPLIT_HALVES);
        if (clipSeat && clipSeat->getKind() == PLAYER_COMPUTER && rated) {
            int16_t place = 0;
            int32_t behind = 0;
            table.getSeatStanding(hand.clipSeat, place, behind);
            // A computer in first place with a negative distance behind swaps its usual clip for
            // the leader's half the time.
            if (place == 1 && behind < 0 && randomBelow(2) == 0)
                hand.clipClass = HAND_END_LEADER;
        }
    }
    setNextState(29);
    Player* clipSeat = table.getSeat(hand.clipSeat);
    if (hand.clipClass == HAND_END_NONE || !clipSeat) {
        waitTicks(1);
    } else if (hand.clipClass == HAND_END_LEADER) {
        play(clipSeat, 60);
    } else if (clipSeat->getKind() == PLAYER_COMPUTER) {
        computerWinnerClip(*clipSeat);
    } else if (clipSeat->getKind() == PLAYER_HUMAN) {
        humanWinnerClip();
    } else {
        waitTicks(1);
    }
}

void PokerBoardPlayScript::computerWinnerClip(Player& winner) {
    const bool cincinnati = theTable->getDealKind() == DEAL_CINCINNATI;
    auto strong = [&] {
        // The random draw comes after the category test and is made only if that holds, so
        // reordering the conditions would change how many numbers are drawn.
        return ownCategory(winner) >= HandCategory(HAND_FULL_HOUSE) && randomBelow(2) == 0 && !cincinnati;
    };
    switch (boardHand.turn.clipClass) {
    case HAND_END_WIN:
        play(&winner, strong() ? 14 : 12);
        break;
    case HAND_END_SMALL_POT:
        play(&winner, strong() ? 14 : 15);
        break;
    case HAND_END_BIG_POT:
        play(&winner, strong() ? 14 : 16);
        break;
    case HAND_END_UNCALLED:
        play(&winner, 13);
        break;
    case HAND_END_SPLIT:
        play(&winner, 23);
        break;
    case HAND_END_SCOOP:
        play(&winner, 35);
        break;
    case HAND_END_SPLIT_SCOOP:
        play(&winner, 55);
        break;
    case HAND_END_HALVES:
        play(&winner, 33);
        break;
    case HAND_END_SPLIT_HALVES:
        play(&winner, 54);
        break;
    default:
        waitTicks(1);
        break;
    }
}

// Lets a computer react to a human's win: for most classes one still active in the hand, or else
// any computer at the table, folded ones included.
void PokerBoardPlayScript::humanWinnerClip() {
    PokerTable& table = *theTable;
    BettingTurnState& hand = boardHand.turn;
    const bool cincinnati = table.getDealKind() == DEAL_CINCINNATI;
    auto activeComputer = [](const Player& p) {
        return p.getKind() == PLAYER_COMPUTER && p.isInHand() == IN_HAND_ACTIVE;
    };
    auto computer = [](const Player& p) { return p.getKind() == PLAYER_COMPUTER; };
    int losers = 0, computers = 0;
    for (int i = 0; i < 8; ++i)
        if (const Player* seat = table.getSeat(i)) {
            losers += activeComputer(*seat);
            computers += computer(*seat);
        }
    Player* loser = losers ? nthSeat(table, randomBelow(int16_t(losers)) + 1, activeComputer) : nullptr;
    // Without a computer nobody can react, and the draw for a bystander below would have nothing
    // to choose from.
    if (computers == 0) {
        hand.clipClass = HAND_END_NONE;
        waitTicks(1);
        return;
    }
    Player* bystander = nthSeat(table, randomBelow(int16_t(computers)) + 1, computer);
    const Player* human = table.getSeat(hand.clipSeat);
    const bool humanStrong = human && ownCategory(*human) >= HandCategory(HAND_FLUSH) && !cincinnati;
    // The tests run in order and each makes its own draw. A loser with only a high card plays clip
    // 25 half the time, clip 22 in one case of six and the default in the remaining third; one
    // with a pair plays clip 22 a third of the time.
    auto loserReaction = [&](int32_t defaultClip) {
        if (!loser) {
            play(bystander, defaultClip);
            return;
        }
        const HandCategory category = ownCategory(*loser);
        int32_t clip = defaultClip;
        if (category >= HandCategory(HAND_FULL_HOUSE) && randomBelow(2) == 0 && !cincinnati)
            clip = 24;
        else if (category == HandCategory(HAND_HIGH_CARD) && randomBelow(2) == 0)
            clip = 25;
        else if (randomBelow(3) == 0)
            clip = 22;
        play(loser, clip);
    };
    switch (hand.clipClass) {
    case HAND_END_WIN:
        loserReaction(humanStrong ? 19 : 17);
        break;
    case HAND_END_BIG_POT:
        loserReaction(humanStrong ? 19 : 21);
        break;
    case HAND_END_SMALL_POT:
        loserReaction(20);
        break;
    case HAND_END_UNCALLED:
        play(bystander, 18);
        break;
    case HAND_END_SCOOP:
        play(loser ? loser : bystander, 36);
        break;
    default:
        waitTicks(1);
        break;
    }
}

void PokerBoardPlayScript::tournamentWinnerClip() {
    PokerTable& table = *theTable;
    const BettingTurnState& hand = boardHand.turn;
    setNextState(31);
    Player* winner = table.getSeat(hand.tournamentWinner);
    if (winner && winner->getKind() == PLAYER_HUMAN) {
        bool anyComputer = false;
        for (int i = 0; i < 8; ++i)
            anyComputer |= table.getSeat(i) && table.getSeat(i)->getKind() == PLAYER_COMPUTER;
        // Needed before the loop below, which draws seats until it hits a computer and would never
        // finish without one.
        if (!anyComputer) {
            waitTicks(0);
            return;
        }
        Player* drawn = nullptr;
        while (!drawn || drawn->getKind() != PLAYER_COMPUTER)
            drawn = table.getSeat(randomBelow(8));
        play(drawn, randomBelow(2) == 0 ? 49 : 48);
    } else {
        play(winner, randomBelow(3) == 0 ? 50 : 47);
    }
}

void PokerBoardPlayScript::pause() {
    const int32_t speed = theTable->casino().cardSpeed();
    setNextState(30);
    // Speeds 0, 1 and 2 wait 1, 2 and 3 seconds; any other value waits 4.
    waitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void PokerBoardPlayScript::tournamentWinnerPanel() {
    // Set before the panel opens, as the panel is given this script and no wait is set here; the
    // next run then goes to end.
    setNextState(32);
    openTournamentWinnerPanel(*this, boardHand.turn);
}

void PokerBoardPlayScript::end() {
    PokerTable& table = *theTable;
    table.recordHumanResult();
    table.setHandOver();
    // The parent is woken first and drops its sub-script last. Keep that call at the end, since
    // the parent no longer holds this script afterwards.
    if (Script* parent = static_cast<Script*>(client)) {
        parent->waitTicks(0);
        parent->setSubScript(nullptr);
    }
}
