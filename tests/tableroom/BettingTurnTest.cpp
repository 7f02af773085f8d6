#include "support/HandSimulation.h"

#include "engine/DialogPanel.h"
#include "table/Player.h"
#include "tableroom/BoardHand.h"
#include "tableroom/TurnPanels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The computers' decisions, in turn; past the end every seat calls.
std::vector<AiAction> decisions;
size_t nextDecision = 0;
// Null while no ScriptedHand exists, which makes scriptedDecision skip the cursor count.
HandSimulation* running = nullptr;
int decisionsWithoutWaitCursor = 0;

// Counts a missing wait cursor here and leaves the verdict to ScriptedHand::play. The turn state
// is ignored, so a decision goes to whichever computer asks next, not to a fixed seat.
AiAction scriptedDecision(const BettingTurnState&) {
    if (running && !running->waitCursorShown())
        ++decisionsWithoutWaitCursor;
    return nextDecision < decisions.size() ? decisions[nextDecision++] : AI_CALL;
}

std::string describe(const SimulationResult& result) {
    std::string text;
    for (const std::string& fault : result.faults)
        text += fault + "\n";
    return text;
}

// One hand with every decision scripted; the states the play script ran, in order.
struct ScriptedHand {
    ScriptedHand(SimulationSetup setup, std::vector<AiAction> script) {
        decisions = std::move(script);
        nextDecision = 0;
        decisionsWithoutWaitCursor = 0;
        // Must be set before the setup is handed to the simulation. The hook captures this, so a
        // ScriptedHand has to stay where it was built.
        setup.afterStep = [this](int state, const BettingTurn* turn) {
            // The deal passes a null turn and has state numbers of its own; recording them would
            // let ran take a deal state for a play state.
            if (turn)
                states.push_back(state);
            // Called through the member, so a test may set onStep after construction, as long as
            // it does so before play.
            onStep(state, turn);
        };
        simulation = std::make_unique<HandSimulation>(setup);
        running = simulation.get();
        setBoardDecisionStandIn(scriptedDecision);
    }
    ~ScriptedHand() {
        setBoardDecisionStandIn(nullptr);
        running = nullptr;
    }
    // These are expectations rather than assertions: the result still comes back and the test's
    // own checks run after a fault.
    SimulationResult play(int hands = 1) {
        SimulationResult result = simulation->play(hands);
        EXPECT_TRUE(result.faults.empty()) << describe(result);
        EXPECT_EQ(decisionsWithoutWaitCursor, 0) << "every computer decision runs under the wait cursor";
        return result;
    }
    // Takes play script numbers, such as 23 for the showdown and 26 for a hand won without a call.
    bool ran(int state) const { return std::find(states.begin(), states.end(), state) != states.end(); }
    PokerTable& table() { return simulation->table(); }

    // Every state of the deal and the play script; turn is the play script's, null in the deal.
    std::function<void(int state, const BettingTurn* turn)> onStep = [](int, const BettingTurn*) {};
    std::vector<int> states;
    std::unique_ptr<HandSimulation> simulation;
};

// A single entry in money serves every seat. The fixed seed keeps the button and the cards the
// same from run to run.
SimulationSetup casino(int seats, std::vector<int32_t> money) {
    SimulationSetup setup;
    setup.game = GAME_TEXAS_HOLDEM;
    setup.seats = seats;
    setup.level = 1; // small blind 2, small bet 5, big bet 10
    setup.money = std::move(money);
    setup.seed = 5;
    return setup;
}

// Goes round seats 0 to 7 and stops at the next one that is not out; folded and all-in seats
// count. With only seats 0 and 1 dealt in, the seat after 1 is reached by passing 2 to 7 and
// wrapping to 0. At least one seat must be in the hand, or the loop never ends.
int32_t seatAfter(PokerTable& table, int32_t seat) {
    do
        seat = seat >= 7 ? 0 : seat + 1;
    while (table.getSeat(seat)->isInHand() == IN_HAND_OUT);
    return seat;
}

