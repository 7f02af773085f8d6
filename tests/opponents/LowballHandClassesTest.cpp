#include "opponents/LowballHandClasses.h"

#include "support/CardText.h"
#include "support/EveryFiveCardHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string flagsOf(const CardList& hand, LowballClass lowballClass) {
    int flags[DRAW_HAND_SIZE] = {7, 7, 7, 7, 7};
    lowballDiscardFlags(hand, lowballClass, flags);
    std::string text;
    for (int flag : flags)
        text += flag ? '1' : '0';
    return text;
}

TEST(LowballHandClassesTest, MadeLows) {
    const struct {
        const char* hand;
        LowballClass expected;
    } cases[] = {
        {"2c 2d 5h 5s 9c", 0},  {"2c 2d 2h 5s 9c", 0},  {"Kc Kd 5h 2s 9c", 1},  {"Jc Jd 5h 2s 9c", 1},
        {"Tc Td 5h 2s 9c", 2},  {"2c 2d 5h 3s 9c", 10}, {"Ac Ad 5h 3s 9c", 11}, {"Kc Qd Jh Ts 9c", 12},
        {"Kc 9d 5h 3s Ac", 13}, {"Kc 6d 5h 3s Ac", 14}, {"Qc Jd 5h 3s Ac", 15}, {"Qc 8d 5h 3s Ac", 16},
        {"Qc 6d 5h 3s Ac", 17}, {"Jc Td 5h 3s Ac", 18}, {"Jc 7d 5h 3s Ac", 19}, {"Jc 6d 5h 3s Ac", 20},
        {"Tc 9d 5h 3s Ac", 21}, {"Tc 4d 3h 2s Ac", 26}, {"9c 8d 5h 3s Ac", 27}, {"9c 4d 3h 2s Ac", 31},
        {"8c 6d 5h 4s Ac", 33}, {"7c 5d 4h 3s 2c", 37}, {"6c 5d 4h 3s 2c", 39}, {"6c 4d 3h 2s Ac", 40},
        {"5h 4h 3h 2h Ah", 41}, // neither straight nor flush counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyLowballHand(cardList(c.hand)), c.expected) << c.hand;
}

TEST(LowballHandClassesTest, DrawsOfOneTwoAndThreeCards) {
    const struct {
        const char* hand;
        LowballClass one, two, three;
    } cases[] = {
        {"6h 4c 3d Ac Kd", 44, 51, 60}, {"Kc 7d 5h 3s 2c", 45, 52, 60},
        {"Ah 2c 9d Ts Kd", 48, 56, 59}, {"7c 3d 7h 2s Ac", 45, 50, 59}, // one seven thrown, or both
        {"3c Kd 3h 2s Ac", 49, 50, 59}, {"2c 2d 5s 5h 9c", -1, 56, 62}, // two pair: no draw of one
        {"2c 2d 3s 3h 9c", -1, 56, 60}, {"8c 8d 2h 8s Ac", -1, 55, 59},
        {"2c 2d 2s 5h 5c", -1, -1, 62}, // a full house keeps one of each
        {"Ac Ad Ah As Kc", -1, -1, 68},
    };
    for (const auto& c : cases) {
        const CardList hand = cardList(c.hand);
        EXPECT_EQ(lowballDrawOneClass(hand), c.one) << c.hand;
        EXPECT_EQ(lowballDrawTwoClass(hand), c.two) << c.hand;
        EXPECT_EQ(lowballDrawThreeClass(hand), c.three) << c.hand;
    }
}

TEST(LowballHandClassesTest, DiscardsByClass) {
    const struct {
        const char* hand;
        LowballClass lowballClass;
        const char* thrown;
    } cases[] = {
        {"Kd 6h 4c 3d Ac", 44, "10000"}, {"7c 3d 7h 2s Ac", 45, "10000"}, {"9c 8d 3h 2s Ac", 50, "11000"},
        {"Qc 4d Qh 2s Ac", 51, "10100"}, {"3c Kd 3h 2s Ac", 50, "11000"}, {"5c 2d 5h 2s Ac", 52, "11000"},
        {"8c 8d 2h 8s Ac", 55, "11000"}, {"Kc 9d 8h 2s Ac", 59, "11100"}, {"Jc 2d Jh 9s Ac", 59, "10110"},
        {"2c Kd 2h 9s 5c", 62, "11010"}, {"3c 3d 2h 2s Kc", 60, "10101"}, {"9c 9d 2h 2s 4c", 61, "11100"},
        {"Qc Qd Qh 2s 5c", 62, "11100"}, {"3c 3d Kh 3s 9c", 66, "01110"}, {"4c 4d Kh 4s Kc", 68, "01110"},
        {"6c 6d 6h 2s 6s", 63, "01101"}, {"7c 5d 4h 3s 2c", 37, "00000"}, {"Kc Kd Kh Ks 2c", 0, "00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flagsOf(cardList(c.hand), c.lowballClass), c.thrown)
            << c.hand << " class " << c.lowballClass;
}

// The class of a draw by the highest card kept (low ranks: ace 1, king 13), as the class tables
// list them.
constexpr LowballClass DRAW_ONE_BY_RANK[14] = {-1, 42, 42, 42, 42, 43, 44, 45, 46, 47, 48, 49, 49, 49};
constexpr LowballClass DRAW_TWO_BY_RANK[14] = {-1, 50, 50, 50, 51, 52, 53, 54, 55, 56, 57, 58, 58, 58};
constexpr LowballClass DRAW_THREE_BY_RANK[14] = {-1, 59, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 68, 68};

// The no-pair classes by top card and the range of the second card.
struct NoPairBand {
    LowballClass lowballClass;
    int top, secondLow, secondHigh;
};
constexpr NoPairBand NO_PAIR_BANDS[] = {
    {12, 13, 10, 12}, {13, 13, 7, 9}, {14, 13, 4, 6}, {15, 12, 9, 11}, {16, 12, 7, 8}, {17, 12, 4, 6},
    {18, 11, 9, 10},  {19, 11, 7, 8}, {20, 11, 4, 6}, {21, 10, 9, 9},  {22, 10, 8, 8}, {23, 10, 7, 7},
    {24, 10, 6, 6},   {25, 10, 5, 5}, {26, 10, 4, 4}, {27, 9, 8, 8},   {28, 9, 7, 7},  {29, 9, 6, 6},
    {30, 9, 5, 5},    {31, 9, 4, 4},  {32, 8, 7, 7},  {33, 8, 6, 6},   {34, 8, 5, 5},  {35, 8, 4, 4},
    {36, 7, 6, 6},    {37, 7, 5, 5},  {38, 7, 4, 4},  {39, 6, 5, 5},   {40, 6, 4, 4},  {41, 5, 4, 4},
};

int64_t choose(int n, int k) {
    int64_t c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return n < k ? 0 : c;
}

// Every hand: the made classes add up to the counts of each kind of low, and each draw keeps the
// lowest cards of different ranks the hand holds (the m-th lowest distinct rank is the highest card
// of the best m), which its class and its discards must both say.
TEST(LowballHandClassesTest, EveryHandAgreesWithItsRanksAndItsDraws) {
    int64_t count[LOWBALL_CLASS_COUNT] = {};
    int64_t mismatches = 0;
    const int64_t hands = forEveryFiveCardHand([&](const CardList& hand) {
        int ranks[5];
        for (int i = 0; i < 5; ++i)
            ranks[i] = hand[i].rank().lowRank();
        std::sort(ranks, ranks + 5);
        const int distinct = static_cast<int>(std::unique(ranks, ranks + 5) - ranks);

        const LowballClass made = classifyLowballHand(hand);
        ++count[made];
        bool right = distinct < 4 ? made == 0 : distinct == 4 ? made >= 1 && made <= 11 : made >= 12;

        const struct {
            LowballClass (*classify)(const CardList&);
            const LowballClass* byRank;
            int kept;
        } draws[] = {{&lowballDrawOneClass, DRAW_ONE_BY_RANK, 4},
                     {&lowballDrawTwoClass, DRAW_TWO_BY_RANK, 3},
                     {&lowballDrawThreeClass, DRAW_THREE_BY_RANK, 2}};
        for (const auto& draw : draws) {
            const LowballClass drawClass = draw.classify(hand);
            if (distinct < draw.kept) {
                right = right && drawClass == -1;
                continue;
            }
            const int highestKept = ranks[draw.kept - 1];
            right = right && drawClass == draw.byRank[highestKept];
            int flags[DRAW_HAND_SIZE];
            lowballDiscardFlags(hand, drawClass, flags);
            int kept = 0, highest = 0;
            uint32_t seen = 0;
            bool distinctRanks = true;
            for (int i = 0; i < 5; ++i) {
                if (flags[i])
                    continue;
                const int r = hand[i].rank().lowRank();
                distinctRanks = distinctRanks && !(seen & 1u << r);
                seen |= 1u << r;
                highest = std::max(highest, r);
                ++kept;
            }
            right = right && kept == draw.kept && distinctRanks && highest == highestKept;
        }
        mismatches += !right;
    });
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches, 0);

    // Two pair, three of a kind, full house and four of a kind; pairs by rank.
    EXPECT_EQ(count[0], 123552 + 54912 + 3744 + 624);
    EXPECT_EQ(count[1], 3 * 84480);
    for (LowballClass c = 2; c <= 11; ++c)
        EXPECT_EQ(count[c], 84480) << "class " << c;
    // Five different ranks with a given top and second card: three more below the second, any suits.
    for (const NoPairBand& band : NO_PAIR_BANDS) {
        int64_t expected = 0;
        for (int second = band.secondLow; second <= band.secondHigh; ++second)
            expected += choose(second - 1, 3) * 1024;
        EXPECT_EQ(count[band.lowballClass], expected) << "class " << band.lowballClass;
    }
}

} // namespace
