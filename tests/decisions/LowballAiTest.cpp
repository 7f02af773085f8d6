#include "opponents/decisions/LowballAi.h"

#include "support/DrawAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <vector>

// The Lowball decisions read through style 1 (personality 5): looseness 5, weights 0.525 / 0.2625 /
// 0.65625 / 0.35 for raises and calls and 0.4375 / 0.175 / 0.0875 for 0, 1 and 2 or more cards drawn,
// passivity 6, bluff spread 15.

namespace {

using Memory = DrawAiSeatMemory;

constexpr int32_t STYLE_1 = 5;
constexpr double W1 = 0.525, W2 = 0.2625, W3 = 0.65625, W5 = 0.4375, W6 = 0.175, W7 = 0.0875;

std::vector<int16_t> factorsAndBluff() {
    std::vector<int16_t> bounds(4, 11);
    bounds.insert(bounds.end(), 24, 51);
    bounds.insert(bounds.end(), {15, 31, 15});
    return bounds;
}

TEST(LowballAiTest, StrongLowsTakeTheirIntentAtTheAnalysis) {
    // Seat 0 acts first: the sure winner then draws below 8 and the near-sure one below 5 whether to
    // slow-play; without an intent the intent choice follows (its passivity draw below 7).
    const struct {
        const char* hand;
        std::vector<int16_t> classDraw;
        int16_t intent, nextBound;
    } cases[] = {
        {"5c 4d 3h 2s Ac", {}, DRAW_INTENT_SURE_WINNER, 8},
        {"6c 4d 3h 2s Ac", {}, DRAW_INTENT_NEAR_SURE, 5},
        {"6c 5d 4h 3s 2c", {}, DRAW_INTENT_NEAR_SURE, 5},
        {"7c 4d 3h 2s Ac", {7}, DRAW_INTENT_NEAR_SURE, 5},
        {"7c 4d 3h 2s Ac", {8}, DRAW_INTENT_PRICE_RIGHT, 7},
        {"7c 5d 4h 3s 2c", {6}, DRAW_INTENT_NEAR_SURE, 5},
        {"7c 5d 4h 3s 2c", {7}, DRAW_INTENT_PRICE_RIGHT, 7},
        {"7c 6d 4h 3s 2c", {4}, DRAW_INTENT_NEAR_SURE, 5},
        {"7c 6d 4h 3s 2c", {5}, DRAW_INTENT_PRICE_RIGHT, 7},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        table.decideFor(0, c.hand);
        std::vector<int16_t> script(31, 0);
        script.insert(script.end(), c.classDraw.begin(), c.classDraw.end());
        ScriptedDraws draws(script);
        draws.answerAll(true);
        lowballAiDecide(table.view, 1, 2, 2);
        const size_t analysed = 31 + c.classDraw.size();
        ASSERT_GT(draws.bounds.size(), analysed) << c.hand;
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 31), factorsAndBluff());
        if (!c.classDraw.empty()) {
            EXPECT_EQ(draws.bounds[31], 10) << c.hand;
        }
        EXPECT_EQ(draws.bounds[analysed], c.nextBound) << c.hand;
        if (c.intent != DRAW_INTENT_PRICE_RIGHT) {
            EXPECT_EQ(Memory::intent[0], c.intent) << c.hand;
        }
        EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.80);
        EXPECT_EQ(Memory::planIsDraw[0], 0) << c.hand;
    }
}

TEST(LowballAiTest, BeforeTheDrawTheBestDrawCompetesWithTheMadeLow) {
    // Heads-up with no betting yet, the made low's prospect is 1 - (1 - chance) x (1 + 0.4375).
    const struct {
        const char* hand;
        int16_t firstInterval;
        LowballClass played;
    } cases[] = {
        {"Kc 7d 5h 3s 2c", 1, 45}, // K-7 is worth 0.19: the one-card draw, the best of 45, 52 and 60
        {"Kc 7d 5h 3s 2c", 0, 13}, // after the draw there is nothing to draw to
        {"9c 8d 5h 3s 2c", 1, 27}, // 9-8 is worth 0.84
        {"Kc Qd Jh Ts 9c", 1, 67}, // worth 0.06, below 0.2: given up even for a draw of 2.6 %
        {"2c 2d 5s 5h 9c", 1, 56}, // two pair: no draw of one card; two beats three
        {"2c 2d 2s 5h 5c", 1, 62}, // a full house can only keep two cards
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        table.decideFor(0, c.hand);
        lowballAiAnalyseHand(table.view, c.firstInterval, 2);
        EXPECT_EQ(Memory::handClass[0], c.played) << c.hand;
        EXPECT_EQ(Memory::planIsDraw[0], c.played >= LOWBALL_CLASS_DRAW_ONE ? 1 : 0) << c.hand;
    }

    // 7-5-3-2 with a king: on equal chances the draw of fewer cards is kept; one more per mille wins.
    for (int16_t extra : {0, 1}) {
        DrawAiTable table(2, STYLE_1);
        SeatPersonality& player = table.players[0];
        int16_t* chances = player.lowball.values + LowballPersonality::CLASS_CHANCE;
        chances[52] = static_cast<int16_t>(chances[45] + extra);
        chances[60] = chances[52];
        table.decideFor(0, "Kc 7d 5h 3s 2c");
        lowballAiAnalyseHand(table.view, 1, 2);
        EXPECT_EQ(Memory::handClass[0], extra ? 52 : 45) << extra;
    }
}

