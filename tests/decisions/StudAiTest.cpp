#include "opponents/decisions/StudAi.h"

#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/FiveStudAi.h"
#include "opponents/decisions/SevenStudAi.h"
#include "opponents/decisions/SevenStudSplitAi.h"
#include "support/ScriptedDraws.h"
#include "support/StudAiTable.h"

#include <gtest/gtest.h>

#include <vector>

// The shared steps of the stud decisions with scripted draws. Most tests mark the seat's street as
// analysed and write the counts the estimate reads, so that a turn makes only the draws of the step
// under test. Personality 5 plays style 1 (7 Card Stud: pot-odds noise 5, passivity 3, threshold noise
// 30, thresholds 40/25/10, continue 75/50/25, step down 70, fall back 40, call down 20, third-street
// divisor 4; the split set: pot-odds noise 3; 5 Card Stud: as 7 Card Stud).

namespace {

using Memory = StudAiSeatMemory;
using Draws = std::vector<int16_t>;

constexpr int16_t TOP = ScriptedDraws::TOP;

// The seat's street as already analysed, with an estimate of handFactor x (1 - lossShare) against
// every other seat in the view (no improvement, no betting).
void analysed(StudAiTable& table, int16_t seat, int16_t street, int16_t stillIn, double lossShare,
              double handFactor = 1) {
    Memory::streetAnalysed[seat] = street;
    Memory::stillInAtAnalysis[seat] = stillIn;
    Memory::handFactor[seat] = handFactor;
    Memory::bluffOffset[seat] = -100;
    Memory::showingStrength[seat] = 0;
    std::fill_n(Memory::completionCount[seat], STUD_CATEGORY_COUNTS, int16_t(0));
    Memory::completionCount[seat][STUD_COUNT_HIGH_CARD] = 1;
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s) {
        Memory::lossCount[seat][s] = static_cast<int32_t>(100 * lossShare);
        Memory::tieCount[seat][s] = 0;
        Memory::winCount[seat][s] = 100 - Memory::lossCount[seat][s];
        auto& split = Memory::splitOutcomeCount[seat][s];
        std::fill_n(&split[0][0], 9, 0);
        split[STUD_OPPONENT_BETTER][STUD_OPPONENT_BETTER] = Memory::lossCount[seat][s];
        split[STUD_WE_BETTER][STUD_WE_BETTER] = Memory::winCount[seat][s];
    }
    table.deal(seat, "2c 7d", "9h Jd");
}

AiAction decide(StudAiTable& table, int16_t street, int16_t dealtIn, int16_t stillIn,
                int32_t smallBlind = 5) {
    return studAiDecide(table.view, street, dealtIn, stillIn, smallBlind);
}

// Seat 1 bets and seat 2 calls; seat 0 owes the bet. A raise cap of 0 leaves seat 0 no raise.
void betAhead(StudAiTable& table, int16_t raiseCap = StudAiTable::RAISE_CAP) {
    table.pot.beginRound(1, raiseCap);
    table.pot.bet(10);
    table.pot.call();
}

TEST(StudAiTest, AFoldBetweenTurnsResetsThePlansThatDoNotSurviveIt) {
    const struct {
        GameIndex game;
        std::vector<int16_t> survive;
    } games[] = {
        {GAME_7_CARD_STUD, {2, 6, 10}},
        {GAME_THE_BITCH, {2, 6, 7, 8, 9}},
        {GAME_5_CARD_STUD, {2, 6}},
    };
    for (const auto& g : games) {
        for (int16_t intent = 2; intent <= 13; ++intent) {
            StudAiTable table(3, g.game);
            analysed(table, 0, 4, 3, 1);
            Memory::intent[0] = intent;
            // Every draw answers its top: no plan acts on it, and nothing is chosen anew.
            ScriptedDraws draws;
            draws.answerAll(true);
            table.view.inHand[2] = false;
            decide(table, 4, 3, 2);
            const bool survives = std::find(g.survive.begin(), g.survive.end(), intent) != g.survive.end();
            EXPECT_EQ(Memory::intent[0], survives ? intent : static_cast<int16_t>(STUD_INTENT_PRICE_RIGHT))
                << g.game << " intent " << intent;
            EXPECT_EQ(Memory::stillInAtAnalysis[0], survives ? 3 : 2);
        }
    }
    // With nobody gone the plan carries on to the next turn.
    for (int16_t intent : {3, 4, 5, 11, 12, 13}) {
        StudAiTable table(3);
        analysed(table, 0, 4, 3, 1);
        Memory::intent[0] = intent;
        ScriptedDraws draws;
        draws.answerAll(true);
        decide(table, 4, 3, 3);
        EXPECT_EQ(Memory::intent[0], intent);
    }
}

