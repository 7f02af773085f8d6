/*
 * Drives a betting pot through scripted hands and checks what it answers after every action. A
 * test starts a hand with a number of seats, opens a betting or ante round from a chosen seat, and
 * then acts; the pot keeps the turn itself, so an action names no seat and its answer is either
 * the next seat to act or a code that ends the betting. Totals, returned chips, counters and
 * permissions are then read back. The later tests feed the pot impossible arguments, or no hand at
 * all, and compare whole pots before and after to show that nothing moved.
 */
#include "table/BettingPot.h"

#include "engine/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// One action of the seat to act, and what the pot must answer to it.
struct Step {
    // A std::function lets plain functions and amount-carrying lambdas stand in the same list of
    // steps.
    std::function<PotResult(BettingPot&)> act;
    PotResult expected;
};

// The actions without an amount are wrapped as plain functions so that a table row can name them
// directly, beside the results of betAct and raiseAct.
PotResult checkAct(BettingPot& p) {
    return p.check();
}
PotResult callAct(BettingPot& p) {
    return p.call();
}
PotResult foldAct(BettingPot& p) {
    return p.fold();
}
// The amount is captured by value because the returned lambda outlives this call: it is stored in
// a table row and run later.
auto betAct(int amount) {
    return [amount](BettingPot& p) { return p.bet(amount); };
}
// The amount is what the raise adds on top of the bet to match, not the new total. After a bet of
// 10, raiseAct(10) makes seat 1 pay 20.
auto raiseAct(int amount) {
    return [amount](BettingPot& p) { return p.raise(amount); };
}

// ASSERT_EQ in a helper leaves only the helper. After a wrong answer the remaining steps are
// skipped, but the calling test still runs its own checks on the pot as it then stands.
void play(BettingPot& pot, const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i)
        ASSERT_EQ(steps[i].act(pot), steps[i].expected) << "step " << i;
}

// Each row ends its round, so the last answer is a code and not a seat. In the second row seat 0
// bets 10, seat 1 pays 20, seat 2 folds and seat 0 adds the 10 it still owes: 10 + 20 + 10 = 40. A
// fold that leaves one seat ends the hand with its own code, even when nobody has bet.
TEST(BettingPotRound, answersTheNextSeatAndTheEndOfTheRound) {
    struct Case {
        std::string name;
        int seats;
        std::vector<Step> steps;
        int total;
    };
    const std::vector<Case> cases = {
        {"three checks", 3, {{checkAct, 1}, {checkAct, 2}, {checkAct, POT_ROUND_OVER}}, 0},
        {"bet, raise, fold, call",
         3,
         {{betAct(10), 1}, {raiseAct(10), 2}, {foldAct, 0}, {callAct, POT_ROUND_OVER}},
         40},
        {"a bet everyone calls", 3, {{betAct(5), 1}, {callAct, 2}, {callAct, POT_ROUND_OVER}}, 15},
        {"check, bet, calls come back round",
         3,
         {{checkAct, 1}, {betAct(5), 2}, {callAct, 0}, {callAct, POT_ROUND_OVER}},
         15},
        {"a fold that leaves one seat", 2, {{foldAct, POT_ONE_LEFT}}, 0},
        {"folds round to the bettor", 3, {{betAct(7), 1}, {foldAct, 2}, {foldAct, POT_ONE_LEFT}}, 7},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message; the step number that play() prints would not tell
        // the rows apart.
        SCOPED_TRACE(c.name);
        BettingPot pot;
        pot.beginHand(static_cast<int16_t>(c.seats));
        // The first argument is the seat that opens, the second the number of raises allowed in
        // the round. Three is more than any row here uses.
        pot.beginRound(0, 3);
        play(pot, c.steps);
        EXPECT_EQ(pot.potTotal(), c.total);
        EXPECT_EQ(pot.canCheck(), 0) << "the round is closed";
        EXPECT_EQ(pot.facingBet(), 0);
    }
}

