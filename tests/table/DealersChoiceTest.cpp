/*
 * Checks how a dealer's choice hand finds its dealer and its game. A rotation moves to the next
 * seat that is in the hand; a computer there picks from its personality and one random draw, while
 * a human gets a panel and the game stays undecided. The draws are scripted and the seats stand in
 * a small table struct, so each decision can be worked out by hand. The rotations are changed by
 * the call itself, and the remaining results come back in the decision.
 */
#include "table/DealersChoice.h"

#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The three choices are ordered by weight: of ten draws the first gets five, the second three and
// the third two.
struct CharacterCase {
    int32_t personality;
    GameIndex choices[3];
};

// Personalities 1 to 10 have choices of their own; anything outside that range, including -1,
// falls to game 12 whatever the draw.
constexpr CharacterCase CHARACTER_CASES[] = {
    {1, {21, 13, 11}}, {2, {11, 10, 12}},  {3, {10, 15, 11}},  {4, {20, 21, 18}},  {5, {14, 16, 21}},
    {6, {7, 9, 8}},    {7, {12, 14, 13}},  {8, {18, 21, 13}},  {9, {16, 17, 19}},  {10, {20, 19, 8}},
    {0, {12, 12, 12}}, {11, {12, 12, 12}}, {12, {12, 12, 12}}, {-1, {12, 12, 12}},
};

TEST(DealersChoiceTest, ComputerDealersPickByCharacterAndDraw) {
    // Draws 0..4 give the first choice, 5..7 the second, 8..9 the third.
    const int choiceOfDraw[10] = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2};
    for (const CharacterCase& c : CHARACTER_CASES)
        for (int draw = 0; draw < 10; ++draw)
            EXPECT_EQ(dealersChoiceGameFor(c.personality, draw), c.choices[choiceOfDraw[draw]])
                << "personality " << c.personality << " draw " << draw;
}

// Eight seats that can all pay, so a test changes only what it is about. Seat s has personality s
// + 1, except for the human at seat 5.
struct Table {
    DealersChoiceSeat seats[TABLE_SEATS];
    DealerRotations rotations;
    int32_t dealer = 0;

    Table() {
        for (int s = 0; s < TABLE_SEATS; ++s)
            seats[s] = {PLAYER_COMPUTER, 1000, s + 1};
        seats[5] = {PLAYER_HUMAN, 1000, 12};
    }
    // The rotations are handed over to be updated, so a test reads the moved rotation from this
    // struct afterwards.
    DealersChoiceDecision choose(GameIndex game = GAME_DEALERS_CHOICE, int32_t chipUnit = 1) {
        return chooseDealersChoiceGame(game, seats, chipUnit, dealer, rotations);
    }
};

// For a game that is not dealer's choice the answer is a plain 1, with -1 for dealer and game; no
// scripted draw is supplied.
TEST(DealersChoiceTest, OtherGamesDealAtOnceAndTouchNothing) {
    ScriptedDraws draws({});
    Table table;
    table.rotations.mainRotationSeat = 3;
    for (GameIndex game : {0, 7, 21, 22, -1}) {
        DealersChoiceDecision d = table.choose(game);
        EXPECT_EQ(d.result, 1);
        EXPECT_FALSE(d.inHandSet);
        EXPECT_EQ(d.dealerSeat, -1);
        EXPECT_EQ(d.rulesGame, -1);
        EXPECT_FALSE(d.openPanel);
    }
    EXPECT_EQ(table.rotations.mainRotationSeat, 3);
}

