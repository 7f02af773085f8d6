// Plays many random hands through the pot the way the play scripts do, moving the chips itself, and
// checks the money after every step against a plain record of what each seat has put in.

#include "table/BettingPot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Also the highest seed. The seed in a failure's trace deals the same hand again, as long as the
// standard library's distributions are the same.
constexpr int HANDS = 20000;
constexpr int MAX_ACTIONS = 400;

// Plays one hand on the pot and on a plain record kept in vectors indexed by seat. Each action
// changes the record first and then tells the pot, so settle can compare the two. Use a new object
// for every hand: deal does not reset sideInPot, anted, noMoreBetting or oneLeft.
class RandomHand {
public:
    explicit RandomHand(uint32_t seed) : rng(seed) {}

    void play() {
        deal();
        if (chance(50))
            anteRound();
        const int rounds = between(1, 4);
        // A failed ASSERT only leaves the helper it stands in, so the loop has to ask for failures
        // itself. It runs on after noMoreBetting, because a matching payment can still come then.
        for (int round = 0; round < rounds && !oneLeft && !::testing::Test::HasFailure(); ++round) {
            if (round > 0 && chance(35))
                matchThePot();
            // Asked again because matchThePot may just have left one seat or ended the betting.
            // Blinds are possible only in the first round of a hand without antes.
            if (!oneLeft && !noMoreBetting)
                bettingRound(round == 0 && !anted);
        }
        // A record that already disagrees with the pot would only add follow-on failures in the
        // settlement.
        if (::testing::Test::HasFailure())
            return;
        if (oneLeft)
            payTheLastSeat();
        else
            showdown();
    }

private:
    std::mt19937 rng;
    BettingPot pot;
    int n = 0;
    int startMoney = 0;
    // committed holds antes, blinds, bets, calls and raises less what was returned; side holds a
    // seat's claim on matching payments; won counts showdown winnings only.
    std::vector<int> stack, committed, side, won;
    std::vector<bool> folded, allIn;
    // Counts each matching payment once, while side counts it for every sharer: 30 paid with three
    // seats able adds 30 here but 30 to each of three side entries.
    int sideInPot = 0;
    bool anted = false;
    // Stays set for the rest of the hand, since no seat gets its ability to act back.
    bool noMoreBetting = false;
    bool oneLeft = false;

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // The draw runs from 0 to 99, so chance(40) holds for 0 to 39, exactly 40 values in 100.
    bool chance(int percent) { return between(0, 99) < percent; }
    bool able(int seat) const { return !folded[seat] && !allIn[seat]; }

    int ableCount() const {
        int count = 0;
        for (int i = 0; i < n; ++i)
            count += able(i);
        return count;
    }

    // Answers -1 when every seat has folded or is all-in; callers must rule that out or test for
    // it before using the seat as an index.
    int randomAbleSeat() {
        std::vector<int> seats;
        for (int i = 0; i < n; ++i)
            if (able(i))
                seats.push_back(i);
        return seats.empty() ? -1 : seats[between(0, static_cast<int>(seats.size()) - 1)];
    }

    void deal() {
        n = between(2, 8);
        stack.assign(n, 0);
        // Two stacks in five are short, at 30 chips or less, so that all-ins at different levels,
        // and with them side pots, come up often. No seat starts with 0, which would make it able
        // without chips.
        for (int& s : stack)
            s = chance(40) ? between(1, 30) : between(31, 600);
        startMoney = 0;
        for (int s : stack)
            startMoney += s;
        committed.assign(n, 0);
        side.assign(n, 0);
        won.assign(n, 0);
        folded.assign(n, false);
        allIn.assign(n, false);
        pot.beginHand(static_cast<int16_t>(n));
    }

    // The caller keeps the amount within the stack and marks the seat all-in when it takes the
    // last chip. Matching payments do not pass through here, because they count in side and not in
    // committed.
    void pay(int seat, int amount) {
        stack[seat] -= amount;
        committed[seat] += amount;
    }