// Seat 1 can match only 50 of the 100, so the other 50 goes straight back to seat 0 and the pot
// holds 50 + 50. One seat is left able to act, but both stay in the hand: all-in stops a seat from
// acting, not from winning.
TEST(BettingPotRound, headsUpCallAllInForLessReturnsTheUncalledBet) {
    BettingPot pot;
    pot.beginHand(2);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(100), 1);
    EXPECT_EQ(pot.amountToCall(), 100);
    EXPECT_EQ(pot.callAllIn(50), POT_ALL_IN);
    EXPECT_EQ(pot.returnedSeat(), 0);
    EXPECT_EQ(pot.returnedAmount(), 50);
    EXPECT_EQ(pot.potTotal(), 100);
    EXPECT_EQ(pot.playersAbleToAct(), 1);
    EXPECT_EQ(pot.playersInHand(), 2);
}

// Seat 2 pays 200 to match and 200 more, 400 in all, while the only other live seat is in for 50.
// Everything above 50 has no live opponent: 350 of seat 2's own chips and 150 of the folded seat
// 0's. Of the 650 paid in, 500 goes back and 3 x 50 stays.
TEST(BettingPotRound, foldedMoneyAboveTheLastLevelGoesBackWithTheUncalledBet) {
    // Seat 0 bets 200 and folds to a raise; seat 2's raise is called all-in for 50 only.
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(200), 1);
    ASSERT_EQ(pot.callAllIn(50), 2);
    ASSERT_EQ(pot.raise(200), 0);
    EXPECT_EQ(pot.fold(), POT_ALL_IN);
    EXPECT_EQ(pot.returnedSeat(), 2);
    EXPECT_EQ(pot.returnedAmount(), 350 + 150);
    EXPECT_EQ(pot.potTotal(), 150);
}

// Having one seat able to act does not end the betting while that seat still owes chips. Only when
// seat 2 has answered the 30 does the pot report all-in, with 30 + 30 matched and nothing to
// return.
TEST(BettingPotRound, aSeatFacingAllInBetsAloneMustStillCallOrFold) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.betAllIn(30), 1);
    ASSERT_EQ(pot.fold(), 2) << "seat 2 still owes the all-in bet";
    EXPECT_EQ(pot.facingBet(), 1);
    EXPECT_EQ(pot.canRaise(), 0) << "nobody is left to answer a raise";
    EXPECT_EQ(pot.amountToCall(), 30);
    EXPECT_EQ(pot.call(), POT_ALL_IN);
    EXPECT_EQ(pot.returnedAmount(), 0);
    EXPECT_EQ(pot.potTotal(), 60);
}

// The cap of one applies while three or more seats can act and is lifted once folds leave two. The
// pot works this out anew after each action, so canRaise() goes from 0 back to 1 inside the same
// round.
TEST(BettingPotRound, theRaiseCapHoldsWhileMoreThanTwoSeatsCanAct) {
    BettingPot pot;
    pot.beginHand(4);
    pot.beginRound(0, 1);
    ASSERT_EQ(pot.bet(10), 1);
    EXPECT_EQ(pot.canRaise(), 1);
    ASSERT_EQ(pot.raise(10), 2) << "uses the one raise";
    EXPECT_EQ(pot.canRaise(), 0) << "capped with four seats able";
    ASSERT_EQ(pot.fold(), 3);
    EXPECT_EQ(pot.canRaise(), 0) << "still three seats able";
    ASSERT_EQ(pot.fold(), 0);
    EXPECT_EQ(pot.canRaise(), 1) << "heads-up raising is not capped";
    ASSERT_EQ(pot.raise(10), 1);
    EXPECT_EQ(pot.canRaise(), 1);
    // The opening bet counts as a raise in the statistics, though it does not use up the cap: seat
    // 0 has its bet and one raise, seat 1 its single raise.
    EXPECT_EQ(pot.raisesThisRound(0), 2);
    EXPECT_EQ(pot.raisesThisRound(1), 1);
}