TEST(BettingTurn, TwoCasinoSeatsPostOneBlindAndTheDealerActsFirst) {
    ScriptedHand hand(casino(2, {500}), {});
    int32_t blindSeat = -1, firstToAct = -1, dealer = -1;
    int32_t paid[2] = {};
    hand.onStep = [&](int state, const BettingTurn* turn) {
        PokerTable& t = hand.table();
        // Read as soon as the blinds state has run; later bets would change both the money and the
        // current seat.
        if (turn && state == turn->states.blinds) {
            dealer = t.getDealer();
            blindSeat = seatAfter(t, dealer);
            for (int i = 0; i < 2; ++i)
                paid[i] = 500 - t.getSeat(i)->getMoney();
            firstToAct = t.getCurrentSeat();
        }
    };
    hand.play();
    // A dealer still at -1 means the blinds state never ran; stopping here keeps -1 from indexing
    // paid.
    ASSERT_GE(dealer, 0);
    EXPECT_EQ(paid[blindSeat], 5) << "the one blind is the small bet";
    EXPECT_EQ(paid[dealer], 0);
    EXPECT_EQ(firstToAct, dealer);
}

TEST(BettingTurn, ABigBlindShortOfMoneyGoesAllIn) {
    struct Case {
        const char* name;
        int32_t money;
    };
    // The small blind is 2 and the small bet 5: with 4 the big blind raises all-in by 2; with 1 it
    // cannot cover the small blind and calls all-in. Every seat holds the same, so whoever the big
    // blind is, it is short.
    for (const Case& c : {Case{"raises all-in", 4}, Case{"calls all-in", 1}}) {
        SCOPED_TRACE(c.name);
        ScriptedHand hand(casino(3, {c.money}), {});
        int32_t paid = -1, inHand = -1;
        hand.onStep = [&](int state, const BettingTurn* turn) {
            PokerTable& t = hand.table();
            if (turn && state == turn->states.blinds) {
                // With 1 each the small blind is all-in as well, but seatAfter passes over only
                // the seats that are out, so two steps still land on the big blind.
                const int32_t bigBlind = seatAfter(t, seatAfter(t, t.getDealer()));
                paid = c.money - t.getSeat(bigBlind)->getMoney();
                inHand = t.getSeat(bigBlind)->isInHand();
            }
        };
        hand.play();
        EXPECT_EQ(paid, c.money);
        EXPECT_EQ(inHand, IN_HAND_ALL_IN);
    }
}

TEST(BettingTurn, RaisesStopAtTheCapAndBecomeCalls) {
    // Rounds with noMoreBetting set are left out of the list, so the stacks must be deep enough to
    // keep everyone betting. Comparing the whole list also proves there were exactly four betting
    // rounds.
    ScriptedHand hand(casino(4, {5000}), std::vector<AiAction>(200, AI_RAISE));
    std::vector<int32_t> raisesPerRound;
    hand.onStep = [&](int state, const BettingTurn* turn) {
        if (turn && state == turn->states.roundOver && !turn->state.noMoreBetting)
            raisesPerRound.push_back(turn->cappedRaises);
    };
    hand.play();
    // The big blind's raise is the first of four in the first round; three in every later one.
    EXPECT_EQ(raisesPerRound, (std::vector<int32_t>{3, 3, 3, 3}));
}

TEST(BettingTurn, AChecksWhileOwingIsACall) {
    // If a check by a seat that owes the blind counted as a fold, the hand would be won uncalled
    // in state 26 and never reach 23.
    ScriptedHand hand(casino(3, {500}), std::vector<AiAction>(200, AI_CHECK));
    hand.play();
    EXPECT_TRUE(hand.ran(23)) << "nobody folded: the hand went to the showdown";
    EXPECT_FALSE(hand.ran(26));
}

