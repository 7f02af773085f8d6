/*
 * Plays a stud hand as a state machine: run() is given a state, one step does its work, stores the
 * next state and waits for ticks, a clip or a card's movement. The street loop deals seat by seat,
 * then opens a betting round whose turns the BettingTurn carries out; after the last street the
 * pot layers are shown and paid in turn. Matching the pot and redealing are side loops that lead
 * back into the street loop. What must outlast a step lives in the StudHandState from studHand(),
 * which script and turn share.
 */
#include "tableroom/PokerStudPlayScript.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/HandAnalysis.h"
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiSideChoices.h"
#include "platform/MessageBox.h"
#include "table/MoneyText.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/StudSeats.h"
#include "tableroom/MatchPotPanel.h"
#include "tableroom/PokerCharacter.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/StudHandState.h"
#include "tableroom/StudTurnRules.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TournamentWinnerPanel.h"

namespace {

// Bounds the seat loops here; winnerClip draws its random seat from the same range with a literal
// 8, so the two have to change together.
constexpr int SEATS = 8;
constexpr int HOLE_MARKS = 3;
// The bound awardHiLo hands to the pot for the low side in a plain high-low game; games with a
// split rule pass a pair of low aces instead.
constexpr HandValue WORST_LOW = HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);

// Builds the state numbers the turn jumps to. HAND_WON routes a hand that ends by folds into this
// script's handWon, and run() tests its own states before it offers any to the turn.
BettingTurnStates studTurnStates() {
    BettingTurnStates states;
    // The bring-in and the opener's round start are the stud script's own.
    states.blinds = -1;
    states.roundStart = -1;
    states.handWon = PokerStudPlayScript::HAND_WON;
    return states;
}

StudHandState& hand() {
    return studHand();
}

// An all-in seat still counts as playing: it bets no more, but it goes on receiving cards and
// takes part in the showdown. A null seat is not playing, so callers can pass getSeat() results
// unchecked.
bool playing(const Player* player) {
    return player && (player->isInHand() == IN_HAND_ACTIVE || player->isInHand() == IN_HAND_ALL_IN);
}

bool isComputer(const Player* player) {
    return player && player->getKind() == PLAYER_COMPUTER;
}

// Which observations a hand counts under.
enum ObservedFamily { OBSERVED_SEVEN, OBSERVED_SEVEN_SPLIT, OBSERVED_FIVE };

// The deal kind is tested first, so five-card stud has one family whatever its high-low mode or
// split rule. A seven-card game counts as split if it is high-low or has a split rule, since
// either one can divide the pot.
ObservedFamily observedFamily(const PokerTable& table) {
    if (table.getDealKind() == DEAL_FIVE_STUD)
        return OBSERVED_FIVE;
    if (table.getHighLowMode() == HIGH_ONLY && table.getSplitRule() == SPLIT_NONE)
        return OBSERVED_SEVEN;
    return OBSERVED_SEVEN_SPLIT;
}

// The observer is the player whose statistics grow, seat is the player observed, and n is passed
// through as the number dealt in. countShowdown and countUncalledWin follow the same pattern, so a
// new family needs a case in all three.
void countHandDealt(const PokerTable& table, Player& observer, int16_t seat, int16_t n) {
    switch (observedFamily(table)) {
    case OBSERVED_SEVEN:
        observer.countSevenStudHandDealt(seat, n);
        break;
    case OBSERVED_SEVEN_SPLIT:
        observer.countSevenStudSplitHandDealt(seat, n);
        break;
    case OBSERVED_FIVE:
        observer.countFiveStudHandDealt(seat, n);
        break;
    }
}

void countShowdown(const PokerTable& table, Player& observer, int16_t seat, int16_t n) {
    switch (observedFamily(table)) {
    case OBSERVED_SEVEN:
        observer.countSevenStudShowdown(seat, n);
        break;
    case OBSERVED_SEVEN_SPLIT:
        observer.countSevenStudSplitShowdown(seat, n);
        break;
    case OBSERVED_FIVE:
        observer.countFiveStudShowdown(seat, n);
        break;
    }
}

void countUncalledWin(const PokerTable& table, Player& observer, int16_t seat, int16_t n) {
    switch (observedFamily(table)) {
    case OBSERVED_SEVEN:
        observer.countSevenStudUncalledWin(seat, n);
        break;
    case OBSERVED_SEVEN_SPLIT:
        observer.countSevenStudSplitUncalledWin(seat, n);
        break;
    case OBSERVED_FIVE:
        observer.countFiveStudUncalledWin(seat, n);
        break;
    }
}

HandValue high(const CardList& cards) {
    return evaluateHighHand(cards.cards, cards.count);
}

// The cards a seat's high hand is made of: Baseball counts its extra cards and wild threes and nines,
// Murder the queen of spades in the hole as wild.
CardList showdownCards(const PokerTable& table, const Player& player) {
    if (table.getWildRule() == WILD_THREES_NINES)
        return player.allCards();
    if (table.getWildRule() == WILD_QUEEN_OF_SPADES)
        return player.handCardsQueenWild();
    return player.handCards();
}

HandValue lowOf(const CardList& cards) {
    return evaluateCards(cards.cards, cards.count, 0, 1, 1, 0);
}

const char* const BASEBALL_HINTS[3] = {"3's and 9's Wild", "3 Showing Requires Match of Pot",
                                       "4 Showing Receives Another Card"};
const char* const MURDER_HINTS[3][2] = {
    {"High Spade Splits Pot", "Q of Spades Showing Forces Redeal"},
    {"High Spade Splits Pot", "Q of Spades \"in the hole\" is Wild"},
    {"Q of Spades Showing Forces Redeal", "Q of Spades \"in the hole\" is Wild"},
};

// Cycles 1, 2, 3, 1 and writes the step back into the hand state, so the next call goes on from
// there. A starting value of 0 gives 1, and the result is never 0 for a step that is not negative,
// which lets callers subtract 1 for a table index.
int16_t advanceHint(int16_t& step) {
    step = int16_t(step % 3 + 1);
    return step;
}

// The k-th seat (from 0, in seat order) of those that pass the test; -1 when there are fewer.
template <typename Test> int32_t kthSeat(const PokerTable& table, int32_t k, Test test) {
    // The short circuit makes k count down only on seats that pass the test. With passing seats 2,
    // 5 and 6 and k = 1, seat 2 lowers k to 0 and seat 5 is returned.
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (test(table.getSeat(seat)) && k-- == 0)
            return seat;
    return -1;
}

// Pairs with kthSeat for a random pick: a draw below this count is a valid k only if both calls
// use the same test and no seat changes in between.
template <typename Test> int32_t countSeats(const PokerTable& table, Test test) {
    int32_t n = 0;
    for (int32_t seat = 0; seat < SEATS; ++seat)
        n += test(table.getSeat(seat)) ? 1 : 0;
    return n;
}

