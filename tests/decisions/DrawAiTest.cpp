#include "opponents/decisions/DrawAi.h"

#include "opponents/decisions/LowballAi.h"
#include "support/DrawAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The draw decisions read through style 1 (personality 5): looseness 5, uncalled prior 30, limit 50,
// weights 0.20 / 0.15 / 0.30 / 0.20 and for cards drawn 2.00 / 0.80 / 1.30 / 0.40, call down 20,
// thresholds 40 / 20 / 5 with noise 30, pot-odds noise 5, continue 75 / 50 / 25, step down 70,
// fall back 60, passivity 3, raise penalty 30, bluff spread 60, deception 3, open 50.

namespace {

using Memory = DrawAiSeatMemory;

constexpr int32_t STYLE_1 = 5;
constexpr int32_t STYLE_4 = 7; // looseness 10

std::vector<int16_t> repeated(int16_t value, int times) {
    return std::vector<int16_t>(static_cast<size_t>(times), value);
}

std::vector<int16_t> joined(std::initializer_list<std::vector<int16_t>> parts) {
    std::vector<int16_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The per-hand factors: four draws below 21, then three below 51 for each of the eight seats.
const std::vector<int16_t> FACTOR_BOUNDS = joined({repeated(21, 4), repeated(51, 24)});

enum PotState { FREE, FACING, CAPPED };

// Four seats; the seat to act may check (FREE, seat 0), owes a bet it may raise (FACING, seat 0),
// or owes a bet after the last raise of the cap (CAPPED, seat 3).
void arrange(DrawAiTable& table, PotState state, const char* hand = "2c 7d 9h Js 4c") {
    if (state == FREE) {
        table.decideFor(0, hand);
        return;
    }
    table.pot.check();
    table.pot.check();
    table.pot.check();
    table.pot.bet(10);
    if (state == CAPPED) {
        table.pot.raise(10);
        table.pot.raise(10);
        table.pot.raise(10);
        table.decideFor(3, hand);
        return;
    }
    table.decideFor(0, hand);
}

TEST(DrawAiTest, FirstAnalysisDrawsTheFactorsTheBluffAndWeighsEachOpponent) {
    // Three seats: seat 0 checked, seat 1 bet, seat 2 called; seat 0 decides with king high.
    DrawAiTable table(3, STYLE_1);
    table.pot.check();
    table.pot.bet(10);
    table.pot.call();
    table.decideFor(0, "Kc 8d 6h 4s 2c");
    // Seat 1's factor 1.75 lifts its prior rate 0.1 above the limit 0.5 / 3: its bet means nothing.
    ScriptedDraws draws(
        joined({{10, 0, 20, 5}, repeated(0, 3), repeated(50, 3), repeated(0, 18), {30, 7, 12}, {1, 2, 0}}));
    EXPECT_EQ(drawAiDecide(table.view, 1, 3, 3, 1), AI_FOLD);
    // The fold test before the draw at a Casino table: the looseness, again for a call of the small
    // bet, and half the looseness.
    EXPECT_EQ(draws.bounds, joined({FACTOR_BOUNDS, {60, 31, 60}, {5, 5, 2}}));
    EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.95);
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][1], 1.75);
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][2], 0.25);
    EXPECT_EQ(Memory::bluff[0], 30 - 1 * 7 - 12);
    EXPECT_EQ(Memory::handClass[0], 3);
    EXPECT_EQ(Memory::planIsDraw[0], 0);
    EXPECT_EQ(Memory::intervalAnalysed[0], 1);
    EXPECT_EQ(Memory::stillInSeen[0], 3);
    EXPECT_EQ(Memory::intent[0], DRAW_INTENT_PRICE_RIGHT);
    // Seat 1 by the class chance alone; seat 2's call weighs 0.20.
    EXPECT_DOUBLE_EQ(Memory::estimate[0], 0.95 * (0.243 * (1 - (1 - 0.243) * 1.2)));
    EXPECT_EQ(drawAiCurrentPlayer, &table.players[0]);
}