TEST(BettingTurn, EverySeatButOneFoldingWinsTheHandWithoutACall) {
    for (int seats : {2, 3, 6}) {
        SCOPED_TRACE(seats);
        // Twenty folds are more than six seats can use, so no seat falls through to the default
        // call: with six seats, five folds end the hand.
        ScriptedHand hand(casino(seats, {500}), std::vector<AiAction>(20, AI_FOLD));
        const SimulationResult result = hand.play();
        EXPECT_EQ(result.handsWonUncalled, 1);
        EXPECT_TRUE(hand.ran(26));
        EXPECT_FALSE(hand.ran(13)) << "the betting round never ends normally";
    }
}

TEST(BettingTurn, AnAllInGetsTheUncalledExcessBackAndTheRestIsDealtWithoutBetting) {
    // The deep seat raises the short one's blind and the short one calls all-in for less, or the
    // short one raises all-in and is called: over two hands the button has been at both seats.
    ScriptedHand hand(casino(2, {500, 7}), std::vector<AiAction>(40, AI_RAISE));
    int32_t returned = 0;
    bool returnedThisHand = false, bettingAfterReturn = false;
    hand.onStep = [&](int state, const BettingTurn* turn) {
        // State 0 without a turn is the start of a new deal. Without this reset, ordinary turns of
        // the second hand would count as betting after the first hand's return.
        if (!turn && state == 0)
            returnedThisHand = false;
        // Only a positive amount counts, so passing through this state with nothing to give back
        // does not set the flag.
        if (turn && state == turn->states.uncalledBet && hand.table().pot.returnedAmount() > 0) {
            returned = hand.table().pot.returnedAmount();
            returnedThisHand = true;
        }
        if (turn && returnedThisHand && state == turn->states.turnSetup)
            bettingAfterReturn = true;
    };
    hand.play(2);
    EXPECT_EQ(returned, 3) << "the raise to 10 of a seat holding 7 leaves 3 uncalled";
    EXPECT_FALSE(bettingAfterReturn);
    EXPECT_TRUE(hand.ran(23));
}

TEST(BoardPlay, ATournamentEndsAfterItsHandsWithItsWinnersClipAndPanel) {
    SimulationSetup setup = casino(4, {500});
    setup.refill = false;
    setup.tournamentHands = 3;
    ScriptedHand hand(setup, {});
    // -3 is no seat, so the assertion on winner fails if state 28 never ran.
    int32_t winner = -3, handsAtEnd = 0, money = 0;
    hand.onStep = [&](int state, const BettingTurn* turn) {
        if (turn && state == 28) {
            winner = turn->state.tournamentWinner;
            handsAtEnd = hand.table().getTournamentHandsPlayed();
            money = hand.table().getSeat(winner)->getMoney();
        }
    };
    hand.play(3);
    EXPECT_TRUE(hand.ran(31)) << "the winner's panel state follows the winner's clip";
    ASSERT_GE(winner, 0);
    EXPECT_EQ(handsAtEnd, 3);
    // Compares all eight seats with the amount noted in state 28; the winner itself is among them,
    // and a tie passes.
    for (int i = 0; i < 8; ++i)
        EXPECT_LE(hand.table().getSeat(i)->getMoney(), money) << "the winner holds the most";
}