// Among the winners sharing a side: the first computer takes the split clip, each later one the clip's
// seat with chance 1/2; a human met before any computer leaves no clip.
struct SharedWinnerClip {
    // Must start false for each side that is paid, so a new SharedWinnerClip is made before each
    // loop over winners.
    bool computerMet = false;
    void meet(const Player& winner, int32_t seat) {
        StudHandState& h = studHand();
        if (winner.getKind() != PLAYER_COMPUTER) {
            // A human met first clears the clip, but a computer met later still sets it; a human
            // met after a computer changes nothing.
            if (!computerMet)
                h.clipClass = HAND_END_NONE;
        } else if (!computerMet) {
            computerMet = true;
            h.clipClass = HAND_END_SPLIT;
            h.clipSeat = seat;
        } else if (randomBelow(2) == 0) {
            // Later winners replace earlier ones, so the odds are not equal: with three computers
            // the third gets the clip with chance 1/2, the first and second with 1/4 each.
            h.clipSeat = seat;
        }
    }
};

// Stricter than playing(): an all-in computer is left out, so it is not picked by the reactions
// that use this test.
bool activeComputer(const Player* player) {
    return isComputer(player) && player->isInHand() == IN_HAND_ACTIVE;
}

} // namespace

// The turn receives the same state object that hand() returns, so potResult, noMoreBetting and
// chosenAction written by one side are seen by the other.
PokerStudPlayScript::PokerStudPlayScript() : turn(studHand(), studTurnRules(), studTurnStates()) {}

void PokerStudPlayScript::next(int state, int ticks) {
    setNextState(state);
    waitTicks(ticks);
}

// For steps that are resumed by something else, such as a dealt card or a panel. Clearing wakeTick
// leaves no timed wake, so whatever was started has to wake the script or the hand stops here.
void PokerStudPlayScript::nextOnWake(int state) {
    setNextState(state);
    wakeTick = 0;
}

// Sets no next state itself, so the caller does that first. The character is given this script to
// wake; a seat without a character gets a zero wait instead, which keeps the hand moving.
void PokerStudPlayScript::playClip(const Player* seat, int32_t clip) {
    wakeTick = 0;
    if (PokerCharacter* character = PokerCharacter::ofSeat(seat))
        character->reactClip(this, clip);
    else
        waitTicks(0);
}

int32_t PokerStudPlayScript::cardSpeed(PokerTable& table) {
    return table.casino().cardSpeed();
}

void PokerStudPlayScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    // Without a table no step can run, so control goes straight back to the parent script. The
    // parent's wait is set before the sub-script is dropped, because dropping it deletes this
    // object; nothing may touch a member afterwards.
    if (!table) {
        if (auto* parent = static_cast<Script*>(client)) {
            parent->waitTicks(0);
            parent->setSubScript(nullptr);
        }
        return;
    }
    // The script's own states are matched first. PERFORM and everything else reach the turn below
    // the switch.
    switch (newState) {
    case START:
        start(*table);
        return;
    case LAYOUT:
        layout(*table);
        return;
    case BRING_IN:
        bringIn(*table);
        return;
    case ROUND_START:
        roundStart(*table);
        return;
    case HAND_VALUE:
        handValue(*table);
        return;
    case STREET_OVER:
        streetOver(*table);
        return;
    case NEXT_STREET:
        nextStreet(*table);
        return;
    case DEAL_CARD:
        dealOne(*table);
        return;
    // extraCardPending is still set here, so DEAL_CARD stays on the seat that got the four instead
    // of moving to the next one.
    case EXTRA_CARD_CLIP:
        setNextState(DEAL_CARD);
        playClip(table->getSeat(table->getCurrentSeat()), 53);
        return;
    case AFTER_CARD:
        afterCard(*table);
        return;
    case PAIR_CLIP:
        pairClip(*table);
        return;
    // The bring-in opens just the first street at a Casino table. Later streets there, and all
    // streets at other venues, are opened by the seat that roundStart picks.
    case STREET_DEALT:
        next(hand().round == studFirstStreet(*table) && table->getVenue() == VENUE_CASINO ? BRING_IN
                                                                                          : ROUND_START,
             0);
        return;
    case MATCH_DECIDE:
        matchDecide(*table);
        return;
    case MATCH_POLL:
        matchPoll();
        return;
    case MATCH_FOLD:
        matchFold(*table);
        return;
    case MATCH_PAY:
        matchPay(*table);
        return;
    // Goes back through AFTER_CARD, which decides whether the street goes on or is complete, just
    // as if the three had been an ordinary card.
    case MATCH_RESUME:
        next(AFTER_CARD, 30);
        return;
    case REDEAL_CLIP:
        redealClip(*table);
        return;
    case REDEAL_PAUSE:
        setNextState(REDEAL_COLLECT);
        waitSeconds(3);
        return;
    case REDEAL_COLLECT:
        redealCollect(*table);
        return;
    case REDEAL_SHUFFLE:
        redealShuffle(*table);
        return;
    // Opens the ante round once, before the first ante. REDEAL_ANTE and REDEAL_ANTE_RESULT then
    // alternate, one seat per pass, for as long as the pot names a next seat.
    case REDEAL_ANTE_ROUND: {
        const Player* player = table->getSeat(table->getCurrentSeat());
        table->pot.beginAnteRound(table->getAnte(), int16_t(player ? player->getPotIndex() : 0));
        next(REDEAL_ANTE, 0);
        return;
    }
    case REDEAL_ANTE:
        hand().potResult = turn.postAnte(table->getAnte());
        table->playChipSound();
        next(REDEAL_ANTE_RESULT, 15);
        return;
    case REDEAL_ANTE_RESULT:
        redealAnteResult(*table);
        return;
    case REDEAL_CARD:
        redealCard(*table);
        return;
    // START sets the round back to its first value, so the streets, their betting and the
    // observations of hands dealt all run again for the seats still in.
    case REDEAL_RESTART:
        next(START, 0);
        return;
    case NEXT_LAYER:
        nextLayer(*table);
        return;
    case SHOW_SEAT:
        showSeat(*table);
        return;
    case AWARD:
        award(*table);
        return;
    case HAND_WON:
        handWon(*table);
        return;
    case HAND_END_CLIP:
        handEndClip(*table);
        return;
    case WINNER_CLIP:
        winnerClip(*table);
        return;
    case END_PAUSE:
        endPause(*table);
        return;
    case AFTER_PAUSE:
        next(END, 0);
        return;
    case WINNER_PANEL:
        winnerPanel(*table);
        return;
    case END:
        end(*table);
        return;
    default:
        break;
    }
    if (newState == PERFORM) {
        // Read before turn.run, so the markers below go to the seat that acted even if the turn
        // moves the current seat on.
        const Player* player = table->getSeat(table->getCurrentSeat());
        turn.run(*this, newState);
        // The completion of the bring-in is the first fixed raise carried out in the round (the
        // action as the turn checked it against the pot).
        if (hand().chosenAction == AI_RAISE && table->getVenue() == VENUE_CASINO)
            hand().bringInPending = 0;
        // The human's hole cards keep their markers through the turn.
        if (player && player->getKind() == PLAYER_HUMAN && playing(player) &&
            (table->tutorialMode || table->showHandsMode))
            const_cast<Player*>(player)->markCards(player->holeCards(), HOLE_MARKS);
        return;
    }
    // The turn answers false for a state it does not know; ending the hand then returns control to
    // the parent instead of leaving the script without a next step.
    if (!turn.run(*this, newState))
        next(END, 0);
}

// The start of the hand, and again after a redeal.

