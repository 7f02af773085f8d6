#include "opponents/decisions/OmahaAi.h"

#include "support/BoardAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Memory = BoardAiSeatMemory;

// Personality 5 plays style 1 (Omaha: looseness 20, bluff spread 60, raise penalty 3, scoring values
// 50, 1, 1, 1, estimate values 10, 50, 20; Hi-Lo: scoring values 50, 1, 1, 1, 2, estimate values 5,
// 50, 20); personality 3 style 6 (estimate value 1 of 16); personality 10 style 10 (passivity 6 in
// Omaha, 5 in Hi-Lo; threshold noise 35; bluff spread 75).
constexpr int32_t STYLE_1 = 5;
constexpr int32_t STYLE_6 = 3;
constexpr int32_t STYLE_10 = 10;

using Decide = AiAction (*)(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
const Decide OMAHA = &omahaAiDecide;
const Decide OMAHA_HI_LO = &omahaHiLoAiDecide;

OmahaStartFeatures startFeatures(int16_t potential, int16_t extraPaired, int16_t highPair, int16_t secondPair,
                                 int16_t highRank, int16_t secondRank, int16_t extraSuited, int16_t firstSuit,
                                 int16_t secondSuit) {
    OmahaStartFeatures f;
    f.straightPotential = potential;
    f.extraPairedCards = extraPaired;
    f.highPair = highPair;
    f.secondPair = secondPair;
    f.highRank = highRank;
    f.secondRank = secondRank;
    f.extraSuitedCards = extraSuited;
    f.firstSuitTop = firstSuit;
    f.secondSuitTop = secondSuit;
    return f;
}

TEST(OmahaAiTest, PreflopScoreAddsTheBonusesOfTheShape) {
    const struct {
        OmahaStartFeatures features;
        int16_t v1, v2, v3, v4;
        int16_t score;
    } cases[] = {
        // A A K K double suited: 64 / 50, pairs 1 + 9 and 1 + 7, suits 1 + 9 twice, high cards 1 + 4, 1 + 2.
        {startFeatures(64, 0, 14, 13, 14, 13, 0, 14, 14), 50, 1, 1, 1, 1 + 10 + 8 + 10 + 10 + 5 + 3},
        {startFeatures(99, 0, 0, 0, 9, 8, 0, 0, 0), 50, 1, 1, 1, 1},
        {startFeatures(99, 0, 0, 0, 9, 8, 0, 0, 0), 0, 1, 1, 1, 0}, // no divisor, no straight term
        // Trips: 3 + V2 less 5 leaves nothing below zero.
        {startFeatures(0, 1, 12, 0, 12, 3, 0, 0, 0), 50, 1, 1, 1, 0},
        {startFeatures(0, 2, 14, 0, 14, 0, 0, 0, 0), 50, 2, 1, 1, 0},
        {startFeatures(0, 0, 11, 12, 12, 11, 0, 0, 0), 50, 2, 1, 1, 3 + 5},
        {startFeatures(0, 0, 8, 0, 8, 5, 0, 0, 0), 50, 2, 1, 1, 2},
        // Four of a suit: 2 x 2 off the suit's 1 + 1; a scoring value of 0 keeps the fixed part.
        {startFeatures(0, 0, 0, 0, 11, 9, 2, 11, 0), 50, 1, 1, 1, 2 - 4},
        {startFeatures(0, 0, 0, 0, 10, 9, 1, 13, 0), 50, 1, 0, 1, 7 - 1},
        {startFeatures(0, 0, 0, 0, 10, 9, 0, 12, 7), 50, 1, 0, 1, 3 + 1},
        {startFeatures(0, 0, 0, 0, 13, 12, 0, 0, 0), 50, 1, 1, 2, 4 + 2},
        {startFeatures(0, 0, 0, 0, 14, 12, 0, 0, 0), 50, 1, 1, 0, 4 + 0},
        {startFeatures(0, 0, 0, 0, 12, 11, 0, 0, 0), 50, 1, 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(omahaPreflopScore(c.features, c.v1, c.v2, c.v3, c.v4), std::max<int16_t>(c.score, 0))
            << c.features.straightPotential << " " << c.features.highPair << " " << c.features.firstSuitTop;
}

TEST(OmahaAiTest, HiLoLowScoreCountsTheLowRanks) {
    const struct {
        int16_t count, lowest, second, score;
    } cases[] = {
        {2, 1, 2, 5 + 10 + 10}, // A 2
        {3, 2, 3, 8 + 6 + 6},   // 2 3 4
        {4, 1, 2, 10 + 10},     // four low ranks add nothing for their number
        {2, 3, 4, 5 + 2 + 2},   {2, 4, 5, 5}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        OmahaHiLoStartFeatures f;
        f.lowCount = c.count;
        f.lowest = c.lowest;
        f.secondLowest = c.second;
        EXPECT_EQ(omahaHiLoLowScore(f, 2), c.score) << c.count << " " << c.lowest << " " << c.second;
    }
}

int16_t omahaScore(const char* hole, const SeatPersonality& p) {
    OmahaStartFeatures f;
    omahaStartFeatures(cardList(hole), f);
    return omahaPreflopScore(f, p.omahaPreflopValue1(), p.omahaPreflopValue2(), p.omahaPreflopValue3(),
                             p.omahaPreflopValue4());
}

TEST(OmahaAiTest, PreflopTrialsAndOneInThreeDrawsSetTheGrade) {
    // A A K K double suited scores 47 for style 1: a count of 9 and 47 - 3 + 10 = 54 trials at 20 %.
    const struct {
        const char* hole;
        int successes;
        std::vector<int16_t> oneInThree;
        int16_t intent;
    } cases[] = {
        {"As Ah Ks Kh", 0, {0}, INTENT_VALUE_1},
        {"As Ah Ks Kh", 0, {1}, INTENT_CALL_DOWN},
        {"As Ah Ks Kh", 1, {0}, INTENT_VALUE_2},
        {"As Ah Ks Kh", 1, {2, 0}, INTENT_VALUE_1},
        {"As Ah Ks Kh", 3, {0}, INTENT_VALUE_3},
        {"As Ah Ks Kh", 3, {1, 0}, INTENT_VALUE_2},
        {"As Ah Ks Kh", 3, {1, 1, 2}, INTENT_CALL_DOWN},
        // A K 7 2 scores 10: a count of 2, 17 trials; three successes make 5, a call without a draw.
        {"As Kd 7c 2h", 3, {}, INTENT_CALL_DOWN},
        {"As Kd 7c 2h", 2, {}, INTENT_NONE},
    };
    for (const auto& c : cases) {
        BoardAiTable table(3, STYLE_1);
        table.pot.bet(10);
        table.decideFor(1, c.hole);
        const int16_t score = omahaScore(c.hole, table.players[1]);
        ASSERT_EQ(score, std::string(c.hole) == "As Ah Ks Kh" ? 47 : 10);
        const int trials = score - 3 + 10;
        ScriptedDraws draws({10, 45});
        for (int i = 0; i < trials; ++i)
            draws.script({static_cast<int16_t>(i < c.successes ? 19 : 20)});
        for (int16_t d : c.oneInThree)
            draws.script({d});
        // The plan's own chances then fail: it calls, or folds a hand not worth playing.
        draws.answerAll(true);
        EXPECT_EQ(omahaAiDecide(table.view, 0, 3, 3), c.intent == INTENT_NONE ? AI_FOLD : AI_CALL);
        EXPECT_EQ(Memory::intent[1], c.intent) << c.hole << " " << c.successes;
        EXPECT_EQ(Memory::bluffOffset[1], -17); // (10 - 45) / 2, toward zero
        EXPECT_EQ(Memory::roundAnalysed[1], 0);
        std::vector<int16_t> expected = {60, 60};
        expected.insert(expected.end(), static_cast<size_t>(trials), 100);
        expected.insert(expected.end(), c.oneInThree.size(), 3);
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + expected.size()),
                  expected);
    }
}

TEST(OmahaAiTest, ANegativeScoreCountsNothingAndTwoTrialsRemain) {
    // Trips score below zero, raised to 0: eight still in leave 0 - 8 + 10 = 2 trials.
    BoardAiTable table(8, STYLE_1);
    table.pot.bet(10);
    table.decideFor(1, "Qc Qd Qh 3s");
    ScriptedDraws draws({0, 0, 0, 0});
    EXPECT_EQ(omahaAiDecide(table.view, 0, 8, 8), AI_FOLD);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{60, 60, 100, 100}));
    EXPECT_EQ(Memory::intent[1], INTENT_NONE);
    // The next turn of the round keeps the plan and draws nothing.
    draws.bounds.clear();
    EXPECT_EQ(omahaAiDecide(table.view, 0, 8, 8), AI_FOLD);
    EXPECT_TRUE(draws.bounds.empty());
}