// The human's panels, answering a list of choices.
class ScriptedPanels : public TurnPanels {
public:
    void openAction(int32_t raiseAmount, int32_t, int32_t, int32_t advice) override {
        // One entry per opening, so the size of raiseAmounts tells how often the panel was opened.
        raiseAmounts.push_back(raiseAmount);
        advices.push_back(advice);
        actionOpen = true;
    }
    // Past the list the human checks or calls.
    int32_t actionResult() override {
        // 0 means no answer yet. Each opening is answered once and then closed, so a further poll
        // cannot use up the choice meant for the next opening.
        if (!actionOpen)
            return 0;
        actionOpen = false;
        if (choices.empty())
            return TURN_CHOICE_CHECK_CALL;
        const int32_t choice = choices.front();
        choices.erase(choices.begin());
        return choice;
    }
    void openBet(bool, int32_t money, int32_t minimum, int32_t maximum, int32_t) override {
        betLimits.push_back({money, minimum, maximum});
        betOpen = true;
    }
    int32_t betResult() override {
        // There is no default answer here: with betAnswers empty the panel stays open and
        // unanswered, so a test that bets must list one answer per opening.
        if (!betOpen || betAnswers.empty())
            return 0;
        betOpen = false;
        const int32_t answer = betAnswers.front();
        betAnswers.erase(betAnswers.begin());
        return answer;
    }
    int32_t chosenBet() override { return bet; }
    void openDeclare(int16_t, int16_t, int32_t, int32_t, HandValue, HandValue, HandValue, HandValue,
                     HandValue, HandValue) override {}
    int32_t declareResult() override { return PANEL_OK; }
    int16_t chosenDeclaration() override { return DECLARE_HIGH; }
    int16_t chosenLine() override { return 1; }

    std::vector<int32_t> choices;
    std::vector<int32_t> betAnswers;
    int32_t bet = 0;
    std::vector<int32_t> raiseAmounts;
    std::vector<int32_t> advices;
    std::vector<std::vector<int32_t>> betLimits;
    bool actionOpen = false, betOpen = false;
};

TEST(BettingTurn, TheHumanCancelsTheBetThenFoldsAndAnAmountPastTheLimitIsBroughtInside) {
    struct Case {
        const char* name;
        std::vector<int32_t> choices;
        std::vector<int32_t> betAnswers;
        int32_t bet;
        bool folds;
    };
    // In the first case the bet panel is cancelled, the action panel opens a second time and
    // folds, and no money moves. In the second the panel accepts 1000000, but the seat pays only
    // the early spread maximum.
    const Case cases[] = {
        {"cancel, then fold", {TURN_CHOICE_BET_RAISE, TURN_CHOICE_FOLD}, {PANEL_CANCEL}, 0, true},
        {"a bet far past the spread maximum", {TURN_CHOICE_BET_RAISE}, {PANEL_OK}, 1000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the hand so that it outlives the simulation, which is given its address.
        ScriptedPanels panels;
        panels.choices = c.choices;
        panels.betAnswers = c.betAnswers;
        panels.bet = c.bet;
        SimulationSetup setup;
        setup.game = GAME_FRIDAY_TEXAS_HOLDEM;
        setup.seats = 3;
        setup.level = 1;
        setup.money = {5000};
        setup.humanSeat = 0;
        setup.panels = &panels;
        ScriptedHand hand(setup, std::vector<AiAction>(40, AI_CALL));
        int32_t humanPaidBefore = -1, humanPaidInPerform = -1, humanState = -1;
        hand.onStep = [&](int state, const BettingTurn* turn) {
            PokerTable& t = hand.table();
            if (!turn)
                return;
            // Only the human's first decision is noted, while the value is still negative; the
            // perform state below then measures the cost of that one action.
            if (state == turn->states.decide && t.getCurrentSeat() == 0 && humanPaidBefore < 0)
                humanPaidBefore = t.getSeat(0)->getMoney();
            if (state == turn->states.perform && t.getCurrentSeat() == 0 && humanPaidInPerform < 0) {
                humanPaidInPerform = humanPaidBefore - t.getSeat(0)->getMoney();
                humanState = t.getSeat(0)->isInHand();
            }
        };
        hand.play();
        ASSERT_GE(humanPaidInPerform, 0) << "the human acted";
        if (c.folds) {
            EXPECT_EQ(humanState, IN_HAND_FOLDED);
            EXPECT_EQ(humanPaidInPerform, 0);
            EXPECT_EQ(panels.raiseAmounts.size(), 2u) << "the action panel opened again after the cancel";
        } else {
            EXPECT_EQ(humanPaidInPerform, hand.table().getSpreadMaxEarly());
        }
    }
}

} // namespace