void PokerStudPlayScript::start(PokerTable& table) {
    StudHandState& h = hand();
    // A hand needs two players, so with fewer dealt in it ends before any count or deal.
    if (h.dealtIn < 2) {
        next(END, 0);
        return;
    }
    // One below the first street dealt here, because nextStreet raises it before dealing:
    // five-card stud goes 1 to 2 and the seven-card games 2 to 3. The value also equals the
    // face-down cards per seat that redealCard gives out.
    h.round = table.getDealKind() == DEAL_FIVE_STUD ? 1 : 2;
    for (int i = 0; i < SEATS; ++i) {
        // Each occupied seat observes, including seats that sit out or have folded. With 6
        // occupied seats and 4 playing, 24 counts are made, a player's count of itself among them.
        Player* observer = table.getSeat(i);
        if (!observer || observer->getKind() == PLAYER_EMPTY)
            continue;
        // After a redeal the seats that folded before it are not dealt in again.
        for (int j = 0; j < SEATS; ++j)
            if (playing(table.getSeat(j)))
                countHandDealt(table, *observer, int16_t(j), int16_t(h.dealtIn));
    }
    next(LAYOUT, 0);
}

// Arranges and marks human hands alone; computer hands are left as dealt until showSeat lays them
// out.
void PokerStudPlayScript::layout(PokerTable& table) {
    for (int seat = 0; seat < SEATS; ++seat) {
        Player* player = table.getSeat(seat);
        if (player && player->getKind() == PLAYER_HUMAN && player->isInHand()) {
            player->layoutHand();
            player->markCards(player->holeCards(), HOLE_MARKS);
        }
    }
    next(NEXT_STREET, 30);
}

// The Casino opening of the first street: the seat chosen by studBringInSeat posts the small
// blind, and betting goes on from the seat the pot names next.
void PokerStudPlayScript::bringIn(PokerTable& table) {
    StudHandState& h = hand();
    hideAllActionLabels(table);
    // Cleared before the early exits, so a street without betting leaves no bring-in pending from
    // before.
    h.bringInPending = 0;
    if (h.noMoreBetting) {
        next(STREET_OVER, 30);
        return;
    }
    h.showingSeat = studBringInSeat(table);
    Player* player = table.getSeat(h.showingSeat);
    if (!player) {
        next(STREET_OVER, 30);
        return;
    }
    table.setCurrentSeat(h.showingSeat);
    turn.cappedRaises = 0;
    // This round's limit is one above the RAISE_CAP that roundStart passes, since it opens with a
    // forced bet that can still be completed by a raise. The round must be open before the blind
    // is posted into it.
    table.pot.beginRound(int16_t(player->getPotIndex()), int16_t(RAISE_CAP + 1));
    h.bringInPending = 1;
    h.potResult = turn.postBlind(table.getSmallBlind());
    table.playChipSound();
    // A result of 0 or more is the pot index of the next seat to act, which has to be turned into
    // a table seat. POT_ALL_IN goes to the turn's uncalled-bet step; any other negative result
    // closes the street.
    if (h.potResult >= 0) {
        table.setCurrentSeat(table.seatOfPotIndex(h.potResult));
        next(TURN_SETUP, 0);
    } else if (h.potResult == POT_ALL_IN) {
        next(UNCALLED_BET, 0);
    } else {
        next(STREET_OVER, 0);
    }
}

// Opens a round without a forced bet. As in bringIn, noMoreBetting sends the hand straight to the
// end of the street, so the remaining cards are still dealt.
void PokerStudPlayScript::roundStart(PokerTable& table) {
    StudHandState& h = hand();
    hideAllActionLabels(table);
    h.bringInPending = 0;
    if (h.noMoreBetting) {
        next(STREET_OVER, 30);
        return;
    }
    // Both calls run once per betting round, before the opener's turn, because each street adds
    // cards. The split rule is tested first, so a high-spade game skips the five-card estimate.
    if (table.getSplitRule() == SPLIT_HIGH_SPADE)
        highChicagoFindHighSpade();
    else if (table.getDealKind() == DEAL_FIVE_STUD)
        fiveStudBestPossibleHands();
    h.showingSeat = studOpenerSeat(table);
    const Player* player = table.getSeat(h.showingSeat);
    if (!player) {
        next(STREET_OVER, 30);
        return;
    }
    table.setCurrentSeat(h.showingSeat);
    turn.cappedRaises = 0;
    // The pot counts players by its own index, not by table seat, so the opener's pot index is
    // passed while the table keeps the seat number.
    table.pot.beginRound(int16_t(player->getPotIndex()), RAISE_CAP);
    next(TURN_SETUP, 0);
}

void PokerStudPlayScript::handValue(PokerTable& table) {
    StudHandState& h = hand();
    Player* player = table.getSeat(table.getCurrentSeat());
    if (player) {
        // High-low shows two values from the same plain hand. Other games use showdownCards, so
        // that the category on display already includes wild and extra cards and agrees with what
        // showSeat will give the pot.
        if (table.getHighLowMode() == HIGH_LOW) {
            const CardList cards = player->handCards();
            player->showHandCategory(high(cards));
            player->showLowHandValue(lowOf(cards));
        } else {
            player->showHandCategory(high(showdownCards(table, *player)));
        }
    }
    const char* first = "";
    const char* second = "";
    const GameIndex game = table.getRulesGame();
    const bool casino = table.getVenue() == VENUE_CASINO;
    const int32_t round = h.round;
    // The hint lines belong to the street on which their rule first matters, so most games have
    // text for round 3 only and five-card stud for round 2.
    const bool third = round == 3;
    // The rotations advance whenever the third street's line would show, tutorial or not.
    if (game == GAME_BASEBALL && third) {
        // With a stored step of 2 the call stores 3 and the third hint, index 2, is shown.
        first = BASEBALL_HINTS[advanceHint(h.baseballHintStep) - 1];
    } else if (game == GAME_MURDER && third) {
        const int16_t step = advanceHint(h.murderHintStep);
        first = MURDER_HINTS[step - 1][0];
        second = MURDER_HINTS[step - 1][1];
    } else if (game == GAME_HIGH_CHICAGO && third) {
        first = "High Spade \"in the hole\" Splits Pot";
        second = "High Hand Showing Opens";
    } else if (game == GAME_THE_BITCH && third) {
        first = "Q of Spades Showing Forces Redeal";
        second = "Q of Spades \"in the hole\" Splits Pot";
    } else if (game == GAME_5_CARD_STUD && round == 2) {
        first = "High Hand Showing Opens";
    } else if (game == GAME_7_CARD_STUD || game == GAME_FRIDAY_7_CARD_STUD ||
               game == GAME_7_CARD_STUD_HI_LO || game == GAME_FRIDAY_7_CARD_STUD_HI_LO) {
        // At a Casino table round 3 opens with the bring-in and round 4 is the first opened by the
        // high hand, so the opening hint changes between them. Elsewhere the high hand opens from
        // round 3 and one hint is enough.
        if (third)
            first = casino ? "Worst Card Showing Blind Open" : "High Hand Showing Opens";
        else if (round == 4 && casino)
            first = "High Hand Showing Opens";
        if (table.getHighLowMode() == HIGH_LOW && (third || (round == 4 && casino)))
            second = "5-4-3-2-A Best Low Hand";
    }
    if (table.tutorialMode) {
        table.hintLabel1.setText(first);
        table.hintLabel2.setText(second);
        table.showHints();
    }
    // Goes on through the turn's own state number, so this step stays correct if the turn's states
    // are renumbered.
    next(turn.states.humanChoice, 0);
}