TEST(OmahaAiTest, HiLoPreflopWeighsTheHighScoreTwiceWithTheLowScore) {
    // A 2 K K for style 1: high 2 + 8 + 5 + 3 = 18, low 5 + 10 + 10 = 25; 61 / 15 = 4 counted and
    // 61 / 3 - 3 + 10 = 27 trials; one success reaches 5.
    for (int successes : {0, 1}) {
        BoardAiTable table(3, STYLE_1);
        table.pot.bet(10);
        table.decideFor(1, "As 2h Kd Kc");
        ScriptedDraws draws({0, 0});
        for (int i = 0; i < 27; ++i)
            draws.script({static_cast<int16_t>(i < successes ? 0 : 99)});
        draws.answerAll(true);
        omahaHiLoAiDecide(table.view, 0, 3, 3);
        EXPECT_EQ(Memory::intent[1], successes ? INTENT_CALL_DOWN : INTENT_NONE);
        EXPECT_EQ(std::count(draws.bounds.begin(), draws.bounds.end(), 100), 27);
    }
}

TEST(OmahaAiTest, HiLoStealsWithItsOwnPassivityAndChoosesWithTheOmahaValues) {
    // Friday Night, two players checked before seat 2, whose hand is not worth playing: the steal
    // test draws below its passivity + 1, Hi-Lo 5 + 1 against Omaha 6 + 1.
    const struct {
        Decide decide;
        int16_t passivityBound;
    } games[] = {{OMAHA, 7}, {OMAHA_HI_LO, 6}};
    for (const auto& g : games) {
        BoardAiTable table(3, STYLE_10, VENUE_FRIDAY_NIGHT);
        table.pot.check();
        table.pot.check();
        table.decideFor(2, "Qc Qd Qh 3s");
        ScriptedDraws draws({74, 0});
        draws.answerAll(true);
        EXPECT_EQ(g.decide(table.view, 0, 3, 3), AI_BET); // 37 + 2 checks x 5 > 10
        ASSERT_GE(draws.bounds.size(), 2u);
        EXPECT_EQ(draws.bounds[draws.bounds.size() - 2], g.passivityBound);
        EXPECT_EQ(draws.bounds.back(), 3); // the bet style, 1..3
    }
    // After the flop Hi-Lo chooses its plan with the Omaha passivity and threshold noise: after the
    // bluff offset and the per-hand factors come 6 + 1 and 35, 35.
    BoardAiTable table(3, STYLE_10);
    table.decideFor(0, "As 2h Kd Kc", "9c 5d Jh");
    ScriptedDraws draws;
    draws.answerAll(false);
    omahaHiLoAiDecide(table.view, 3, 3, 3);
    ASSERT_GE(draws.bounds.size(), 3u + 4u + 24u + 3u);
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin() + 31, draws.bounds.begin() + 34),
              (std::vector<int16_t>{7, 35, 35}));
}

