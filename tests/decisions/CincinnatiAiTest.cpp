#include "opponents/decisions/CincinnatiAi.h"

#include "support/BoardAiTable.h"
#include "support/DealtTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>

// The Cincinnati decision, read through the values of style 4 (personality 7): looseness 10,
// uncalled prior 28 and limit 35, raise weight this round 0.44, continue chances 80/60/40 by grade
// 3/2/1, step down 60, fall back 60, call down 28, pot-odds noise 4, passivity 10, raise penalty 30,
// bluff spread 35, draw bonus 67.

namespace {

using Memory = BoardAiSeatMemory;

constexpr int32_t STYLE_4 = 7;

CincinnatiSplit splitAt(int16_t card, uint8_t suit = SUIT_CLUBS, bool high = true) {
    CincinnatiSplit split;
    split.card = card;
    split.suit = SuitCode(suit);
    split.high = high;
    return split;
}

// The seat has analysed this round already: its memory holds the analysis and the plan, so the turn
// only renews the estimate (which draws nothing in mood 0) and acts.
void analysed(int16_t seat, int16_t round, int16_t stillIn, int16_t intent, double standing, double split,
              double potential = 0) {
    Memory::roundAnalysed[seat] = round;
    Memory::stillInAtAnalysis[seat] = stillIn;
    Memory::intent[seat] = intent;
    Memory::standing[seat] = standing;
    Memory::splitChance[seat] = split;
    Memory::drawPotential[seat] = potential;
    Memory::bluffOffset[seat] = 0;
}

AiAction decide(BoardAiTable& table, const CincinnatiSplit& split, int16_t round, int16_t stillIn) {
    return cincinnatiAiDecide(table.view, split, round, static_cast<int16_t>(std::max<int16_t>(stillIn, 2)),
                              stillIn);
}

TEST(CincinnatiAiTest, TheFirstDecisionOfAHandDrawsItsFactorsAndBluffOffset) {
    BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
    table.pot.bet(10); // seat 0: one raise this hand among the others
    table.decideFor(1, "Kc 9d 7h 3s");
    Memory::drawFactor[1] = 1.25;
    ScriptedDraws draws;
    for (int i = 0; i < 4 + 24; ++i)
        draws.script({0});
    draws.script({10, 2, 20});
    draws.answerAll(false);
    decide(table, splitAt(3), 0, 3);
    std::vector<int16_t> expected(4, 21);
    expected.insert(expected.end(), 24, 51);
    expected.insert(expected.end(), {35, 31, 35});
    ASSERT_GE(draws.bounds.size(), expected.size());
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 31), expected);
    EXPECT_DOUBLE_EQ(Memory::handFactor[1], 0.6);
    EXPECT_DOUBLE_EQ(Memory::opponentFactor[1][7], 0.25);
    EXPECT_DOUBLE_EQ(Memory::drawFactor[1], 1.25); // Cincinnati draws no draw factor
    EXPECT_EQ(Memory::bluffOffset[1], 10 - 2 * 1 - 20);
    EXPECT_EQ(Memory::roundAnalysed[1], 0);
    EXPECT_EQ(Memory::stillInAtAnalysis[1], 3);
}

TEST(CincinnatiAiTest, RaisesMoveTheBluffOffsetOnlyOnceTheSplitCardShows) {
    for (int16_t round : {1, 2}) {
        // Seats 0 and 1 bet and raised this round; seat 2 opens its round; the split card is card 2.
        BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.pot.raise(10);
        const char* board = round == 1 ? "2c" : "2c 8d";
        table.decideFor(2, "Kc 9d 7h 3s", board);
        Memory::roundAnalysed[2] = static_cast<int16_t>(round - 1);
        Memory::bluffOffset[2] = 5;
        ScriptedDraws draws;
        if (round == 2)
            draws.script({3});
        draws.answerAll(false);
        decide(table, splitAt(2), round, 3);
        EXPECT_EQ(Memory::bluffOffset[2], round == 2 ? 5 - 3 * 2 : 5) << round;
        EXPECT_EQ(draws.bounds[0] == 31, round == 2) << round;
    }
}

