#include "opponents/decisions/HoldemAi.h"

#include "opponents/HoldemAnalysis.h"
#include "support/BoardAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Memory = BoardAiSeatMemory;

// Personality 3 plays style 6 (bluff spread 25, looseness 0); personality 5 style 1 (bluff spread
// 60, looseness 5, raise penalty 3, suited-board spreads 10 and 40, draw bonus 0.5).
constexpr int32_t STYLE_6 = 3;
constexpr int32_t STYLE_1 = 5;

TEST(HoldemAiTest, PreflopPlayChanceOfZeroNeverPlays) {
    // Style 6 plays a class-1 hand at 7 players with a stored chance of 0: the gate fails even on 0.
    BoardAiTable table(7, STYLE_6);
    table.pot.bet(10);
    table.decideFor(1, "7c 2d");
    ScriptedDraws draws({3, 10, 0});
    EXPECT_EQ(holdemAiDecide(table.view, 0, 7, 7), AI_FOLD);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{25, 25, 100}));
    EXPECT_EQ(Memory::intent[1], INTENT_NONE);
    EXPECT_EQ(Memory::startingHand[1], 1);
    EXPECT_EQ(Memory::roundAnalysed[1], 0);
    EXPECT_EQ(Memory::bluffOffset[1], -3); // (3 - 10) / 2, toward zero
}

TEST(HoldemAiTest, PreflopGateTakesTheWholePercent) {
    // Style 6 plays a class-3 hand at 3 players 29 times in 100: a draw of 28 passes, 29 does not.
    for (int16_t gate : {28, 29}) {
        BoardAiTable table(3, STYLE_6);
        table.decideFor(0, "6c 6d");
        ScriptedDraws draws({0, 0, gate});
        draws.answerAll(true);
        holdemAiDecide(table.view, 0, 3, 3);
        EXPECT_EQ(Memory::intent[0] != INTENT_NONE, gate == 28) << gate;
    }
}

TEST(HoldemAiTest, PreflopTrialsSetTheGrade) {
    // A class-6 hand heads-up with looseness 0 runs 6 + 0 - 2 + 9 = 13 trials of a tenth of its chance.
    const struct {
        int successes;
        int16_t intent;
    } cases[] = {{0, INTENT_CALL_DOWN}, {1, INTENT_VALUE_1}, {2, INTENT_VALUE_1}, {3, INTENT_VALUE_2},
                 {4, INTENT_VALUE_2},   {5, INTENT_VALUE_3}, {13, INTENT_VALUE_3}};
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_6);
        table.decideFor(0, "Ac Kd");
        ScriptedDraws draws({0, 0, ScriptedDraws::TOP});
        for (int i = 0; i < 13; ++i)
            draws.script({static_cast<int16_t>(i < c.successes ? 9 : 10)});
        // The plan's own chances then fail: it checks its free option.
        draws.answerAll(true);
        EXPECT_EQ(holdemAiDecide(table.view, 0, 2, 2), AI_CHECK);
        EXPECT_EQ(Memory::intent[0], c.intent) << c.successes;
        EXPECT_EQ(std::count(draws.bounds.begin() + 3, draws.bounds.begin() + 16, 100), 13);
    }
}

TEST(HoldemAiTest, PreflopTrialsGrowWithLoosenessAndFewerPlayers) {
    // Style 1, class 6, eight still in: 6 + 5 - 8 + 9 = 12 trials; the next turn reuses the plan.
    BoardAiTable table(8, STYLE_1);
    table.decideFor(0, "Ac Ad");
    ScriptedDraws draws;
    draws.answerAll(false);
    EXPECT_EQ(holdemAiDecide(table.view, 0, 8, 8), AI_BET);
    EXPECT_EQ(draws.bounds.size(), 2u + 1u + 12u + 2u); // offset, gate, trials, continue and step down
    EXPECT_EQ(Memory::intent[0], INTENT_VALUE_2);       // stepped down from 5
    draws.bounds.clear();
    holdemAiDecide(table.view, 0, 8, 8);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{100, 100}));
}

TEST(HoldemAiTest, FlopAnalysisDrawsTheHandFactors) {
    // Three seats; seat 1 raised once this hand. Seat 0 decides on the flop, first to act.
    BoardAiTable table(3, STYLE_1);
    table.decideFor(0, "Ah Kh", "9h 7h 2c");
    ScriptedDraws draws({10, 1, 20});
    draws.answerAll(false);
    holdemAiDecide(table.view, 3, 3, 3);
    std::vector<int16_t> expected = {60, 4, 60};
    expected.insert(expected.end(), 8, 21);
    expected.insert(expected.end(), 24, 51);
    expected.insert(expected.end(), {10, 10, 40, 40});
    ASSERT_GE(draws.bounds.size(), expected.size());
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 39), expected);
    EXPECT_EQ(Memory::bluffOffset[0], -10);        // 10 - 1 x 0 raises - 20
    EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.60); // every factor draw answered 0
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][5], 0.25);
    EXPECT_DOUBLE_EQ(Memory::suitedBoardFactor4[0], 1.0);
    EXPECT_EQ(Memory::strongDrawOuts[0], 9);
    EXPECT_EQ(Memory::roundAnalysed[0], 3);
    EXPECT_EQ(Memory::stillInAtAnalysis[0], 3);
    for (int16_t k = 1; k <= 6; ++k) {
        int32_t losses, ties, wins;
        holdemHandStrength(table.view.hole, table.view.board, losses, ties, wins, k);
        EXPECT_EQ(Memory::lossCount[0][k - 1], losses);
        EXPECT_EQ(Memory::winCount[0][k - 1], wins);
    }
}