TEST(OmahaAiTest, TheOthersChecksWeighFiveTimesInTheBluffEstimate) {
    // Seat 2 on the flop after two checks, every holding beating it (an estimate of 0) and a bluff
    // offset of 20: b = 20 + r(4 + 1) x 2 checks x 5 = 60 lifts the bluff estimate to 0.50, above the
    // grade-1 threshold 0.10 + 1 / 3 (no noise); the Hold'em weight of 1 would make b only 28.
    BoardAiTable table(3, STYLE_1);
    table.pot.check();
    table.pot.check();
    table.decideFor(2, "As 2h Kd Kc", "9c 5d Jh");
    Memory::roundAnalysed[2] = 3;
    Memory::stillInAtAnalysis[2] = 3;
    Memory::intent[2] = INTENT_PRICE_RIGHT;
    Memory::bluffOffset[2] = 20;
    Memory::lossCount[2][0] = 990;
    Memory::tieCount[2][0] = Memory::winCount[2][0] = 0;
    std::copy_n(std::initializer_list<int32_t>{1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}.begin(),
                OMAHA_OUTS, Memory::highOuts[2]);
    ScriptedDraws draws({4, 15, 15});
    draws.answerAll(true); // the bluff's continue and fall-back chances fail: it checks
    EXPECT_EQ(omahaAiDecide(table.view, 3, 3, 3), AI_CHECK);
    EXPECT_EQ(Memory::winEstimate[2], 0.0);
    EXPECT_EQ(Memory::intent[2], INTENT_BLUFF_1);
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 3),
              (std::vector<int16_t>{5, 30, 30}));
}

