/*
 * Checks how BettingPot divides its chips at showdown, using fixed hands and exact amounts.
 * potWith builds the pot from what each seat has put in, and showLayer gives the pot the hands it
 * asks for. The usual order is beginShowdown to open a layer, showLayer, then awardPot or
 * awardHiLo, and last the amounts, which must be read before the next layer replaces them. Layers
 * come from the top down, and a hand shown for one also counts in those below.
 */
#include "table/BettingPot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// High hands: a pair of the rank (higher is better).
HandValue pairOf(uint8_t rank) {
    return HandValue::make(HAND_PAIR, rank);
}

// Low hands: the top card of a no-pair low (lower is better).
HandValue lowTo(uint8_t top) {
    // The four cards below the top are the same in every low, so the top card alone decides and
    // equal tops tie exactly.
    return HandValue::make(HAND_HIGH_CARD, top, RANK_FOUR, RANK_THREE, RANK_TWO, RANK_LOW_ACE);
}

// As a qualifier this is a limit above every low in these tests, so none is turned away.
const HandValue ANY_LOW = HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);
// The limit is a bare nine: a low to the eight lies below it and qualifies, a low to the ten does
// not.
const HandValue EIGHT_OR_BETTER = HandValue::make(HAND_HIGH_CARD, RANK_NINE);

// A pot in which each seat has put in its amount; the aggressor (if any) made the last bet and the
// folded seats gave up.
BettingPot potWith(const std::vector<int>& commitments, int aggressor, const std::vector<int>& folded = {}) {
    BettingPot pot;
    pot.beginHand(static_cast<int16_t>(commitments.size()));
    for (size_t seat = 0; seat < commitments.size(); ++seat) {
        // Each seat gets an ante round of its own size and only that seat posts, so the amounts
        // can differ freely without following the betting rules. The rounds are left unfinished.
        pot.beginAnteRound(commitments[seat], static_cast<int16_t>(seat));
        pot.postAnte();
    }
    if (aggressor >= 0) {
        pot.beginRound(static_cast<int16_t>(aggressor), 3);
        // A bet of 0 makes the seat the last aggressor without changing its amount.
        pot.bet(0);
    }
    for (int seat : folded) {
        // fold acts on the seat whose turn it is, so every fold needs a round opened at that seat.
        // This comes after the bet, and the aggressor is kept.
        pot.beginRound(static_cast<int16_t>(seat), -1);
        pot.fold();
    }
    return pot;
}

// Shows every seat the pot names for the layer; answers the order in which they were named.
std::vector<int> showLayer(BettingPot& pot, const std::vector<HandValue>& highs,
                           const std::vector<HandValue>& lows, const std::vector<HiLoDeclaration>& declared) {
    std::vector<int> order;
    for (int seat = pot.nextToShow(); seat >= 0; seat = pot.nextToShow()) {
        // Stops a pot that keeps naming seats; the order is then too long and fails the caller's
        // comparison.
        if (order.size() > highs.size())
            break;
        order.push_back(seat);
        pot.setHiLoHand(static_cast<int16_t>(seat), highs[seat], lows[seat], declared[seat]);
    }
    return order;
}

// Gives each hand as both high and low, so the same call serves for awardPot(1) and awardPot(0).
std::vector<int> showLayer(BettingPot& pot, const std::vector<HandValue>& hands) {
    return showLayer(pot, hands, hands, std::vector<HiLoDeclaration>(hands.size(), DECLARE_NONE));
}