TEST(StudAiTest, ASureWinnerBetsButSlowPlaysWhileSomeoneHasNotChecked) {
    const struct {
        const char* name;
        int checks; // seats 1 and 2 check this round before seat 0 (0: seat 0 acts first)
        bool facing;
        int16_t raiseCap;
        Draws draws;
        AiAction expected;
    } cases[] = {
        {"both checked once", 2, false, 3, {}, AI_BET},
        {"first to act, the slow play", 0, false, 3, {0}, AI_CHECK},
        {"first to act, no slow play", 0, false, 3, {1}, AI_BET},
        {"facing a bet", 0, true, 3, {}, AI_RAISE},
        {"facing a bet, no raise left", 0, true, 0, {}, AI_CALL},
    };
    for (const auto& c : cases) {
        StudAiTable table(3);
        analysed(table, 0, 7, 3, 0);
        Memory::intent[0] = STUD_INTENT_SURE_WINNER;
        if (c.checks) {
            table.pot.beginRound(1, c.raiseCap);
            table.pot.check();
            table.pot.check();
        } else if (c.facing) {
            betAhead(table, c.raiseCap);
        }
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(decide(table, 7, 3, 3), c.expected) << c.name;
        EXPECT_EQ(table.players[0].getBetStyle(), 3) << c.name;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(StudAiTest, BluffsGiveUpWhenTheirRaiseDoesNotGoAhead) {
    // Facing a bet on the fourth street: the continue test passes (draws 0, 0), neither the step down
    // nor the fall back happens, and the raise chance fails. A bluff with no raise left folds at once.
    const struct {
        GameIndex game;
        int16_t intent;
        int16_t raiseCap;
        AiAction expected;
    } cases[] = {
        {GAME_7_CARD_STUD, STUD_INTENT_BLUFF_1, 3, AI_FOLD},
        {GAME_7_CARD_STUD, STUD_INTENT_BLUFF_2, 3, AI_FOLD},
        {GAME_7_CARD_STUD, STUD_INTENT_BLUFF_3, 3, AI_CALL},
        {GAME_7_CARD_STUD, STUD_INTENT_VALUE_1, 3, AI_CALL},
        {GAME_5_CARD_STUD, STUD_INTENT_BLUFF_1, 3, AI_FOLD},
        {GAME_5_CARD_STUD, STUD_INTENT_BLUFF_3, 3, AI_CALL},
        {GAME_7_CARD_STUD_HI_LO, STUD_INTENT_BLUFF_1, 3, AI_CALL},
        {GAME_7_CARD_STUD, STUD_INTENT_BLUFF_3, 0, AI_FOLD},
        {GAME_7_CARD_STUD, STUD_INTENT_VALUE_3, 0, AI_CALL},
    };
    for (const auto& c : cases) {
        StudAiTable table(3, c.game);
        analysed(table, 0, 4, 3, 0);
        Memory::intent[0] = c.intent;
        betAhead(table, c.raiseCap);
        ScriptedDraws draws({0, 0});
        if (c.raiseCap > 0 || !studAiIsBluff(c.intent))
            draws.script({TOP, TOP});
        if (c.raiseCap > 0)
            draws.script({0});
        EXPECT_EQ(decide(table, 4, 3, 3), c.expected)
            << c.game << " intent " << c.intent << " cap " << c.raiseCap;
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
}

TEST(StudAiTest, FoldTestNoiseByGameAndStreet) {
    // Intent 1 facing a bet with nothing to win: every draw answers 0 and the seat folds; the draws show
    // the noise range (three draws below it) and the further draws each game takes off the noise.
    const struct {
        const char* name;
        GameIndex game;
        int16_t street;
        int32_t bet;
        Draws bounds;
    } cases[] = {
        // Facing only the bring-in at a Casino table there is no range to draw from.
        {"7 Card Stud, the bring-in", GAME_7_CARD_STUD, 3, 5, {15, 12, 5}},
        {"7 Card Stud, completed", GAME_7_CARD_STUD, 3, 10, {5, 5, 5, 5, 15, 12, 5}},
        {"7 Card Stud, fourth", GAME_7_CARD_STUD, 4, 10, {2, 5, 5, 5, 13, 11, 5}},
        {"7 Card Stud, fifth", GAME_7_CARD_STUD, 5, 10, {10, 10, 10, 5, 5, 5}},
        {"7 Card Stud, sixth", GAME_7_CARD_STUD, 6, 10, {10, 10, 10, 5}},
        {"7 Card Stud, seventh", GAME_7_CARD_STUD, 7, 10, {10, 10, 10}},
        {"Friday 7 Card Stud, a small bet", GAME_FRIDAY_7_CARD_STUD, 3, 5, {5, 5, 5, 5, 15, 12, 5}},
        {"Baseball, third", GAME_BASEBALL, 3, 10, {5, 5, 5, 5, 17, 9, 9, 9}},
        {"Baseball, seventh", GAME_BASEBALL, 7, 10, {10, 10, 10, 5, 5, 5, 5}},
        {"Murder", GAME_MURDER, 4, 10, {19}},
        {"The Bitch", GAME_THE_BITCH, 4, 10, {28}},
        {"High Chicago", GAME_HIGH_CHICAGO, 4, 10, {12}},
        {"7 Card Stud Hi-Lo, third", GAME_7_CARD_STUD_HI_LO, 3, 10, {5, 3, 3, 3, 7}},
        {"7 Card Stud Hi-Lo, fourth", GAME_7_CARD_STUD_HI_LO, 4, 10, {2, 3, 3, 3, 7}},
        {"7 Card Stud Hi-Lo, fifth", GAME_7_CARD_STUD_HI_LO, 5, 10, {30, 10, 30, 10, 6, 6, 6}},
        {"5 Card Stud, second", GAME_5_CARD_STUD, 2, 10, {5, 5, 5, 5, 5}},
        {"5 Card Stud, third", GAME_5_CARD_STUD, 3, 10, {2, 5, 5, 5, 5}},
        {"5 Card Stud, fourth", GAME_5_CARD_STUD, 4, 10, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        StudAiTable table(3, c.game);
        analysed(table, 0, c.street, 3, 1);
        Memory::intent[0] = STUD_INTENT_PRICE_RIGHT;
        table.pot.beginRound(1, StudAiTable::RAISE_CAP + 1);
        table.pot.postBlind(c.bet, 1);
        table.pot.call();
        ScriptedDraws draws;
        draws.answerAll(false);
        EXPECT_EQ(decide(table, c.street, 3, 3, 5), AI_FOLD) << c.name;
        EXPECT_EQ(draws.bounds, c.bounds) << c.name;
    }
}

TEST(StudAiTest, FoldTestComparesTheOddsWithTheNoise) {
    // On the seventh street facing a bet of 10 into a pot of 80: the price is 1/8. The players still in
    // set the range: 5 x 3 = 15 with four, 5 x 5 = 25 with six.
    const struct {
        const char* name;
        double estimate;
        int16_t stillIn;
        Draws noise;
        AiAction expected;
    } cases[] = {
        {"no noise, the odds are right", 0.1875, 4, {0, 0, 0}, AI_CALL},
        {"noise of 10 tips a ratio of 1.5", 0.1875, 4, {10, 0, 0}, AI_FOLD},
        {"noise of 9 does not", 0.1875, 4, {9, 0, 0}, AI_CALL},
        // Noise below -19 counts as -19: a ratio below 0.05 folds whatever the draws.
        {"the most the noise can save", 0.005, 6, {0, 24, 0}, AI_FOLD},
        {"the odds just right at -19", 0.0075, 6, {0, 24, 0}, AI_CALL},
    };
    for (const auto& c : cases) {
        StudAiTable table(2);
        analysed(table, 0, 7, c.stillIn, 0, c.estimate);
        Memory::intent[0] = STUD_INTENT_PRICE_RIGHT;
        table.pot.beginRound(1, StudAiTable::RAISE_CAP);
        table.pot.bet(10);
        table.pot.addToAllLive(70);
        ASSERT_EQ(table.pot.potTotal(), 80);
        // The intent choice sets nothing and the call is no call-down: every later draw answers its top.
        ScriptedDraws draws(c.noise);
        draws.answerAll(true);
        EXPECT_EQ(decide(table, 7, 2, c.stillIn), c.expected) << c.name;
    }
}

TEST(StudAiTest, HavingMatchedThePotTheSeatMostlyCallsWhereItWouldFold) {
    for (int16_t draw : {0, 1, 5}) {
        StudAiTable table(3, GAME_BASEBALL);
        analysed(table, 0, 4, 3, 1);
        Memory::intent[0] = STUD_INTENT_PRICE_RIGHT;
        Memory::potMatchedStreet[0] = 4;
        betAhead(table);
        ScriptedDraws draws;
        draws.answerAll(false);
        draws.script({0, 0, 0, 0, 0, 0, 0, 0, draw});
        // On the fourth street the call chance is 1 - 1/(10 - 4).
        EXPECT_EQ(decide(table, 4, 3, 3), draw == 0 ? AI_FOLD : AI_CALL) << draw;
        EXPECT_EQ(draws.bounds.back(), 6);
        EXPECT_EQ(Memory::intent[0], draw == 0 ? STUD_INTENT_PRICE_RIGHT : STUD_INTENT_CALL_DOWN);
    }
}

TEST(StudAiTest, ACasinoTableBetsTheFirstStreetOnlyNowAndThen) {
    const struct {
        GameIndex game;
        int32_t personality;
        Draws draws;
        AiAction expected;
        int16_t firstBound;
    } cases[] = {
        // Style 1 bets the third street at a Casino table one time in 4.
        {GAME_7_CARD_STUD, 5, {1, TOP}, AI_CHECK, 4},
        {GAME_7_CARD_STUD, 5, {0, 0, 0, TOP, TOP}, AI_BET, 4},
        // Style 9's split divisor of 1 lets every such bet go ahead.
        {GAME_7_CARD_STUD_HI_LO, 9, {0, 0, 0, TOP, TOP}, AI_BET, 1},
        // At a Friday Night table the divisor is not used: the continue test comes first.
        {GAME_FRIDAY_7_CARD_STUD, 5, {0, 0, TOP, TOP}, AI_BET, 10},
    };
    for (const auto& c : cases) {
        StudAiTable table(3, c.game, c.personality);
        analysed(table, 0, 3, 3, 0);
        Memory::intent[0] = STUD_INTENT_VALUE_1;
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(decide(table, 3, 3, 3), c.expected) << c.game;
        EXPECT_EQ(draws.bounds.front(), c.firstBound) << c.game;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.game;
    }
}

TEST(StudAiTest, IntentChoiceThresholdsFollowTheShowingCardsAndTheRaiser) {
    // Every draw answers 0: base = 1 / 2 with two still in, and thresholds of 40/25/10 give 0.9, 0.75 and
    // 0.6. Showing strength halves them (any value above the draw of 0); a first raiser stronger than his
    // up cards raises them, by the game and street.
    const struct {
        const char* name;
        GameIndex game;
        int16_t street;
        int16_t showing;
        int raiserStronger; // -1: nobody raised
        double estimate;
        int16_t bluffOffset;
        int16_t expected; // 0: nothing chosen
    } cases[] = {
        {"plain", GAME_7_CARD_STUD, 4, 0, -1, 0.8, 0, STUD_INTENT_VALUE_2},
        {"strong up cards", GAME_7_CARD_STUD, 4, 1, -1, 0.8, 0, STUD_INTENT_VALUE_3},
        {"a raiser who shows what he has", GAME_7_CARD_STUD, 4, 0, 0, 0.8, 0, STUD_INTENT_VALUE_2},
        {"a stronger raiser, fourth street", GAME_7_CARD_STUD, 4, 0, 1, 0.8, 0, STUD_INTENT_VALUE_1},
        {"a stronger raiser, fifth street", GAME_7_CARD_STUD, 5, 0, 1, 0.8, 0, STUD_INTENT_VALUE_1},
        {"a stronger raiser, sixth street", GAME_7_CARD_STUD, 6, 0, 1, 0.8, 0, STUD_INTENT_VALUE_2},
        {"strong up cards before the raiser", GAME_7_CARD_STUD, 4, 1, 1, 0.8, 0, STUD_INTENT_VALUE_3},
        {"hi-lo, third street", GAME_7_CARD_STUD_HI_LO, 3, 0, 1, 0.8, 0, STUD_INTENT_VALUE_1},
        {"High Chicago", GAME_HIGH_CHICAGO, 4, 0, 1, 0.8, 0, STUD_INTENT_VALUE_2},
        {"5 Card Stud", GAME_5_CARD_STUD, 4, 0, 1, 0.8, 0, STUD_INTENT_VALUE_2},
        {"too weak", GAME_7_CARD_STUD, 4, 0, -1, 0.5, 0, 0},
        {"a bluff", GAME_7_CARD_STUD, 4, 0, -1, 0.2, 60, STUD_INTENT_BLUFF_1},
        {"a bigger bluff", GAME_7_CARD_STUD, 4, 0, -1, 0.2, 90, STUD_INTENT_BLUFF_3},
    };
    for (const auto& c : cases) {
        StudAiTable table(2, c.game);
        table.deal(0, "2c 7d", "9h Jd");
        Memory::winEstimate[0] = c.estimate;
        Memory::showingStrength[0] = c.showing;
        Memory::bluffOffset[0] = c.bluffOffset;
        Memory::intent[0] = STUD_INTENT_PRICE_RIGHT;
        if (c.raiserStronger >= 0) {
            table.pot.beginRound(1, StudAiTable::RAISE_CAP);
            table.pot.bet(10);
            Memory::strongerThanShown[1] = c.raiserStronger;
        }
        ScriptedDraws draws;
        draws.answerAll(false);
        EXPECT_EQ(studAiChooseIntentWith(table.view, studAiGameOf(table.view), c.street, 2),
                  c.expected ? 1 : 0)
            << c.name;
        if (c.expected) {
            EXPECT_EQ(Memory::intent[0], c.expected) << c.name;
        }
    }
}

TEST(StudAiTest, TheContinueTestAtAGrade) {
    const struct {
        const char* name;
        GameIndex game;
        int16_t street;
        int16_t intent;
        int16_t showing;
        bool facing;
        Draws draws;       // k, then the continue draw
        AiAction expected; // TOP answers every later draw: no step down, no raise
    } cases[] = {
        // Showing strength 10 and k = 5 draw the continue test below 50.
        {"showing cards shrink the draw",
         GAME_7_CARD_STUD,
         4,
         STUD_INTENT_VALUE_1,
         10,
         false,
         {5, 24},
         AI_BET},
        {"grade 1 continues at 25", GAME_7_CARD_STUD, 4, STUD_INTENT_VALUE_1, 0, false, {0, 25}, AI_CHECK},
        // On the last street a free bet continues at 25 + 75 / 2 = 62.
        {"last street, free", GAME_7_CARD_STUD, 7, STUD_INTENT_VALUE_1, 0, false, {0, 61}, AI_BET},
        {"last street, free, just over",
         GAME_7_CARD_STUD,
         7,
         STUD_INTENT_VALUE_1,
         0,
         false,
         {0, 62},
         AI_CHECK},
        // Baseball before the fifth street facing a bet: 75 / 2 = 37.
        {"Baseball facing a bet", GAME_BASEBALL, 4, STUD_INTENT_VALUE_3, 0, true, {0, 37}, AI_CALL},
        {"Baseball facing a bet, under",
         GAME_BASEBALL,
         4,
         STUD_INTENT_VALUE_3,
         0,
         true,
         {0, 36, TOP, TOP, 1},
         AI_RAISE},
        {"Baseball from the fifth street",
         GAME_BASEBALL,
         5,
         STUD_INTENT_VALUE_3,
         0,
         true,
         {0, 74, TOP, TOP, 1},
         AI_RAISE},
        // The split-card games halve it too, but never for the split card in the hole.
        {"High Chicago facing a bet", GAME_HIGH_CHICAGO, 4, STUD_INTENT_VALUE_3, 0, true, {0, 37}, AI_CALL},
        {"High Chicago, the split card",
         GAME_HIGH_CHICAGO,
         4,
         STUD_INTENT_SPLIT_CARD,
         0,
         true,
         {0, 74, 1},
         AI_RAISE},
        {"7 Card Stud Hi-Lo is not halved",
         GAME_7_CARD_STUD_HI_LO,
         4,
         STUD_INTENT_VALUE_3,
         0,
         true,
         {0, 74, TOP, TOP, 1},
         AI_RAISE},
    };
    for (const auto& c : cases) {
        StudAiTable table(3, c.game);
        analysed(table, 0, c.street, 3, 0);
        Memory::intent[0] = c.intent;
        Memory::showingStrength[0] = c.showing;
        if (c.facing)
            betAhead(table);
        ScriptedDraws draws(c.draws);
        draws.answerAll(true);
        EXPECT_EQ(decide(table, c.street, 3, 3), c.expected) << c.name;
        EXPECT_EQ(draws.bounds[1], 100 - c.showing * c.draws[0]) << c.name;
    }
}

TEST(StudAiTest, AGradeStepsDownOrFallsBackAsItBets) {
    // A free bet on the fourth street: k and the continue draw pass, then the step down (70) and the
    // second draw: within a step down the chance of 35 to stay at the grade, else the fall back (40).
    const struct {
        int16_t intent;
        Draws draws;
        int16_t after;
    } cases[] = {
        {STUD_INTENT_VALUE_1, {0}, STUD_INTENT_CALL_DOWN},
        {STUD_INTENT_VALUE_1, {70, 39}, STUD_INTENT_PRICE_RIGHT},
        {STUD_INTENT_VALUE_1, {70, 40}, STUD_INTENT_VALUE_1},
        {STUD_INTENT_VALUE_2, {69, 34}, STUD_INTENT_CALL_DOWN},
        {STUD_INTENT_VALUE_2, {69, 35}, STUD_INTENT_VALUE_1},
        {STUD_INTENT_VALUE_3, {0, 0}, STUD_INTENT_VALUE_1},
        {STUD_INTENT_VALUE_3, {0, 35}, STUD_INTENT_VALUE_2},
        {STUD_INTENT_VALUE_3, {70, 0}, STUD_INTENT_PRICE_RIGHT},
        // A bluff steps down into a value plan.
        {STUD_INTENT_BLUFF_3, {0, 99}, STUD_INTENT_VALUE_2},
    };
    for (const auto& c : cases) {
        StudAiTable table(3);
        analysed(table, 0, 4, 3, 0);
        Memory::intent[0] = c.intent;
        Draws script{0, 0};
        script.insert(script.end(), c.draws.begin(), c.draws.end());
        ScriptedDraws draws(script);
        EXPECT_EQ(decide(table, 4, 3, 3), AI_BET) << c.intent;
        EXPECT_EQ(Memory::intent[0], c.after) << c.intent << " " << c.draws[0];
        EXPECT_EQ(table.players[0].getBetStyle(), studAiGrade(c.intent));
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
}

TEST(StudAiTest, TheSureAndSplitPlansAct) {
    const struct {
        const char* name;
        GameIndex game;
        int16_t intent;
        int position; // 0 free, 1 facing a bet, 2 facing a bet with no raise left
        Draws draws;
        AiAction expected;
        int16_t style;
        int16_t after;
    } cases[] = {
        {"near certain, slow play", GAME_7_CARD_STUD, STUD_INTENT_NEAR_CERTAIN, 0, {0}, AI_CHECK, 3, 10},
        {"near certain, bet", GAME_7_CARD_STUD, STUD_INTENT_NEAR_CERTAIN, 0, {4}, AI_BET, 3, 10},
        {"near certain raises, stepping down",
         GAME_7_CARD_STUD,
         STUD_INTENT_NEAR_CERTAIN,
         1,
         {69, 69},
         AI_RAISE,
         3,
         STUD_INTENT_VALUE_3},
        {"near certain raises", GAME_7_CARD_STUD, STUD_INTENT_NEAR_CERTAIN, 1, {69, 70}, AI_RAISE, 3, 10},
        {"near certain, no raise left", GAME_7_CARD_STUD, STUD_INTENT_NEAR_CERTAIN, 2, {}, AI_CALL, 3, 10},
        {"ace of spades up bets", GAME_MURDER, STUD_INTENT_ACE_SHOWING, 0, {}, AI_BET, 4, 8},
        {"ace of spades up raises", GAME_MURDER, STUD_INTENT_ACE_SHOWING, 1, {}, AI_RAISE, 4, 8},
        {"ace of spades up calls", GAME_MURDER, STUD_INTENT_ACE_SHOWING, 2, {}, AI_CALL, 4, 8},
        {"one half sure, slow play", GAME_7_CARD_STUD_HI_LO, STUD_INTENT_SURE_HALF, 0, {0}, AI_CHECK, 3, 7},
        {"one half sure raises", GAME_7_CARD_STUD_HI_LO, STUD_INTENT_SURE_HALF, 1, {0}, AI_RAISE, 3, 7},
    };
    for (const auto& c : cases) {
        StudAiTable table(3, c.game);
        analysed(table, 0, 5, 3, 0);
        Memory::intent[0] = c.intent;
        if (c.position)
            betAhead(table, c.position == 2 ? 0 : StudAiTable::RAISE_CAP);
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(decide(table, 5, 3, 3), c.expected) << c.name;
        EXPECT_EQ(table.players[0].getBetStyle(), c.style) << c.name;
        EXPECT_EQ(Memory::intent[0], c.after) << c.name;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(StudAiTest, OneHalfSureHeadsUpStopsRaisingAfterAFewRaises) {
    // Heads-up raising has no cap; the seat's own raises this street against 3 + r(5).
    for (int ownRaises : {3, 4}) {
        StudAiTable table(2, GAME_7_CARD_STUD_HI_LO);
        analysed(table, 0, 7, 2, 0);
        Memory::intent[0] = STUD_INTENT_SURE_HALF;
        table.pot.beginRound(0, 0);
        table.pot.bet(10);
        for (int i = 0; i < 2 * ownRaises - 1; ++i)
            table.pot.raise(10);
        ASSERT_EQ(table.pot.raisesThisRound(0), ownRaises);
        ScriptedDraws draws({0});
        EXPECT_EQ(decide(table, 7, 2, 2), ownRaises > 3 ? AI_CALL : AI_RAISE) << ownRaises;
    }
}

TEST(StudAiTest, MurderGradesNeitherOpenNorRaiseAgainstTheAceOfSpades) {
    for (bool facing : {false, true}) {
        StudAiTable table(3, GAME_MURDER);
        analysed(table, 0, 5, 3, 0);
        Memory::intent[0] = STUD_INTENT_VALUE_3;
        Memory::aceOfSpadesShowing[0] = 1;
        if (facing)
            betAhead(table);
        // k, the continue draw, no step down or fall back; no raise chance is drawn.
        ScriptedDraws draws({0, 0, TOP, TOP});
        EXPECT_EQ(decide(table, 5, 3, 3), facing ? AI_CALL : AI_CHECK);
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
}

TEST(StudAiTest, FiveCardStudBetsLessWhenAnotherSeatCanShowMore) {
    // Grade 1 on the fifth street goes ahead one time in eight; a grade 3 on the third street three in five.
    const struct {
        int16_t intent;
        int16_t street;
        int16_t gate;
        bool goesAhead;
    } cases[] = {
        {STUD_INTENT_VALUE_1, 5, 0, true}, {STUD_INTENT_VALUE_1, 5, 1, false},
        {STUD_INTENT_VALUE_2, 2, 0, true}, {STUD_INTENT_VALUE_2, 2, 1, false},
        {STUD_INTENT_VALUE_3, 3, 2, true}, {STUD_INTENT_VALUE_3, 3, 1, false},
        {STUD_INTENT_BLUFF_3, 4, 0, true}, {STUD_INTENT_BLUFF_3, 4, 1, false},
    };
    const int16_t bounds[3][4] = {{3, 4, 6, 8}, {2, 3, 4, 6}, {2, 5, 3, 5}};
    for (const auto& c : cases) {
        StudAiTable table(3, GAME_5_CARD_STUD);
        analysed(table, 0, c.street, 3, 0);
        Memory::intent[0] = c.intent;
        Memory::bestPossibleHand[1] = HandValue::make(HAND_PAIR, RANK_ACE);
        Memory::bestPossibleHand[0] = HandValue::make(HAND_PAIR, RANK_KING);
        ScriptedDraws draws({c.gate, 0, 0, TOP, TOP});
        EXPECT_EQ(decide(table, c.street, 3, 3), c.goesAhead ? AI_BET : AI_CHECK)
            << c.intent << " " << c.street;
        EXPECT_EQ(Memory::bestPossibleBeaten[0], 1);
        EXPECT_EQ(draws.bounds[0], bounds[studAiGrade(c.intent) - 1][c.street - 2]);
    }
}

TEST(StudAiTest, SureWinnerTestsOfANewStreet) {
    const struct {
        const char* name;
        GameIndex game;
        int16_t street;
        const char* hole;
        const char* up;
        const char* opponentUp;
        int16_t expected;
    } cases[] = {
        // Nothing the opponent may hold beats a royal flush: the last street's sure winner wins over the
        // near-certain plan.
        {"royal flush, seventh", GAME_7_CARD_STUD, 7, "As Ks 3c", "Qs Js Ts 2d", "4h 5h 6h 7h",
         STUD_INTENT_SURE_WINNER},
        {"four aces, fifth", GAME_7_CARD_STUD, 5, "Ac Ad", "Ah As 2c", "3d 4d 8c", STUD_INTENT_NEAR_CERTAIN},
        // Before the fifth street no plan is sure.
        {"four aces, fourth", GAME_7_CARD_STUD, 4, "Ac Ad", "Ah As", "3d 4d", 0},
        {"royal flush, 5 Card Stud", GAME_5_CARD_STUD, 5, "As", "Ks Qs Js Ts", "2c 3c 4c 5c",
         STUD_INTENT_SURE_WINNER},
        // The split card in the hole.
        {"The Bitch, the queen of spades", GAME_THE_BITCH, 4, "Qs 2d", "7h 8c", "Kd Kc",
         STUD_INTENT_SPLIT_CARD},
        {"Murder, the ace of spades in the hole", GAME_MURDER, 4, "As 2d", "7h 8c", "Kd Kc",
         STUD_INTENT_SPLIT_CARD},
        {"Murder, the ace of spades up", GAME_MURDER, 4, "2s 2d", "As 8c", "Kd Kc", STUD_INTENT_ACE_SHOWING},
        {"High Chicago, the high spade", GAME_HIGH_CHICAGO, 4, "As 2d", "7h 8c", "Kd Kc",
         STUD_INTENT_SPLIT_CARD},
        // Hi-lo, the last street: a wheel always takes the low from an opponent showing four kings, who
        // always takes the high: one half sure, heads-up, never both.
        {"hi-lo, the low locked", GAME_7_CARD_STUD_HI_LO, 7, "Ac 2d 8h", "3h 4s 5c 7d", "Kd Kh Ks Kc",
         STUD_INTENT_SURE_HALF},
    };
    for (const auto& c : cases) {
        StudAiTable table(2, c.game);
        table.deal(0, c.hole, c.up);
        table.deal(1, "", c.opponentUp);
        studHighSpade = CardCode::compose(CARD_RANK_ACE, SUIT_SPADES);
        ScriptedDraws draws;
        draws.answerAll(true);
        decide(table, c.street, 2, 2);
        EXPECT_EQ(Memory::streetAnalysed[0], c.street) << c.name;
        if (c.expected) {
            EXPECT_EQ(Memory::intent[0], c.expected) << c.name;
        } else
            EXPECT_TRUE(Memory::intent[0] != STUD_INTENT_NEAR_CERTAIN &&
                        Memory::intent[0] != STUD_INTENT_SURE_WINNER);
    }
}

TEST(StudAiTest, TheAnalysisOfANewStreet) {
    // The third street of 7 Card Stud against two opponents: the bluff offset (raises of the others this
    // hand count against it), strongerThanShown from the seat's own comparison, the per-hand factors of
    // the first street, the estimate and intent 1.
    StudAiTable table(3);
    table.deal(0, "Ac Ad", "2h");
    table.deal(1, "", "Kc");
    table.deal(2, "", "7s");
    table.pot.beginRound(1, StudAiTable::RAISE_CAP);
    table.pot.bet(10);
    table.pot.raise(10);
    ScriptedDraws draws({50, 3, 10, 98});
    for (int i = 0; i < 4; ++i)
        draws.script({20});
    for (int i = 0; i < 8 * 3; ++i)
        draws.script({static_cast<int16_t>(i == 3 ? 50 : 0)});
    draws.answerAll(true);
    decide(table, 3, 3, 3);
    EXPECT_EQ(Memory::bluffOffset[0], 50 - 3 * 2 - 10);
    // A pair of aces in the hole beats 99 % of what a deuce up stands for (only three deuces beat it, two
    // aces tie), and 99 > 98.
    EXPECT_EQ(Memory::strongerThanShown[0], 1);
    EXPECT_EQ(Memory::showingStrength[0], 0);
    EXPECT_DOUBLE_EQ(Memory::handFactor[0], 1.4);
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][1], 0.75);
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[0][0], 0.25);
    EXPECT_EQ(Memory::streetAnalysed[0], 3);
    EXPECT_EQ(Memory::stillInAtAnalysis[0], 3);
    EXPECT_GT(Memory::winEstimate[0], 0.5);
    const std::vector<int16_t> first(draws.bounds.begin(), draws.bounds.begin() + 8);
    EXPECT_EQ(first, (std::vector<int16_t>{60, 4, 60, 100, 21, 21, 21, 21}));
}

} // namespace