TEST(DrawAiTest, StrongHandsTakeTheirIntentAtTheAnalysis) {
    // A flush is near-sure when r(5) < 4, a straight when r(5) < 3. Seat 0 acts first: the sure
    // winner then draws below 8 and the near-sure one below 5 whether to slow-play; without an
    // intent the intent choice follows (its passivity draw below 4).
    const struct {
        const char* hand;
        std::vector<int16_t> classDraw;
        int16_t intent, nextBound;
    } cases[] = {
        {"Ah 2h 3h 4h 5h", {}, DRAW_INTENT_SURE_WINNER, 8},
        {"7c 7d 7s Kc 7h", {}, DRAW_INTENT_NEAR_SURE, 5},
        {"2h 2c 2d Jh Js", {}, DRAW_INTENT_NEAR_SURE, 5},
        {"2h 7h 9h Jh Kh", {3}, DRAW_INTENT_NEAR_SURE, 5},
        {"2h 7h 9h Jh Kh", {4}, DRAW_INTENT_PRICE_RIGHT, 4},
        {"5h 6c 7d 8s 9h", {2}, DRAW_INTENT_NEAR_SURE, 5},
        {"5h 6c 7d 8s 9h", {3}, DRAW_INTENT_PRICE_RIGHT, 4},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        table.decideFor(0, c.hand);
        ScriptedDraws draws(joined({repeated(0, 28 + 3), c.classDraw}));
        draws.answerAll(true);
        drawAiDecide(table.view, 1, 2, 2, 1);
        const size_t analysed = 31 + c.classDraw.size();
        ASSERT_GT(draws.bounds.size(), analysed) << c.hand;
        if (!c.classDraw.empty()) {
            EXPECT_EQ(draws.bounds[31], 5) << c.hand;
        }
        EXPECT_EQ(draws.bounds[analysed], c.nextBound) << c.hand;
        if (c.intent != DRAW_INTENT_PRICE_RIGHT) {
            EXPECT_EQ(Memory::intent[0], c.intent) << c.hand;
        }
    }
}

