#include "opponents/BoardHintClasses.h"

#include "opponents/HandAnalysis.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Every board of `size` cards out of the deck, each once.
template <typename Visit> void forEachBoard(int size, Visit&& visit) {
    const std::vector<CardCode> deck = fullDeck();
    std::vector<int> at(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        at[static_cast<size_t>(i)] = i;
    std::vector<CardCode> cards(static_cast<size_t>(size));
    while (true) {
        for (int i = 0; i < size; ++i)
            cards[static_cast<size_t>(i)] = deck[static_cast<size_t>(at[static_cast<size_t>(i)])];
        visit(cards);
        int i = size - 1;
        while (i >= 0 && at[static_cast<size_t>(i)] == 52 - size + i)
            --i;
        if (i < 0)
            return;
        ++at[static_cast<size_t>(i)];
        for (int j = i + 1; j < size; ++j)
            at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
    }
}

TEST(BoardHintClassesTest, ShapeClassesOfEveryBoardUpToFourCards) {
    // The number of boards of each shape, counted by hand from ranks and suits (four cards: 715 rank
    // sets without a pair times 24, 48, 36, 144 or 4 suit patterns, and so on).
    const std::map<int, int> expected[5] = {
        {{1, 1}},
        {{2, 52}},
        {{3, 936}, {4, 312}, {5, 78}},
        {{6, 6864}, {7, 10296}, {8, 1144}, {9, 1872}, {10, 1872}, {11, 52}},
        {{12, 17160},
         {13, 102960},
         {14, 25740},
         {15, 34320},
         {16, 2860},
         {17, 10296},
         {18, 41184},
         {19, 10296},
         {20, 10296},
         {21, 10296},
         {22, 468},
         {23, 1872},
         {24, 468},
         {25, 624},
         {26, 1872},
         {27, 13}},
    };
    for (int size = 0; size <= 4; ++size) {
        std::map<int, int> counts;
        if (size == 0)
            ++counts[boardShapeClass(CardList())];
        else
            forEachBoard(size, [&](std::vector<CardCode>& cards) {
                const BoardShapeClass shape = boardShapeClass(cardList(cards));
                ++counts[shape];
                // The order of the cards does not matter.
                std::reverse(cards.begin(), cards.end());
                std::rotate(cards.begin(), cards.begin() + 1, cards.end());
                ASSERT_EQ(boardShapeClass(cardList(cards)), shape);
            });
        EXPECT_EQ(counts, expected[size]) << size << " cards";
    }
}

TEST(BoardHintClassesTest, ShapeOfAPairedFourCardBoardFollowsTheUnpairedCards) {
    const struct {
        const char* board;
        BoardShapeClass shape;
    } cases[] = {
        {"7s 7h Kd 2d", 19}, {"Kd 7s 2d 7h", 19}, {"Kd 2d 7s 7h", 19}, {"7s Kd 7h 2d", 19},
        {"7s 7h Ks 2d", 18}, {"2d 7h Ks 7s", 18}, {"7s Ks 2d 7h", 18}, {"Kd 7d 7h 2s", 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardShapeClass(cardList(c.board)), c.shape) << c.board;
    EXPECT_EQ(boardShapeClass(cardList("2c 3c 4c 5c 6c")), 0);
}

TEST(BoardHintClassesTest, HintClassOfThreeAndFourCards) {
    const struct {
        const char* board;
        int16_t hint;
    } cases[] = {
        {"9s 9h 9d", 1},
        {"9s 9h 2h", 2},
        {"9s 9h 2d", 3},
        {"4s 6s 8s", 4},
        {"4s 7s Ks", 5},
        {"2s 7s Qs", 6},
        {"4s 6s 8d", 7},
        {"4s 7s Kd", 8},
        {"2s 7s Qd", 9},
        {"As 2h 3d", 10}, // the ace low: gaps 0 and 0
        {"As Kh Qd", 10}, // the ace high
        {"As 7h Kd", 11}, // the king beside the high ace
        {"2s 7h Qd", 12},
        {"Ks Kh Kd Kc", 13},
        {"Ks Kh Kd 2c", 14},
        {"Ks Kh Kd 2s", 14},
        {"Ks Kh 2s 2h", 15},
        {"Ks Kh 2s 2d", 16},
        {"Ks Kh 2d 2c", 17},
        {"Ks Kh 2h 5h", 18},
        {"Ks Kh 2s 5h", 19},
        {"Ks Kh 2d 5d", 20},
        {"Ks Kh 2s 5d", 20},
        {"Ks Kh 2d 5c", 21},
        {"5s 6s 7s 8s", 22},
        {"5s 6s 7s Qs", 23},
        {"5s 6s 7s 9s", 22},
        {"5s 6s Ts Ks", 24},
        {"2s 6s Ts As", 24}, // the gap between the low ace and the deuce is none: s = 1
        {"3s 7s Js Ks", 24},
        {"5s 6s 7s 8h", 26},
        {"5s 6h 7s 8h", 30},
        {"5s 6h 7s 8d", 34},
        {"5s 6h 7d 8c", 38},
        {"5s 6h 7d Qc", 39},
        {"2s 5h 9d Kc", 40}, // the gap between 2 and 5 is 2, within
                             // the limit of 3
        {"Ts Jh Qd Kc", 38},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardHintClass(cardList(c.board)), c.hint) << c.board;
}

TEST(BoardHintClassesTest, HintClassOfFiveCards) {
    const struct {
        const char* board;
        int16_t hint;
    } cases[] = {
        {"Ah Kh Qh Jh Th", 42}, {"9h Kh Qh Jh Th", 43}, {"Ah 2h 3h 4h 5h", 43}, {"Ks Kh Kd Kc As", 44},
        {"As Ah Ad Ac Ks", 44}, {"As Ah Ad Ac Qs", 45}, {"Ks Kh Kd Kc Qs", 45}, {"Ks Kh Kd 2c 2s", 46},
        {"2h 3h 4h 5h 7h", 47}, {"2h 5h 8h Jh Ah", 48}, {"2h 6h Th Kh 9h", 48}, {"2h 3h 7h Qh Kh", 49},
        {"2h 6h Th Ah 5h", 48}, {"2h 7h Qh 8h 3h", 49}, {"2h 8h Kh 4h Jh", 49}, {"9s Ts Js Qs Kh", 50},
        {"9s Ts Js Qh Kh", 51}, {"As Ks Qh Jh Td", 52}, {"As 2s 3h 4h 5d", 53}, {"9s Th Jd Qc Ks", 53},
        {"9s 9h 9d Kc 2s", 54}, {"9s 9h Kd Ks 2s", 55}, {"9s 9h Kd Ks 2c", 56}, {"9s 9h Ks 2s 5s", 57},
        {"9s 9h Ks 2s 5d", 58}, {"9s 9h Ts Jd Qc", 59}, {"9s 9h Qs Kd 5c", 60}, {"9s 9h 2s 5d Kc", 61},
        {"2s 4s 5s 6s Kd", 62}, {"2s 4s 6s 9s Kd", 63}, {"3s 7s Js Ks 2d", 64}, {"2s 3s 4s 5d Kd", 65},
        {"2s 5s 8s Jd Ad", 66}, {"2s 6s Ts Kd Ad", 66}, {"3s 7s Js Kd Ad", 66}, {"2s 3h 4d 5c Kd", 68},
        {"2s 5h 8d Jc Ad", 69}, {"2s 6h Td Ac 9h", 69}, {"3s 7h Jd Kc 8s", 69}, {"2s 7h Qd 8c 3s", 70},
        {"2s 7h Qd 9c 3s", 70}, {"2s 6h Td Kc 4s", 69},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardHintClass(cardList(c.board)), c.hint) << c.board;
    for (const char* board : {"", "As Kd", "As Kd Qc Jh Ts 9d"})
        EXPECT_EQ(boardHintClass(cardList(board)), 0) << board;
}

TEST(BoardHintClassesTest, HintClassesOfEveryFiveCardBoard) {
    // The classes grouped by what decides them, against the counts of five-card hands by category
    // and suit pattern (a straight of 1020 suit patterns has 60 with four of a suit, 360 with three).
    const struct {
        int16_t first, last;
        int boards;
    } groups[] = {
        {42, 42, 4},      {43, 43, 36},    {44, 44, 52},     {45, 45, 572},    {46, 46, 3744},
        {47, 49, 5108},   {50, 50, 600},   {51, 51, 3600},   {52, 52, 600},    {53, 53, 5400},
        {54, 54, 54912},  {55, 55, 30888}, {56, 56, 92664},  {57, 57, 34320},  {58, 58, 343200},
        {59, 61, 720720}, {62, 64, 76620}, {65, 67, 459720}, {68, 70, 766200},
    };
    int counts[71] = {};
    forEachBoard(5, [&](const std::vector<CardCode>& cards) {
        const int16_t hint = boardHintClass(cardList(cards));
        ASSERT_GE(hint, 42);
        ASSERT_LE(hint, 70);
        ++counts[hint];
    });
    for (const auto& g : groups) {
        int boards = 0;
        for (int16_t h = g.first; h <= g.last; ++h)
            boards += counts[h];
        EXPECT_EQ(boards, g.boards) << g.first << ".." << g.last;
    }
}

TEST(BoardHintClassesTest, StraightFlushPossible) {
    const struct {
        const char* cards;
        int16_t exactlyThree, threeOrMore;
    } cases[] = {
        {"2h 9h Kh", 0, 0},          // no window holds three
        {"Ah 2h 3h", 1, 1},          // the wheel's window
        {"Ah Kh Qh Jh", 1, 1},       // ace to ten holds four; king to nine holds three
        {"Ah Kh Qh Jh Th", 1, 1},    // queen to eight holds exactly three
        {"6h 7h 8h 9h Th 2c", 1, 1}, // queen to eight holds three of them
        {"Ah Kh Qh 2c 3d", 1, 1},    {"Ah Kh Qs Jd Tc", 0, 0}, // three suits: no suit holds three
        {"2s 3s 4s 5s 6s", 1, 1},    {"9c Tc Jc", 1, 1},       {"2d 8d Kd 3d", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(straightFlushPossible(cardList(c.cards), 0), c.exactlyThree) << c.cards;
        EXPECT_EQ(straightFlushPossible(cardList(c.cards), 1), c.threeOrMore) << c.cards;
    }
    // A whole suit fills every window: none holds exactly three.
    const char* wholeSuit = "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah";
    EXPECT_EQ(straightFlushPossible(cardList(wholeSuit), 0), 0);
    EXPECT_EQ(straightFlushPossible(cardList(wholeSuit), 1), 1);
}

TEST(BoardHintClassesTest, LowRanksAndTheBestLowOfABoard) {
    EXPECT_EQ(countLowRanks(cardList("As Ah 2d 8c 9s Ks")), 3);
    EXPECT_EQ(countLowRanks(cardList("Ks Qh 9d")), 0);
    EXPECT_EQ(countLowRanks(cardList("As 2s 3s 4s 5s 6s 7s 8s")), 8);

    const struct {
        const char* board;
        HandValue low;
    } cases[] = {
        // Ace and deuce from the hole, 6, 7 and 8 from the board.
        {"6s 7h 8d Kc Ks", HandValue::make(HAND_HIGH_CARD, 8, 7, 6, 2, 1)},
        // Ace, deuce and three from the board, four and five from the hole.
        {"As 2h 3d", HandValue::make(HAND_HIGH_CARD, 5, 4, 3, 2, 1)},
        {"As 2h 3d 4c 5s", HandValue::make(HAND_HIGH_CARD, 5, 4, 3, 2, 1)},
        {"7s 8h 6d 6c", HandValue::make(HAND_HIGH_CARD, 8, 7, 6, 2, 1)},
        // Four aces on the board: no hole holds one, so the ace is the board's.
        {"As Ah Ad Ac 2s 3h", HandValue::make(HAND_HIGH_CARD, 5, 4, 3, 2, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bestLowHand(cardList(c.board)), c.low) << c.board;
    // A board with fewer than three low ranks allows no low at all.
    EXPECT_EQ(bestLowHand(cardList("As 2h Kd")), EIGHT_OR_BETTER_QUALIFIER);
    EXPECT_EQ(bestLowHand(cardList("6s 6h 6d 6c 4s")), EIGHT_OR_BETTER_QUALIFIER);
}

} // namespace