    // What must hold after every step.
    void checkMoney() {
        int stacks = 0;
        for (int s : stack) {
            ASSERT_GE(s, 0);
            stacks += s;
        }
        // Chips only move between the stacks and the pot, so a payment the pot missed or counted
        // twice shows up here at once.
        ASSERT_EQ(stacks + pot.potTotal(), startMoney) << "chips created or lost";
        int inPot = sideInPot;
        for (int c : committed)
            inPot += c;
        ASSERT_EQ(pot.potTotal(), inPot);
        ASSERT_EQ(pot.playersAbleToAct(), ableCount());
    }

    // The seat the pot names must be one that can act, facing exactly what the others have put in.
    void checkTurn(int seat) {
        ASSERT_TRUE(seat >= 0 && seat < n);
        ASSERT_TRUE(able(seat)) << "seat " << seat << " cannot act";
        ASSERT_GT(stack[seat], 0);
        // Both calls answer 0 or 1 here, and exactly one of them must be 1.
        ASSERT_EQ(pot.canCheck() + pot.facingBet(), 1) << "the seat can neither check nor call";
        // Folded seats do not set the price of a call. The seat's own amount takes part, so the
        // difference cannot fall below 0.
        int highest = 0;
        for (int i = 0; i < n; ++i)
            if (!folded[i])
                highest = std::max(highest, committed[i]);
        ASSERT_EQ(pot.amountToCall(), highest - committed[seat]);
        ASSERT_GE(pot.amountToCall(), 0);
    }

    // The uncalled bet: the top seat in the hand comes down to the second, and folded money above it
    // goes back with it.
    void takeReturn() {
        int top = -1;
        // Committed chips rank first and side money only breaks ties. The comparison is strict, so
        // the lower seat number stays on top when both are equal.
        auto above = [&](int a, int b) {
            return committed[a] > committed[b] || (committed[a] == committed[b] && side[a] > side[b]);
        };
        for (int i = 0; i < n; ++i)
            if (!folded[i] && (top < 0 || above(i, top)))
                top = i;
        int second = -1;
        for (int i = 0; i < n; ++i)
            if (i != top && !folded[i] && (second < 0 || above(i, second)))
                second = i;
        // Keeps the index valid when no second seat is in the hand.
        if (second < 0)
            second = 0;
        int amount = 0;
        // With 80 committed against an all-in of 50, 30 comes back and the level becomes 50. A
        // folded seat that had put in 60 then adds its 10 above that level, so the top seat gets
        // 40.
        if (committed[top] > committed[second]) {
            amount += committed[top] - committed[second];
            committed[top] = committed[second];
        }
        // Side money above the second seat's share has no other contender in the hand. It leaves
        // sideInPot once, as it was paid once.
        if (side[top] > side[second]) {
            amount += side[top] - side[second];
            sideInPot -= side[top] - side[second];
            side[top] = side[second];
        }
        for (int i = 0; i < n; ++i) {
            if (folded[i] && committed[i] > committed[top]) {
                amount += committed[i] - committed[top];
                committed[i] = committed[top];
            }
        }
        ASSERT_EQ(pot.returnedAmount(), amount);
        // The seat matters only when chips come back; a return of 0 changes no stack.
        if (amount > 0) {
            ASSERT_EQ(pot.returnedSeat(), top);
        }
        stack[pot.returnedSeat()] += pot.returnedAmount();
    }

