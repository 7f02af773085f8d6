#include "opponents/decisions/FiveStudAi.h"
#include "opponents/decisions/SevenStudAi.h"
#include "opponents/decisions/SevenStudSplitAi.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

// How strong a seat's up cards look to the table, street by street, with the rows that are easy to
// confuse side by side. UNCHANGED: the value of the previous street stays.

namespace {

constexpr int16_t UNCHANGED = STUD_SHOWING_UNCHANGED;

struct Case {
    const char* up;
    int16_t street;
    int16_t value;
};

TEST(StudAiShowingStrengthTest, SevenCardStud) {
    const Case cases[] = {
        {"Ad", 3, 4},           {"Kd", 3, 1},
        {"Qd", 3, 0},           {"Jd Jc", 4, 10},
        {"7d 7c", 4, 7},        {"6d 6c", 4, 5},
        {"Ad Kc", 4, 0},        {"5d 5c 5h", 5, 10},
        {"Kd Kc 2h", 5, 10},    {"Td Tc 2h", 5, 7},
        {"9d 9c 2h", 5, 4},     {"2d 7d Jd", 5, 7}, // three of one suit before a run
        {"8c 9d Th", 5, 5},     {"Ac Kd Qh", 5, 0}, // a run with an ace can grow at one end only
        {"8c 8d 2h 2s", 6, 10}, {"Ac Ad 7h 2s", 6, 5},
        {"Qc Qd 7h 2s", 7, 2},  {"9c 9d 7h 2s", 6, UNCHANGED},
        {"5c 6d 7h 8s", 6, 10}, {"5c 6d 7h 9s", 7, 5},
        {"2c 6c 9c Kc", 6, 10}, {"2c 6c 9c Kd", 6, 4},
        {"2c 6d 9h Ks", 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sevenStudShowingStrength(cardList(c.up), c.street), c.value)
            << c.up << " street " << c.street;
}

TEST(StudAiShowingStrengthTest, BaseballCountsTheWildCards) {
    // W is a three or a nine, already made wild in the up cards.
    const Case cases[] = {
        {"W", 3, 10},
        {"Ad", 3, 0},
        {"W Ad", 4, 10}, // a pair of aces with the wild card
        {"W 7d", 4, 5},
        {"7c 7d", 4, 3},
        {"7c 8d", 4, 0},
        {"W Ad Ac", 5, 10},
        {"W 7d 7c", 5, 8},
        {"W 7d 2c", 5, 3},
        {"7c 8d 2h", 5, 0},
        {"W W 7d 7c", 6, 10},
        {"W Ad Ac 2h", 7, 10},
        {"W 7d 7c 2h", 6, 6},
        {"W 7d 2c 4h", 6, 0},
        {"W 4c Ad", 4, 10}, // a four up earned an extra card: three cards show on the fourth street
    };
    for (const Case& c : cases)
        EXPECT_EQ(baseballShowingStrength(cardList(c.up), c.street), c.value)
            << c.up << " street " << c.street;
}

TEST(StudAiShowingStrengthTest, HiLoReadsTheLowCardsToo) {
    const Case cases[] = {
        {"Ad", 3, 3},
        {"Kd", 3, 0},
        {"Ad Ac", 4, 7},
        {"Kd Kc", 4, 0},
        {"Ad 5c", 4, 7},
        {"2d 8c", 4, 3},
        {"2d 9c", 4, 0},
        {"6d 6c 6h", 5, 10},
        {"Ad Ac 4h", 5, 10},
        {"Ad Ac 8h", 5, 7},
        {"Ad Ac Kh", 5, 2},
        {"7d 7c 2h", 5, 0},
        {"2d 4d 5d", 5, 10},
        {"2d 4d 8d", 5, 8},
        {"2d 4d Kd", 5, 3},
        {"3c 4d 5h", 5, 10},
        {"6c 7d 8h", 5, 5},
        {"Tc Jd Qh", 5, 1},
        {"2c 7d Kh", 5, 0},
        {"Kc Kd 2h 2s", 6, 10},
        {"Ac Ad 2h 4s", 6, 10},
        {"Ac Ad 7h 2s", 6, 7},
        {"Ac Ad Kh 2s", 6, UNCHANGED},
        {"8c 8d 3h 2s", 6, 10},
        {"8c 8d 7h 2s", 7, 7},
        {"8c 8d Kh 2s", 6, UNCHANGED},
        {"9c 9d 3h 2s", 6, 0},
        {"2c 6c 9c Kc", 6, 10},
        {"Ac 2d 3h 4s", 6, 10}, // the ace low: a four-low
        {"5c 6d 7h 8s", 6, 7},
        {"9c Td Jh Qs", 7, 5},
        {"Ac 2d 3h 5s", 6, 10}, // one gap, five-low
        {"4c 5d 6h 8s", 6, 4},  // one gap, eight-low
        {"8c 9d Th Qs", 6, 0},
        {"2c 5c 8c Kd", 6, 2}, // three of one suit, king-low
        {"2c 4d 7h Ks", 6, 0},
        {"Ac 2d 4h 7s", 6, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hiLoShowingStrength(cardList(c.up), c.street), c.value) << c.up << " street " << c.street;
}

TEST(StudAiShowingStrengthTest, SplitCardGamesHalveWhatTheSecondHalfDoesNotShow) {
    const struct {
        SplitRule rule;
        const char* up;
        int16_t street;
        int16_t previous;
        int16_t value;
    } cases[] = {
        {SPLIT_QUEEN_OF_SPADES, "Jd Jc", 4, 0, 10},
        {SPLIT_HIGH_SPADE, "Jd Jc", 4, 0, 5},
        {SPLIT_MURDER, "7d 7c", 4, 0, 3},
        {SPLIT_MURDER, "As 7c", 4, 0, 10}, // the ace of spades up shows the split card
        {SPLIT_MURDER, "As", 3, 0, 10},
        // A low pair on the late streets keeps the last value as it was, not halved once more.
        {SPLIT_HIGH_SPADE, "9c 9d 7h 2s", 6, 4, 4},
        {SPLIT_MURDER, "9c 9d 7h 2d", 7, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitCardShowingStrength(cardList(c.up), c.street, c.rule, c.previous), c.value)
            << c.up << " street " << c.street;
}

TEST(StudAiShowingStrengthTest, FiveCardStud) {
    const Case cases[] = {
        {"Ad", 2, 4},          {"Kd", 2, 1},          {"Qd", 2, 0},
        {"Jd Jc", 3, 10},      {"7d 7c", 3, 8},       {"6d 6c", 3, 6},
        {"Ad Kc", 3, 0},       {"5d 5c 5h", 4, 10},   {"Ad Ac 2h", 4, 10},
        {"Qd Qc 2h", 4, 8},    {"9d 9c 2h", 4, 6},    {"2d 7d Jd", 4, 4},
        {"8c 9d Th", 4, 4},    {"2c 7d Jh", 4, 0},    {"8c 8d 2h 2s", 5, 10},
        {"Kc Kd 7h 2s", 5, 6}, {"Tc Td 7h 2s", 5, 4}, {"9c 9d 7h 2s", 5, UNCHANGED},
        {"5c 6d 7h 8s", 5, 6}, {"5c 6d 7h 9s", 5, 3}, {"2c 6c 9c Kc", 5, 7},
        {"2c 6c 9c Kd", 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fiveStudShowingStrength(cardList(c.up), c.street), c.value)
            << c.up << " street " << c.street;
}

} // namespace