void PokerStudPlayScript::streetOver(PokerTable& table) {
    StudHandState& h = hand();
    // firstLayer is raised just before the showdown so that sizeOfWin can tell the first pot layer
    // from the later ones; award lowers it again.
    if (h.round >= studLastStreet(table)) {
        h.firstLayer = 1;
        setNextState(NEXT_LAYER);
    } else {
        setNextState(NEXT_STREET);
    }
    waitSeconds(1);
}

// The streets.

void PokerStudPlayScript::nextStreet(PokerTable& table) {
    StudHandState& h = hand();
    // Allows one pair reaction per street, however many seats pair up on it.
    h.pairClipPlayed = 0;
    hideAllActionLabels(table);
    ++h.round;
    turn.cappedRaises = 0;
    // dealOne moves on before it deals, so starting at the dealer gives the first card to the next
    // seat and the last to the dealer, where afterCard ends the street.
    table.setCurrentSeat(table.getDealer());
    next(DEAL_CARD, 0);
}

void PokerStudPlayScript::dealOne(PokerTable& table) {
    StudHandState& h = hand();
    // A card owed for a four goes to the same seat, so the seat must not advance.
    if (!h.extraCardPending)
        table.setCurrentSeat(table.nextSeat());
    Player* player = table.getSeat(table.getCurrentSeat());
    // An empty or folded seat gets no card but still passes through AFTER_CARD: the street ends at
    // the dealer's seat, and the dealer may have folded. Skipping such seats here would miss that
    // end.
    if (!playing(player)) {
        h.extraCardPending = 0;
        h.dealResult = DEALT_PLAIN;
        next(AFTER_CARD, 0);
        return;
    }
    // From round 7 the card is a hole card. Before that all cards come face up; then the human's
    // is shown to the player (face up 1, raised back 0) and a computer's stays hidden (0 and 1).
    const bool seventh = h.round >= 7;
    const bool human = player->getKind() == PLAYER_HUMAN;
    const int faceUp = !seventh || human;
    const int raisedBack = seventh && !human;
    // With the rule test off, a three, a four or the queen of spades in the hole on the last
    // street asks for no match, extra card or redeal.
    const int test = seventh ? FACEUP_NONE : table.getFaceUpRule();
    wakeTick = 0; // the card's movement wakes the script
    h.dealResult = table.dealCard(player, 1, faceUp, this, raisedBack, test, h.extraCardPending);
    // Cleared after the deal, since dealCard takes the flag as an argument; the DEALT_FOUR case
    // can raise it again, so a four drawn as the extra card earns another.
    h.extraCardPending = 0;
    switch (h.dealResult) {
    case DEALT_FOUR:
        h.extraCardPending = 1;
        setNextState(isComputer(player) ? EXTRA_CARD_CLIP : DEAL_CARD);
        break;
    // An all-in seat, or any seat once betting is closed, keeps its three without being asked to
    // match the pot.
    case DEALT_THREE:
        setNextState(!h.noMoreBetting && player->isInHand() == IN_HAND_ACTIVE ? MATCH_DECIDE : AFTER_CARD);
        break;
    case DEALT_QUEEN_OF_SPADES:
        setNextState(REDEAL_CLIP);
        break;
    // Goes directly to the collection, without the queen's clip and pause. The timed wait takes
    // the place of the wake by card movement that was set up above.
    case DEALT_OUT_OF_CARDS:
        platform::messageBox(
            "You just reached a nearly \"impossible\" state.  The Baseball deck is out of cards!  "
            "House Rule is that the entire hand is anted again and redealt.",
            "Out of Cards", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Question);
        setNextState(REDEAL_COLLECT);
        waitSeconds(5);
        break;
    default:
        setNextState(AFTER_CARD);
        break;
    }
}

void PokerStudPlayScript::afterCard(PokerTable& table) {
    StudHandState& h = hand();
    // The dealer is the last seat of a street, so this one comparison separates dealing the next
    // card from starting the betting.
    const bool streetDone = table.getCurrentSeat() == table.getDealer();
    Player* player = table.getSeat(table.getCurrentSeat());
    int state = streetDone ? STREET_DEALT : DEAL_CARD;
    if (player && h.round == 7 && player->getKind() == PLAYER_HUMAN && playing(player))
        player->markCards(player->holeCards(), HOLE_MARKS);
    // The round on which a seat holds its second upcard: five-card stud starts its upcards on
    // round 2, the seven-card games on round 3. A pair among the upcards is therefore exactly
    // those two cards.
    const int twoUp = table.getDealKind() == DEAL_FIVE_STUD ? 3 : 4;
    // The reaction is limited to games where high alone counts and to hands without wild threes
    // and nines. The state it replaces is not lost, because pairClip works it out again.
    if (player && playing(player) && !h.pairClipPlayed && h.round == twoUp &&
        table.getHighLowMode() == HIGH_ONLY && table.getWildRule() != WILD_THREES_NINES &&
        high(player->upCards()).category() == HAND_PAIR)
        state = PAIR_CLIP;
    next(state, 0);
}

void PokerStudPlayScript::pairClip(PokerTable& table) {
    StudHandState& h = hand();
    h.pairClipPlayed = 1;
    // Repeats afterCard's choice, as PAIR_CLIP took the place of that state. The current seat has
    // not moved since.
    setNextState(table.getCurrentSeat() == table.getDealer() ? STREET_DEALT : DEAL_CARD);
    const Player* player = table.getSeat(table.getCurrentSeat());
    // A computer reacts to its own pair. For any other seat a random active computer comments with
    // a different clip, and if there is none the hand goes on at once.
    if (isComputer(player)) {
        playClip(player, 40);
        return;
    }
    const int32_t n = countSeats(table, activeComputer);
    if (n == 0) {
        waitTicks(0);
        return;
    }
    playClip(table.getSeat(kthSeat(table, randomBelow(int16_t(n)), activeComputer)), 41);
}

// Baseball: a three showing asks for the pot to be matched.

void PokerStudPlayScript::matchDecide(PokerTable& table) {
    // A computer decides immediately and shows it with a clip. A human gets the panel, whose
    // answer matchPoll collects, and in tutorial mode the same decision routine supplies the
    // advice shown.
    const StudHandState& h = hand();
    const Player* player = table.getSeat(table.getCurrentSeat());
    if (isComputer(player)) {
        const int match = studAiMatchOrFold(int16_t(h.round));
        setNextState(match ? MATCH_PAY : MATCH_FOLD);
        playClip(player, match ? 51 : 52);
        return;
    }
    // Stays 0 outside tutorial mode, so the panel opens without a recommendation.
    int16_t advice = 0;
    if (table.tutorialMode)
        advice = studAiMatchOrFold(int16_t(h.round)) ? MATCH_POT_MATCH : MATCH_POT_FOLD;
    MatchPotPanel* panel = currentPokerRoom ? currentPokerRoom->matchPotPanel : nullptr;
    if (!panel) {
        // A table without the panel (a test's) takes the decision's answer.
        next(studAiMatchOrFold(int16_t(h.round)) ? MATCH_PAY : MATCH_FOLD, 0);
        return;
    }
    panel->open(advice);
    next(MATCH_POLL, 0);
}