TEST(HoldemAiTest, RaisesThisHandLowerTheBluffOffset) {
    BoardAiTable table(3, STYLE_1);
    table.pot.bet(10);
    table.pot.raise(10);
    table.pot.call();
    table.pot.beginRound(0, BoardAiTable::RAISE_CAP); // the turn: seats 0 and 1 raised once each
    table.decideFor(0, "Ah Kh", "9h 7h 2c Qs");
    Memory::roundAnalysed[0] = 3;
    ScriptedDraws draws({30, 3, 5});
    draws.answerAll(false);
    holdemAiDecide(table.view, 4, 3, 3);
    EXPECT_EQ(Memory::bluffOffset[0], 30 - 3 * 1 - 5); // only the other seats' raises count
}

TEST(HoldemAiTest, RiverTieIsASureWinner) {
    for (const char* hole : {"2c 3d", "Ac Kc"}) {
        // The board plays a royal flush: whatever the hole cards, every holding ties and nothing
        // beats the seat. Below, a board that does not play is no sure win for the same cards.
        BoardAiTable table(2, STYLE_1);
        table.decideFor(0, hole, "Ah Kh Qh Jh Th");
        ScriptedDraws draws;
        draws.answerAll(true);
        EXPECT_EQ(holdemAiDecide(table.view, 5, 2, 2), AI_BET);
        EXPECT_EQ(Memory::intent[0], INTENT_SURE_WINNER);
        EXPECT_EQ(Memory::bluffOffset[0], 10);
    }
    BoardAiTable table(2, STYLE_1);
    table.decideFor(0, "2c 3d", "Ah Kh Qh Jh 9c");
    ScriptedDraws draws;
    draws.answerAll(true);
    holdemAiDecide(table.view, 5, 2, 2);
    EXPECT_NE(Memory::intent[0], INTENT_SURE_WINNER);
}

TEST(HoldemAiTest, AFoldSinceTheAnalysisResetsThePlan) {
    // Seat 0 analysed the river with three in; now two are left. Its estimate is low (every holding
    // beats it), every draw answers its top: a reset plan of 1 checks, the others keep their plan.
    const struct {
        int16_t intent, stillIn, intentAfter;
    } cases[] = {
        {INTENT_VALUE_2, 3, INTENT_VALUE_2},     {INTENT_VALUE_2, 2, INTENT_PRICE_RIGHT},
        {INTENT_BLUFF_3, 2, INTENT_PRICE_RIGHT}, {INTENT_VALUE_3, 2, INTENT_PRICE_RIGHT},
        {INTENT_CALL_DOWN, 2, INTENT_CALL_DOWN}, {INTENT_SURE_WINNER, 2, INTENT_SURE_WINNER},
    };
    for (const auto& c : cases) {
        BoardAiTable table(3, STYLE_1);
        table.decideFor(0, "2c 3d", "Ah Kh Qh Jh 9c");
        table.view.inHand[2] = c.stillIn == 3;
        Memory::roundAnalysed[0] = 5;
        Memory::stillInAtAnalysis[0] = 3;
        Memory::intent[0] = c.intent;
        Memory::bluffOffset[0] = 0;
        for (int16_t row = 0; row < 6; ++row) {
            Memory::lossCount[0][row] = 100;
            Memory::tieCount[0][row] = 0;
            Memory::winCount[0][row] = 0;
        }
        ScriptedDraws draws;
        draws.answerAll(true);
        EXPECT_EQ(holdemAiDecide(table.view, 5, 3, c.stillIn),
                  c.intent == INTENT_SURE_WINNER ? AI_BET : AI_CHECK);
        EXPECT_EQ(Memory::intent[0], c.intentAfter) << c.intent << " " << c.stillIn;
        EXPECT_EQ(Memory::stillInAtAnalysis[0],
                  c.intentAfter == INTENT_PRICE_RIGHT && c.intent != INTENT_PRICE_RIGHT ? 2 : 3);
    }
}