    // Applies an answer that ends the turn; answers whether the round goes on.
    bool settle(PotResult result) {
        // The pot has already taken the uncalled chips off its total, so they must be back in the
        // stack before checkMoney adds up, or they would look lost.
        if (result == POT_ALL_IN)
            takeReturn();
        checkMoney();
        // Answers from 0 up are the seat to act next; the negative ones end the round.
        if (result >= 0)
            return true;
        switch (result) {
        case POT_ROUND_OVER:
            break;
        case POT_ONE_LEFT: {
            int live = 0;
            for (int i = 0; i < n; ++i)
                live += !folded[i];
            EXPECT_EQ(live, 1);
            oneLeft = true;
            break;
        }
        // One seat may still be able here, having covered the others. It has nobody left to bet
        // against, but it can still be asked to match the pot.
        case POT_ALL_IN:
            EXPECT_LE(ableCount(), 1);
            noMoreBetting = true;
            break;
        default:
            ADD_FAILURE() << "unexpected answer " << result;
        }
        return false;
    }

    void anteRound() {
        anted = true;
        const int ante = between(1, 12);
        const int first = between(0, n - 1);
        pot.beginAnteRound(ante, static_cast<int16_t>(first));
        PotResult next = static_cast<PotResult>(first);
        for (int steps = 0; next >= 0; ++steps) {
            // Each seat posts at most once, so at most n turns may pass.
            ASSERT_LT(steps, n) << "an ante round longer than the table";
            const int seat = next;
            ASSERT_TRUE(able(seat));
            // A stack equal to the ante also goes all-in, since a seat without chips cannot act
            // later.
            if (stack[seat] <= ante) {
                const int amount = stack[seat];
                pay(seat, amount);
                allIn[seat] = true;
                // An amount of 0 stands for the full ante. It is passed only when the stack equals
                // the ante, so both forms must give the same pot; a stack of 5 facing an ante of 8
                // has to name its 5.
                next = pot.postAnteAllIn(amount == ante && chance(50) ? 0 : amount);
            } else {
                pay(seat, ante);
                next = pot.postAnte();
            }
            if (!settle(next))
                break;
        }
    }

    PotResult betOrAllIn(int seat, int amount) {
        // A bet of exactly the stack is an all-in too. A larger size is cut down to what the seat
        // has.
        if (amount >= stack[seat]) {
            const int all = stack[seat];
            pay(seat, all);
            allIn[seat] = true;
            return pot.betAllIn(all);
        }
        pay(seat, amount);
        return pot.bet(amount);
    }

    PotResult callOrAllIn(int seat) {
        // Read before the pot hears of the call, which moves the turn on to another seat.
        const int owed = pot.amountToCall();
        if (owed < stack[seat]) {
            pay(seat, owed);
            return pot.call();
        }
        const int all = stack[seat];
        pay(seat, all);
        allIn[seat] = true;
        // As with the antes, 0 means the whole amount owed and is tried only when the stack
        // matches it exactly. A short call names its chips.
        return pot.callAllIn(all == owed && chance(50) ? 0 : all);
    }

    // The amount comes on top of the call. With 10 owed and a raise of 5, a stack of 16 raises
    // normally, 15 goes all-in raising 5, 12 goes all-in raising 2, and 10 can only call all-in.
    PotResult raiseOrAllIn(int seat, int amount) {
        const int owed = pot.amountToCall();
        if (owed + amount < stack[seat]) {
            pay(seat, owed + amount);
            return pot.raise(amount);
        }
        if (stack[seat] <= owed)
            return callOrAllIn(seat);
        const int all = stack[seat];
        pay(seat, all);
        allIn[seat] = true;
        return pot.raiseAllIn(all - owed);
    }

    PotResult act(int seat) {
        // Mostly small sizes keep a round going for several turns; one in five is large enough to
        // push many stacks all-in.
        const int size = chance(20) ? between(20, 300) : between(1, 20);
        if (pot.facingBet()) {
            // 15 in 100 fold, 35 try to raise and the rest call. When the pot allows no further
            // raise, those 35 call as well.
            const int roll = between(0, 99);
            if (roll < 15) {
                folded[seat] = true;
                return pot.fold();
            }
            if (roll < 50 && pot.canRaise())
                return raiseOrAllIn(seat, size);
            return callOrAllIn(seat);
        }
        EXPECT_EQ(pot.canRaise(), 0) << "nothing to raise";
        // Folding is tried even where checking is free, because the pot has to accept it: 8 in 100
        // fold, 37 bet and 55 check.
        const int roll = between(0, 99);
        if (roll < 8) {
            folded[seat] = true;
            return pot.fold();
        }
        if (roll < 45)
            return betOrAllIn(seat, size);
        return pot.check();
    }