TEST(DrawAiTest, SureAndNearSureWinnersAct) {
    const struct {
        const char* name;
        int16_t intent;
        PotState state;
        bool othersCheckedOnce;
        std::vector<int16_t> script;
        AiAction expected;
        int16_t intentAfter;
    } cases[] = {
        {"sure, others to act, slow play", DRAW_INTENT_SURE_WINNER, FREE, false, {0}, AI_CHECK, 6},
        {"sure, others to act", DRAW_INTENT_SURE_WINNER, FREE, false, {1}, AI_BET, 6},
        {"sure, all checked once", DRAW_INTENT_SURE_WINNER, FREE, true, {}, AI_BET, 6},
        {"sure, facing", DRAW_INTENT_SURE_WINNER, FACING, false, {}, AI_RAISE, 6},
        {"sure, capped", DRAW_INTENT_SURE_WINNER, CAPPED, false, {}, AI_CALL, 6},
        {"near, slow play", DRAW_INTENT_NEAR_SURE, FREE, false, {0}, AI_CHECK, 7},
        {"near, bets", DRAW_INTENT_NEAR_SURE, FREE, false, {4}, AI_BET, 7},
        {"near, facing, steps down twice", DRAW_INTENT_NEAR_SURE, FACING, false, {0, 0}, AI_RAISE, 5},
        {"near, facing, second fails", DRAW_INTENT_NEAR_SURE, FACING, false, {0, 70}, AI_RAISE, 7},
        {"near, facing, first fails", DRAW_INTENT_NEAR_SURE, FACING, false, {70}, AI_RAISE, 7},
        {"near, capped", DRAW_INTENT_NEAR_SURE, CAPPED, false, {}, AI_CALL, 7},
    };
    for (const auto& c : cases) {
        DrawAiTable table(4, STYLE_1);
        if (c.othersCheckedOnce) {
            table.pot.check();
            table.pot.check();
            table.pot.check();
            table.decideFor(3);
        } else {
            arrange(table, c.state);
        }
        const int16_t seat = table.view.seat;
        Memory::intent[seat] = c.intent;
        ScriptedDraws draws(c.script);
        EXPECT_EQ(drawAiActByIntent(table.view, DRAW_AI_GAME, 0, 4), c.expected) << c.name;
        EXPECT_EQ(Memory::intent[seat], c.intentAfter) << c.name;
        EXPECT_EQ(table.players[seat].getBetStyle(), 3) << c.name;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(DrawAiTest, FoldTestNoiseByVenueAndInterval) {
    // An estimate of 0 folds to any bet, so the draws are the noise alone. Three seats: seat 1 bets
    // (the small bet or twice it), seat 2 calls, seat 0 decides.
    const struct {
        const char* name;
        Venue venue;
        int16_t firstInterval;
        int32_t bet;
        std::vector<int16_t> bounds;
    } cases[] = {
        {"casino before the draw, the small bet", VENUE_CASINO, 1, 10, {5, 5, 2}},
        {"casino before the draw, more", VENUE_CASINO, 1, 20, {5, 2}},
        {"casino after the draw", VENUE_CASINO, 0, 20, {2, 5, 5, 5}},
        {"friday before the draw", VENUE_FRIDAY_NIGHT, 1, 10, {2, 5, 5, 5, 5}},
        {"friday after the draw", VENUE_FRIDAY_NIGHT, 0, 10, {2, 5, 5, 5}},
    };
    for (const DrawAiGame* game : {&DRAW_AI_GAME, &LOWBALL_AI_GAME})
        for (const auto& c : cases) {
            DrawAiTable table(3, STYLE_1, c.venue);
            table.pot.check();
            table.pot.bet(c.bet);
            table.pot.call();
            table.decideFor(0);
            Memory::intent[0] = DRAW_INTENT_PRICE_RIGHT;
            Memory::estimate[0] = 0;
            ScriptedDraws draws;
            draws.answerAll(false);
            EXPECT_EQ(drawAiActByIntent(table.view, *game, c.firstInterval, 3), AI_FOLD) << c.name;
            EXPECT_EQ(draws.bounds, c.bounds) << c.name;
        }
}

TEST(DrawAiTest, FoldTestWeighsTheEstimateAgainstAFractionOfThePot) {
    // A call of 10 into 20 costs half the pot: with no noise an estimate of 0.5 or less folds. In
    // whole numbers the price would be 0 and the ratio a division by it. Style 4's looseness of 10
    // at a Casino table before the draw pushes the noise past -19, which holds it at 0.05.
    const struct {
        int32_t personality;
        Venue venue;
        int16_t firstInterval;
        double estimate;
        std::vector<int16_t> script;
        AiAction expected;
    } cases[] = {
        {STYLE_1, VENUE_FRIDAY_NIGHT, 0, 0.49, {0, 0, 0, 0}, AI_FOLD},
        {STYLE_1, VENUE_FRIDAY_NIGHT, 0, 0.51, {0, 0, 0, 0}, AI_CALL},
        {STYLE_1, VENUE_FRIDAY_NIGHT, 0, 0.54, {0, 4, 0, 0}, AI_FOLD}, // noise 4: 1.2 x 0.5
        {STYLE_4, VENUE_CASINO, 1, 0.02, {9, 9, 4}, AI_FOLD},
        {STYLE_4, VENUE_CASINO, 1, 0.03, {9, 9, 4}, AI_CALL},
    };
    for (const auto& c : cases) {
        DrawAiTable table(3, c.personality, c.venue);
        table.pot.check();
        table.pot.bet(10);
        table.pot.call();
        table.decideFor(0);
        Memory::intent[0] = DRAW_INTENT_PRICE_RIGHT;
        Memory::estimate[0] = c.estimate;
        ScriptedDraws draws(c.script);
        // No plan is found and no call down chosen.
        draws.answerAll(true);
        EXPECT_DOUBLE_EQ(drawAiCallRatio(table.view), c.estimate / 0.5);
        EXPECT_EQ(drawAiActByIntent(table.view, DRAW_AI_GAME, c.firstInterval, 3), c.expected) << c.estimate;
    }
}

TEST(DrawAiTest, ContinueChanceByIntervalPlayersAndRaises) {
    // Grade 3 of style 1 is 75. Before the draw it falls with more players (and the seat's own
    // raises this round), after it a little sooner; a free bet after the draw is taken more readily.
    // Lowball never lowers it.
    const struct {
        int16_t firstInterval;
        bool free;
        int16_t stillIn;
        bool ownRaise;
        int16_t draw, lowball;
    } cases[] = {
        {1, false, 3, false, 75, 75}, {1, false, 4, false, 50, 75}, {1, false, 5, false, 37, 75},
        {1, false, 8, false, 25, 75}, {1, false, 3, true, 50, 75},  {1, true, 4, false, 50, 75},
        {0, false, 2, false, 75, 75}, {0, false, 3, false, 50, 75}, {0, false, 4, false, 37, 75},
        {0, false, 5, false, 25, 75}, {0, false, 6, false, 18, 75}, {0, true, 6, false, 87, 87},
    };
    for (const auto& c : cases) {
        // Seat 0 acts first (free), or after the others checked and the last seat bet, or after its
        // own bet was called and the last seat raised.
        DrawAiTable table(c.stillIn, STYLE_1);
        if (!c.free && c.ownRaise) {
            table.pot.bet(10);
            for (int16_t s = 1; s < c.stillIn - 1; ++s)
                table.pot.call();
            table.pot.raise(10);
        } else if (!c.free) {
            for (int16_t s = 0; s < c.stillIn - 1; ++s)
                table.pot.check();
            table.pot.bet(10);
        }
        table.decideFor(0);
        const int16_t draw = drawAiContinueChance(table.view, c.firstInterval, 3, c.stillIn);
        const int16_t low =
            drawAiContinueChanceWith(table.view, LOWBALL_AI_GAME, c.firstInterval, 3, c.stillIn);
        EXPECT_EQ(draw, c.draw) << c.firstInterval << " " << c.stillIn << " " << c.ownRaise;
        EXPECT_EQ(low, c.lowball) << c.firstInterval << " " << c.stillIn << " " << c.ownRaise;
    }
}

TEST(DrawAiTest, ValueAndBluffGradesAfterTheDraw) {
    // Each draw in turn: the continue chance, the step down, the fall back (when the step down
    // failed), and the raise (when the seat owes a bet it may raise).
    const struct {
        int16_t intent;
        PotState state;
        std::vector<int16_t> script;
        AiAction expected;
        int16_t intentAfter, betStyle;
    } cases[] = {
        {9, CAPPED, {0}, AI_FOLD, 9, 2},              // a bluff that can neither check nor raise
        {8, FACING, {0, 99, 99, 0}, AI_FOLD, 8, 1},   // no raise, still bluffing at grade 1
        {8, FACING, {0, 0, 0}, AI_CALL, 2, 1},        // stepped down to the call down
        {10, FACING, {0, 99, 99, 0}, AI_CALL, 10, 3}, // grade 3 calls
        {5, FACING, {0, 99, 0, 1}, AI_RAISE, 1, 3},   // fell back, raises
        {5, FACING, {0, 0, 0}, AI_CALL, 4, 3},        // stepped down, no raise
        {3, FREE, {0, 0}, AI_BET, 2, 1},              // a free bet
        {4, FACING, {99, 99}, AI_CALL, 4, 0},         // the chance failed: go along
        {9, FACING, {99}, AI_FOLD, 9, 0},             // a failed bluff never pays to see a bet
        {10, FREE, {99, 99}, AI_CHECK, 10, 0},        // ... but checks when it is free
        {DRAW_INTENT_CALL_DOWN, FACING, {0}, AI_CALL, 1, 0},
        {DRAW_INTENT_CALL_DOWN, FREE, {99}, AI_CHECK, 2, 0},
    };
    for (const auto& c : cases) {
        DrawAiTable table(4, STYLE_1);
        arrange(table, c.state);
        const int16_t seat = table.view.seat;
        Memory::intent[seat] = c.intent;
        ScriptedDraws draws(c.script);
        EXPECT_EQ(drawAiActByIntent(table.view, DRAW_AI_GAME, 0, 4), c.expected)
            << c.intent << " " << c.state;
        EXPECT_EQ(Memory::intent[seat], c.intentAfter) << c.intent << " " << c.state;
        EXPECT_EQ(table.players[seat].getBetStyle(), c.betStyle) << c.intent << " " << c.state;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.intent << " " << c.state;
    }
}

TEST(DrawAiTest, IntentChoiceWithTheDisguisedDraws) {
    // Heads-up with equal noise draws the thresholds are 0.5 plus 0.40, 0.20, 0.05. A disguised draw
    // this hand bluffs ahead of the weaker value grades; Lowball never has one.
    const struct {
        double estimate;
        int16_t bluff;
        bool standPat, drewOne;
        int16_t draw, lowball;
    } cases[] = {
        {0.95, 0, false, false, 5, 5},  {0.80, 0, true, false, 10, 4},    {0.80, 0, false, true, 4, 4},
        {0.60, 0, false, true, 9, 3},   {0.60, 0, true, false, 10, 3},    {0.60, 0, false, false, 3, 3},
        {0.50, 0, true, false, 10, 0},  {0.50, 51, false, false, 10, 10}, {0.50, 35, false, false, 9, 9},
        {0.50, 25, false, false, 8, 8}, {0.50, 10, false, false, 0, 0},
    };
    for (const auto& c : cases)
        for (const DrawAiGame* game : {&DRAW_AI_GAME, &LOWBALL_AI_GAME}) {
            DrawAiTable table(2, STYLE_1);
            Memory::intent[0] = DRAW_INTENT_PRICE_RIGHT;
            Memory::estimate[0] = c.estimate;
            Memory::bluff[0] = c.bluff;
            Memory::standPatBluff[0] = c.standPat;
            Memory::drawOneBluff[0] = c.drewOne;
            ScriptedDraws draws({0, 5, 5});
            const int16_t expected = game == &DRAW_AI_GAME ? c.draw : c.lowball;
            EXPECT_EQ(drawAiChooseIntentWith(table.view, *game, 2), expected ? 1 : 0) << c.estimate;
            EXPECT_EQ(Memory::intent[0], expected ? expected : int16_t(DRAW_INTENT_PRICE_RIGHT))
                << c.estimate;
            // Passivity 3 in the draw set, 6 in the Lowball set.
            EXPECT_EQ(draws.bounds,
                      (std::vector<int16_t>{game == &DRAW_AI_GAME ? int16_t(4) : int16_t(7), 30, 30}));
        }
}

TEST(DrawAiTest, OtherPlayersChecksPushTowardABluffUnlessOneRaised) {
    // Three still in: the grade-1 threshold is 1/3 + 0.05. Two checks times a passivity draw of 3
    // lift an offset of 5 to 11, the bluff estimate 0.01 over the estimate.
    for (bool raised : {false, true})
        for (int16_t passivityDraw : {0, 3}) {
            DrawAiTable table(3, STYLE_1);
            table.pot.check();
            raised ? table.pot.bet(10) : table.pot.check();
            table.decideFor(2);
            Memory::intent[2] = DRAW_INTENT_PRICE_RIGHT;
            Memory::estimate[2] = 0.375;
            Memory::bluff[2] = 5;
            ScriptedDraws draws({passivityDraw, 5, 5});
            const bool bluffs = passivityDraw && !raised;
            EXPECT_EQ(drawAiChooseIntent(table.view, 3), bluffs ? 1 : 0) << raised << passivityDraw;
            EXPECT_EQ(Memory::intent[2], bluffs ? DRAW_INTENT_BLUFF_1 : DRAW_INTENT_PRICE_RIGHT);
        }
}

// Heads-up: seat 0 bet before the draw and seat 1 called; after the draw seat 1 bet and seat 0 is
// to act. Seat 1's counters: raises this hand 1, this round 1; calls this hand 1, this round 0.
void betAfterTheDraw(DrawAiTable& table) {
    table.pot.bet(10);
    table.pot.call();
    table.pot.beginRound(1, DrawAiTable::RAISE_CAP);
    table.pot.bet(20);
    table.decideFor(0);
}

TEST(DrawAiTest, WinEstimateWeighsTheOthersBettingDrawsAndOpening) {
    // A pair of aces (907 per mille) against seat 1 after the draw: its raise this round counts
    // twice (0.30 each), its earlier call once (0.15), and the cards it drew by their weight.
    const double ACES = 0.907;
    const struct {
        const char* name;
        int16_t handClass;
        int32_t cardsDrawn;
        bool opponentOpened, ownOpened;
        double strength; // what seat 1's betting and drawing weigh; -1: the estimate is 0
    } cases[] = {
        {"drew one", 17, 1, false, false, 1 + 0.15 + 0.60 + 0.80},
        {"drew none", 17, 0, false, false, 1 + 0.15 + 0.60 + 2.00},
        {"drew two", 17, 2, false, false, 1 + 0.15 + 0.60 + 1.30},
        {"drew three", 17, 3, false, false, 1 + 0.15 + 0.60 + 0.40},
        {"not drawn", 17, -1, false, false, 1 + 0.15 + 0.60},
        {"the opener", 17, 1, true, false, 1 + 0.15 + 0.60 + 0.80 + 0.40},
        {"against the opener's bet", 17, 1, false, true, 1 + 0.15 + 1.20 + 0.80},
        {"jacks against the opener", 14, 1, true, false, -1},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1, VENUE_FRIDAY_NIGHT);
        betAfterTheDraw(table);
        table.view.cardsDrawn[1] = c.cardsDrawn;
        table.view.openedPot[1] = c.opponentOpened;
        table.view.openedPot[0] = c.ownOpened;
        Memory::handClass[0] = c.handClass;
        const double chance = table.players[0].drawClassChance(c.handClass) * 0.001;
        const double expected = c.strength < 0 ? 0 : 1 - (1 - chance) * c.strength;
        EXPECT_NEAR(drawAiWinEstimate(table.view, 0, 2), expected, 1e-12) << c.name;
    }

    // Before the draw a seat that only checked looks weaker: 0.05 per check with looseness 5.
    DrawAiTable table(2, STYLE_1);
    table.pot.beginRound(1, DrawAiTable::RAISE_CAP);
    table.pot.check();
    table.decideFor(0);
    Memory::handClass[0] = 17;
    EXPECT_NEAR(drawAiWinEstimate(table.view, 1, 2), 1 - (1 - ACES) * 0.95, 1e-12);
    // A draw plan is its class chance alone; the per-hand factor scales every estimate.
    Memory::planIsDraw[0] = 1;
    Memory::handFactor[0] = 0.8;
    EXPECT_NEAR(drawAiWinEstimate(table.view, 1, 2), 0.8 * ACES, 1e-12);
}

TEST(DrawAiTest, AnOpponentWhoOftenWinsUncalledIsWeighedByTheClassChanceAlone) {
    // Ten hands dealt heads-up, ten won uncalled: (0.15 + 10 / 25) / (10 / 25 + 1) = 0.39, over the
    // limit 0.5 / 2 unless the per-hand factor for him halves it.
    for (double factor : {1.0, 0.5}) {
        DrawAiTable table(2, STYLE_1, VENUE_FRIDAY_NIGHT);
        betAfterTheDraw(table);
        for (int i = 0; i < 10; ++i) {
            table.players[0].countDrawHandDealt(1, 2);
            table.players[0].countDrawUncalledWin(1, 2);
        }
        table.view.cardsDrawn[1] = 1;
        Memory::handClass[0] = 17;
        Memory::opponentFactor[0][1] = factor;
        const double weighed = 1 - (1 - 0.907) * (1 + 0.15 + 0.60 + 0.80);
        EXPECT_NEAR(drawAiWinEstimate(table.view, 0, 2), factor == 1.0 ? 0.907 : weighed, 1e-12) << factor;
    }
    // Nobody dealt in: no limit to divide by, and still a number.
    DrawAiTable table(2, STYLE_1);
    Memory::handClass[0] = 17;
    const double estimate = drawAiWinEstimate(table.view, 1, 0);
    EXPECT_TRUE(estimate >= 0 && estimate <= 100) << estimate;
}

TEST(DrawAiTest, AFourFlushIsPlayedWhenItBeatsTheMadeHand) {
    // Ace high (404 per mille) with four hearts (191): against two raises this hand the made hand
    // is worth 0.6 x (1 - 0.596 x 1.6) = 0.028, so the flush draw is played and the king thrown;
    // against no betting it is worth 0.24 and the ace and king are kept.
    for (bool raised : {true, false}) {
        DrawAiTable table(2, STYLE_1);
        if (raised) {
            table.pot.bet(10);
            table.pot.raise(10);
            table.pot.raise(10);
            table.pot.raise(10);
        }
        table.decideFor(0, "Ah 9h 5h 2h Ks");
        ScriptedDraws draws(repeated(0, 28));
        draws.answerAll(true); // no disguise
        int flags[DRAW_HAND_SIZE];
        drawAiChooseDiscards(table.view, flags, 2);
        const std::vector<int> expected =
            raised ? std::vector<int>{0, 0, 0, 0, 1} : std::vector<int>{0, 1, 1, 1, 0};
        EXPECT_EQ(std::vector<int>(flags, flags + 5), expected) << raised;
        EXPECT_EQ(Memory::handClass[0], raised ? DRAW_CLASS_FOUR_FLUSH : 4);
        EXPECT_EQ(Memory::planIsDraw[0], raised ? 1 : 0);
        // The factors are drawn at the discard choice of a seat that has not analysed the hand.
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 28), FACTOR_BOUNDS);
        EXPECT_DOUBLE_EQ(Memory::handFactor[0], 0.6);
    }
    // A seat that analysed the first interval keeps its factors.
    DrawAiTable table(2, STYLE_1);
    table.decideFor(0, "Ah 9h 5h 2h Ks");
    Memory::intervalAnalysed[0] = 1;
    ScriptedDraws draws;
    draws.answerAll(true);
    int flags[DRAW_HAND_SIZE];
    drawAiChooseDiscards(table.view, flags, 2);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{80, 1200, 1200}));
}