// Returns to its own state with no wait until the panel reports match or fold. A table without a
// panel counts as a match, so the loop cannot hang there.
void PokerStudPlayScript::matchPoll() {
    MatchPotPanel* panel = currentPokerRoom ? currentPokerRoom->matchPotPanel : nullptr;
    const int32_t answer = panel ? panel->result() : MATCH_POT_MATCH;
    if (answer == MATCH_POT_MATCH)
        next(MATCH_PAY, 0);
    else if (answer == MATCH_POT_FOLD)
        next(MATCH_FOLD, 0);
    else
        next(MATCH_POLL, 0);
}

void PokerStudPlayScript::matchFold(PokerTable& table) {
    StudHandState& h = hand();
    Player* player = table.getSeat(table.getCurrentSeat());
    // The betting round is over or not yet open while cards are dealt, so the pot needs a round
    // starting at this seat for fold() to apply to the right player.
    table.pot.beginRound(int16_t(player->getPotIndex()), -1);
    player->setInHand(IN_HAND_FOLDED);
    player->hideCards();
    player->showAction(LABEL_FOLD, 0);
    h.potResult = table.pot.fold();
    --h.stillIn;
    // The usual way on is set first; HAND_WON replaces it when the fold leaves one player, and
    // then no more cards are dealt.
    setNextState(MATCH_RESUME);
    if (h.potResult == POT_ONE_LEFT) {
        setNextState(HAND_WON);
    } else if (h.potResult == POT_ALL_IN) {
        // When the pot reports all in, the uncalled part goes back and betting stays closed, so
        // the later streets are dealt without rounds.
        turn.giveBackUncalled();
        h.noMoreBetting = 1;
    } else if (h.potResult >= 0) {
        // Nobody else acts in this one-seat round: the pot closes it as checks.
        for (int guard = 0; guard < SEATS && table.pot.check() >= 0; ++guard) {
        }
    }
    waitTicks(45);
}

void PokerStudPlayScript::matchPay(PokerTable& table) {
    StudHandState& h = hand();
    Player* player = table.getSeat(table.getCurrentSeat());
    // Keeps the division below from using zero; a table with no chip unit counts in single units
    // of money.
    const int32_t unit = table.getChipUnit() > 0 ? table.getChipUnit() : 1;
    // The pot counts chip units, players hold money. With a unit of 5, money of 122 gives 24
    // units: against a pot of 30 the seat pays 120 and goes all in, against a pot of 10 it pays
    // 50.
    h.moneyUnits = player->getMoney() / unit;
    const int32_t pot = table.pot.potTotal();
    // Having exactly the pot also means all in, since nothing is left to bet with. Money below one
    // chip unit stays with the player.
    if (h.moneyUnits <= pot) {
        const int32_t units = h.moneyUnits;
        player->subtractMoney(units * unit);
        player->showMoney();
        player->showAction(LABEL_ALL_IN, 0);
        player->setInHand(IN_HAND_ALL_IN);
        // The payment is the pot's once, whatever the number of live seats.
        table.pot.addToAllLive(units);
        // The seat is marked after its chips are in. The result can be POT_ALL_IN, which closes
        // the betting below.
        h.potResult = table.pot.markAllIn(int16_t(player->getPotIndex()));
        table.updatePot(units * unit);
        h.clipClass = ACTION_CLASS_ALL_IN;
    } else {
        player->subtractMoney(pot * unit);
        player->showMoney();
        player->showAction(LABEL_MATCH_POT, 0);
        table.pot.addToAllLive(pot);
        table.updatePot(pot * unit);
        h.clipClass = ACTION_CLASS_BLIND;
        // Replaces whatever result an earlier step left behind, so a full payment is not taken for
        // an all-in by the test below.
        h.potResult = POT_ROUND_OVER;
    }
    table.playChipSound();
    if (h.potResult == POT_ALL_IN) {
        turn.giveBackUncalled();
        h.noMoreBetting = 1;
    }
    next(MATCH_RESUME, 45);
}

// Murder and The Bitch: the queen of spades showing; Baseball: the deck used up. Both ante and deal
// again with the seats still in the hand.

void PokerStudPlayScript::redealClip(PokerTable& table) {
    setNextState(REDEAL_PAUSE);
    // One random active computer reacts to the redeal. With none, the pause stands in for the clip
    // and follows the card speed setting in seconds, limited to 3.
    const int32_t n = countSeats(table, activeComputer);
    if (n == 0) {
        const int32_t speed = cardSpeed(table);
        waitSeconds(speed >= 3 ? 3 : speed);
        return;
    }
    playClip(table.getSeat(kthSeat(table, randomBelow(int16_t(n)), activeComputer)), 56);
}

// Clears the cards and the counters that redealCard works with, which have to be 0 before its
// first card. Seats keep their in-hand status, so players who folded stay out.
void PokerStudPlayScript::redealCollect(PokerTable& table) {
    StudHandState& h = hand();
    table.clearTableCards(0);
    studAiResetSeats();
    h.dealPass = 0;
    h.dealtThisPass = 0;
    h.extraCardPending = 0;
    table.pot.resetHandCounters();
    next(REDEAL_SHUFFLE, 0);
}

void PokerStudPlayScript::redealShuffle(PokerTable& table) {
    if (table.deck)
        table.deck->shuffle();
    table.setCurrentSeat(table.getDealer());
    // Antes are collected only if two players can still bet; otherwise the cards are dealt at
    // once. The starting seat differs too: an ante needs an active seat, while a card also goes to
    // an all-in seat.
    if (table.pot.playersAbleToAct() >= 2) {
        moveToFirstSeatAfterDealer(table, SEATS_ACTIVE);
        next(REDEAL_ANTE_ROUND, 0);
    } else {
        moveToFirstSeatAfterDealer(table, SEATS_PLAYING);
        next(REDEAL_CARD, 0);
    }
}

void PokerStudPlayScript::redealAnteResult(PokerTable& table) {
    StudHandState& h = hand();
    // A result of 0 or more names the next seat to ante. Any other result ends the round, and the
    // deal starts again from the first playing seat after the dealer, since the antes have moved
    // the current seat.
    if (h.potResult >= 0) {
        table.setCurrentSeat(table.seatOfPotIndex(h.potResult));
        next(REDEAL_ANTE, 0);
        return;
    }
    moveToFirstSeatAfterDealer(table, SEATS_PLAYING);
    if (h.potResult == POT_ALL_IN) {
        turn.giveBackUncalled();
        h.noMoreBetting = 1;
    }
    next(REDEAL_CARD, 0);
}