// With a cap of zero a seat may still open, since the cap limits only what comes on top of a bet.
// Before the bet canRaise() is 0 for lack of a bet, afterwards because of the cap.
TEST(BettingPotRound, openingWithABetIsNoRaise) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 0);
    EXPECT_EQ(pot.canRaise(), 0) << "nothing to raise yet";
    EXPECT_EQ(pot.canCheck(), 1);
    ASSERT_EQ(pot.bet(5), 1) << "a bet needs no raise of the cap";
    EXPECT_EQ(pot.canRaise(), 0);
}

// Seat 0 posts 5 and seat 1 posts 5 + 5 = 10. Seat 2 calls 10 and seat 0 adds 5, which levels all
// seats, yet the turn must still go to seat 1: a blind is forced and does not count as having
// acted. Blinds use up the raise cap but stay out of the raise counters.
TEST(BettingPotRound, theBigBlindKeepsItsOption) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 1);
    ASSERT_EQ(pot.postBlind(5, 0), 1);
    ASSERT_EQ(pot.postBlindRaise(5, 1), 2);
    EXPECT_EQ(pot.amountToCall(), 10);
    EXPECT_EQ(pot.canRaise(), 0) << "the big blind used the round's one raise";
    ASSERT_EQ(pot.call(), 0);
    EXPECT_EQ(pot.call(), 1) << "the big blind's option, not the end of the round";
    EXPECT_EQ(pot.canCheck(), 1);
    EXPECT_EQ(pot.raisesThisRound(0), 0) << "a blind is no raise";
    EXPECT_EQ(pot.raisesThisRound(1), 0);
    EXPECT_EQ(pot.raisesThisHand(1), 0);
    EXPECT_EQ(pot.callsThisRound(2), 1);
    EXPECT_EQ(pot.check(), POT_ROUND_OVER);
    EXPECT_EQ(pot.potTotal(), 30);
    EXPECT_EQ(pot.checksThisHand(1), 1);
}

// With no voluntary bet in the round, the blinds decide who shows first, the latest one leading.
// The later calls and the check do not change that order.
TEST(BettingPotRound, blindsAreTheLatestAggressorsAtTheShowdown) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(1, 3);
    // The second argument is not the seat that posts: seat 1 posts this blind, because the round
    // begins there.
    ASSERT_EQ(pot.postBlind(5, 0), 2);
    ASSERT_EQ(pot.postBlindRaise(5, 1), 0);
    ASSERT_EQ(pot.call(), 1);
    ASSERT_EQ(pot.call(), 2);
    ASSERT_EQ(pot.check(), POT_ROUND_OVER);
    // Answers 1 when the showdown starts; a pot without a hand answers 0.
    ASSERT_EQ(pot.beginShowdown(), 1);
    // Seat 2 posted the big blind last, then seat 1; seat 0 never bet.
    EXPECT_EQ(pot.nextToShow(), 2);
}