    // Posts the first two payments of the round. next comes in as the seat of the small blind and
    // goes out as the seat to act, or as the negative answer that ended the round.
    void blinds(PotResult& next) {
        const int small = between(1, 5);
        int seat = next;
        if (stack[seat] <= small) {
            const int all = stack[seat];
            pay(seat, all);
            allIn[seat] = true;
            next = pot.betAllIn(all);
        } else {
            pay(seat, small);
            next = pot.postBlind(small, 0);
        }
        if (!settle(next))
            return;
        seat = next;
        checkTurn(seat);
        const int owed = pot.amountToCall();
        // Brings the second seat to twice the small blind, whatever the first could pay. With
        // small at 4, a full blind leaves 4 owed and 4 to raise; an all-in of 3 leaves 3 owed and
        // 5 to raise. Both make 8.
        const int raiseBy = 2 * small - owed;
        // A blind that would take the whole stack goes through the all-in branch instead.
        if (raiseBy > 0 && owed + raiseBy < stack[seat]) {
            pay(seat, owed + raiseBy);
            next = pot.postBlindRaise(raiseBy, 1);
        } else {
            next = raiseBy > 0 ? raiseOrAllIn(seat, raiseBy) : callOrAllIn(seat);
        }
        settle(next);
    }

    void bettingRound(bool withBlinds) {
        // Betting needs two seats able to act. The flag also keeps later rounds from starting.
        if (ableCount() < 2) {
            noMoreBetting = true;
            return;
        }
        // The round may also begin at a seat that is all-in: it passes, and the others go on.
        const int first = chance(15) ? pot.firstLiveSeat() : randomAbleSeat();
        pot.beginRound(static_cast<int16_t>(first), static_cast<int16_t>(between(0, 4)));
        PotResult next = static_cast<PotResult>(first);
        if (!able(first)) {
            // checkTurn would reject this seat, as it is all-in, so its turn is passed with a
            // check before the loop starts.
            next = pot.check();
            if (!settle(next))
                return;
        } else if (withBlinds && chance(70)) {
            checkTurn(first);
            blinds(next);
        }
        // When the blinds already ended the round, next is negative and the loop does not run.
        for (int steps = 0; next >= 0 && !::testing::Test::HasFailure(); ++steps) {
            ASSERT_LT(steps, MAX_ACTIONS) << "a betting round that never ends";
            const int seat = next;
            checkTurn(seat);
            next = act(seat);
            if (!settle(next))
                return;
        }
    }

    // A stud payment that matches the pot, or the fold of a seat that will not pay; it can come even
    // after all betting is over, to the one seat still able.
    void matchThePot() {
        // Nobody is able when all the remaining seats are all-in, and then there is nothing to
        // match.
        const int seat = randomAbleSeat();
        if (seat < 0)
            return;
        if (chance(50)) {
            const int potNow = pot.potTotal();
            // A seat that cannot cover the pot pays what it has, which puts it all-in below.
            const int paid = std::min(stack[seat], potNow);
            stack[seat] -= paid;
            sideInPot += paid;
            // Every able seat, the payer included, gets a claim on the whole payment; seats
            // already all-in get none. This comes before the payer is marked all-in, or it would
            // lose its share in its own chips. The pot is told in the same order.
            for (int i = 0; i < n; ++i)
                if (able(i))
                    side[i] += paid;
            pot.addToAllLive(paid);
            if (stack[seat] == 0) {
                allIn[seat] = true;
                const PotResult result = pot.markAllIn(static_cast<int16_t>(seat));
                // POT_ALL_IN is expected only when exactly one seat is still able. If the last
                // able seat has just gone all-in, none is left and the answer is POT_ROUND_OVER.
                EXPECT_EQ(result, ableCount() == 1 ? POT_ALL_IN : POT_ROUND_OVER);
                settle(result);
            }
            checkMoney();
            return;
        }
        // fold acts on the seat whose turn it is, so a round is opened at this seat first. The
        // others then check until the pot ends the round.
        pot.beginRound(static_cast<int16_t>(seat), -1);
        folded[seat] = true;
        PotResult result = pot.fold();
        for (int steps = 0; result >= 0; ++steps) {
            ASSERT_LT(steps, n + 1);
            ASSERT_TRUE(able(result));
            result = pot.check();
        }
        settle(result);
    }