void PokerStudPlayScript::redealCard(PokerTable& table) {
    StudHandState& h = hand();
    // Taken before the loop moves the current seat on; it is the player who receives the card at
    // the end of the step.
    Player* player = table.getSeat(table.getCurrentSeat());
    // Looks for the next playing seat in at most 8 steps, so it also stops when there is no other
    // one.
    for (int step = 0; step < SEATS; ++step) {
        table.setCurrentSeat(table.nextSeat());
        if (playing(table.getSeat(table.getCurrentSeat())))
            break;
    }
    // A pass is one card for each player in the hand. With 3 players, five-card stud ends after
    // the third card (one pass) and the seven-card games after the sixth (two passes).
    if (++h.dealtThisPass >= table.pot.playersInHand()) {
        h.dealtThisPass = 0;
        ++h.dealPass;
    }
    const int passes = table.getDealKind() == DEAL_FIVE_STUD ? 1 : 2;
    // The next state is stored and the timed wake cleared before dealCard, which is given this
    // script so that the card's movement can wake it. These cards are dealt face down with no
    // face-up rule applied.
    nextOnWake(h.dealPass < passes ? REDEAL_CARD : REDEAL_RESTART);
    table.dealCard(player, 1, 0, this, 0, FACEUP_NONE, 0);
}

// The showdown.

void PokerStudPlayScript::nextLayer(PokerTable& table) {
    hideAllActionLabels(table);
    // beginShowdown opens one pot layer per call and returns false when none is left, so
    // NEXT_LAYER, SHOW_SEAT and AWARD repeat until the whole pot is paid.
    next(table.pot.beginShowdown() ? SHOW_SEAT : HAND_END_CLIP, 0);
}

void PokerStudPlayScript::showSeat(PokerTable& table) {
    StudHandState& h = hand();
    // Each call shows one seat and returns to the same state, so hands appear one at a time. A
    // negative index means the layer has no more hands to show and can be awarded.
    const int16_t index = table.pot.nextToShow();
    if (index < 0) {
        next(AWARD, 10);
        return;
    }
    h.shownPotIndex = index;
    const int32_t seat = table.seatOfPotIndex(index);
    Player* shown = table.getSeat(seat);
    for (int i = 0; i < SEATS; ++i) {
        Player* observer = table.getSeat(i);
        if (observer && observer->getKind() != PLAYER_EMPTY)
            countShowdown(table, *observer, int16_t(seat), int16_t(h.dealtIn));
    }
    if (shown) {
        if (table.getHighLowMode() == HIGH_LOW) {
            const CardList cards = shown->handCards();
            const HandValue hi = high(cards);
            const HandValue lo = lowOf(cards);
            shown->showHandCategory(hi);
            shown->showLowHandValue(lo);
            table.pot.setHiLoHand(index, hi, lo, DECLARE_NONE);
        } else {
            const HandValue hi = high(showdownCards(table, *shown));
            shown->showHandCategory(hi);
            // In split games the low side of the pot carries a spade value instead of a low hand.
            // Murder looks at the whole hand, the high-spade rule at the hole cards alone, and the
            // last rule at whether the hand has the queen of spades.
            switch (table.getSplitRule()) {
            case SPLIT_MURDER:
                table.pot.setHiLoHand(index, hi, highSpadeValue(shown->handCards()), DECLARE_NONE);
                break;
            case SPLIT_HIGH_SPADE:
                table.pot.setHiLoHand(index, hi, highSpadeValue(shown->holeCards()), DECLARE_NONE);
                break;
            case SPLIT_QUEEN_OF_SPADES:
                table.pot.setHiLoHand(index, hi, queenOfSpadesValue(shown->handCards()), DECLARE_NONE);
                break;
            default:
                table.pot.setHand(index, hi);
                break;
            }
        }
        shown->layoutHand();
        shown->markCards(shown->holeCards(), HOLE_MARKS);
    }
    next(SHOW_SEAT, 30);
}

int16_t PokerStudPlayScript::sizeOfWin(const PokerTable& table, int32_t units) const {
    const StudHandState& h = hand();
    const int32_t n = h.dealtIn;
    if (h.firstLayer) {
        // The threshold for a big pot is random. With 8 dealt in, t runs from 5 to 35, so at a
        // late maximum of 4 a win of 20 units or less is never big and one above 140 is always
        // big.
        const int32_t t = randomBelow(int16_t(2 * n)) + randomBelow(int16_t(2 * n)) + 5;
        if (t * table.getSpreadMaxLate() < units)
            return HAND_END_BIG_POT;
        const int32_t s = randomBelow(int16_t(n / 4)) + randomBelow(int16_t(n / 4)) + 3;
        if (s * table.getSmallBet() > units)
            return HAND_END_SMALL_POT;
    }
    return HAND_END_WIN;
}

void PokerStudPlayScript::award(PokerTable& table) {
    // A split rule uses the two-sided award even in a high-only game, because showSeat has filled
    // both sides of the pot.
    if (table.getHighLowMode() == HIGH_LOW || table.getSplitRule() != SPLIT_NONE)
        awardHiLo(table);
    else
        awardSingle(table);
    // Lowered after the award, as sizeOfWin reads it; side pots then count as plain wins. A later
    // layer's award can replace the clip chosen for an earlier one.
    hand().firstLayer = 0;
    next(NEXT_LAYER, 30);
}

void PokerStudPlayScript::awardSingle(PokerTable& table) {
    StudHandState& h = hand();
    const int32_t unit = table.getChipUnit();
    // The result is a pot index for one winner, POT_SPLIT for several, or another negative value
    // when there is nobody to pay.
    const PotResult r = table.pot.awardPot(1);
    if (r == POT_SPLIT) {
        SharedWinnerClip clip;
        // The pot hands out each unpaid winner once. The call sits in the loop header, so skipping
        // a null seat still moves on to the next winner.
        for (int16_t index = table.pot.nextUnpaidSeat(); index >= 0; index = table.pot.nextUnpaidSeat()) {
            const int32_t seat = table.seatOfPotIndex(index);
            Player* winner = table.getSeat(seat);
            if (!winner)
                continue;
            winner->addMoney(table.pot.amountWon(index) * unit);
            winner->showMoney();
            winner->showBalloon();
            clip.meet(*winner, seat);
        }
        return;
    }
    if (r < 0)
        return;
    const int32_t seat = table.seatOfPotIndex(r);
    Player* winner = table.getSeat(seat);
    if (!winner)
        return;
    const int32_t amount = table.pot.amountWon(r);
    winner->addMoney(amount * unit);
    winner->showMoney();
    winner->showBalloon();
    h.clipClass = sizeOfWin(table, amount);
    h.clipSeat = seat;
}