// Heads-up: seat 0 bet before the draw and seat 1 called; after the draw seat 1 bet (or checked)
// and seat 0 is to act.
void afterTheDraw(DrawAiTable& table, bool bet) {
    table.pot.bet(10);
    table.pot.call();
    table.pot.beginRound(1, DrawAiTable::RAISE_CAP);
    bet ? table.pot.bet(20) : table.pot.check();
    table.decideFor(0);
}

TEST(LowballAiTest, WinEstimateWeighsTheOthersBettingAndDraws) {
    // A 9-8 low (889 per mille) against seat 1. After the draw its bet this round weighs W3 and its
    // earlier call W2; as a prospect both count as earlier betting, and a seat that has not drawn
    // counts as one standing pat. Checks weigh looseness / 35 each: 5 / 35, not the 0 of whole numbers.
    const struct {
        const char* name;
        bool bet;
        int16_t firstInterval;
        int32_t cardsDrawn;
        int prospect;
        double strength;
    } cases[] = {
        {"drew two", true, 0, 2, 0, 1 + W3 + W2 + W7},
        {"drew four", true, 0, 4, 0, 1 + W3 + W2 + W7},
        {"drew one", true, 0, 1, 0, 1 + W3 + W2 + W6},
        {"stood pat", true, 0, 0, 0, 1 + W3 + W2 + W5},
        {"not drawn", true, 0, -1, 0, 1 + W3 + W2},
        {"prospect, drew two", true, 0, 2, 1, 1 + W1 + W7},
        {"prospect, not drawn", true, 0, -1, 1, 1 + W1 + W5},
        {"checked after the draw", false, 0, 1, 0, 1 + W2 - 5.0 / 35 + W6},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        afterTheDraw(table, c.bet);
        table.view.cardsDrawn[1] = c.cardsDrawn;
        Memory::handClass[0] = 27;
        EXPECT_NEAR(lowballAiWinEstimate(table.view, c.firstInterval, 2, c.prospect),
                    1 - (1 - 0.889) * c.strength, 1e-12)
            << c.name;
    }
    // Before the draw: a seat that only checked this hand.
    DrawAiTable table(2, STYLE_1);
    table.pot.beginRound(1, DrawAiTable::RAISE_CAP);
    table.pot.check();
    table.decideFor(0);
    Memory::handClass[0] = 27;
    EXPECT_NEAR(lowballAiWinEstimate(table.view, 1, 2, 0), 1 - (1 - 0.889) * (1 - 5.0 / 35), 1e-12);
    // A draw is its class chance alone, scaled by the per-hand factor.
    Memory::handClass[0] = 45;
    Memory::planIsDraw[0] = 1;
    Memory::handFactor[0] = 1.2;
    EXPECT_NEAR(lowballAiWinEstimate(table.view, 1, 2, 0), 1.2 * 0.270, 1e-12);
}

TEST(LowballAiTest, DiscardsAtTheDraw) {
    // K-6-4-3-A: the made low (463 per mille) is worth 0.8 x 0.228 = 0.18 as a prospect, below 0.2:
    // the one-card draw to 6-4-3-A throws the king. A made 7-5 stands pat.
    const struct {
        const char* hand;
        std::vector<int> flags;
        LowballClass played;
    } cases[] = {
        {"Kd 6h 4c 3d Ac", {1, 0, 0, 0, 0}, 44},
        {"7c 5d 4h 3s 2c", {0, 0, 0, 0, 0}, 37},
        {"Jc 2d Jh 9s Ac", {1, 0, 1, 0, 0}, 56}, // jacks: keep 9-2-A
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        table.decideFor(0, c.hand);
        ScriptedDraws draws;
        draws.answerAll(false);
        int flags[DRAW_HAND_SIZE];
        lowballAiChooseDiscards(table.view, flags, 2);
        EXPECT_EQ(std::vector<int>(flags, flags + 5), c.flags) << c.hand;
        EXPECT_EQ(Memory::handClass[0], c.played) << c.hand;
        // Only the per-hand factors are drawn, for a seat that has not analysed the hand.
        EXPECT_EQ(draws.bounds.size(), 28u) << c.hand;
        EXPECT_EQ(drawAiCurrentPlayer, &table.players[0]);
    }
}

} // namespace