    // The pot names the seat but is not told of the payment, so its total stays as it was; only
    // the record is added up. The winner may be all-in.
    void payTheLastSeat() {
        const int seat = pot.firstLiveSeat();
        ASSERT_TRUE(seat >= 0 && !folded[seat]);
        stack[seat] += pot.potTotal();
        int stacks = 0;
        for (int s : stack)
            stacks += s;
        EXPECT_EQ(stacks, startMoney);
    }

    // Nine out of ten hands come from only nine combinations, so ties, and with them split pots
    // and odd chips, are frequent. The rest range widely; 15 * 16 is 240, which still fits a byte.
    HandValue randomHigh() {
        static constexpr uint8_t categories[] = {HAND_PAIR, HAND_TWO_PAIR, HAND_FLUSH};
        static constexpr uint8_t ranks[] = {RANK_TEN, RANK_KING, RANK_ACE};
        if (chance(10))
            return HandValue::make(static_cast<uint8_t>(between(1, 15) * 16),
                                   static_cast<uint8_t>(between(2, 14)),
                                   static_cast<uint8_t>(between(0, 14)));
        return HandValue::make(categories[between(0, 2)], ranks[between(0, 2)]);
    }

    // The usual lows differ only in the top card, so two of them tie one time in five. One hand in
    // ten is a pair, which is worse than any of these.
    HandValue randomLow() {
        static constexpr uint8_t tops[] = {RANK_SIX, RANK_SEVEN, RANK_EIGHT, RANK_NINE, RANK_KING};
        if (chance(10))
            return HandValue::make(HAND_PAIR, static_cast<uint8_t>(between(1, 13)), RANK_FIVE);
        return HandValue::make(HAND_HIGH_CARD, tops[between(0, 4)], RANK_FOUR, RANK_THREE, RANK_TWO,
                               RANK_LOW_ACE);
    }