// Seat 0 on the turn against seat 1 with stored counts: row k - 1 has 10 k losses, 4 ties and 100 wins.
struct TurnEstimate : BoardAiTable {
    explicit TurnEstimate(const char* hole = "2c 3d", const char* board = "Ah Kc 9s 5d")
        : BoardAiTable(2, STYLE_1) {
        decideFor(0, hole, board);
        for (int16_t k = 1; k <= 6; ++k) {
            Memory::lossCount[0][k - 1] = 10 * k;
            Memory::tieCount[0][k - 1] = 4;
            Memory::winCount[0][k - 1] = 100;
        }
        Memory::strongDrawOuts[0] = 8;
    }
    double expected(double (*weight)(int16_t k, const SeatPersonality& p), double bettingFactor) const {
        double r = 1;
        for (int16_t k = 6; k >= 1; --k)
            r *= 1 - weight(k, players[0]) * bettingFactor * (10 * k + 4 / 4.0) / (10 * k + 4 + 100);
        return r + 0.5 * 8 / 46.0;
    }
    double estimate() const { return holdemAiWinEstimate(view, 4, 2); }
};

double prior(int16_t k, const SeatPersonality&) {
    return startClassProbability(k);
}
double observed(int16_t k, const SeatPersonality& p) {
    return p.estimateHoldemStartClass(1, k, 2);
}

TEST(HoldemAiTest, WinEstimateWeighsClassesByHowTheOpponentBets) {
    TurnEstimate table;
    EXPECT_NEAR(table.estimate(), table.expected(observed, 1.0), 1e-12);
    // Two raises this round, one call before it: 1 + 0.20 x 2 + 0.03 x 1.
    table.pot.bet(10);
    table.pot.call();
    table.pot.beginRound(0, BoardAiTable::RAISE_CAP);
    table.pot.bet(10);
    table.pot.raise(10);
    table.pot.raise(10);
    table.pot.raise(10);
    EXPECT_NEAR(table.estimate(), table.expected(observed, 1.43), 1e-12);
    EXPECT_LT(table.expected(observed, 1.43), table.expected(observed, 1.0));
}

TEST(HoldemAiTest, OpponentWhoWinsUncalledIsModelledByThePriors) {
    TurnEstimate table;
    for (int i = 0; i < 100; ++i) {
        table.players[0].countHoldemHandDealt(1, 2);
        table.players[0].countHoldemUncalledWin(1, 2);
    }
    table.pot.bet(10);
    table.pot.raise(10);
    EXPECT_NEAR(table.estimate(), table.expected(prior, 1.0), 1e-12);
    // The per-hand factor for him decides: scaled down far enough, his betting counts again.
    Memory::opponentFactor[0][1] = 0.01;
    EXPECT_NEAR(table.estimate(), table.expected(observed, 1.2), 1e-12);
}

TEST(HoldemAiTest, SuitedBoardCountsOnlyAgainstAHandBelowAFlush) {
    const struct {
        const char *hole, *board;
        double factor;
    } cases[] = {
        {"Ac Ad", "2h 7h 9h Kc", 1.5}, // three hearts, a pair
        {"Ac Ad", "2h 7h 9h Kh", 1.9}, // four hearts
        {"Ah 3h", "2h 7h 9h Kc", 1.0}, // the seat holds the flush
        {"Ac Ad", "2h 7h 9c Kc", 1.0}, // two of a suit
    };
    for (const auto& c : cases) {
        TurnEstimate table(c.hole, c.board);
        Memory::suitedBoardFactor3[0] = 1.5;
        Memory::suitedBoardFactor4[0] = 1.9;
        EXPECT_NEAR(table.estimate(), table.expected(observed, c.factor), 1e-12) << c.hole << " " << c.board;
    }
}

TEST(HoldemAiTest, RiverEstimateHasNoDrawBonus) {
    TurnEstimate table("2c 3d", "Ah Kc 9s 5d 8c");
    const double withBonus = table.expected(observed, 1.0);
    EXPECT_NEAR(holdemAiWinEstimate(table.view, 5, 2), withBonus - 0.5 * 8 / 46.0, 1e-12);
}

} // namespace

namespace {

TEST(HoldemAiTest, HumanSeatGetsTheDecisionOfItsTutorialCharacter) {
    // The human plays the tutorial character's style (character 5 when none is chosen): with the
    // same draws the advice is the decision a computer of that character makes, step for step.
    std::vector<AiAction> actions[2];
    std::vector<int16_t> bounds[2];
    int32_t personalities[2] = {11, STYLE_1};
    for (int i = 0; i < 2; ++i) {
        BoardAiTable table(4, personalities[i]);
        table.pot.bet(10);
        table.decideFor(1, "Jc Jd");
        ScriptedDraws draws;
        draws.answerAll(false);
        actions[i].push_back(holdemAiDecide(table.view, 0, 4, 4));
        table.pot.raise(10);
        table.pot.call();
        table.pot.call();
        table.pot.beginRound(1, BoardAiTable::RAISE_CAP);
        table.decideFor(1, "Jc Jd", "Jh 7c 2d");
        actions[i].push_back(holdemAiDecide(table.view, 3, 4, 4));
        bounds[i] = draws.bounds;
    }
    EXPECT_EQ(actions[0], actions[1]);
    EXPECT_EQ(bounds[0], bounds[1]);
}

} // namespace