// The last ante closes the round, and the answer depends on how many seats can still act. In the
// second row only seat 2 can: its ante of 10 is matched up to 6 at most, so 4 goes back and 4 + 6
// + 6 + 2 = 18 stays. In the first row the short ante of 3 returns nothing, because other seats
// matched the full 10.
TEST(BettingPotAnte, anteRoundsEndWhenEverySeatHasAnted) {
    struct Case {
        std::string name;
        std::vector<int> allInAntes; // per seat: -1 a full ante, else the all-in amount
        std::vector<PotResult> answers;
        int total;
        int returned;
    };
    const std::vector<Case> cases = {
        {"one short all-in ante", {-1, -1, 3, -1}, {1, 2, 3, POT_ROUND_OVER}, 33, 0},
        {"all but one all-in", {4, 6, -1, 2}, {1, 2, 3, POT_ALL_IN}, 18, 4},
        {"every ante full", {-1, -1, -1}, {1, 2, POT_ROUND_OVER}, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BettingPot pot;
        pot.beginHand(static_cast<int16_t>(c.allInAntes.size()));
        pot.beginAnteRound(10, 0);
        for (size_t seat = 0; seat < c.allInAntes.size(); ++seat) {
            const int amount = c.allInAntes[seat];
            // Antes are posted in seat order because the round begins at seat 0, so the loop index
            // is also the seat whose turn it is.
            EXPECT_EQ(amount < 0 ? pot.postAnte() : pot.postAnteAllIn(amount), c.answers[seat]);
        }
        EXPECT_EQ(pot.potTotal(), c.total);
        EXPECT_EQ(pot.returnedAmount(), c.returned);
    }
}

// The ante round begins at seat 1 and wraps to seat 0 before it closes. An all-in amount of 0 is
// read as the full 10, which is why the total is 30 and not 20.
TEST(BettingPotAnte, anteRoundSkipsSeatsAlreadyAllIn) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginAnteRound(10, 1);
    ASSERT_EQ(pot.postAnteAllIn(0), 2) << "0 means the whole ante";
    ASSERT_EQ(pot.postAnte(), 0);
    ASSERT_EQ(pot.postAnte(), POT_ROUND_OVER);
    EXPECT_EQ(pot.potTotal(), 30);
    // Antes raise the commitments, not the bet to match: the next round starts level.
    pot.beginRound(2, 3);
    EXPECT_EQ(pot.canCheck(), 1);
    EXPECT_EQ(pot.amountToCall(), 0);
}

// Seats 1 and 2 are in for 10 each. If the amount to match were taken from seat 0's 4, they would
// owe 4 - 10 = -6. Once seat 1 bets, seat 2's call ends the round, as the all-in seat 0 has
// nothing more to answer.
TEST(BettingPotRound, aShortAllInFirstSeatNeverLowersTheAmountToMatch) {
    // Seat 0 anted all-in for 4 of the 10; a round that begins at it must not let the others take
    // chips back out of the pot.
    BettingPot pot;
    pot.beginHand(3);
    pot.beginAnteRound(10, 0);
    ASSERT_EQ(pot.postAnteAllIn(4), 1);
    ASSERT_EQ(pot.postAnte(), 2);
    ASSERT_EQ(pot.postAnte(), POT_ROUND_OVER);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.check(), 1);
    EXPECT_EQ(pot.canCheck(), 1);
    EXPECT_EQ(pot.facingBet(), 0);
    EXPECT_EQ(pot.amountToCall(), 0);
    ASSERT_EQ(pot.bet(20), 2);
    EXPECT_EQ(pot.amountToCall(), 20);
    ASSERT_EQ(pot.call(), POT_ROUND_OVER);
    // The antes of 4 + 10 + 10 carry over, and the bet and call of 20 each are added to them.
    EXPECT_EQ(pot.potTotal(), 24 + 40);
}

// Seat 1 pays the full 20 and seat 2 only 5. The bet is not uncalled, since one seat matched it,
// so seat 0 gets nothing back and the pot keeps 20 + 20 + 5.
TEST(BettingPotRound, callsAllInThatLeaveOneSeatAbleEndTheBetting) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(20), 1);
    ASSERT_EQ(pot.callAllIn(0), 2) << "0 means all that is owed";
    EXPECT_EQ(pot.callAllIn(5), POT_ALL_IN);
    EXPECT_EQ(pot.returnedAmount(), 0) << "seat 1 called the bet in full";
    EXPECT_EQ(pot.potTotal(), 45);
    EXPECT_EQ(pot.playersAbleToAct(), 1);
}

// Seat 3's short call brings the turn back to seat 0, which made the bet and owes nothing. Seats
// 0, 1 and 2 keep chips to play, so the round ends in the ordinary way and not with the all-in
// code.
TEST(BettingPotRound, callAllInClosesTheRoundWhenTheNextSeatHasActed) {
    BettingPot pot;
    pot.beginHand(4);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(20), 1);
    ASSERT_EQ(pot.call(), 2);
    ASSERT_EQ(pot.call(), 3);
    EXPECT_EQ(pot.callAllIn(15), POT_ROUND_OVER) << "three seats can still act";
}