    // Picks a strict limit, one that only hands without a pair can meet, or one that admits
    // whatever randomLow deals.
    HandValue randomQualifier() {
        switch (between(0, 2)) {
        case 0:
            return HandValue::make(HAND_HIGH_CARD, RANK_NINE);
        case 1:
            return HandValue::make(HAND_PAIR, RANK_LOW_ACE);
        default:
            return HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);
        }
    }

    // Settles the pot layer by layer. For each layer the seats show, the award is made, and what
    // the winners receive must equal the drop in the pot's total.
    void showdown() {
        // What each seat can win at most: from every seat up to its own level, the side money it
        // shares, and side money whose every sharer has folded since (it falls to the main pot).
        int highestSide = 0;
        int inCommitments = 0;
        for (int i = 0; i < n; ++i) {
            inCommitments += committed[i];
            if (!folded[i])
                highestSide = std::max(highestSide, side[i]);
        }
        // Able seats only ever become fewer, so the live seat with the largest side shares every
        // payment that any live seat shares. What remains lost all its sharers: 30 paid by a seat
        // that then folds, beside 60 committed, makes a total of 90 and leaves 30 here.
        const int orphaned = pot.potTotal() - inCommitments - highestSide;
        ASSERT_GE(orphaned, 0);
        std::vector<int> limit(n, 0);
        // With 50, 200 and 200 committed and no side money, the first seat can win 50 from each,
        // 150 in all, and the other two up to 450.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                limit[i] += std::min(committed[j], committed[i]);
            limit[i] += side[i] + orphaned;
        }

        const bool hiLo = chance(40);
        const bool declaring = hiLo && chance(50);
        const int high = chance(80) ? 1 : 0;
        const HandValue qualifier = randomQualifier();
        std::vector<bool> shown(n, false);
        int layers = 0;
        while (pot.beginShowdown()) {
            // A limit on layers, so that a showdown that never finishes fails instead of hanging.
            ASSERT_LT(++layers, n + 2) << "more layers than seats";
            int shownNow = 0;
            for (int seat = pot.nextToShow(); seat >= 0; seat = pot.nextToShow()) {
                ASSERT_LT(seat, n);
                ASSERT_FALSE(folded[seat]) << "a folded seat asked to show";
                // shown spans all the layers: a seat that showed for a higher layer keeps its hand
                // for the lower ones and must not be named again.
                ASSERT_FALSE(shown[seat]) << "a seat asked to show twice";
                ASSERT_LE(++shownNow, n);
                shown[seat] = true;
                const auto declared = declaring ? static_cast<HiLoDeclaration>(between(1, 3)) : DECLARE_NONE;
                pot.setHiLoHand(static_cast<int16_t>(seat), randomHigh(), randomLow(), declared);
            }
            // Taken before the award, which takes the layer off the total.
            const int before = pot.potTotal();
            int paid = 0;
            // An ASSERT in here leaves only the lambda. A payment it rejects is not added to paid.
            auto payOut = [&](int seat, int amount) {
                ASSERT_TRUE(seat >= 0 && seat < n && !folded[seat]);
                ASSERT_GE(amount, 0);
                stack[seat] += amount;
                won[seat] += amount;
                paid += amount;
            };
            if (hiLo) {
                pot.awardHiLo(qualifier);
                // High winners come first, then low. A seat that takes both halves is handed out
                // once in each and is paid twice.
                for (int half : {1, 0})
                    for (int seat = pot.popWinner(half); seat >= 0; seat = pot.popWinner(half))
                        payOut(seat, pot.share(static_cast<int16_t>(seat), half));
            } else {
                const PotResult result = pot.awardPot(high);
                if (result == POT_SPLIT) {
                    for (int seat = pot.nextUnpaidSeat(); seat >= 0; seat = pot.nextUnpaidSeat())
                        payOut(seat, pot.amountWon(static_cast<int16_t>(seat)));
                } else {
                    // Any answer from 0 up is the sole winner, who is paid directly;
                    // nextUnpaidSeat must then have nobody to offer.
                    ASSERT_GE(result, 0) << "a shown layer without a winner";
                    payOut(result, pot.amountWon(result));
                    EXPECT_EQ(pot.nextUnpaidSeat(), -1);
                }
            }
            const int layer = before - pot.potTotal();
            ASSERT_GE(layer, 0) << "a negative layer";
            ASSERT_EQ(paid, layer) << "a layer paid other than its amount";
        }
        EXPECT_EQ(pot.potTotal(), 0) << "chips left in the pot";
        int stacks = 0;
        for (int i = 0; i < n; ++i) {
            stacks += stack[i];
            // Returned bets went straight to the stack and are not in won, so they do not count
            // against the limit.
            EXPECT_LE(won[i], limit[i]) << "seat " << i << " won beyond its all-in level";
        }
        EXPECT_EQ(stacks, startMoney);
    }
};

TEST(BettingPotRandom, randomHandsKeepEveryChip) {
    for (uint32_t seed = 1; seed <= HANDS; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        RandomHand hand(seed);
        hand.play();
        // The failure stays set for the whole test, so later hands would stop at once and only add
        // noise under the wrong seed.
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