TEST(BettingPotShowdown, sidePotsAreSettledFromTheTopLayerDown) {
    // A is all-in for 50; B and C put in 200 each and C bet last. B holds the best hand, A the second.
    BettingPot pot = potWith({50, 200, 200}, 2);
    const std::vector<HandValue> hands = {pairOf(RANK_QUEEN), pairOf(RANK_ACE), pairOf(RANK_FIVE)};

    ASSERT_EQ(pot.beginShowdown(), 1);
    EXPECT_EQ(showLayer(pot, hands), (std::vector<int>{2, 1})) << "the last aggressor shows first";
    EXPECT_EQ(pot.awardPot(1), 1);
    // The top layer is what B and C put in above A's 50: 150 from each, 300 together. A has no
    // claim on it.
    EXPECT_EQ(pot.amountWon(1), 300);
    EXPECT_EQ(pot.nextUnpaidSeat(), -1);
    EXPECT_EQ(pot.potTotal(), 150);

    ASSERT_EQ(pot.beginShowdown(), 1);
    EXPECT_EQ(showLayer(pot, hands), (std::vector<int>{0})) << "seats shown above are not asked again";
    // The main layer is 50 from each of three seats. B wins it with the hand it showed for the
    // layer above, though only A is asked this time.
    EXPECT_EQ(pot.awardPot(1), 1);
    EXPECT_EQ(pot.amountWon(1), 150) << "only this layer's amount";
    EXPECT_EQ(pot.amountWon(0), 0);
    EXPECT_EQ(pot.amountWon(2), 0);

    EXPECT_EQ(pot.beginShowdown(), 0);
    EXPECT_EQ(pot.potTotal(), 0);
}

TEST(BettingPotShowdown, showingGoesClockwiseFromTheLastAggressor) {
    BettingPot pot = potWith({10, 10, 10, 10, 10}, 3, {1});
    ASSERT_EQ(pot.beginShowdown(), 1);
    // Starting at the aggressor, seat 3, the order runs 4, 0 and 2; seat 1 has folded and is
    // passed over.
    EXPECT_EQ(showLayer(pot, std::vector<HandValue>(5, pairOf(RANK_TWO))), (std::vector<int>{3, 4, 0, 2}));

    // Without any bet the highest seat shows first.
    BettingPot quiet = potWith({10, 10, 10}, -1);
    ASSERT_EQ(quiet.beginShowdown(), 1);
    EXPECT_EQ(showLayer(quiet, std::vector<HandValue>(3, pairOf(RANK_TWO))), (std::vector<int>{2, 0, 1}));
}

TEST(BettingPotShowdown, tiedHandsSplitWithTheOddChipToTheLaterAggressor) {
    // The folded seat's single chip makes the pot odd: 101 gives 50 to each winner, and the chip
    // left over goes to seat 1, which bet last.
    BettingPot pot = potWith({50, 50, 1}, 1, {2});
    ASSERT_EQ(pot.potTotal(), 101);
    ASSERT_EQ(pot.beginShowdown(), 1);
    showLayer(pot, {pairOf(RANK_NINE), pairOf(RANK_NINE), pairOf(RANK_ACE)});
    EXPECT_EQ(pot.awardPot(1), POT_SPLIT);
    EXPECT_EQ(pot.amountWon(0), 50);
    EXPECT_EQ(pot.amountWon(1), 51);
    EXPECT_EQ(pot.amountWon(2), 0) << "a folded seat wins nothing";
    // After a split the winners are handed out one at a time, and -1 marks the end.
    EXPECT_EQ(pot.nextUnpaidSeat(), 0);
    EXPECT_EQ(pot.nextUnpaidSeat(), 1);
    EXPECT_EQ(pot.nextUnpaidSeat(), -1);
    EXPECT_EQ(pot.potTotal(), 0);
}

TEST(BettingPotShowdown, aLowAwardGoesToTheLowestHand) {
    BettingPot pot = potWith({20, 20, 20}, 0);
    ASSERT_EQ(pot.beginShowdown(), 1);
    showLayer(pot, {lowTo(RANK_EIGHT), lowTo(RANK_SIX), lowTo(RANK_SEVEN)});
    // An argument of 0 compares the low hands, and the six is the lowest of the three.
    EXPECT_EQ(pot.awardPot(0), 1);
    EXPECT_EQ(pot.amountWon(1), 60);
}