// The payment is one sum for the pot, not an amount per seat: 3 x 10 from the betting plus 30
// makes 60. Seat 0, all-in for 10, has no claim on it.
TEST(BettingPotMatch, paymentsMatchingThePotBelongToTheSeatsThatCanAct) {
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.betAllIn(10), 1);
    ASSERT_EQ(pot.call(), 2);
    ASSERT_EQ(pot.call(), POT_ROUND_OVER);
    pot.addToAllLive(30);
    EXPECT_EQ(pot.potTotal(), 60);
    EXPECT_EQ(pot.markAllIn(1), POT_ALL_IN) << "seat 2 alone can act";
    // Two seats hold equal parts of the added money, so none of it counts as an uncalled bet when
    // seat 1 goes all-in.
    EXPECT_EQ(pot.returnedAmount(), 0) << "seats 1 and 2 share the payment";
    pot.addToAllLive(-5);
    EXPECT_EQ(pot.potTotal(), 60);
}

// The returned amount stays readable after the betting ends, here 100 - 40 = 60, so starting a
// hand has to clear it along with the pot.
TEST(BettingPotHand, aNewHandForgetsTheLastReturnedBet) {
    BettingPot pot;
    pot.beginHand(2);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(100), 1);
    ASSERT_EQ(pot.callAllIn(40), POT_ALL_IN);
    ASSERT_EQ(pot.returnedAmount(), 60);
    pot.beginHand(2);
    EXPECT_EQ(pot.returnedAmount(), 0);
    EXPECT_EQ(pot.potTotal(), 0);
    EXPECT_EQ(pot.playersInHand(), 2);
}

// Beginning a round clears the round counters only; the hand counters add up until
// resetHandCounters(), which in turn leaves the round counters alone.
TEST(BettingPotHand, handCountersSurviveRoundsUntilReset) {
    BettingPot pot;
    pot.beginHand(2);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(5), 1);
    ASSERT_EQ(pot.call(), POT_ROUND_OVER);
    pot.beginRound(0, 3);
    EXPECT_EQ(pot.raisesThisRound(0), 0);
    EXPECT_EQ(pot.raisesThisHand(0), 1);
    EXPECT_EQ(pot.callsThisHand(1), 1);
    ASSERT_EQ(pot.check(), 1);
    ASSERT_EQ(pot.check(), POT_ROUND_OVER);
    EXPECT_EQ(pot.checksThisRound(1), 1);
    pot.resetHandCounters();
    EXPECT_EQ(pot.raisesThisHand(0), 0);
    EXPECT_EQ(pot.callsThisHand(1), 0);
    EXPECT_EQ(pot.checksThisHand(1), 0);
    EXPECT_EQ(pot.checksThisRound(1), 1);
}

// memoryInUse is a running total, so the test compares differences and not fixed sizes. The inner
// block makes both pots release their arrays before the final comparison.
TEST(BettingPotHand, theArraysComeFromTheAllocatorAndGoBack) {
    const int32_t before = memoryInUse;
    {
        BettingPot pot;
        EXPECT_EQ(memoryInUse, before) << "a new pot has no arrays";
        pot.beginHand(8);
        EXPECT_GT(memoryInUse, before);
        const int32_t withEight = memoryInUse;
        pot.beginHand(8);
        EXPECT_EQ(memoryInUse, withEight) << "the last hand's arrays are freed";
        BettingPot copy = pot;
        EXPECT_EQ(memoryInUse - withEight, withEight - before);
        EXPECT_TRUE(copy == pot);
        // No round was begun: beginHand() alone already gives seat 0 the turn. The fold changes
        // the copy's arrays, and the original still counts eight seats.
        ASSERT_EQ(copy.fold(), 1);
        EXPECT_FALSE(copy == pot) << "a copy owns its own arrays";
        EXPECT_EQ(pot.playersInHand(), 8);
    }
    EXPECT_EQ(memoryInUse, before);
}

