#include "opponents/CategoryFrequencies.h"
#include "opponents/decisions/FiveStudAi.h"
#include "opponents/decisions/SevenStudAi.h"
#include "opponents/decisions/SevenStudSplitAi.h"
#include "support/StudAiTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

// The win estimates read the analysis the seat memory holds, so the tests write the counts and read
// the estimate back. Personality 5 plays style 1: 7 Card Stud and 5 Card Stud raise weight this round
// 0.30, earlier 0.10; the split set 0.20; uncalled limits 100 % (75 % split) against priors of 80 %
// (50 %), so with two players dealt in an opponent's betting counts unless his factor is 1.5.

namespace {

using Memory = StudAiSeatMemory;

// Counts of the seat's completions, by StudCategoryCount.
void setCompletions(int16_t seat, std::initializer_list<std::pair<int16_t, int16_t>> counts) {
    std::fill_n(Memory::completionCount[seat], STUD_CATEGORY_COUNTS, int16_t(0));
    for (auto [category, n] : counts)
        Memory::completionCount[seat][category] = n;
}

void setCounts(int16_t seat, int16_t opponent, int32_t losses, int32_t ties, int32_t wins) {
    Memory::lossCount[seat][opponent] = losses;
    Memory::tieCount[seat][opponent] = ties;
    Memory::winCount[seat][opponent] = wins;
}

// X(high, second) of one opponent's completions: (high outcome, second outcome, completions).
using Outcome = std::tuple<int16_t, int16_t, int32_t>;

void setOutcomes(int16_t seat, int16_t opponent, const std::vector<Outcome>& cells) {
    auto& counts = Memory::splitOutcomeCount[seat][opponent];
    std::fill_n(&counts[0][0], 9, 0);
    for (auto [high, second, n] : cells)
        counts[second][high] = n;
}

constexpr int16_t L = STUD_OPPONENT_BETTER, T = STUD_EQUAL, W = STUD_WE_BETTER;

// The fractions of the Part's frequency tables, row by row: the hands of a category over all hands.
constexpr double SEVEN_CARDS = 133784560, SIX_CARDS = 20358520, FIVE_CARDS = 2598960;

TEST(StudAiEstimateTest, HighImprovementWeighsEachCategoryByTheOpponentsChanceToBeatIt) {
    const int32_t* seven = sevenStudCategoryCounts[2];
    const HandValue aceHigh =
        HandValue::make(HAND_HIGH_CARD, RANK_ACE, RANK_KING, RANK_SEVEN, RANK_FIVE, RANK_TWO);
    const HandValue kingHigh =
        HandValue::make(HAND_HIGH_CARD, RANK_KING, RANK_QUEEN, RANK_SEVEN, RANK_FIVE, RANK_TWO);
    const HandValue trips = HandValue::make(HAND_THREE_OF_A_KIND, RANK_SEVEN, RANK_KING, RANK_TWO);
    const HandValue fullHouse = HandValue::make(HAND_FULL_HOUSE, RANK_SEVEN, RANK_KING);
    const double straightOrBetter = (41584 + 224848 + 3473184 + 4047644 + 6180020) / SEVEN_CARDS;
    const double tripsShare = 6461620 / SEVEN_CARDS;
    const struct {
        const char* name;
        std::vector<std::pair<int16_t, int16_t>> counts;
        HandValue now;
        double expected;
    } cases[] = {
        {"full houses",
         {{STUD_COUNT_FULL_HOUSE, 10}, {STUD_COUNT_HIGH_CARD, 10}},
         aceHigh,
         0.5 * (1 - (41584 + 224848) / SEVEN_CARDS)},
        {"straight flushes", {{STUD_COUNT_STRAIGHT_FLUSH, 1}}, aceHigh, 1},
        {"straights",
         {{STUD_COUNT_STRAIGHT, 4}},
         aceHigh,
         1 - (41584 + 224848 + 3473184 + 4047644) / SEVEN_CARDS},
        // Three of a kind with an ace kicker loses only to straights and better.
        {"trips, ace", {{STUD_COUNT_THREE_OF_A_KIND, 2}}, aceHigh, 1 - straightOrBetter},
        {"trips, king", {{STUD_COUNT_THREE_OF_A_KIND, 2}}, kingHigh, 1 - 0.2 * tripsShare - straightOrBetter},
        // Made three of a kind: staying three of a kind is no improvement, a full house still is.
        {"made trips",
         {{STUD_COUNT_THREE_OF_A_KIND, 1}, {STUD_COUNT_FULL_HOUSE, 1}},
         trips,
         0.5 * (1 - (41584 + 224848) / SEVEN_CARDS)},
        {"made full house", {{STUD_COUNT_FULL_HOUSE, 1}}, fullHouse, 0},
        {"pairs and two pairs", {{STUD_COUNT_PAIR, 5}, {STUD_COUNT_TWO_PAIR, 5}}, aceHigh, 0},
        {"no completions", {}, aceHigh, 0},
    };
    for (const auto& c : cases) {
        int16_t counts[STUD_CATEGORY_COUNTS] = {};
        for (auto [category, n] : c.counts)
            counts[category] = n;
        EXPECT_NEAR(sevenStudHighImprovement(counts, seven, studAiKickerFactor(c.now), c.now), c.expected,
                    1e-12)
            << c.name;
    }
    // The street chooses the table: five cards on the third street, six on the fourth.
    int16_t fullHouses[STUD_CATEGORY_COUNTS] = {};
    fullHouses[STUD_COUNT_FULL_HOUSE] = 1;
    EXPECT_NEAR(sevenStudHighImprovement(fullHouses, sevenStudCategoryCounts[studTableRow(3)], 0, aceHigh),
                1 - (40 + 624) / FIVE_CARDS, 1e-12);
    EXPECT_NEAR(sevenStudHighImprovement(fullHouses, sevenStudCategoryCounts[studTableRow(4)], 0, aceHigh),
                1 - (1844 + 14664) / SIX_CARDS, 1e-12);
}

TEST(StudAiEstimateTest, KickerFactorByTopRank) {
    const std::pair<uint8_t, double> cases[] = {{RANK_ACE, 0},     {RANK_KING, 0.2},  {RANK_QUEEN, 0.3},
                                                {RANK_JACK, 0.4},  {RANK_TEN, 0.5},   {RANK_NINE, 0.6},
                                                {RANK_EIGHT, 0.7}, {RANK_SEVEN, 0.8}, {RANK_SIX, 0.9}};
    for (auto [rank, factor] : cases)
        EXPECT_DOUBLE_EQ(studAiKickerFactor(HandValue::make(HAND_PAIR, rank)), factor) << int(rank);
}

TEST(StudAiEstimateTest, OpponentsLossesAndTiesWeighedByTheirBetting) {
    // One opponent (seat 1), nothing to improve: the estimate is 1 - F x (L/n + T/4n).
    const struct {
        const char* name;
        GameIndex game;
        bool raisedThisRound;
        bool raisedEarlier;
        double opponentFactor;
        double expected;
    } cases[] = {
        {"no betting", GAME_7_CARD_STUD, false, false, 1, 1 - 0.15},
        {"a raise this round", GAME_7_CARD_STUD, true, false, 1, 1 - 1.3 * 0.15},
        {"a raise before", GAME_7_CARD_STUD, false, true, 1, 1 - 1.1 * 0.15},
        {"a raise by a seat that wins uncalled too often", GAME_7_CARD_STUD, true, false, 1.5, 1 - 0.15},
        {"Baseball weighs the raise a quarter", GAME_BASEBALL, true, false, 1, 1 - 1.075 * 0.15},
        {"5 Card Stud", GAME_5_CARD_STUD, true, true, 1, 1 - 1.4 * 0.15},
    };
    for (const auto& c : cases) {
        StudAiTable table(2, c.game);
        table.deal(0, "2c 5d", "7h");
        if (c.raisedEarlier) {
            table.pot.beginRound(1, StudAiTable::RAISE_CAP);
            table.pot.bet(10);
            table.pot.call();
            table.pot.beginRound(1, StudAiTable::RAISE_CAP);
        }
        if (c.raisedThisRound) {
            table.pot.beginRound(1, StudAiTable::RAISE_CAP);
            table.pot.bet(10);
        }
        setCompletions(0, {{STUD_COUNT_HIGH_CARD, 1}});
        setCounts(0, 1, 10, 20, 70);
        Memory::opponentFactor[0][1] = c.opponentFactor;
        const double estimate = c.game == GAME_5_CARD_STUD ? fiveStudAiWinEstimate(table.view, 4, 2, 2)
                                                           : sevenStudAiWinEstimate(table.view, 5, 2, 2);
        EXPECT_NEAR(estimate, c.expected, 1e-12) << c.name;
    }
}

TEST(StudAiEstimateTest, TheProductOverOpponentsStopsAtZeroAndTheEstimateAtOneHundred) {
    StudAiTable table(3);
    table.deal(0, "2c 5d", "7h");
    setCompletions(0, {{STUD_COUNT_HIGH_CARD, 1}});
    // Seat 1 beats every completion, with a raise: the factor would be negative; seat 2 cannot lift it.
    table.pot.beginRound(1, StudAiTable::RAISE_CAP);
    table.pot.bet(10);
    setCounts(0, 1, 100, 0, 0);
    setCounts(0, 2, 0, 0, 100);
    EXPECT_EQ(sevenStudAiWinEstimate(table.view, 5, 3, 3), 0);
    // Nothing beats the hand and the per-hand factor is huge: the estimate stops at 100.
    setCounts(0, 1, 0, 0, 100);
    Memory::handFactor[0] = 500;
    EXPECT_EQ(sevenStudAiWinEstimate(table.view, 5, 3, 3), 100);
}

TEST(StudAiEstimateTest, ImprovementTermsOfEachGame) {
    // Against one opponent who never wins the estimate is 1 + B.
    const struct {
        const char* name;
        GameIndex game;
        const char* hole;
        const char* up;
        int16_t street;
        int16_t category;
        double expected;
    } cases[] = {
        {"7 Card Stud full houses", GAME_7_CARD_STUD, "2c 5d", "7h Kd Ac", 5, STUD_COUNT_FULL_HOUSE,
         1 - (41584 + 224848) / SEVEN_CARDS},
        // Baseball counts only straight flushes and five of a kind, by its own table.
        {"Baseball full houses", GAME_BASEBALL, "2c 5d", "7h Kd Ac", 5, STUD_COUNT_FULL_HOUSE, 0},
        {"Baseball straight flushes", GAME_BASEBALL, "2c 5d", "7h Kd Ac", 5, STUD_COUNT_STRAIGHT_FLUSH,
         1 - 4894392 / SEVEN_CARDS},
        {"Baseball with four of a kind made", GAME_BASEBALL, "3c 5d", "5h 5s 9c", 5,
         STUD_COUNT_STRAIGHT_FLUSH, 0},
        {"5 Card Stud two pairs", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_TWO_PAIR,
         0.9712854372518238},
        {"5 Card Stud three of a kind", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_THREE_OF_A_KIND,
         0.992413888632376},
        {"5 Card Stud straights", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_STRAIGHT,
         0.9963385354141656},
        {"5 Card Stud flushes", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_FLUSH, 0.9983039369593991},
        {"5 Card Stud full houses", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_FULL_HOUSE,
         0.9997445131898913},
        {"5 Card Stud four of a kind", GAME_5_CARD_STUD, "2c", "5d 7h Kd", 4, STUD_COUNT_FOUR_OF_A_KIND,
         0.9999846092283067},
        {"5 Card Stud, second street", GAME_5_CARD_STUD, "2c", "5d", 2, STUD_COUNT_TWO_PAIR,
         0.2 * 0.9712854372518238},
        {"5 Card Stud, third street", GAME_5_CARD_STUD, "2c", "5d 7h", 3, STUD_COUNT_TWO_PAIR,
         0.4 * 0.9712854372518238},
        {"5 Card Stud with two pair made", GAME_5_CARD_STUD, "2c", "2d 7h 7d", 4, STUD_COUNT_FULL_HOUSE, 0},
    };
    for (const auto& c : cases) {
        StudAiTable table(2, c.game);
        table.deal(0, c.hole, c.up);
        setCompletions(0, {{c.category, 3}});
        setCounts(0, 1, 0, 0, 50);
        const double estimate = c.game == GAME_5_CARD_STUD
                                    ? fiveStudAiWinEstimate(table.view, c.street, 2, 2)
                                    : sevenStudAiWinEstimate(table.view, c.street, 2, 2);
        EXPECT_NEAR(estimate, 1 + c.expected, 1e-12) << c.name;
    }
}

TEST(StudAiEstimateTest, SplitGamesMixTheWholePotWithTheShares) {
    // One opponent; the whole-pot product, the high share and the second half's share, mixed by the
    // table of each game: both shares below the product, the second half ahead, otherwise.
    const struct {
        const char* name;
        GameIndex game;
        int16_t street;
        std::vector<Outcome> outcomes;
        double prod, high, low, expected;
    } cases[] = {
        {"hi-lo, both halves split between us",
         GAME_7_CARD_STUD_HI_LO,
         5,
         {{L, W, 50}, {W, L, 50}},
         0.65,
         0.5,
         0.5,
         0.65},
        {"Murder, the same", GAME_MURDER, 6, {{L, W, 50}, {W, L, 50}}, 0.65, 0.5, 0.5, (2 * 0.65 + 0.5) / 3},
        {"The Bitch, the same",
         GAME_THE_BITCH,
         6,
         {{L, W, 50}, {W, L, 50}},
         0.65,
         0.5,
         0.5,
         (4 * 0.65 + 2 * 0.5 + 0.5) / 7},
        {"hi-lo late, the low ahead",
         GAME_7_CARD_STUD_HI_LO,
         6,
         {{L, W, 100}},
         0.65,
         0,
         1,
         (2 * 0.65 + 1) / 3},
        {"hi-lo fifth, the low ahead", GAME_7_CARD_STUD_HI_LO, 5, {{L, W, 100}}, 0.65, 0, 1, (0.65 + 1) / 2},
        {"hi-lo early, the low ahead", GAME_7_CARD_STUD_HI_LO, 4, {{L, W, 100}}, 0.65, 0, 1, (0.65 + 3) / 4},
        {"hi-lo late, the high ahead",
         GAME_7_CARD_STUD_HI_LO,
         7,
         {{W, L, 100}},
         0.65,
         1,
         0,
         (2 * 0.65 + 1) / 3},
        {"hi-lo fifth, the high ahead",
         GAME_7_CARD_STUD_HI_LO,
         5,
         {{W, L, 100}},
         0.65,
         1,
         0,
         (4 * 0.65 + 1) / 5},
        {"hi-lo early, the high ahead", GAME_7_CARD_STUD_HI_LO, 3, {{W, L, 100}}, 0.65, 1, 0, 0.65},
        {"The Bitch early, the high ahead", GAME_THE_BITCH, 4, {{W, L, 100}}, 0.65, 1, 0, (0.65 + 7) / 8},
        {"The Bitch late, the high ahead", GAME_THE_BITCH, 5, {{W, L, 100}}, 0.65, 1, 0, (0.65 + 4) / 5},
        {"High Chicago early, the high ahead",
         GAME_HIGH_CHICAGO,
         3,
         {{W, L, 100}},
         0.65,
         1,
         0,
         (0.65 + 4) / 5},
        {"High Chicago late, the high ahead",
         GAME_HIGH_CHICAGO,
         7,
         {{W, L, 100}},
         0.65,
         1,
         0,
         (0.65 + 2) / 3},
        {"Murder early, the high ahead", GAME_MURDER, 4, {{W, L, 100}}, 0.65, 1, 0, (0.65 + 3) / 4},
        {"Murder early, the second ahead", GAME_MURDER, 4, {{L, W, 100}}, 0.65, 0, 1, (2 * 0.65 + 1) / 3},
        // Ties: a quarter of a loss in each half, more in the whole pot.
        {"ties", GAME_7_CARD_STUD_HI_LO, 6, {{T, T, 40}, {W, W, 60}}, 0.9, 0.9, 0.9, 0.9},
        {"losses of both halves", GAME_HIGH_CHICAGO, 6, {{L, L, 100}}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        StudAiTable table(2, c.game);
        table.deal(0, "2c Kd", "7h 8d Jc");
        setCompletions(0, {{STUD_COUNT_HIGH_CARD, 1}});
        std::fill_n(Memory::lowCompletionCount[0], STUD_LOW_COUNTS, int16_t(0));
        setOutcomes(0, 1, c.outcomes);
        EXPECT_NEAR(sevenStudSplitAiWinEstimate(table.view, c.street, 2, 2), c.expected, 1e-12) << c.name;
        EXPECT_NEAR(Memory::highShare[0], c.high, 1e-12) << c.name;
        EXPECT_NEAR(Memory::lowShare[0], c.low, 1e-12) << c.name;
    }
}

TEST(StudAiEstimateTest, TheSpadeGamesWeighTheBettingMoreForTheSecondHalf) {
    // The opponent raised this round: F = 1.2 on the whole pot and the high half; the second half takes
    // G = 1 + 0.2 x 1.4 in Murder and 1 + 0.2 x 2 in High Chicago.
    const std::pair<GameIndex, double> cases[] = {
        {GAME_7_CARD_STUD_HI_LO, 1.2}, {GAME_THE_BITCH, 1.2}, {GAME_MURDER, 1.28}, {GAME_HIGH_CHICAGO, 1.4}};
    for (auto [game, g] : cases) {
        StudAiTable table(2, game);
        table.deal(0, "2c Kd", "7h 8d Jc");
        table.pot.beginRound(1, StudAiTable::RAISE_CAP);
        table.pot.bet(10);
        setCompletions(0, {{STUD_COUNT_HIGH_CARD, 1}});
        setOutcomes(0, 1, {{W, L, 20}, {L, W, 20}, {W, W, 60}});
        sevenStudSplitAiWinEstimate(table.view, 6, 2, 2);
        EXPECT_NEAR(Memory::highShare[0], 1 - 1.2 * 0.2, 1e-12) << game;
        EXPECT_NEAR(Memory::lowShare[0], 1 - g * 0.2, 1e-12) << game;
    }
}

TEST(StudAiEstimateTest, HiLoLowTermCountsTheLowsToCome) {
    // Half the completions end in a seven-low: they count as far as no opponent ends with a better low.
    StudAiTable table(2, GAME_7_CARD_STUD_HI_LO);
    setCompletions(0, {{STUD_COUNT_HIGH_CARD, 10}});
    std::fill_n(Memory::lowCompletionCount[0], STUD_LOW_COUNTS, int16_t(0));
    Memory::lowCompletionCount[0][2] = 5; // seven-lows
    Memory::lowCompletionCount[0][5] = 5; // ten-lows add nothing
    setOutcomes(0, 1, {{W, W, 1}});
    const double sixOrBetter = (40448 + 181760) / SIX_CARDS;
    table.deal(0, "Kc Kd", "Qh Qd");
    EXPECT_NEAR(sevenStudSplitAiWinEstimate(table.view, 4, 2, 2), 1 + 0.5 * 0.5 * (1 - sixOrBetter), 1e-12);
    // From the fifth street a nine-low already held needs no improvement; a ten-low still does.
    table.deal(0, "Ac 2d", "4h 6d 9c");
    EXPECT_NEAR(sevenStudSplitAiWinEstimate(table.view, 5, 2, 2), 1, 1e-12);
    table.deal(0, "Ac 2d", "4h 6d Tc");
    const double sixOrBetterOfSeven = (781824 + 3151360) / SEVEN_CARDS;
    EXPECT_NEAR(sevenStudSplitAiWinEstimate(table.view, 5, 2, 2), 1 + 0.5 * 0.5 * (1 - sixOrBetterOfSeven),
                1e-12);
}

} // namespace