TEST(OmahaAiTest, FlopAnalysisFillsTheCountsAndDrawsTheHandFactors) {
    for (bool hiLo : {false, true}) {
        // Three seats; seat 1 raised once this hand. Seat 0 decides on the flop, first to act.
        BoardAiTable table(3, STYLE_1);
        table.pot.bet(10);
        table.pot.raise(10);
        table.pot.call();
        table.pot.call();
        table.pot.beginRound(0, BoardAiTable::RAISE_CAP);
        table.decideFor(0, "Ah Kh 5s 6d", "2h 7h 9c");
        ScriptedDraws draws({40, 2, 20});
        draws.answerAll(false);
        (hiLo ? OMAHA_HI_LO : OMAHA)(table.view, 3, 3, 3);
        // The bluff offset, then the hand factor and the opponent factors; no draw factor.
        std::vector<int16_t> expected = {60, 4, 60};
        expected.insert(expected.end(), 4, 21);
        expected.insert(expected.end(), 24, 51);
        ASSERT_GE(draws.bounds.size(), expected.size());
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 31), expected);
        EXPECT_EQ(Memory::bluffOffset[0], 40 - 2 * 1 - 20); // seat 1's raise; seat 0's own bet does not count
        EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.60);
        EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][7], 0.25);
        EXPECT_EQ(Memory::roundAnalysed[0], 3);
        EXPECT_EQ(Memory::stillInAtAnalysis[0], 3);

        int32_t better, equal, worse;
        omahaHandStrength(table.view.hole, table.view.board, better, equal, worse, 1);
        EXPECT_EQ(Memory::lossCount[0][0], better);
        EXPECT_EQ(Memory::tieCount[0][0], equal);
        EXPECT_EQ(Memory::winCount[0][0], worse);
        int32_t outs[OMAHA_OUTS], low[OMAHA_LOW_OUTS];
        omahaHiLoOuts(table.view.hole, table.view.board, low, outs);
        EXPECT_TRUE(std::equal(outs, outs + OMAHA_OUTS, Memory::highOuts[0]));
        EXPECT_EQ(Memory::highOuts[0][OUT_NUT_FLUSH], 360);
        if (hiLo) {
            omahaHandStrength(table.view.hole, table.view.board, better, equal, worse, 0);
            EXPECT_EQ(Memory::lossCount[0][1], better);
            EXPECT_EQ(Memory::tieCount[0][1], equal);
            EXPECT_TRUE(std::equal(low, low + OMAHA_LOW_OUTS, Memory::lowOuts[0]));
        }

        // A second turn in the round reuses the analysis: no bluff offset, no factors drawn again.
        draws.bounds.clear();
        (hiLo ? OMAHA_HI_LO : OMAHA)(table.view, 3, 3, 3);
        EXPECT_TRUE(draws.bounds.empty() || draws.bounds[0] != 60);
        EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.60);
    }
}