// A fold takes a seat out of the hand, going all-in does not: after both, seats 1 and 2 are in the
// hand but only seat 2 can act. With no hand there is no live seat, hence -1.
TEST(BettingPotHand, firstLiveSeatAndCounts) {
    BettingPot pot;
    EXPECT_EQ(pot.firstLiveSeat(), -1);
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.fold(), 1);
    EXPECT_EQ(pot.firstLiveSeat(), 1);
    ASSERT_EQ(pot.betAllIn(4), 2);
    EXPECT_EQ(pot.playersAbleToAct(), 1);
    EXPECT_EQ(pot.playersInHand(), 2);
}

// Calls the pot cannot carry out leave it exactly as it was.
TEST(BettingPotRefusal, badCallsChangeNothing) {
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    struct Case {
        std::string name;
        std::function<void(BettingPot&)> call;
    };
    // Kept outside the table so that each row's lambda can check the answer and still return
    // nothing. The rows capture it by reference, which holds because they run inside this
    // function.
    auto expectAnswer = [](PotResult answer, PotResult expected) { EXPECT_EQ(answer, expected); };
    const std::vector<Case> cases = {
        {"negative bet", [&](BettingPot& p) { expectAnswer(p.bet(-1), 1); }},
        {"negative all-in bet", [&](BettingPot& p) { expectAnswer(p.betAllIn(-7), 1); }},
        {"negative raise", [&](BettingPot& p) { expectAnswer(p.raise(-1), 1); }},
        {"negative all-in raise", [&](BettingPot& p) { expectAnswer(p.raiseAllIn(-1), 1); }},
        {"negative blind", [&](BettingPot& p) { expectAnswer(p.postBlind(-1, 1), 1); }},
        {"negative blind raise", [&](BettingPot& p) { expectAnswer(p.postBlindRaise(-1, 1), 1); }},
        {"negative all-in call", [&](BettingPot& p) { expectAnswer(p.callAllIn(-3), 1); }},
        {"negative all-in ante", [&](BettingPot& p) { expectAnswer(p.postAnteAllIn(-1), 1); }},
        {"bet past the pot's range", [&](BettingPot& p) { expectAnswer(p.bet(big), 1); }},
        {"raise past the pot's range", [&](BettingPot& p) { expectAnswer(p.raise(big - 5), 1); }},
        {"all-in call past the pot's range", [&](BettingPot& p) { expectAnswer(p.callAllIn(big), 1); }},
        {"negative payment for every seat", [](BettingPot& p) { p.addToAllLive(-1); }},
        {"payment past the pot's range", [](BettingPot& p) { p.addToAllLive(big); }},
        {"all-in mark for a seat outside",
         [&](BettingPot& p) { expectAnswer(p.markAllIn(3), POT_ROUND_OVER); }},
        {"all-in mark for seat -1", [&](BettingPot& p) { expectAnswer(p.markAllIn(-1), POT_ROUND_OVER); }},
        {"round from seat -1", [](BettingPot& p) { p.beginRound(-1, 3); }},
        {"round from a seat outside", [](BettingPot& p) { p.beginRound(3, 3); }},
        {"negative ante", [](BettingPot& p) { p.beginAnteRound(-1, 0); }},
        {"ante round from a seat outside", [](BettingPot& p) { p.beginAnteRound(5, 9); }},
        {"negative seat count", [](BettingPot& p) { p.beginHand(-2); }},
        {"hand for seat -1", [](BettingPot& p) { p.setHand(-1, HandValue::make(HAND_PAIR, RANK_ACE)); }},
        {"hand for a seat outside",
         [](BettingPot& p) { p.setHiLoHand(3, HandValue(), HandValue(), DECLARE_LOW); }},
        {"unknown declaration",
         [](BettingPot& p) { p.setHiLoHand(0, HandValue(), HandValue(), static_cast<HiLoDeclaration>(7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BettingPot pot;
        pot.beginHand(3);
        // The common position: seat 0 has bet 20 and seat 1 is to act. A refused action therefore
        // answers 1, the seat whose turn it still is, while markAllIn() answers POT_ROUND_OVER for
        // a seat outside the hand.
        pot.beginRound(0, 3);
        ASSERT_EQ(pot.bet(20), 1);
        // The copy has its own arrays, so a change made by the call would show up in the
        // comparison instead of altering both pots.
        const BettingPot before = pot;
        c.call(pot);
        EXPECT_TRUE(pot == before);
        // And the pot goes on as if nothing had happened.
        EXPECT_EQ(pot.call(), 2);
        EXPECT_EQ(pot.call(), POT_ROUND_OVER);
        EXPECT_EQ(pot.potTotal(), 60);
    }
}

TEST(BettingPotRefusal, queriesOutsideTheHandAnswerNothing) {
    BettingPot pot;
    pot.beginHand(2);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.bet(5), 1);
    // Covers a negative index, the first seat past a two-seat hand, and one far beyond it. Seat 1
    // is to act and the pot holds chips, so the zeros do not come from an empty pot.
    for (int16_t seat : {int16_t(-1), int16_t(2), int16_t(300)}) {
        EXPECT_EQ(pot.raisesThisRound(seat), 0);
        EXPECT_EQ(pot.callsThisRound(seat), 0);
        EXPECT_EQ(pot.checksThisRound(seat), 0);
        EXPECT_EQ(pot.raisesThisHand(seat), 0);
        EXPECT_EQ(pot.callsThisHand(seat), 0);
        EXPECT_EQ(pot.checksThisHand(seat), 0);
        EXPECT_EQ(pot.amountWon(seat), 0);
        EXPECT_EQ(pot.share(seat, 1), 0);
    }
}

// Before beginHand() there are no arrays to index, so each method has to answer without touching a
// seat. Actions report the round as over, seat lookups -1 and amounts 0, and the pot still equals
// a newly made one.
TEST(BettingPotRefusal, aPotWithoutAHandRefusesEverything) {
    BettingPot pot;
    const BettingPot fresh;
    EXPECT_EQ(pot.check(), POT_ROUND_OVER);
    EXPECT_EQ(pot.bet(5), POT_ROUND_OVER);
    EXPECT_EQ(pot.call(), POT_ROUND_OVER);
    EXPECT_EQ(pot.fold(), POT_ROUND_OVER);
    EXPECT_EQ(pot.postAnte(), POT_ROUND_OVER);
    EXPECT_EQ(pot.markAllIn(0), POT_ROUND_OVER);
    pot.addToAllLive(10);
    pot.beginRound(0, 3);
    pot.resetHandCounters();
    EXPECT_EQ(pot.beginShowdown(), 0);
    EXPECT_EQ(pot.nextToShow(), -1);
    EXPECT_EQ(pot.awardPot(1), POT_NO_WINNER);
    pot.awardHiLo(HandValue::make(HAND_HIGH_CARD, RANK_NINE));
    EXPECT_EQ(pot.singleWinner(1), POT_NO_WINNER);
    EXPECT_EQ(pot.popWinner(0), -1);
    EXPECT_EQ(pot.nextUnpaidSeat(), -1);
    EXPECT_EQ(pot.playersAbleToAct(), 0);
    EXPECT_EQ(pot.canRaise(), 0);
    EXPECT_EQ(pot.amountToCall(), 0);
    EXPECT_TRUE(pot == fresh);
    // A hand of zero seats is accepted, unlike the negative count above, but has no seat to act
    // either.
    pot.beginHand(0);
    EXPECT_EQ(pot.check(), POT_ROUND_OVER);
}

} // namespace