TEST(BettingPotShowdown, matchThePotMoneyIsALayerForTheSeatsSharingIt) {
    // Seat 0 is all-in before seats 1 and 2 each match a payment of 30.
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.betAllIn(40), 1);
    ASSERT_EQ(pot.call(), 2);
    ASSERT_EQ(pot.call(), POT_ROUND_OVER);
    // Seats 1 and 2 both get a claim on the 30, but the total grows by it only once: 3 * 40 + 30
    // is 150.
    pot.addToAllLive(30);
    ASSERT_EQ(pot.potTotal(), 150);
    const std::vector<HandValue> hands = {pairOf(RANK_ACE), pairOf(RANK_KING), pairOf(RANK_TWO)};

    ASSERT_EQ(pot.beginShowdown(), 1);
    // The matched 30 forms the top layer. Seat 0 was all-in before it was paid, so it is not asked
    // to show until the main layer of 120.
    EXPECT_EQ(showLayer(pot, hands), (std::vector<int>{2, 1}));
    EXPECT_EQ(pot.awardPot(1), 1);
    EXPECT_EQ(pot.amountWon(1), 30);
    ASSERT_EQ(pot.beginShowdown(), 1);
    EXPECT_EQ(showLayer(pot, hands), (std::vector<int>{0}));
    EXPECT_EQ(pot.awardPot(1), 0);
    EXPECT_EQ(pot.amountWon(0), 120);
    EXPECT_EQ(pot.beginShowdown(), 0);
    EXPECT_EQ(pot.potTotal(), 0);
}

TEST(BettingPotShowdown, moneyOfFoldedSharersGoesToTheMainPot) {
    // Seat 2, alone able after the others went all-in, pays 30 that only it shares, then folds.
    BettingPot pot;
    pot.beginHand(3);
    pot.beginRound(0, 3);
    ASSERT_EQ(pot.betAllIn(20), 1);
    ASSERT_EQ(pot.callAllIn(20), 2);
    // Seat 2 has called and is the only seat still able, so the betting is over even though it has
    // chips left.
    ASSERT_EQ(pot.call(), POT_ALL_IN);
    pot.addToAllLive(30);
    pot.beginRound(2, -1);
    ASSERT_EQ(pot.fold(), POT_ALL_IN);
    ASSERT_EQ(pot.potTotal(), 90);

    ASSERT_EQ(pot.beginShowdown(), 1);
    showLayer(pot, {pairOf(RANK_TEN), pairOf(RANK_JACK), pairOf(RANK_ACE)});
    EXPECT_EQ(pot.awardPot(1), 1);
    // The 30 has no sharer left in the hand, so it does not form a layer of its own: it joins the
    // 3 * 20 of the main pot, and seat 1's jacks win all 90.
    EXPECT_EQ(pot.amountWon(1), 90);
    EXPECT_EQ(pot.beginShowdown(), 0);
    EXPECT_EQ(pot.potTotal(), 0);
}