TEST(OmahaAiTest, RiverSureWinners) {
    const struct {
        bool hiLo;
        const char *hole, *board;
        bool sure;
    } cases[] = {
        {false, "Ah Kh 2c 3d", "Qh Jh Th 4s 5c", true},  // the royal flush
        {false, "Js Tc 4d 4c", "Ah Kd Qc 2s 3h", true},  // the nut straight, tied by every other J T
        {false, "Js 9c 4d 4c", "Ah Kd Qc 2s 3h", false}, // a J T beats it
        // Hi-Lo: the nut straight ties in high and loses the low to two low cards: no sure half.
        {true, "Js Tc 9d 9c", "Ah Kd Qc 2s 3h", false},
        // Without a low on the board the nut straight cannot lose either half.
        {true, "Js Tc 4d 4c", "Ah Kd Qc 9s 8h", true},
        // Four kings nobody can tie: the high half is the seat's whatever the low.
        {true, "Ks Kh 2c 9d", "Kd Kc 7h 4s 3c", true},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_1);
        table.decideFor(0, c.hole, c.board);
        ScriptedDraws draws;
        draws.answerAll(true);
        (c.hiLo ? OMAHA_HI_LO : OMAHA)(table.view, 5, 2, 2);
        EXPECT_EQ(Memory::intent[0] == INTENT_SURE_WINNER, c.sure) << c.hole << " / " << c.board;
        EXPECT_EQ(Memory::bluffOffset[0], 10);
    }
}

// Seat 0 against seat 1 with stored counts: 10 holdings beat the seat, 4 tie and 86 lose (high);
// for Hi-Lo's low 20, 10 and 70.
struct StoredCounts : BoardAiTable {
    explicit StoredCounts(int16_t seats = 2, int32_t personality = STYLE_1)
        : BoardAiTable(seats, personality) {
        decideFor(0, "As 2h Kd Kc", "9c 5d Jh 3s 8d");
        for (int16_t s = 0; s < seats; ++s) {
            Memory::lossCount[s][0] = 10;
            Memory::tieCount[s][0] = 4;
            Memory::winCount[s][0] = 86;
            Memory::lossCount[s][1] = 20;
            Memory::tieCount[s][1] = 10;
            Memory::winCount[s][1] = 70;
        }
    }
    void setOuts(std::initializer_list<int32_t> high, std::initializer_list<int32_t> low = {0, 0, 0, 0}) {
        std::copy(high.begin(), high.end(), Memory::highOuts[0]);
        std::copy(low.begin(), low.end(), Memory::lowOuts[0]);
    }
};

// One credible opponent holding six pairs, each beating the seat 10 + 4 / 4 times in 100.
const double R = std::pow(1 - 0.11, 6);

TEST(OmahaAiTest, RiverEstimateCollapsesToTheBoard) {
    // One credible opponent on the river: e = 0.50 / 2, d = 0.20 / 2, K = 0.10 x (1 - 5 + 6).
    const double e = 0.25, d = 0.1, k = 0.2;
    const struct {
        std::initializer_list<int32_t> outs;
        double q;
    } cases[] = {
        {{0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, 1},                   // four of a kind made
        {{1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, (1 - d) * 1 + d * R}, // the best full house
        {{1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0}, (1 - d) * e + d * R}, // a lesser one
        {{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}, d * R},               // a flush the seat lacks
        {{1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, R},                   // nothing possible
    };
    for (const auto& c : cases) {
        StoredCounts table;
        table.setOuts(c.outs);
        EXPECT_NEAR(omahaAiWinEstimate(table.view, 5, 2), (1 - k) * R + k * c.q, 1e-12);
    }
}

TEST(OmahaAiTest, FlopEstimateWeighsTheCascadeOfKinds) {
    StoredCounts table;
    table.setOuts({900, 10, 80, 600, 30, 60, 300, 500, 200, 100, 190, 700, 100, 50, 140});
    // No kind is likely enough to be discounted (every X is below 0.8); e = 0.25, K = 0.1 x 4.
    const double x1 = 90 / 990.0, x2 = 390 / 990.0, x3 = 490 / 990.0, x4 = 290 / 990.0;
    const double q = x1 * 10 / 90 + (1 - x1) * x2 * (30 + 0.25 * 60) / 390 +
                     (1 - x1) * (1 - x2) * x3 * (200 + 0.25 * 100) / 490 +
                     (1 - x1) * (1 - x2) * (1 - x3) * x4 * (100 + 0.25 * 50) / 290 +
                     (1 - x1) * (1 - x2) * (1 - x3) * (1 - x4) * R;
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 3, 2), 0.6 * R + 0.4 * q, 1e-12);
    // The per-hand optimism scales the whole.
    Memory::handFactor[0] = 1.3;
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 3, 2), 1.3 * (0.6 * R + 0.4 * q), 1e-12);
}