TEST(CincinnatiAiTest, FoldTestNoiseBeforeTheSplitCardShows) {
    // Heads-up at round 0 with the split card first: no pot-odds spread, twice r(looseness) and
    // r((10 - 4) / 2 - 0 + 5) taken off. At the largest draws the noise is -25, raised to -19: the seat
    // folds at a ratio of 0.049 and stays at 0.051.
    for (double estimate : {0.049, 0.051}) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10); // a price of 1
        table.decideFor(1, "Kc 9d 7h 3s");
        analysed(1, 0, 2, INTENT_PRICE_RIGHT, estimate, 0.5);
        Memory::opponentFactor[1][0] = 10; // his betting is not trusted: the estimate is the standing
        ScriptedDraws draws({0, 9, 9, 7});
        draws.answerAll(true);
        const AiAction action = decide(table, splitAt(1), 0, 2);
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 4),
                  (std::vector<int16_t>{1, 10, 10, 8}));
        EXPECT_EQ(action == AI_FOLD, estimate < 0.05) << estimate;
    }
}

TEST(CincinnatiAiTest, ThePriceOfACallIsARealRatio) {
    // 20 to call into a pot of 40: the price is 0.5 (0 in whole chips). An estimate of 0.3 with no
    // noise folds; 0.6 stays.
    for (double estimate : {0.3, 0.6}) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.pot.raise(20);
        table.decideFor(0, "Kc 9d 7h 3s", "2c");
        analysed(0, 1, 2, INTENT_PRICE_RIGHT, estimate, estimate);
        Memory::opponentFactor[0][1] = 10;
        ScriptedDraws draws;
        draws.answerAll(false);
        EXPECT_EQ(decide(table, splitAt(1), 1, 2) == AI_FOLD, estimate < 0.5) << estimate;
    }
}

TEST(CincinnatiAiTest, NearCertainPlans) {
    const struct {
        const char *hand, *board;
        CincinnatiSplit split;
        int16_t draw; // the one draw of the round-2 plan
        int16_t intent;
    } cases[] = {
        // The ace of every suit before the split card: the split half is certain.
        {"Ac Ad Ah As", "", splitAt(4), 0, INTENT_SPLIT_CERTAIN},
        // The king of the split suit with its ace on the board: the last round's sure winner.
        {"Kh 9c 7d 3s", "Ah 5c 2d 8s", splitAt(1, SUIT_HEARTS), 0, INTENT_SURE_WINNER},
        {"Kh 9c 7d 3s", "Ah 5c 2d", splitAt(1, SUIT_HEARTS), 0, INTENT_SPLIT_CERTAIN},
        // Four aces and no card of the split suit (the ace of spades on the board).
        {"Ac Ad Ah 2c", "As 7d 9h Jc", splitAt(1, SUIT_SPADES), 0, INTENT_CERTAIN_LAST},
        {"Ac Ad Ah 2c", "As 7d 9h", splitAt(1, SUIT_SPADES), 0, INTENT_CERTAIN_EARLY},
        {"Ac Ad Ah 2c", "As 7d", splitAt(1, SUIT_SPADES), 0, INTENT_CERTAIN_EARLY},
        // The round-2 plan one time in three: here none.
        {"Ac Ad Ah 2c", "As 7d", splitAt(1, SUIT_SPADES), 1, INTENT_NONE},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.pot.call();
        table.pot.beginRound(1, BoardAiTable::RAISE_CAP);
        table.decideFor(1, c.hand, c.board);
        const auto round = static_cast<int16_t>(cardList(c.board).count);
        Memory::roundAnalysed[1] = static_cast<int16_t>(round - 1);
        ScriptedDraws draws;
        if (round > 0 && c.split.turned(round))
            draws.script({0}); // the bluff offset's draw
        if (round == 2)
            draws.script({c.draw});
        draws.answerAll(true);
        decide(table, c.split, round, 2);
        // The plan as chosen: acting on it draws only failures, which keep it.
        if (c.intent == INTENT_NONE)
            EXPECT_TRUE(Memory::intent[1] < INTENT_SURE_WINNER || Memory::intent[1] > INTENT_CERTAIN_EARLY);
        else
            EXPECT_EQ(Memory::intent[1], c.intent) << c.hand << " / " << c.board;
    }
}