TEST(DealersChoiceTest, OneSeatWithMoneyDealsFridayHoldemWithoutMovingTheDealer) {
    ScriptedDraws draws({});
    Table table;
    for (int s = 0; s < TABLE_SEATS; ++s)
        table.seats[s].money = s == 2 ? 50 : 4; // only seat 2 holds the chip unit of 5
    // Money alone does not put a seat in the hand: this one has 100 but nobody sits there.
    table.seats[3].kind = PLAYER_EMPTY;
    table.seats[3].money = 100;
    DealersChoiceDecision d = table.choose(GAME_DEALERS_CHOICE, 5);
    EXPECT_EQ(d.result, 1);
    EXPECT_TRUE(d.inHandSet);
    EXPECT_EQ(std::vector<int32_t>(std::begin(d.inHand), std::end(d.inHand)),
              (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.rulesGame, GAME_FRIDAY_TEXAS_HOLDEM);
    // No dealer is reported and the rotation stays at -1, so the next hand starts it as if this
    // one had not been dealt by choice.
    EXPECT_EQ(d.dealerSeat, -1);
    EXPECT_EQ(table.rotations.mainRotationSeat, -1);
}

TEST(DealersChoiceTest, RotationStartsFromTheStartSeatWhileNeitherHasStarted) {
    ScriptedDraws draws({3});
    Table table;
    table.rotations.startSeat = 6;
    table.seats[7].kind = PLAYER_EMPTY;
    table.seats[0].money = 0; // cannot pay: out of the hand
    DealersChoiceDecision d = table.choose();
    // From 6: seat 7 is empty, seat 0 is broke, so seat 1 (personality 2) deals.
    EXPECT_EQ(table.rotations.mainRotationSeat, 1);
    EXPECT_EQ(d.dealerSeat, 1);
    // Personality 2 with draw 3 gets its first choice, as draws 0 to 4 do. The recorded bound of
    // 10 shows that exactly one draw was made, over 0 to 9.
    EXPECT_EQ(d.rulesGame, GAME_FRIDAY_7_CARD_STUD_HI_LO);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{10}));
}

TEST(DealersChoiceTest, RotationStartsFromTheDealerWhenTheOtherRotationHasStarted) {
    ScriptedDraws draws({9});
    Table table;
    // One started rotation is enough to ignore the start seat: the main one then begins from the
    // dealer at 4, not from 0.
    table.rotations.fridayRotationSeat = 3;
    table.rotations.startSeat = 0;
    table.dealer = 4;
    DealersChoiceDecision d = table.choose();
    // The rotation starts at the dealer, 4, and moves on to the human at seat 5.
    EXPECT_EQ(d.dealerSeat, 5);
    EXPECT_TRUE(d.openPanel);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.rulesGame, -1);
    EXPECT_EQ(draws.drawsLeft(), 1u) << "a human dealer draws nothing";
}

TEST(DealersChoiceTest, ComputerDealerOfPersonalitySixWithDrawNineDealsOmaha) {
    ScriptedDraws draws({9});
    Table table;
    table.rotations.mainRotationSeat = 6;
    // Replaces the default personality 8 of this seat; draw 9 then takes the third choice of
    // personality 6.
    table.seats[7].personality = 6;
    DealersChoiceDecision d = table.choose();
    EXPECT_EQ(d.dealerSeat, 7);
    EXPECT_EQ(d.rulesGame, GAME_FRIDAY_OMAHA);
    EXPECT_EQ(table.rotations.mainRotationSeat, 7);
}

TEST(DealersChoiceTest, RotationWrapsPastSevenAndSkipsSeatsOutOfTheHand) {
    const int32_t inHand[TABLE_SEATS] = {0, 0, 1, 0, 0, 1, 0, 0};
    int32_t rotation = 5;
    // From 5 the search passes 6, 7, 0 and 1 before it reaches 2. The call stores the seat it
    // returns in rotation, so the next line goes on from 2.
    EXPECT_EQ(advanceRotation(rotation, -1, 0, 0, inHand), 2);
    EXPECT_EQ(advanceRotation(rotation, -1, 0, 0, inHand), 5);
    // A rotation seat out of range (a damaged saved table) still lands on a seat in the hand.
    rotation = 12;
    // The seat is not simply reduced modulo 8: that would give 4, and the search would go on to 5.
    EXPECT_EQ(advanceRotation(rotation, -1, 0, 0, inHand), 2);
    // Nobody in the hand: the rotation only starts.
    const int32_t nobody[TABLE_SEATS] = {};
    rotation = -1;
    // The third argument is the start seat. With no seat to move to, the rotation takes that value
    // and the search ends there.
    EXPECT_EQ(advanceRotation(rotation, -1, 4, 0, nobody), 4);
    // The only seat in the hand is the rotation's own: it comes round to it.
    const int32_t alone[TABLE_SEATS] = {0, 0, 0, 1, 0, 0, 0, 0};
    rotation = 3;
    // The search tries the rotation's own seat last, after the seven others.
    EXPECT_EQ(advanceRotation(rotation, -1, 0, 0, alone), 3);
}

} // namespace
