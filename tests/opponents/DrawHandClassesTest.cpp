#include "opponents/DrawHandClasses.h"

#include "cards/HandEvaluator.h"
#include "support/CardText.h"
#include "support/EveryFiveCardHand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The discard flags as text: "00101" throws the third and fifth cards of the hand.
std::string flagsOf(const CardList& hand, DrawClass drawClass, int16_t deception) {
    int flags[DRAW_HAND_SIZE] = {7, 7, 7, 7, 7};
    drawDiscardFlags(hand, drawClass, flags, deception);
    std::string text;
    for (int flag : flags)
        text += flag ? '1' : '0';
    return text;
}

TEST(DrawHandClassesTest, HandsAsTheyStand) {
    const struct {
        const char* hand;
        DrawClass expected;
    } cases[] = {
        {"Tc 8d 6h 4s 2c", 0},  {"Jc 8d 6h 4s 2c", 1},  {"Qc 8d 6h 4s 2c", 2},  {"Kc 8d 6h 4s 2c", 3},
        {"Ac 8d 6h 4s 2c", 4},  {"2c 2d 6h 4s 9c", 5},  {"Tc Td 6h 4s 9c", 13}, {"Jc Jd 6h 4s 9c", 14},
        {"Ac Ad 6h 4s 9c", 17}, {"3c 3d 2h 2s 9c", 18}, {"Tc Td 2h 2s 9c", 18}, {"Kc Kd 2h 2s 9c", 19},
        {"Ac Ad 2h 2s 9c", 20}, {"Tc Td Th 2s 9c", 21}, {"Qc Qd Qh 2s 9c", 22}, {"Ac Ad Ah 2s 9c", 23},
        {"Ac 2d 3h 4s 5c", 24}, {"Tc Jd Qh Ks Ac", 24}, {"2h 7h 9h Jh Kh", 25}, {"2h 2c 2d Jh Js", 26},
        {"2h 2c 2d 2s Js", 27}, {"Ah 2h 3h 4h 5h", 28}, {"Ah Kh Qh Jh Th", 28},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyDrawHand(cardList(c.hand)), c.expected) << c.hand;
}

