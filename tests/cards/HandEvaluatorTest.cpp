/*
 * Checks hand values, the choice of the best five cards and the evaluator's behaviour at its
 * edges, with hands written as text. One parameterised test runs tables of hands with their
 * expected rank byte and kickers, under switches that decide how aces, straights and flushes
 * count. Separate tests cover bestFiveOf, the absence of allocations and input that no game
 * produces. The first evaluation builds the tables, which the memory test has to get out of the
 * way before it measures.
 */
#include "cards/HandEvaluator.h"

#include "engine/Memory.h"
#include "support/CardText.h"
#include "support/ReferenceEvaluator.h"

#include <gtest/gtest.h>

namespace {

struct Switches {
    int high, acesHigh, acesLow, straightsAndFlushes;
};
// The three settings: aces high and low with straights and flushes counted; a low hand without
// straights and flushes; and lowball, which differs from that in taking aces as low only.
constexpr Switches HIGH = {1, 1, 1, 1};
constexpr Switches HI_LO_LOW = {0, 1, 1, 0};
constexpr Switches LOWBALL = {0, 0, 1, 0};

HandValue evaluate(const char* text, Switches s) {
    HandValue value;
    const CardList cards = cardList(text);
    return evaluateHand(cards, value, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
}

// A hand with its expected value. Kc Kd 7c 7d 5c 5d 2s gives rank byte 0x4D, two pair (0x40)
// topped by a king (D), and kickers 0x7500: the second pair's seven, then a five, which beats the
// deuce as fifth card.
struct Case {
    const char* cards;
    Switches switches;
    uint8_t rankByte;
    uint16_t kickers;
};

class EvaluatorCases : public testing::TestWithParam<Case> {};

TEST_P(EvaluatorCases, GiveTheirValue) {
    const Case& c = GetParam();
    HandValue expected;
    expected.rankByte = c.rankByte;
    expected.kickers = c.kickers;
    EXPECT_EQ(describeValue(evaluate(c.cards, c.switches)), describeValue(expected)) << c.cards;
}

// rankByte: category + top rank; kickers: one nibble each, the first on top.
INSTANTIATE_TEST_SUITE_P(
    HighHands, EvaluatorCases,
    testing::Values(Case{"As Ks Qs Js Ts", HIGH, 0xCE, 0}, Case{"Ks Qs Js Ts W", HIGH, 0xCE, 0},
                    Case{"Ah 2c 3d 4s 5h", HIGH, 0x65, 0}, Case{"2c 3d 4h 5s 6c 7d 8h", HIGH, 0x68, 0},
                    Case{"Ac 2c 3c 4c W", HIGH, 0xC5, 0}, Case{"Kc Kd 7h 7s W", HIGH, 0xAD, 0x7000},
                    Case{"Kc 9d 9h W", HIGH, 0x59, 0xD000}, Case{"As 7s W W W", HIGH, 0xBE, 0x7000},
                    Case{"W W W W W", HIGH, 0xFE, 0}, Case{"As 9s 7s 5s W Kc", HIGH, 0x9E, 0xD975},
                    Case{"Ah Kh 9h 4h 2h As Ad", HIGH, 0x9E, 0xD942},
                    Case{"9c 9d 9h 4c 4d 4h Ks", HIGH, 0xA9, 0x4000},
                    Case{"Kc Kd 7c 7d 5c 5d 2s", HIGH, 0x4D, 0x7500}, Case{"Kc Kd 2s", HIGH, 0x2D, 0x2000},
                    Case{"", HIGH, 0x10, 0}, Case{"", LOWBALL, 0x10, 0}, Case{"W", HIGH, 0x1E, 0},
                    Case{"Ad Ah As Ac W 2c", HIGH, 0xFE, 0}, Case{"7c 7d 7h 7s 2c 9d", HIGH, 0xB7, 0x9000},
                    Case{"Ac Ad Kc Kd Kh Ah", HIGH, 0xAE, 0xD000},
                    // A higher group that reaches five with the wild cards beats a bigger one.
                    Case{"5c 5d 5h Kc Kd W W W", HIGH, 0xFD, 0}, Case{"Kc W W W W W", HIGH, 0xFE, 0}));

// In these hands a wild card becomes the rank that keeps the hand lowest. With 9c 9d Kh 5s W it
// turns into an ace, giving a pair of nines (0x29) with kickers king, five, ace: 0xD510. Beside
// four sevens it is an ace kicker (0xB7, 0x1000), not a fifth seven. The last case turns straights
// and flushes on and still expects 2 to 6 in clubs to be plain six high.
INSTANTIATE_TEST_SUITE_P(LowHands, EvaluatorCases,
                         testing::Values(Case{"Ac 2d 3h 4s 5c", LOWBALL, 0x15, 0x4321},
                                         Case{"Ac Ad 2h 3s 4c", HI_LO_LOW, 0x21, 0x4320},
                                         Case{"9c 9d Kh 5s W", HI_LO_LOW, 0x29, 0xD510},
                                         Case{"W W 2c 3d 4h", LOWBALL, 0x15, 0x4321},
                                         Case{"W Kc", LOWBALL, 0x1D, 0x1000},
                                         Case{"7c 7d 7h 7s W", LOWBALL, 0xB7, 0x1000},
                                         Case{"Ac Ad Ah As W", HI_LO_LOW, 0xB1, 0x2000},
                                         Case{"Kc Qd 8h 7s 6c 5d 2h", HI_LO_LOW, 0x18, 0x7652},
                                         Case{"2c 3c 4c 5c 6c", HI_LO_LOW, 0x16, 0x5432},
                                         Case{"W W W W W", HI_LO_LOW, 0x15, 0x4321},
                                         Case{"2c 3c 4c 5c 6c", {0, 1, 1, 1}, 0x16, 0x5432}));

TEST(BestFiveOf, PicksTheFirstBestSubsetInListOrder) {
    CardList best;
    bestFiveOf(cardList("Kc Qd 8h 7s 6c 5d 2h"), best, 0, 1, 1, 0);
    EXPECT_EQ(describeCards(cardVector(best)), "8h 7s 6c 5d 2h");
    // The spade flush of As Ks Qs Js 9s beats the pair of nines, so 9d and 2h drop out.
    bestFiveOf(cardList("As Ks Qs Js 9s 9d 2h"), best, 1, 1, 1, 1);
    EXPECT_EQ(describeCards(cardVector(best)), "As Ks Qs Js 9s");
    // Equal values: the subset that comes first wins (the Kc before the Kd).
    bestFiveOf(cardList("9c Td Jh Qs Kc Kd"), best, 1, 1, 1, 1);
    EXPECT_EQ(describeCards(cardVector(best)), "9c Td Jh Qs Kc");
}

TEST(BestFiveOf, CopiesFiveCardsOrFewerAndMayWriteIntoItsInput) {
    CardList best;
    bestFiveOf(cardList("2c W"), best, 1, 1, 1, 1);
    EXPECT_EQ(describeCards(cardVector(best)), "2c W");
    CardList hand = cardList("2c 3d 9h 9s Kc Kd 4h");
    // Input and output are the same list here, so the cards must be read before the result
    // overwrites them. Kings and nines with the four as kicker remain, in their original order.
    bestFiveOf(hand, hand, 1, 1, 1, 1);
    EXPECT_EQ(describeCards(cardVector(hand)), "9h 9s Kc Kd 4h");
}

TEST(EvaluateHand, TakesNoMemory) {
    const CardList hands[] = {cardList("As Kd 7h 7s 2c 9d Th"), cardList("W 2c 3d 4h 5s 6c 7d"),
                              cardList("2c 3d 4h 5s 7c 9d Jh Kd Ac")};
    evaluate("2c", HIGH); // the first call builds the tables, which are not the allocator's
    evaluate("2c", HI_LO_LOW);
    const int32_t before = memoryInUse;
    HandValue v;
    for (const CardList& hand : hands) {
        evaluateHand(hand, v, 1, 1, 1, 1);
        evaluateHand(hand, v, 0, 1, 1, 0);
    }
    EXPECT_EQ(memoryInUse, before);
}

TEST(EvaluateHand, ToleratesWhatNoCallerPasses) {
    // Repeated cards and codes that are no card go by the rules rather than the tables, and
    // must not upset them.
    EXPECT_EQ(describeValue(evaluate("As As As", HIGH)),
              describeValue(HandValue::make(HAND_THREE_OF_A_KIND, RANK_ACE)));
    CardList odd;
    odd.add(NO_CARD);
    odd.add(CardCode(0x5D));
    odd.add(CardCode::compose(CARD_RANK_KING, SUIT_CLUBS));
    HandValue v;
    // The two codes that are no card are passed over, leaving a lone king as high card.
    EXPECT_EQ(evaluateHand(odd, v, 1, 1, 1, 1).rankByte, HAND_HIGH_CARD + RANK_KING);
    // Sums of rank weights no real hand reaches still land inside the tables (the sanitizers
    // watch); the value itself is not defined.
    evaluate("As As As As As As As", HIGH);
    evaluate("Ac Ac Ac Ac Ac W W", HI_LO_LOW);
    // More cards than the tables hold.
    EXPECT_EQ(describeValue(evaluate("2c 3d 4h 5s 7c 9d Jh Kd Ac", HIGH)), "65 0000");
    // Of the nine cards the lowest five are 6 5 3 2 A, hence 0x16 and 0x5321.
    EXPECT_EQ(describeValue(evaluate("Kc Qd 8h 7s 6c 5d 2h 3c Ac", HI_LO_LOW)), "16 5321");
}

} // namespace
