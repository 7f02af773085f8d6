#include "opponents/decisions/BoardAi.h"

#include "opponents/decisions/HoldemAi.h"
#include "support/BoardAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

// The shared steps, read through the Hold'em values of style 1 (personality 5): continue chances
// 75/50/25 by grade 3/2/1, step down 50, fall back 25, call down 20, pot-odds noise 5, thresholds
// 40/25/10, threshold noise 30, passivity 3.

namespace {

using Memory = BoardAiSeatMemory;
const BoardAiAccessors& HOLDEM = HOLDEM_AI_ACCESSORS;

enum PotState { FREE, FACING, CAPPED };

// Four seats; the seat to act at 0 may check (FREE), owes a bet it may raise (FACING), or owes a
// bet after the last raise of the cap (CAPPED).
void arrange(BoardAiTable& table, PotState state) {
    if (state == FREE) {
        table.decideFor(0);
        return;
    }
    table.pot.check();
    table.pot.check();
    table.pot.check();
    table.pot.bet(10); // seat 3
    if (state == CAPPED) {
        table.pot.raise(10);
        table.pot.raise(10);
        table.pot.raise(10);
        table.decideFor(3);
        return;
    }
    table.decideFor(0);
}

int chooseWithHoldem(const BoardAiView& view, int16_t stillIn) {
    return holdemAiChooseIntent(view, stillIn);
}

TEST(BoardAiTest, LegalActionMendsWhatThePotRefuses) {
    const struct {
        PotState state;
        AiAction asked, expected;
    } cases[] = {
        {FREE, AI_FOLD, AI_CHECK},    {FREE, AI_CHECK, AI_CHECK},     {FREE, AI_BET, AI_BET},
        {FREE, AI_CALL, AI_CHECK},    {FREE, AI_RAISE, AI_CHECK},     {FACING, AI_FOLD, AI_FOLD},
        {FACING, AI_CHECK, AI_CALL},  {FACING, AI_BET, AI_CALL},      {FACING, AI_CALL, AI_CALL},
        {FACING, AI_RAISE, AI_RAISE}, {CAPPED, AI_CHECK, AI_CALL},    {CAPPED, AI_RAISE, AI_CALL},
        {CAPPED, AI_FOLD, AI_FOLD},   {FREE, AI_NO_ADVICE, AI_CHECK},
    };
    for (const auto& c : cases) {
        BoardAiTable table(4);
        arrange(table, c.state);
        EXPECT_EQ(boardAiLegalAction(table.pot, c.asked), c.expected) << c.state << " " << c.asked;
    }
}

TEST(BoardAiTest, ChecksCountUpToTheFirstRaise) {
    BoardAiTable table(4);
    table.pot.check();
    table.pot.check();
    table.decideFor(2);
    EXPECT_EQ(boardAiChecksBeforeRaise(table.view), 2);
    table.pot.bet(10);
    table.decideFor(3);
    // Seat 2 raised after the two checks: they count for nothing.
    EXPECT_EQ(boardAiChecksBeforeRaise(table.view), 0);
}

TEST(BoardAiTest, IntentChoiceByThresholds) {
    // Heads-up with equal noise draws the thresholds are 0.5 plus 0.40, 0.25, 0.10.
    const struct {
        double estimate;
        int16_t bluffOffset, a, a2;
        int chosen;
        int16_t intent;
    } cases[] = {
        {0.95, 0, 5, 5, 1, INTENT_VALUE_3},  {0.80, 0, 5, 5, 1, INTENT_VALUE_2},
        {0.65, 0, 5, 5, 1, INTENT_VALUE_1},  {0.55, 0, 5, 5, 0, INTENT_PRICE_RIGHT},
        {0.50, 21, 5, 5, 1, INTENT_BLUFF_1}, {0.50, 40, 5, 5, 1, INTENT_BLUFF_2},
        {0.50, 51, 5, 5, 1, INTENT_BLUFF_3}, {0.50, 10, 5, 5, 0, INTENT_PRICE_RIGHT},
        {0.95, 0, 0, 29, 1, INTENT_VALUE_2}, // the noise lifts every threshold by 0.145
    };
    for (const auto& c : cases) {
        BoardAiTable table(2);
        Memory::intent[0] = INTENT_PRICE_RIGHT;
        Memory::winEstimate[0] = c.estimate;
        Memory::bluffOffset[0] = c.bluffOffset;
        ScriptedDraws draws({0, c.a, c.a2});
        EXPECT_EQ(holdemAiChooseIntent(table.view, 2), c.chosen) << c.estimate << " " << c.bluffOffset;
        EXPECT_EQ(Memory::intent[0], c.intent) << c.estimate << " " << c.bluffOffset;
        EXPECT_EQ(draws.bounds, (std::vector<int16_t>{4, 30, 30}));
    }
}

TEST(BoardAiTest, OtherPlayersChecksPushTowardABluff) {
    // Three still in: the grade-1 threshold is 1/3 + 0.10. Two checks times a passivity draw of 3
    // add 6 to an offset of 5, which lifts the bluff estimate by 0.01 over it.
    for (int16_t passivityDraw : {0, 3}) {
        BoardAiTable table(3);
        table.pot.check();
        table.pot.check();
        table.decideFor(2);
        Memory::intent[2] = INTENT_PRICE_RIGHT;
        Memory::winEstimate[2] = 0.425;
        Memory::bluffOffset[2] = 5;
        ScriptedDraws draws({passivityDraw, 5, 5});
        EXPECT_EQ(holdemAiChooseIntent(table.view, 3), passivityDraw ? 1 : 0);
        EXPECT_EQ(Memory::intent[2], passivityDraw ? INTENT_BLUFF_1 : INTENT_PRICE_RIGHT);
    }
}

TEST(BoardAiTest, ActingByIntent) {
    const struct {
        const char* name;
        PotState state;
        bool lastRound;
        int16_t intent;
        std::vector<int16_t> draws;
        AiAction action;
        int16_t intentAfter, betStyle;
    } cases[] = {
        {"value raises and steps down", FACING, false, 5, {0, 0}, AI_RAISE, 4, 3},
        {"value bets and falls back", FREE, false, 5, {0, 99, 0}, AI_BET, 1, 3},
        {"last round eases a free bet", FREE, true, 3, {61, 99, 99}, AI_BET, 3, 1},
        {"last round, the eased chance missed", FREE, true, 3, {62, 99}, AI_CHECK, 3, 0},
        {"value at the cap calls", CAPPED, false, 4, {0, 99, 99}, AI_CALL, 4, 2},
        {"bluff steps down a grade", FACING, false, 11, {0, 0}, AI_RAISE, 3, 2},
        {"bluff at the cap folds", CAPPED, false, 12, {0}, AI_FOLD, 12, 3},
        {"bluff that missed its chance folds", CAPPED, false, 11, {99}, AI_FOLD, 11, 0},
        {"bluff checks when free", FREE, false, 10, {99, 99}, AI_CHECK, 10, 0},
        {"call down calls", FACING, false, 2, {99}, AI_CALL, 2, 0},
        {"call down falls back", FACING, false, 2, {0}, AI_CALL, 1, 0},
    };
    for (const auto& c : cases) {
        BoardAiTable table(4);
        arrange(table, c.state);
        const int16_t seat = table.view.seat;
        Memory::intent[seat] = c.intent;
        ScriptedDraws draws(std::initializer_list<int16_t>{});
        for (int16_t d : c.draws)
            draws.script({d});
        EXPECT_EQ(boardAiActByIntent(table.view, HOLDEM, c.lastRound, 4, &chooseWithHoldem), c.action)
            << c.name;
        EXPECT_EQ(Memory::intent[seat], c.intentAfter) << c.name;
        EXPECT_EQ(table.players[seat].getBetStyle(), c.betStyle) << c.name;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(BoardAiTest, SureWinnerBetsOrSlowPlays) {
    {
        // Everyone before the seat checked exactly once: a bet, without a draw.
        BoardAiTable table(3);
        table.pot.check();
        table.pot.check();
        table.decideFor(2);
        Memory::intent[2] = INTENT_SURE_WINNER;
        ScriptedDraws draws;
        EXPECT_EQ(boardAiActByIntent(table.view, HOLDEM, true, 3, &chooseWithHoldem), AI_BET);
        EXPECT_EQ(table.players[2].getBetStyle(), 3);
    }
    for (int16_t draw : {0, 1, 7}) {
        // First to act: the others have not checked, so one time in eight it checks.
        BoardAiTable table(3);
        Memory::intent[0] = INTENT_SURE_WINNER;
        ScriptedDraws draws({draw});
        EXPECT_EQ(boardAiActByIntent(table.view, HOLDEM, true, 3, &chooseWithHoldem),
                  draw == 0 ? AI_CHECK : AI_BET);
    }
    for (PotState state : {FACING, CAPPED}) {
        BoardAiTable table(4);
        arrange(table, state);
        Memory::intent[table.view.seat] = INTENT_SURE_WINNER;
        ScriptedDraws draws;
        EXPECT_EQ(boardAiActByIntent(table.view, HOLDEM, true, 4, &chooseWithHoldem),
                  state == FACING ? AI_RAISE : AI_CALL);
    }
}

// Three seats: seat 0 bets 10, seat 1 calls, seat 2 owes 10 to a pot of 20, a price of 0.5.
struct FacingABet : BoardAiTable {
    FacingABet() : BoardAiTable(3) {
        pot.bet(10);
        pot.call();
        decideFor(2);
        Memory::intent[2] = INTENT_PRICE_RIGHT;
        Memory::bluffOffset[2] = 0;
    }
    AiAction act(double estimate) {
        Memory::winEstimate[2] = estimate;
        return boardAiActByIntent(view, HOLDEM, false, 3, &chooseWithHoldem);
    }
};

TEST(BoardAiTest, FoldTestWeighsTheEstimateAgainstThePrice) {
    {
        // 0.45 over a price of 0.5 is a ratio of 0.9: not enough even without noise.
        FacingABet table;
        ScriptedDraws draws({0, 0, 0});
        EXPECT_EQ(table.act(0.45), AI_FOLD);
        EXPECT_EQ(draws.bounds, (std::vector<int16_t>{10, 10, 10})); // pot-odds noise 5 x 2 other players
    }
    {
        // A ratio of 1.2 folds to a noise of 3 (1.3)...
        FacingABet table;
        ScriptedDraws draws({3, 0, 0});
        EXPECT_EQ(table.act(0.6), AI_FOLD);
    }
    {
        // ...and passes with none, then chooses a value intent (0.6 > 1/3 + 0.25) and acts on it:
        // grade 2 continues (r < 50) and raises.
        FacingABet table;
        ScriptedDraws draws({0, 0, 0, 0, 5, 5, 10, 99, 99});
        EXPECT_EQ(table.act(0.6), AI_RAISE);
        EXPECT_EQ(Memory::intent[2], INTENT_VALUE_2);
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
    for (int16_t callDown : {0, 99}) {
        // The price is right but no intent clears thresholds lifted by the noise: a call, and with
        // the call-down chance (20) the plan becomes calling down.
        FacingABet table;
        ScriptedDraws draws({0, 0, 0, 0, 0, 29, callDown});
        EXPECT_EQ(table.act(0.52), AI_CALL);
        EXPECT_EQ(Memory::intent[2], callDown == 0 ? INTENT_CALL_DOWN : INTENT_PRICE_RIGHT);
    }
    {
        // Not facing a bet and nothing chosen: a check, with no fold test.
        BoardAiTable table(3);
        Memory::intent[0] = INTENT_PRICE_RIGHT;
        Memory::winEstimate[0] = 0.2;
        Memory::bluffOffset[0] = 0;
        ScriptedDraws draws({0, 5, 5});
        EXPECT_EQ(boardAiActByIntent(table.view, HOLDEM, false, 3, &chooseWithHoldem), AI_CHECK);
    }
}

TEST(BoardAiTest, PreflopActing) {
    const struct {
        const char* name;
        Venue venue;
        PotState state;
        int16_t intent, bluffOffset;
        std::vector<int16_t> draws;
        AiAction action;
        int16_t intentAfter;
    } cases[] = {
        {"unplayable folds to a bet", VENUE_CASINO, FACING, 0, 0, {}, AI_FOLD, 0},
        {"unplayable checks its option at a Casino table", VENUE_CASINO, FREE, 0, 50, {}, AI_CHECK, 0},
        {"grade 3 raises and steps down", VENUE_CASINO, FACING, 5, 0, {0, 0}, AI_RAISE, 4},
        {"grade 2 bets when free", VENUE_CASINO, FREE, 4, 0, {49, 99}, AI_BET, 4},
        {"grade 1 that missed calls", VENUE_CASINO, FACING, 3, 0, {25}, AI_CALL, 3},
        {"call down calls", VENUE_CASINO, CAPPED, 2, 0, {}, AI_CALL, 2},
        {"grade 3 at the cap calls", VENUE_CASINO, CAPPED, 5, 0, {0, 99}, AI_CALL, 5},
    };
    for (const auto& c : cases) {
        BoardAiTable table(4, 5, c.venue);
        arrange(table, c.state);
        const int16_t seat = table.view.seat;
        Memory::intent[seat] = c.intent;
        Memory::bluffOffset[seat] = c.bluffOffset;
        ScriptedDraws draws(std::initializer_list<int16_t>{});
        for (int16_t d : c.draws)
            draws.script({d});
        EXPECT_EQ(boardAiPreflopAct(table.view, HOLDEM), c.action) << c.name;
        EXPECT_EQ(Memory::intent[seat], c.intentAfter) << c.name;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(BoardAiTest, FridayNightStealsAfterChecks) {
    for (int16_t passivityDraw : {2, 3}) {
        // Two checks times the passivity draw, plus an offset of 5: 9 does not steal, 11 does.
        BoardAiTable table(3, 5, VENUE_FRIDAY_NIGHT);
        table.pot.check();
        table.pot.check();
        table.decideFor(2);
        Memory::intent[2] = INTENT_NONE;
        Memory::bluffOffset[2] = 5;
        ScriptedDraws draws({passivityDraw, 1});
        EXPECT_EQ(boardAiPreflopAct(table.view, HOLDEM), passivityDraw == 3 ? AI_BET : AI_CHECK);
        EXPECT_EQ(table.players[2].getBetStyle(), passivityDraw == 3 ? 2 : 0);
    }
}

} // namespace