TEST(DrawHandClassesTest, DrawPlans) {
    const struct {
        const char* hand;
        DrawClass expected;
    } cases[] = {
        {"Th 9c 8d 7s Kh", 30}, // open at both ends
        {"Th 9c 8d 7s 7h", 30}, // a pair besides
        {"Kc Qd Jh Ts 2c", 30}, {"2c 3d 4h 5s 9c", 30},
        {"Ah 2c 3d 4s 9h", 31}, // closed below
        {"Jh Qc Kd As 3h", 31}, // closed above
        {"5h 6c 8d 9s Kh", 31}, // inside
        {"Ah 2c 3d 5s 9h", 31}, {"4c 5d 7h 8s 9c", 31},
        {"Ah 9h 5h 2h 6s", 29},                         // four hearts, and 2-5-6 with the ace besides
        {"9h Th Jh Qh 2s", 29},                         // four hearts before the straight draw
        {"2h 7h 9h Jh Kh", -1},                         // a flush is made
        {"5h 6c 7d 8s 9h", -1},                         // a straight is made
        {"2c 5d 9h Js Kc", -1}, {"Kc Kd 5s 5h 6c", -1}, // three ranks cannot draw to a straight
        {"2c 3d 4h 8s 9c", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyDrawPlan(cardList(c.hand)), c.expected) << c.hand;
}

TEST(DrawHandClassesTest, DiscardsByClassAndDeception) {
    const struct {
        const char* hand;
        DrawClass drawClass;
        int16_t deception;
        const char* thrown;
    } cases[] = {
        // No pair: keep the two highest; disguised, one or two kickers more, or three of a suit.
        {"Kh 7d Qs 5c 2h", 3, -1, "01011"},
        {"Kh 7d Qs 5c 2h", 3, 1, "00001"},
        {"Kh 7d Qs 5c 2h", 3, 2, "00011"},
        {"Kh 7d Qh 5c 2h", 3, 2, "01010"},
        {"Kh 7d Qh 5c 2h", 3, 1, "00001"},
        // A pair: keep it; disguised, with one or two kickers.
        {"9c Ks 9d 7h 2c", 12, -1, "01011"},
        {"9c Ks 9d 7h 2c", 12, 1, "00001"},
        {"9c Ks 9d 7h 2c", 12, 2, "00011"},
        {"Kc 5s Kd 5h 2c", 19, -1, "00001"},
        // Three of a kind keeps a kicker, unless disguised as a plain draw of two.
        {"Tc Td Kh Ts 2c", 21, -1, "00001"},
        {"Tc Td Kh Ts 2c", 21, 2, "00101"},
        {"7c 7d 7s Kc 7h", 27, -1, "00010"},
        {"2h 2c 2d Jh Js", 26, -1, "00000"},
        {"2h 7h 9h Jh Kh", 25, -1, "00000"},
        {"5h 6c 7d 8s 9h", 24, -1, "00000"},
        {"Ah 2h 3h 4h 5h", 28, -1, "00000"},
        // Draws: the odd suit; the cards outside the run or the window; one of a pair.
        {"Ah 9h 6s 2h 5h", 29, -1, "00100"},
        {"Th 9c Kh 8d 7s", 30, -1, "00100"},
        {"Th 7c 9d 7s 8h", 30, -1, "01000"},
        {"9h Ac 2d 3s 4h", 31, -1, "10000"},
        {"Jh Qc 3h Kd As", 31, -1, "00100"},
        {"Kh 5c 6d 8s 9h", 31, -1, "10000"},
        {"4c 5d 7h 8s 9c", 31, -1, "10000"}, // the higher of two windows of four
        {"3c Ad 2h 3s 4d", 31, -1, "10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flagsOf(cardList(c.hand), c.drawClass, c.deception), c.thrown)
            << c.hand << " class " << c.drawClass << " deception " << c.deception;

    // Standing pat throws nothing, whatever the class.
    for (DrawClass drawClass = 0; drawClass < DRAW_CLASS_COUNT; ++drawClass)
        EXPECT_EQ(flagsOf(cardList("9h Ac 2d 3s 4h"), drawClass, 0), "00000") << drawClass;
}

TEST(DrawHandClassesTest, OnlyAPairOfJacksOrBetterOpens) {
    const struct {
        const char* hand;
        bool below;
    } cases[] = {
        {"Jc Jd 2s 3h 4c", false}, {"Jc Jd As Kh Qc", false}, {"Tc Td As Kh Qc", true},
        {"Ac Kd Qs Jh 9c", true},  {"2c 2d 3s 3h 4c", false}, {"Ac 2d 3s 4h 5c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handBelowPairOfJacks(cardList(c.hand)), c.below) << c.hand;
}

// The ranks a fifth card could have to make a straight with four cards (ranks 2..14). A drawn ace
// is tried as 1 and as 14 but can only ever fill one end. Counted once for every set of ranks.
int straightCompletions(const int ranks[4]) {
    static const std::vector<uint8_t> byMask = [] {
        std::vector<uint8_t> table(1u << 15);
        for (uint32_t mask = 0; mask < table.size(); ++mask)
            for (int r = 1; r <= 14; ++r)
                for (int start = 1; start <= 10; ++start)
                    if (((mask | 1u << r) & (0x1Fu << start)) == (0x1Fu << start)) {
                        ++table[mask];
                        break;
                    }
        return table;
    }();
    uint32_t mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= 1u << ranks[i] | (ranks[i] == 14 ? 2u : 0u);
    return byMask[mask];
}

// Every hand: the classes add up to the counts of each kind of hand, a plan is what it says (four
// of a suit, or four ranks that two or one rank would fill to a straight), no hand without a plan
// holds such a draw, and the plain discards keep the part of the hand its class is named after.
TEST(DrawHandClassesTest, EveryHandAgreesWithItsCategoryAndItsDraws) {
    int64_t count[DRAW_CLASS_COUNT] = {};
    int64_t mismatches = 0;
    const int64_t hands = forEveryFiveCardHand([&](const CardList& hand) {
        const DrawClass made = classifyDrawHand(hand);
        const DrawClass plan = classifyDrawPlan(hand);
        ++count[made];
        if (plan >= 0)
            ++count[plan];

        int flags[DRAW_HAND_SIZE];
        drawDiscardFlags(hand, made, flags, -1);
        CardCode kept[5];
        int keptCount = 0;
        for (int i = 0; i < 5; ++i)
            if (!flags[i])
                kept[keptCount++] = hand[i];
        const int thrown = 5 - keptCount;
        const HandValue value = evaluateHighHand(hand.cards, 5);
        const HandValue keptValue = evaluateHighHand(kept, keptCount);
        // Classes 0..4 keep the two highest cards; every other class keeps its made part whole.
        static const int THROWN[29] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                       3, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0};
        bool right = thrown == THROWN[made];
        if (made < DRAW_CLASS_PAIR_OF_DEUCES)
            right = right && keptValue.topRank() == value.topRank() && keptValue.kicker1() == value.kicker1();
        else
            right =
                right && keptValue.category() == value.category() && keptValue.topRank() == value.topRank();

        if (plan >= 0) {
            drawDiscardFlags(hand, plan, flags, -1);
            int ranks[4], n = 0;
            uint8_t suits = 0;
            for (int i = 0; i < 5; ++i)
                if (!flags[i] && n < 4) {
                    ranks[n++] = hand[i].rank().highRank();
                    suits |= 1u << (hand[i].suit() >> 4);
                }
            right = right && n == 4;
            if (plan == DRAW_CLASS_FOUR_FLUSH)
                right = right && hand.longestSuit() == 4 && (suits & (suits - 1)) == 0;
            else
                right = right && hand.longestSuit() < 4 &&
                        straightCompletions(ranks) == (plan == DRAW_CLASS_OPEN_STRAIGHT ? 2 : 1);
        } else if (hand.longestSuit() == 4) {
            right = false;
        } else if (made < DRAW_CLASS_STRAIGHT) {
            // No four of the cards is a straight draw.
            for (int skip = 0; skip < 5 && right; ++skip) {
                int ranks[4], n = 0;
                for (int i = 0; i < 5; ++i)
                    if (i != skip)
                        ranks[n++] = hand[i].rank().highRank();
                right = straightCompletions(ranks) == 0 || ranks[0] == ranks[1] || ranks[0] == ranks[2] ||
                        ranks[0] == ranks[3] || ranks[1] == ranks[2] || ranks[1] == ranks[3] ||
                        ranks[2] == ranks[3];
            }
        }
        mismatches += !right;
    });
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches, 0);

    // No pair by top card (ten or lower, then jack to ace), without straights and flushes.
    const int64_t expected[29] = {123420, 127500, 213180, 335580, 502860, 84480, 84480, 84480, 84480, 84480,
                                  84480,  84480,  84480,  84480,  84480,  84480, 84480, 84480, 57024, 47520,
                                  19008,  38016,  12672,  4224,   10200,  5108,  3744,  624,   40};
    for (DrawClass c = 0; c <= DRAW_CLASS_STRAIGHT_FLUSH; ++c)
        EXPECT_EQ(count[c], expected[c]) << "class " << c;
    // Four of a suit and one other: 4 suits x C(13,4) x 39.
    EXPECT_EQ(count[DRAW_CLASS_FOUR_FLUSH], 4 * 715 * 39);
}

} // namespace