TEST(CincinnatiAiTest, NearCertainOnTheLastRoundRaisesAndMayCoolToAValueBet) {
    const struct {
        std::vector<int16_t> draws;
        int16_t intent;
    } cases[] = {
        {{0, 0}, INTENT_VALUE_3},
        {{0, 60}, INTENT_CERTAIN_LAST},
        {{60}, INTENT_CERTAIN_LAST},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.decideFor(1);
        analysed(1, 4, 2, INTENT_CERTAIN_LAST, 0.995, 0.0);
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(decide(table, splitAt(1), 4, 2), AI_RAISE);
        EXPECT_EQ(Memory::intent[1], c.intent);
        EXPECT_EQ(table.players[1].getBetStyle(), 3);
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
    // Free to check it bets, slow-playing one time in five.
    for (int16_t slowPlay : {0, 1}) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.decideFor(0);
        analysed(0, 4, 2, INTENT_CERTAIN_LAST, 0.995, 0.0);
        ScriptedDraws draws({slowPlay});
        EXPECT_EQ(decide(table, splitAt(1), 4, 2), slowPlay == 0 ? AI_CHECK : AI_BET);
        EXPECT_EQ(draws.bounds, std::vector<int16_t>{5});
    }
}

TEST(CincinnatiAiTest, EarlyBetsFacingARaiseAreHalvedButTheSplitPlanIsNot) {
    const struct {
        int16_t intent, round, continueDraw;
        AiAction action;
    } cases[] = {
        // Grade 3 continues at 80; facing a bet before round 3 at 40.
        {INTENT_VALUE_3, 1, 39, AI_RAISE},      {INTENT_VALUE_3, 1, 40, AI_CALL},
        {INTENT_VALUE_3, 3, 79, AI_RAISE},      {INTENT_SPLIT_CERTAIN, 1, 79, AI_RAISE},
        {INTENT_CERTAIN_EARLY, 2, 40, AI_CALL},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.decideFor(1);
        analysed(1, c.round, 2, c.intent, 0.5, 0.5);
        // Continue, then (but for the split plan) no step down and no fall back, then raise on r(2).
        ScriptedDraws draws({c.continueDraw});
        if (c.action == AI_RAISE && c.intent != INTENT_SPLIT_CERTAIN)
            draws.script({99, 99});
        draws.script({1});
        draws.answerAll(true);
        EXPECT_EQ(decide(table, splitAt(4), c.round, 2), c.action) << c.intent << " round " << c.round;
        if (c.intent == INTENT_SPLIT_CERTAIN) {
            EXPECT_EQ(draws.bounds, (std::vector<int16_t>{100, 2}));
            EXPECT_EQ(Memory::intent[1], INTENT_SPLIT_CERTAIN);
        }
    }
}

TEST(CincinnatiAiTest, ARaiseThatMissesItsCoinFlip) {
    // Every plan continues and keeps its intent; r(2) then says no raise.
    const struct {
        int16_t intent;
        AiAction action;
    } cases[] = {
        {INTENT_CERTAIN_EARLY, AI_RAISE}, {INTENT_VALUE_3, AI_CALL}, {INTENT_BLUFF_3, AI_CALL},
        {INTENT_VALUE_2, AI_CALL},        {INTENT_BLUFF_2, AI_FOLD}, {INTENT_VALUE_1, AI_CALL},
        {INTENT_BLUFF_1, AI_FOLD},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.decideFor(1);
        analysed(1, 3, 2, c.intent, 0.5, 0.5);
        ScriptedDraws draws({0, 99, 99, 0});
        EXPECT_EQ(decide(table, splitAt(4), 3, 2), c.action) << c.intent;
        EXPECT_EQ(draws.drawsLeft(), 0u);
    }
}

TEST(CincinnatiAiTest, AFreeBetOnTheLastRoundIsTakenMoreReadily) {
    // Grade 1 continues at 40; free on the last round at 40 + 60 / 2 = 70.
    for (int16_t draw : {69, 70}) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.decideFor(0);
        analysed(0, 4, 2, INTENT_VALUE_1, 0.5, 0.5);
        ScriptedDraws draws({draw});
        draws.answerAll(true);
        EXPECT_EQ(decide(table, splitAt(4), 4, 2), draw < 70 ? AI_BET : AI_CHECK) << draw;
    }
}