TEST(OmahaAiTest, EstimateWeighsTheOpponentsBetting) {
    // Two raises this round: the opponent's betting factor is 1 + 0.15 x 2.
    StoredCounts table;
    table.setOuts({1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    table.pot.bet(10);
    table.pot.raise(10);
    table.pot.raise(10);
    table.pot.raise(10);
    const double raised = std::pow(1 - 1.3 * 0.11, 6);
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 5, 2), raised, 1e-12);

    // An opponent who wins uncalled too often counts with weight 1 and is no credible opponent:
    // e, d and K count no opponent (K = 0.10 x (0 - 5 + 6)).
    for (int i = 0; i < 100; ++i) {
        table.players[0].countOmahaHandDealt(1, 2);
        table.players[0].countOmahaUncalledWin(1, 2);
    }
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 5, 2), R, 1e-12);
    table.setOuts({1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0}); // a lesser full house: e = 0.5, d = 0.2
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 5, 2), 0.9 * R + 0.1 * (0.8 * 0.5 + 0.2 * R), 1e-12);
}

TEST(OmahaAiTest, ManyCredibleOpponentsEarlyCanPushTheEstimateBelowZero) {
    // Style 6 on the flop against seven credible opponents: K = 0.16 x (7 - 3 + 6) = 1.6. The seat
    // beats every holding (R = 1) but the cascade gives it nothing: 1 - 1.6 is raised to 0.
    StoredCounts table(8, STYLE_6);
    for (int16_t row = 0; row < 2; ++row) {
        Memory::lossCount[0][row] = 0;
        Memory::tieCount[0][row] = 0;
        Memory::winCount[0][row] = 990;
    }
    table.setOuts({0, 0, 990, 990, 0, 0, 0, 990, 0, 0, 0, 990, 0, 0, 0});
    EXPECT_EQ(omahaAiWinEstimate(table.view, 3, 8), 0.0);
    // On the river with one opponent left, K = 0.16 x (1 - 5 + 6) leaves the enumeration its share.
    for (int16_t s = 2; s < 8; ++s)
        table.view.inHand[s] = false;
    EXPECT_NEAR(omahaAiWinEstimate(table.view, 5, 8), 1 - 0.32, 1e-12);
}

TEST(OmahaAiTest, HiLoEstimateSplitsThePotWhenALowIsPossible) {
    // Hi-Lo style 1 on the river with one credible opponent: e = 0.25, K = 0.05 x 2.
    const double rh = R, rl = std::pow(1 - 0.2, 6), k = 0.1;
    const std::initializer_list<int32_t> nothing = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const struct {
        std::initializer_list<int32_t> low;
        double expected;
    } cases[] = {
        // The best low: the high enumeration for half the pot, the low half won.
        {{0, 1, 0, 0}, (1 - k) * (rh + rl) / 2 + k * (rh + 1) / 2},
        // A lesser low counts e of a win.
        {{0, 0, 1, 0}, (1 - k) * (rh + rl) / 2 + k * (rh + 0.25) / 2},
        // No low possible: the high half is the whole pot.
        {{1, 0, 0, 0}, rh},
    };
    for (const auto& c : cases) {
        StoredCounts table;
        table.setOuts(nothing, c.low);
        EXPECT_NEAR(omahaHiLoAiWinEstimate(table.view, 5, 2), c.expected, 1e-12);
    }
    // Every holding ties the seat's low (no one has one): the low is then worth the cascade's share.
    StoredCounts table;
    table.setOuts(nothing, {0, 0, 0, 1});
    Memory::lossCount[0][1] = 0;
    Memory::tieCount[0][1] = 100;
    Memory::winCount[0][1] = 0;
    const double q = rh / 2;
    EXPECT_NEAR(omahaHiLoAiWinEstimate(table.view, 5, 2), (1 - k) * (rh + q) / 2 + k * q, 1e-12);
}

} // namespace