void PokerStudPlayScript::awardHiLo(PokerTable& table) {
    StudHandState& h = hand();
    const int32_t unit = table.getChipUnit();
    const bool splitRule = table.getSplitRule() != SPLIT_NONE;
    // The bound for the low side: with a split rule the spade value must be measured against a
    // pair of low aces, otherwise the low hand against WORST_LOW.
    table.pot.awardHiLo(splitRule ? HandValue::make(HAND_PAIR, RANK_LOW_ACE) : WORST_LOW);
    // Side 1 is high and side 0 is low throughout. Each result is a pot index, POT_SPLIT or
    // POT_NO_WINNER, and the two together decide the clip.
    const PotResult hi = table.pot.singleWinner(1);
    const PotResult lo = table.pot.singleWinner(0);
    const int32_t hiSeat = hi >= 0 ? table.seatOfPotIndex(hi) : -1;
    const int32_t loSeat = lo >= 0 ? table.seatOfPotIndex(lo) : -1;

    // The winners of one side that share it.
    auto payShared = [&](int side, bool clipOwner, auto showBalloon) {
        SharedWinnerClip clip;
        // popWinner takes the winner off the side, so each one is paid its share once. The winners
        // choose a clip only if the other side has no winner; otherwise a shared side leaves the
        // hand without one.
        for (int16_t index = table.pot.popWinner(side); index >= 0; index = table.pot.popWinner(side)) {
            const int32_t seat = table.seatOfPotIndex(index);
            Player* winner = table.getSeat(seat);
            if (!winner)
                continue;
            winner->addMoney(table.pot.share(index, side) * unit);
            winner->showMoney();
            showBalloon(*winner);
            if (clipOwner)
                clip.meet(*winner, seat);
            else
                h.clipClass = HAND_END_NONE;
        }
    };
    auto highBalloon = [](Player& p) { p.showBalloon2(); };
    auto lowBalloon = [splitRule](Player& p) { p.setBalloon(splitRule ? 3 : 0); };

    if (hi == POT_SPLIT) {
        payShared(1, lo == POT_NO_WINNER, highBalloon);
    } else if (hi >= 0) {
        Player* winner = table.getSeat(hiSeat);
        const int32_t amount = table.pot.share(hi, 1);
        if (winner) {
            winner->addMoney(amount * unit);
            winner->showMoney();
            winner->showBalloon2();
        }
        const bool hComputer = isComputer(winner);
        const bool lComputer = isComputer(table.getSeat(loSeat));
        // With no low winner the high side is treated like an ordinary win and graded by size.
        if (lo == POT_NO_WINNER) {
            h.clipClass = sizeOfWin(table, amount);
            h.clipSeat = hiSeat;
        } else if (lo == POT_SPLIT) {
            h.clipClass = HAND_END_NONE;
        } else if (lo == hi) {
            h.clipClass = splitRule && hComputer ? HAND_END_SPLIT_SCOOP : HAND_END_SCOOP;
            h.clipSeat = hiSeat;
        } else if (hComputer && lComputer) {
            // With a split rule the low-side winner gets its own clip two times in three, and the
            // remaining third is an even choice. Overall the low side reacts with chance 5/6 and
            // the high side with 1/6.
            if (splitRule && randomBelow(3) != 0) {
                h.clipClass = HAND_END_SPLIT_HALVES;
                h.clipSeat = loSeat;
            } else {
                h.clipClass = HAND_END_HALVES;
                h.clipSeat = randomBelow(2) == 0 ? hiSeat : loSeat;
            }
        } else if (hComputer) {
            h.clipClass = HAND_END_HALVES;
            h.clipSeat = hiSeat;
        } else if (lComputer) {
            h.clipClass = splitRule ? HAND_END_SPLIT_HALVES : HAND_END_HALVES;
            h.clipSeat = loSeat;
        } else {
            h.clipClass = HAND_END_NONE;
        }
    }

    // Paid after the high side, whose branch has already chosen the clip if it had a winner. A
    // single low winner therefore sets the clip only when there was no high winner.
    if (lo == POT_SPLIT) {
        payShared(0, hi == POT_NO_WINNER, lowBalloon);
    } else if (lo >= 0) {
        Player* winner = table.getSeat(loSeat);
        const int32_t amount = table.pot.share(lo, 0);
        if (winner) {
            winner->addMoney(amount * unit);
            winner->showMoney();
            winner->setBalloon(splitRule ? 3 : 0);
        }
        if (hi == POT_NO_WINNER) {
            h.clipClass = sizeOfWin(table, amount);
            h.clipSeat = loSeat;
        }
    }
}

void PokerStudPlayScript::handWon(PokerTable& table) {
    StudHandState& h = hand();
    // Everyone else has folded, so the first live seat owns the whole pot and no layers are
    // opened. The hand goes straight to the end clip without a showdown.
    const int16_t index = table.pot.firstLiveSeat();
    const int32_t seat = table.seatOfPotIndex(index);
    Player* winner = table.getSeat(seat);
    if (winner)
        winner->showBalloon();
    for (int i = 0; i < SEATS; ++i) {
        Player* observer = table.getSeat(i);
        if (observer && observer->getKind() != PLAYER_EMPTY)
            countUncalledWin(table, *observer, int16_t(seat), int16_t(h.dealtIn));
    }
    const int32_t pot = table.pot.potTotal();
    if (winner) {
        winner->addMoney(pot * table.getChipUnit());
        winner->showMoney();
    }
    const int32_t n = h.dealtIn;
    // The same random threshold as in sizeOfWin, measured against the whole pot; a pot of middling
    // size is classed as uncalled rather than as a plain win.
    if ((randomBelow(int16_t(2 * n)) + randomBelow(int16_t(2 * n)) + 5) * table.getSpreadMaxLate() < pot)
        h.clipClass = HAND_END_BIG_POT;
    else if ((randomBelow(int16_t(n / 4)) + randomBelow(int16_t(n / 4)) + 3) * table.getSmallBet() > pot)
        h.clipClass = HAND_END_SMALL_POT;
    else
        h.clipClass = HAND_END_UNCALLED;
    h.clipSeat = seat;
    next(HAND_END_CLIP, 45);
}

// The end of the hand: the tournament, the end-of-hand clip, the pause.