TEST(CincinnatiAiTest, AFoldSinceTheAnalysisResetsEveryPlanButTheSureOnes) {
    for (int16_t intent = INTENT_PRICE_RIGHT; intent <= INTENT_BLUFF_3; ++intent) {
        BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.decideFor(0);
        table.view.inHand[2] = false;
        analysed(0, 2, 3, intent, 0.0, 0.5);
        ScriptedDraws draws;
        draws.answerAll(true);
        decide(table, splitAt(4), 2, 2);
        const bool kept =
            intent == INTENT_CALL_DOWN || (intent >= INTENT_SURE_WINNER && intent <= INTENT_CERTAIN_EARLY);
        EXPECT_EQ(Memory::intent[0], kept ? intent : int16_t{INTENT_PRICE_RIGHT}) << intent;
        EXPECT_EQ(Memory::stillInAtAnalysis[0], kept ? 3 : 2) << intent;
    }
}

TEST(CincinnatiAiTest, WinEstimateWeighsEachOpponentByHisBetting) {
    // Seat 0 checked and seat 1 bet this round; seat 2 decides with standing 0.6, split chance 0.3 and a
    // draw potential of 0.5.
    for (int16_t splitCard : {4, 1}) {
        BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.check();
        table.pot.bet(10);
        table.decideFor(2, "Kc 9d 7h 3s", "2c 8d");
        analysed(2, 2, 3, INTENT_PRICE_RIGHT, 0.6, 0.3, 0.5);
        Memory::handFactor[2] = 1.2;
        const bool shown = splitCard == 1;
        // His checks count against him only while the split card is face down.
        const double factors[2] = {shown ? 1.0 : 1 - 10.0 / 35, 1.44};
        double r = 1;
        for (double f : factors) {
            const double w = std::max(0.0, 1 - 0.4 * f);
            const double s = std::max(0.0, 1 - 0.7 * f);
            r *= shown ? 0.2 * (4 * std::max(w, s) + std::min(w, s)) : w + 2 * (s - 0.5);
            r = std::max(r, 0.0);
        }
        EXPECT_NEAR(cincinnatiAiWinEstimate(table.view, splitAt(splitCard), 2, 3), 1.2 * (r + 0.5 * 0.67),
                    1e-12)
            << splitCard;
    }
}

TEST(CincinnatiAiTest, TheTableEntryReadsOnlyTheTurnedBoardAndTheSplitCard) {
    DealtTable f;
    PokerTable& table = f.table;
    // The board is dealt 9 of hearts, ace of hearts, 2 of clubs, king of spades; the seat holds the
    // king of hearts, 9 of diamonds, 8 and 4 of spades.
    f.give(*table.boardSeat, {39 + 8, 39 + 0, 13 + 1, 12});
    f.give(f.seat(3), {39 + 12, 26 + 8, 7, 3});
    table.placeSplitMarker(2); // the ace of hearts: high
    f.turnOf(3);
    Memory::roundAnalysed[3] = -1;
    f.draws.answerAll(false);
    cincinnatiAiDecide(0, 8, 8);
    cincinnatiAiDecide(2, 8, 8);

    SuitCode suit;
    table.getSplitSuit(suit);
    const CincinnatiSplit split = {2, suit, true};
    const CincinnatiRating rating =
        cincinnatiRateHand(f.seat(3).handCards(), table.boardSeat->cincinnatiTurnedCards(2), 2, split);
    EXPECT_EQ(table.boardSeat->cincinnatiTurnedCards(2).count, 2);
    EXPECT_DOUBLE_EQ(Memory::standing[3], rating.standing);
    EXPECT_DOUBLE_EQ(Memory::splitChance[3], rating.splitChance);
    EXPECT_DOUBLE_EQ(Memory::drawPotential[3], rating.drawPotential);
    // The king of hearts with the ace of hearts shown: the split half is the seat's.
    EXPECT_DOUBLE_EQ(rating.splitChance, 1.0);
    EXPECT_EQ(boardAiCurrentPlayer, table.getSeat(3));
}

} // namespace