TEST(DrawAiTest, DisguisedDraws) {
    const struct {
        const char* hand;
        std::vector<int16_t> script;
        int16_t expected;
        bool standPat, drewOne;
        bool plan = false, allIn = false;
    } cases[] = {
        {"7c 7d 7s Kc 7h", {0}, 0, false, false},
        {"7c 7d 7s Kc 7h", {1}, -1, false, false},
        {"Tc Td Kh Ts 2c", {2}, 2, false, false},
        {"Tc Td Kh Ts 2c", {3}, -1, false, false},
        {"Kc 5s Kd 5h 2c", {59, 59}, 0, true, false},
        {"Kc 5s Kd 5h 2c", {59, 60}, -1, false, false},
        {"Kc 5s Kd 5h 2c", {60}, -1, false, false},
        {"9c Ks 9d 7h 2c", {2}, 2, false, false},
        {"9c Ks 9d 7h 2c", {3, 59, 59}, 1, false, true},
        {"9c Ks 9d 7h 2c", {3, 60, 0, 0}, 0, true, false},
        {"9c Ks 9d 7h 2c", {3, 0, 60, 60}, -1, false, false},
        {"Kh 7d Qs 5c 2h", {3, 0, 0}, 1, false, true},
        {"5h 6c 7d 8s 9h", {}, -1, false, false},
        {"2h 7h 9h Jh Kh", {}, -1, false, false},
        {"Ah 9h 5h 2h Ks", {}, -1, false, false, true},
        {"9c Ks 9d 7h 2c", {}, -1, false, false, false, true},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1);
        table.decideFor(0, c.hand);
        Memory::planIsDraw[0] = c.plan;
        table.view.allIn[0] = c.allIn;
        Memory::standPatBluff[0] = 1;
        Memory::drawOneBluff[0] = 1;
        ScriptedDraws draws(c.script);
        EXPECT_EQ(drawAiDrawDeception(table.view), c.expected) << c.hand;
        EXPECT_EQ(Memory::standPatBluff[0] != 0, c.standPat) << c.hand;
        EXPECT_EQ(Memory::drawOneBluff[0] != 0, c.drewOne) << c.hand;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.hand;
    }
}