void PokerStudPlayScript::handEndClip(PokerTable& table) {
    StudHandState& h = hand();
    if (table.isTournament()) {
        // The place and the money are kept in the hand state for winnerPanel. A seat of 0 or more
        // means the tournament is decided, and the winner's clip replaces the ordinary one.
        h.tournamentWinner = table.checkTournamentEnd(h.tournamentPlace, h.winnerMoney);
        if (h.tournamentWinner >= 0) {
            table.recordHumanResult();
            next(WINNER_CLIP, 0);
            return;
        }
        const int16_t c = h.clipClass;
        // The classes that a computer leading the tournament may swap for its leader clip. The
        // range test depends on the scoop and halves values standing together in the enum.
        const bool leaderClass = c == HAND_END_WIN || c == HAND_END_SMALL_POT || c == HAND_END_BIG_POT ||
                                 c == HAND_END_UNCALLED || c == HAND_END_SPLIT ||
                                 (c >= HAND_END_SCOOP && c <= HAND_END_SPLIT_HALVES);
        if (isComputer(table.getSeat(h.clipSeat)) && leaderClass) {
            int16_t place = 0;
            int32_t behind = 0;
            table.getSeatStanding(h.clipSeat, place, behind);
            // The seat has to be first with a negative gap, so a tie for the lead does not count,
            // and even then the clip changes half the time.
            if (place == 1 && behind < 0 && randomBelow(2) == 0)
                h.clipClass = HAND_END_LEADER;
        }
    }
    // Stored ahead of all the branches below, since each of them either plays a clip or waits and
    // then returns.
    setNextState(END_PAUSE);
    const Player* clipPlayer = table.getSeat(h.clipSeat);
    const bool noWild = table.getWildRule() == WILD_NONE;
    if (h.clipClass == HAND_END_NONE || !clipPlayer) {
        waitTicks(1);
        return;
    }
    if (h.clipClass == HAND_END_LEADER) {
        playClip(clipPlayer, 60);
        return;
    }
    if (isComputer(clipPlayer)) {
        // A full house or better in a game without wild cards takes clip 14 half the time, over
        // the plain, big and small win clips. An uncalled win ignores it, as that hand was not
        // shown.
        const bool strong =
            high(clipPlayer->handCards()).category() >= HAND_FULL_HOUSE && randomBelow(2) == 0 && noWild;
        int32_t clip = -1;
        switch (h.clipClass) {
        case HAND_END_WIN:
            clip = strong ? 14 : 12;
            break;
        case HAND_END_BIG_POT:
            clip = strong ? 14 : 16;
            break;
        case HAND_END_SMALL_POT:
            clip = strong ? 14 : 15;
            break;
        case HAND_END_UNCALLED:
            clip = 13;
            break;
        case HAND_END_SPLIT:
            clip = 23;
            break;
        case HAND_END_HALVES:
            clip = 33;
            break;
        case HAND_END_SPLIT_HALVES:
            clip = 54;
            break;
        case HAND_END_SCOOP:
            clip = 35;
            break;
        case HAND_END_SPLIT_SCOOP:
            clip = 55;
            break;
        default:
            break;
        }
        if (clip < 0)
            waitTicks(1);
        else
            playClip(clipPlayer, clip);
        return;
    }
    if (clipPlayer->getKind() != PLAYER_HUMAN) {
        waitTicks(1);
        return;
    }
    // A computer reacts to the human's win.
    const int32_t active = countSeats(table, activeComputer);
    // Two candidates are drawn: r among computers still active, whose own cards affect the
    // reaction, and q among all computers, folded ones included, as a substitute when nobody is
    // active.
    const int32_t r = active ? kthSeat(table, randomBelow(int16_t(active)), activeComputer) : -1;
    const int32_t computers = countSeats(table, isComputer);
    if (computers == 0) {
        waitTicks(1);
        return;
    }
    const int32_t q = kthSeat(table, randomBelow(int16_t(computers)), isComputer);
    // A human flush or better without wild cards changes the reaction to a plain or big win. The
    // flag already implies a game without wild cards, so passing needNoWild as false lets no wild
    // game through.
    const bool humanStrong = high(clipPlayer->handCards()).category() >= HAND_FLUSH && noWild;
    const Player* reactor = table.getSeat(r);
    // The tests run in order, each with its own draw. A reactor with a full house plays 24 with
    // chance 1/2, 22 with 1/6 and the class clip with 1/3; a middling hand gets 22 with 1/3 and
    // the class clip with 2/3.
    auto reactionTests = [&](bool needNoWild, int32_t classClip) {
        if (!reactor) {
            playClip(table.getSeat(q), classClip);
            return;
        }
        const HandCategory category = high(reactor->handCards()).category();
        const bool allowed = !needNoWild || noWild;
        if (allowed && category >= HAND_FULL_HOUSE && randomBelow(2) == 0)
            playClip(reactor, 24);
        else if (allowed && category == HAND_HIGH_CARD && randomBelow(2) == 0)
            playClip(reactor, 25);
        else if (randomBelow(3) == 0)
            playClip(reactor, 22);
        else
            playClip(reactor, classClip);
    };
    switch (h.clipClass) {
    case HAND_END_WIN:
        reactionTests(!humanStrong, humanStrong ? 19 : 17);
        return;
    case HAND_END_BIG_POT:
        reactionTests(!humanStrong, humanStrong ? 19 : 21);
        return;
    case HAND_END_SMALL_POT:
        reactionTests(true, 20);
        return;
    // Uses q because the hand was won by folds, so a computer that folded can be the one to react.
    case HAND_END_UNCALLED:
        playClip(table.getSeat(q), 18);
        return;
    case HAND_END_SCOOP:
        playClip(reactor ? reactor : table.getSeat(q), 36);
        return;
    default:
        waitTicks(1);
        return;
    }
}

void PokerStudPlayScript::winnerClip(PokerTable& table) {
    const StudHandState& h = hand();
    setNextState(WINNER_PANEL);
    const Player* winner = table.getSeat(h.tournamentWinner);
    if (winner && winner->getKind() == PLAYER_HUMAN) {
        // This check also protects the draw below, which repeats until it hits a computer and
        // would not end without one.
        if (countSeats(table, isComputer) == 0) {
            waitTicks(1);
            return;
        }
        int32_t seat = randomBelow(8);
        while (!isComputer(table.getSeat(seat)))
            seat = randomBelow(8);
        playClip(table.getSeat(seat), randomBelow(2) == 0 ? 49 : 48);
        return;
    }
    // Any winner that is not human plays its own clip: 50 one time in three, otherwise 47.
    playClip(winner, randomBelow(3) == 0 ? 50 : 47);
}

void PokerStudPlayScript::endPause(PokerTable& table) {
    const int32_t speed = cardSpeed(table);
    setNextState(AFTER_PAUSE);
    // Speeds 0, 1 and 2 pause for 1, 2 and 3 seconds; any other value gives 4.
    waitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void PokerStudPlayScript::winnerPanel(PokerTable& table) {
    const StudHandState& h = hand();
    RoomPoker* room = currentPokerRoom;
    TournamentWinnerPanel* panel = room ? room->tournamentWinnerPanel : nullptr;
    CasinoServices& casino = table.casino();
    const int16_t slot = casino.currentPlayer();
    const Player* winner = table.getSeat(h.tournamentWinner);
    const bool human = winner && winner->getKind() == PLAYER_HUMAN;
    // The result goes to the shell before the panel is looked for, so it is counted even in a room
    // without the panel. Winnings are added for a human winner alone.
    if (room) {
        if (human)
            room->shell.addTournamentWinnings(slot, table.getBuyIn(), 0);
        room->shell.countTournamentResult(slot, human ? 1 : 0, 0);
    }
    if (!panel) {
        next(END, 0);
        return;
    }
    if (human)
        panel->setName(casino.currentPlayerName());
    else
        panel->setName(winner && winner->character ? winner->character->name() : "");
    panel->setAmount(MoneyText(table.getBuyIn()));
    // The second amount and its layout appear only for place 1; otherwise the panel shows the
    // buy-in amount alone.
    if (h.tournamentPlace == 1) {
        panel->setSecondAmount(MoneyText(h.winnerMoney));
        panel->setLayout(1);
    } else {
        panel->setLayout(0);
    }
    panel->open(this);
    // With the tournament decided, starting a new one becomes available and quitting is greyed
    // out.
    MenuMarks marks;
    marks.add(CMD_START_TOURNAMENT, MENU_MARK_ENABLE);
    marks.add(CMD_QUIT_TOURNAMENT, MENU_MARK_GREY);
    table.room().applyMenuMarks(marks);
    // No timed wake is left, so the hand ends when the panel, which was given this script, wakes
    // it.
    nextOnWake(END);
}

void PokerStudPlayScript::end(PokerTable& table) {
    table.recordHumanResult();
    // The table is told before the parent is woken, so the parent's next step finds the hand
    // already over.
    table.setHandOver();
    if (auto* parent = static_cast<Script*>(client)) {
        parent->waitTicks(0);
        parent->setSubScript(nullptr); // deletes this script
    }
}