TEST(BettingPotHiLo, layersAreHalvedBetweenHighAndLow) {
    // One hi-lo layer with its expected outcome. Every list but folded has one entry for each
    // seat, folded seats included, because showLayer and the checks index them by seat.
    struct Case {
        std::string name;
        std::vector<int> commitments;
        int aggressor;
        std::vector<int> folded;
        std::vector<HandValue> highs;
        std::vector<HandValue> lows;
        std::vector<HiLoDeclaration> declared;
        HandValue qualifier;
        std::vector<int> highShares;
        std::vector<int> lowShares;
    };
    constexpr HiLoDeclaration N = DECLARE_NONE, H = DECLARE_HIGH, L = DECLARE_LOW, B = DECLARE_BOTH;
    const HandValue ace = pairOf(RANK_ACE), king = pairOf(RANK_KING), queen = pairOf(RANK_QUEEN);
    const HandValue six = lowTo(RANK_SIX), seven = lowTo(RANK_SEVEN), eight = lowTo(RANK_EIGHT);
    const HandValue ten = lowTo(RANK_TEN), jack = lowTo(RANK_JACK);
    // An odd chip goes to the high half: 101 makes 51 and 50. If two highs would have to split 51,
    // they take 25 each and the single low gets 51. With two of each and 103 chips, the lows take
    // 25 each and the highs 26 and 27, the larger share going to the aggressor. Folded seats hold
    // good cards in some cases to show that these do not count.
    const std::vector<Case> cases = {
        {"one high, one low",
         {50, 50, 1},
         0,
         {2},
         {ace, king, queen},
         {seven, six, six},
         {N, N, N},
         ANY_LOW,
         {51, 0, 0},
         {0, 50, 0}},
        {"two high, one low",
         {33, 33, 33, 2},
         0,
         {3},
         {ace, ace, king, queen},
         {eight, seven, six, six},
         {N, N, N, N},
         ANY_LOW,
         {25, 25, 0, 0},
         {0, 0, 51, 0}},
        {"one high, two low",
         {33, 33, 33, 2},
         0,
         {3},
         {ace, king, queen, queen},
         {eight, six, six, six},
         {N, N, N, N},
         ANY_LOW,
         {51, 0, 0, 0},
         {0, 25, 25, 0}},
        {"two high, two low, odd chips",
         {25, 25, 25, 25, 3},
         1,
         {4},
         {ace, ace, king, queen, queen},
         {eight, eight, six, six, six},
         {N, N, N, N, N},
         ANY_LOW,
         {26, 27, 0, 0, 0},
         {0, 0, 25, 25, 0}},
        {"one seat holds both",
         {50, 50, 1},
         0,
         {2},
         {ace, king, queen},
         {six, seven, six},
         {N, N, N},
         ANY_LOW,
         {51, 0, 0},
         {50, 0, 0}},
        {"no low qualifies",
         {50, 50, 1},
         0,
         {2},
         {king, ace, queen},
         {ten, jack, six},
         {N, N, N},
         EIGHT_OR_BETTER,
         {0, 101, 0},
         {0, 0, 0}},
        {"a low below the qualifier",
         {50, 50, 1},
         0,
         {2},
         {king, ace, queen},
         {eight, jack, six},
         {N, N, N},
         EIGHT_OR_BETTER,
         {0, 51, 0},
         {50, 0, 0}},
        {"both ways with both bests scoops",
         {34, 34, 34},
         0,
         {},
         {ace, king, queen},
         {six, seven, eight},
         {B, H, L},
         ANY_LOW,
         {51, 0, 0},
         {51, 0, 0}},
        {"both ways missing the low loses both",
         {34, 34, 34},
         0,
         {},
         {ace, king, queen},
         {seven, eight, six},
         {B, H, L},
         ANY_LOW,
         {0, 51, 0},
         {0, 0, 51}},
        {"everyone both ways, nobody holds both",
         {34, 34, 34},
         0,
         {},
         {ace, queen, king},
         {eight, six, seven},
         {B, B, B},
         ANY_LOW,
         {51, 0, 0},
         {0, 51, 0}},
        {"declared high only contends for high",
         {34, 34, 34},
         0,
         {},
         {ace, king, queen},
         {six, seven, eight},
         {H, L, N},
         ANY_LOW,
         {51, 0, 0},
         {0, 51, 0}},
        {"nobody eligible: the best high hand takes it",
         {34, 34, 34},
         0,
         {},
         {queen, ace, king},
         {ten, jack, ten},
         {L, L, L},
         EIGHT_OR_BETTER,
         {0, 102, 0},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BettingPot pot = potWith(c.commitments, c.aggressor, c.folded);
        // The live seats have all put in the same amount and folded seats no more than that, so
        // the whole pot is one layer.
        const int layer = pot.potTotal();
        ASSERT_EQ(pot.beginShowdown(), 1);
        showLayer(pot, c.highs, c.lows, c.declared);
        pot.awardHiLo(c.qualifier);
        int paid = 0;
        for (size_t seat = 0; seat < c.highs.size(); ++seat) {
            EXPECT_EQ(pot.share(static_cast<int16_t>(seat), 1), c.highShares[seat])
                << "high share of " << seat;
            EXPECT_EQ(pot.share(static_cast<int16_t>(seat), 0), c.lowShares[seat]) << "low share of " << seat;
            // Adds up the expected shares, so the comparison below also catches a table entry
            // whose numbers do not make up its pot.
            paid += c.highShares[seat] + c.lowShares[seat];
        }
        EXPECT_EQ(paid, layer);
        EXPECT_EQ(pot.potTotal(), 0);
        // The winners of each half are handed out once each, in pot order.
        for (int high : {1, 0}) {
            const std::vector<int>& shares = high ? c.highShares : c.lowShares;
            std::vector<int> expected;
            // A share above 0 marks a winner; walking the seats upwards gives the order in which
            // popWinner must name them.
            for (size_t seat = 0; seat < shares.size(); ++seat)
                if (shares[seat] > 0)
                    expected.push_back(static_cast<int>(seat));
            // The three possible answers follow from how many seats share this half: none, one, or
            // several.
            const PotResult single = pot.singleWinner(high);
            if (expected.empty())
                EXPECT_EQ(single, POT_NO_WINNER);
            else if (expected.size() == 1)
                EXPECT_EQ(single, expected[0]);
            else
                EXPECT_EQ(single, POT_SPLIT);
            std::vector<int> popped;
            // The size limit ends the loop even if the pot never stops naming winners.
            for (int seat = pot.popWinner(high); seat >= 0 && popped.size() <= shares.size();
                 seat = pot.popWinner(high))
                popped.push_back(seat);
            EXPECT_EQ(popped, expected) << (high ? "high" : "low");
        }
    }
}

TEST(BettingPotHiLo, eachLayerClearsTheSharesOfTheLast) {
    // Seat 0 is all-in for 10; seats 1 and 2 go on to 40.
    BettingPot pot = potWith({10, 40, 40}, 1);
    const std::vector<HandValue> highs = {pairOf(RANK_ACE), pairOf(RANK_KING), pairOf(RANK_TWO)};
    const std::vector<HandValue> lows = {lowTo(RANK_EIGHT), lowTo(RANK_TEN), lowTo(RANK_SIX)};
    const std::vector<HiLoDeclaration> none(3, DECLARE_NONE);

    ASSERT_EQ(pot.beginShowdown(), 1);
    showLayer(pot, highs, lows, none);
    pot.awardHiLo(ANY_LOW);
    // Above seat 0's 10 lie 30 from each of the other two, so 60 is halved: seat 1 has the better
    // high and seat 2 the better low.
    EXPECT_EQ(pot.share(1, 1), 30);
    EXPECT_EQ(pot.share(2, 0), 30);

    ASSERT_EQ(pot.beginShowdown(), 1);
    EXPECT_EQ(showLayer(pot, highs, lows, none), (std::vector<int>{0}));
    pot.awardHiLo(ANY_LOW);
    // The main layer is 3 * 10, 15 for each half. Seat 0's aces take the high, while seat 2's six,
    // shown for the layer above, still beats its eight for the low.
    EXPECT_EQ(pot.share(0, 1), 15);
    EXPECT_EQ(pot.share(2, 0), 15);
    EXPECT_EQ(pot.share(1, 1), 0) << "the higher layer's share is gone";
    EXPECT_EQ(pot.beginShowdown(), 0);
    EXPECT_EQ(pot.potTotal(), 0);
}

TEST(BettingPotHiLo, aLayerNobodyShowedIsNotDivided) {
    BettingPot pot = potWith({10, 10}, 0);
    ASSERT_EQ(pot.beginShowdown(), 1);
    // No hand was given to the pot, so no seat can win either half, and the 20 chips have to stay
    // where they are instead of vanishing.
    pot.awardHiLo(ANY_LOW);
    EXPECT_EQ(pot.potTotal(), 20) << "nothing was cut";
    EXPECT_EQ(pot.singleWinner(1), POT_NO_WINNER);
    // The ordinary award must behave the same way on a layer without hands: it names no winner and
    // takes nothing off the total.
    EXPECT_EQ(pot.awardPot(1), POT_NO_WINNER);
    EXPECT_EQ(pot.potTotal(), 20);
}

} // namespace