TEST(DrawAiTest, JacksOrBetterOpeningTrialsAfterARedeal) {
    // Jacks or better, first to act after a redeal: anteMultiplier + (8 - dealtIn) / 2 - 1 trials
    // of the open chance 50, each a draw below 100 right after the analysis (factors and bluff).
    const struct {
        const char* hand;
        int16_t seats;
        int32_t anteMultiplier;
        int trials;
    } cases[] = {
        {"Jc Jd 9h 5s 2c", 8, 2, 1}, {"Jc Jd 9h 5s 2c", 4, 2, 3}, {"Jc Jd 9h 5s 2c", 8, 4, 3},
        {"Jc Jd 9h 5s 2c", 8, 1, 0}, {"Tc Td 9h 5s 2c", 4, 2, 0},
    };
    for (const auto& c : cases) {
        DrawAiTable table(c.seats, STYLE_1, VENUE_FRIDAY_NIGHT);
        table.view.openRule = OPEN_JACKS_OR_BETTER;
        table.decideFor(0, c.hand);
        ScriptedDraws draws(repeated(0, 31));
        draws.answerAll(true); // every trial fails
        drawAiDecide(table.view, 1, c.seats, c.seats, c.anteMultiplier);
        ASSERT_GT(draws.bounds.size(), size_t(31 + c.trials)) << c.hand;
        EXPECT_EQ(std::count(draws.bounds.begin() + 31, draws.bounds.begin() + 31 + c.trials, 100), c.trials);
        EXPECT_EQ(draws.bounds[31 + c.trials], 4) << c.hand; // the intent choice's passivity draw
    }
    // The second of three trials passes: a bet of style 1 + r(3).
    DrawAiTable table(4, STYLE_1, VENUE_FRIDAY_NIGHT);
    table.view.openRule = OPEN_JACKS_OR_BETTER;
    table.decideFor(0, "Jc Jd 9h 5s 2c");
    ScriptedDraws draws(joined({repeated(0, 31), {99, 49, 2}}));
    EXPECT_EQ(drawAiDecide(table.view, 1, 4, 4, 2), AI_BET);
    EXPECT_EQ(table.players[0].getBetStyle(), 3);
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

TEST(DrawAiTest, JacksOrBetterBetBecomesACheckBelowJacks) {
    // A seat set on a value bet (continue and step down both pass): before the draw at a Jacks or
    // Better table a pair of tens may not open.
    const struct {
        OpenRule rule;
        const char* hand;
        int16_t handClass, firstInterval;
        AiAction expected;
    } cases[] = {
        {OPEN_JACKS_OR_BETTER, "Tc Td 9h 5s 2c", 13, 1, AI_CHECK},
        {OPEN_JACKS_OR_BETTER, "Jc Jd 9h 5s 2c", 14, 1, AI_BET},
        {OPEN_ANY, "Tc Td 9h 5s 2c", 13, 1, AI_BET},
        {OPEN_JACKS_OR_BETTER, "Tc Td 9h 5s 2c", 13, 0, AI_BET},
    };
    for (const auto& c : cases) {
        DrawAiTable table(2, STYLE_1, VENUE_FRIDAY_NIGHT);
        table.view.openRule = c.rule;
        table.decideFor(0, c.hand);
        Memory::intervalAnalysed[0] = c.firstInterval ? 1 : 2;
        Memory::stillInSeen[0] = 2;
        Memory::handClass[0] = c.handClass;
        Memory::intent[0] = DRAW_INTENT_VALUE_3;
        ScriptedDraws draws({0, 0});
        EXPECT_EQ(drawAiDecide(table.view, c.firstInterval, 2, 2, 1), c.expected) << c.hand << c.rule;
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
}

TEST(DrawAiTest, AFoldSinceTheAnalysisStartsThePlanOver) {
    // After the draw, analysed with three in; seat 2 has folded since. The stale class 20 shows
    // whether the hand was classified again. Every draw answers its top.
    const struct {
        int16_t intent, stillIn;
        int16_t classAfter, intentAfter, stillInSeen;
        AiAction expected;
    } cases[] = {
        {DRAW_INTENT_VALUE_2, 2, 1, DRAW_INTENT_PRICE_RIGHT, 2, AI_CHECK},
        {DRAW_INTENT_VALUE_2, 3, 20, DRAW_INTENT_VALUE_2, 3, AI_CHECK},
        {DRAW_INTENT_BLUFF_3, 2, 1, DRAW_INTENT_PRICE_RIGHT, 2, AI_CHECK},
        {DRAW_INTENT_CALL_DOWN, 2, 20, DRAW_INTENT_CALL_DOWN, 3, AI_CHECK},
        {DRAW_INTENT_SURE_WINNER, 2, 20, DRAW_INTENT_SURE_WINNER, 3, AI_BET},
        {DRAW_INTENT_NEAR_SURE, 2, 20, DRAW_INTENT_NEAR_SURE, 3, AI_BET},
    };
    for (const auto& c : cases) {
        DrawAiTable table(3, STYLE_1, VENUE_FRIDAY_NIGHT);
        if (c.stillIn == 2)
            table.view.active[2] = false;
        Memory::intervalAnalysed[0] = 2;
        Memory::stillInSeen[0] = 3;
        Memory::handClass[0] = 20;
        Memory::intent[0] = c.intent;
        ScriptedDraws draws;
        draws.answerAll(true);
        EXPECT_EQ(drawAiDecide(table.view, 0, 3, c.stillIn, 1), c.expected) << c.intent << " " << c.stillIn;
        EXPECT_EQ(Memory::handClass[0], c.classAfter) << c.intent << " " << c.stillIn;
        EXPECT_EQ(Memory::intent[0], c.intentAfter) << c.intent << " " << c.stillIn;
        EXPECT_EQ(Memory::stillInSeen[0], c.stillInSeen);
    }
}

} // namespace

TEST(DrawAiTest, ThePriceOfACallAndTheUncalledRatesStayFiniteAtTheEdges) {
    DrawAiTable table(2);
    Memory::estimate[0] = 0.25;
    // Nothing to call: any estimate is worth it, without dividing by the price.
    EXPECT_TRUE(std::isinf(drawAiCallRatio(table.view)));
    table.pot.bet(10);
    table.decideFor(1);
    Memory::estimate[1] = 0.25;
    // 10 to call into 10: the price is the whole pot, not 10 / 10 in whole numbers.
    EXPECT_DOUBLE_EQ(drawAiCallRatio(table.view), 0.25);
    // Rates asked at table sizes no table has stay chances.
    for (int16_t n : {int16_t(0), int16_t(1), int16_t(9)}) {
        for (const double rate : {table.players[0].estimateDrawUncalledRate(1, n),
                                  table.players[0].estimateLowballUncalledRate(1, n)}) {
            EXPECT_TRUE(std::isfinite(rate)) << n;
            EXPECT_GE(rate, 0.0) << n;
            EXPECT_LE(rate, 1.0) << n;
        }
    }
}
