/*
 * Runs one hand in three phases over a shared seat array: betting, return of the unmatched money,
 * and settlement. Each action books chips in both the seat and the total, then walks on to find
 * who acts next or why the round has ended. Showdown peels the pot from the top: beginShowdown
 * fixes the highest level, nextToShow and the hand setters alternate until nobody is left to show,
 * and awardPot or awardHiLo cuts that layer out and shares it. The same steps repeat on what
 * remains until beginShowdown answers 0. Winnings are overwritten layer by layer, so they must be
 * read before the next award.
 */
#include "table/BettingPot.h"

#include "engine/Memory.h"

#include <cstdint>
#include <limits>
#include <new>

namespace {

// Held as 64 bits although the totals are 32, so that sums compared with it are computed wide and
// cannot wrap before the test.
constexpr int64_t MAX_POT = std::numeric_limits<int32_t>::max();

// A high hand must beat this to count; a demoted both-ways hand is set to it.
constexpr HandValue NO_HIGH_HAND = HandValue::make(HAND_HIGH_CARD, RANK_NONE);
// Every low hand is below this; a demoted both-ways hand is set to it.
constexpr HandValue NO_LOW_HAND = HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);

// The four declarations are consecutive numbers, so two bounds are enough; this catches a value
// cast from a script's integer.
bool knownDeclaration(int declared) {
    return declared >= DECLARE_NONE && declared <= DECLARE_BOTH;
}

} // namespace

// --- Value semantics -------------------------------------------------------------------------------

BettingPot::BettingPot(const BettingPot& other) {
    copyFrom(other);
}

BettingPot& BettingPot::operator=(const BettingPot& other) {
    // Without this test a self-assignment would free the very seats that it is about to copy.
    if (this != &other) {
        freeSeats();
        copyFrom(other);
    }
    return *this;
}

BettingPot::~BettingPot() {
    freeSeats();
}

bool BettingPot::operator==(const BettingPot& other) const {
    // Whether a seat array exists is part of the comparison, and the counts are known to be equal
    // before the loop indexes both arrays.
    if (count != other.count || current != other.current || roundOpen != other.roundOpen ||
        total != other.total || betToMatch != other.betToMatch || ante != other.ante ||
        uncalledAmount != other.uncalledAmount || uncalledSeat != other.uncalledSeat ||
        layerCommitment != other.layerCommitment || layerSideMoney != other.layerSideMoney ||
        aggressionCounter != other.aggressionCounter || firstShower != other.firstShower ||
        raisesLeft != other.raisesLeft || (seats == nullptr) != (other.seats == nullptr))
        return false;
    for (int i = 0; seats && i < count; ++i)
        if (!(seats[i] == other.seats[i]))
            return false;
    return true;
}

// Overwrites the seats pointer without releasing it, so the caller must hold no array: the
// constructor starts with none and the assignment frees first.
void BettingPot::copyFrom(const BettingPot& other) {
    count = other.count;
    current = other.current;
    roundOpen = other.roundOpen;
    total = other.total;
    betToMatch = other.betToMatch;
    ante = other.ante;
    uncalledAmount = other.uncalledAmount;
    uncalledSeat = other.uncalledSeat;
    layerCommitment = other.layerCommitment;
    layerSideMoney = other.layerSideMoney;
    aggressionCounter = other.aggressionCounter;
    firstShower = other.firstShower;
    raisesLeft = other.raisesLeft;
    seats = nullptr;
    if (other.seats && count > 0) {
        seats = static_cast<Seat*>(memAlloc(sizeof(Seat) * static_cast<size_t>(count)));
        if (!seats) {
            // With no array the count must drop to 0 too, because many loops here run up to count
            // without testing the pointer.
            count = 0;
            return;
        }
        // memAlloc hands out raw memory, so each seat is constructed in place.
        for (int i = 0; i < count; ++i)
            new (&seats[i]) Seat(other.seats[i]);
    }
}

void BettingPot::freeSeats() {
    memFree(seats);
    // A null pointer makes validSeat answer false, which is what turns later calls into refusals.
    seats = nullptr;
}

// --- Helpers ---------------------------------------------------------------------------------------

bool BettingPot::inLayer(int seat) const {
    // Both parts must match exactly. A seat all-in for less belongs to a lower layer and joins
    // once the higher ones have been cut down to its level.
    const Seat& s = seats[seat];
    return !s.folded && s.committed == layerCommitment && s.sideMoney == layerSideMoney;
}

// Having acted is not enough, since a later raise leaves the seat behind the level; having matched
// is not enough either, since a seat may not have had its turn yet.
bool BettingPot::roundCompleteAt(PotResult seat) const {
    return validSeat(seat) && seats[seat].acted && seats[seat].committed == betToMatch;
}

// Whether `added` chips can go into the pot: never negative, and never past what the pot can count.
bool BettingPot::acceptsAmount(int64_t added) const {
    // The sum is done in 64 bits because the parameter is, so a large amount is refused instead of
    // wrapping to a negative total.
    return validSeat(current) && added >= 0 && total + added <= MAX_POT;
}

PotResult BettingPot::refused() const {
    return validSeat(current) ? current : POT_ROUND_OVER;
}

void BettingPot::markAggression(int seat) {
    // beginHand numbers the seats 0 to count - 1 and starts the counter at count, so anyone who
    // bets or raises ranks after everyone who has not. The order decides who shows first and who
    // gets the odd chips.
    seats[seat].aggressionOrder = aggressionCounter;
    ++aggressionCounter;
}

void BettingPot::addChips(int seat, int32_t amount) {
    // Both sums move together; the settlement later takes the same chips out of the commitments
    // and out of the total.
    total += amount;
    seats[seat].committed += amount;
}

// Moves `current` on in pot order to the next seat that can act, without testing the seat it starts
// from; answers that seat, or -1 (with `current` back where it was) when there is none.
int16_t BettingPot::walkToAbleSeat() {
    // With 4 seats and current at 2 the walk tries 3, 0 and 1. It needs a non-empty hand, because
    // count is the divisor; the callers have checked the current seat before they get here.
    const int16_t start = current;
    for (int seat = (start + 1) % count; seat != start; seat = (seat + 1) % count) {
        if (canAct(seat)) {
            current = static_cast<int16_t>(seat);
            return current;
        }
    }
    current = start;
    return -1;
}

// The seat in the hand with the highest commitment, then the highest side money, then the lowest
// index; -1 when there is none.
int16_t BettingPot::highestSeat(int excluded, bool unshownOnly) const {
    int16_t best = -1;
    for (int i = 0; i < count; ++i) {
        const Seat& s = seats[i];
        if (i == excluded || s.folded || (unshownOnly && s.shown))
            continue;
        // Strict comparisons keep the earlier seat on a full tie. Side money is looked at only
        // when the commitments are equal.
        if (best < 0 || s.committed > seats[best].committed ||
            (s.committed == seats[best].committed && s.sideMoney > seats[best].sideMoney))
            best = static_cast<int16_t>(i);
    }
    return best;
}

PotResult BettingPot::closeAllIn() {
    roundOpen = 0;
    returnUncalledBet();
    return POT_ALL_IN;
}

// --- Hand and rounds -------------------------------------------------------------------------------

void BettingPot::beginHand(int16_t seatCount) {
    // A negative count leaves the running hand alone, while 0 drops it and leaves an empty pot
    // that refuses every action.
    if (seatCount < 0)
        return;
    freeSeats();
    count = 0;
    if (seatCount > 0) {
        seats = static_cast<Seat*>(memAlloc(sizeof(Seat) * static_cast<size_t>(seatCount)));
        if (seats) {
            // The count is set only once the memory is there, so a failed allocation leaves an
            // empty hand and no count without seats.
            count = seatCount;
            for (int i = 0; i < count; ++i) {
                new (&seats[i]) Seat();
                // Gives a hand without any bet a definite order: the highest index then counts as
                // the latest aggressor.
                seats[i].aggressionOrder = static_cast<int16_t>(i);
            }
        }
    }
    // A hand starts clean, so that nothing of the last one (a returned bet above all) is read again.
    current = 0;
    roundOpen = 0;
    total = 0;
    betToMatch = 0;
    ante = 0;
    uncalledAmount = 0;
    uncalledSeat = 0;
    layerCommitment = 0;
    layerSideMoney = 0;
    aggressionCounter = count;
    firstShower = -1;
    raisesLeft = 0;
}

void BettingPot::resetHandCounters() {
    // The round counters are left alone here; beginRound clears those.
    for (int i = 0; i < count; ++i) {
        seats[i].handRaises = 0;
        seats[i].handCalls = 0;
        seats[i].handChecks = 0;
    }
}

void BettingPot::beginAnteRound(int32_t anteAmount, int16_t firstSeat) {
    if (!validSeat(firstSeat) || anteAmount < 0)
        return;
    // During the antes the acted flag means that the seat has paid, which is how placeAnte notices
    // that the circle is closed.
    current = firstSeat;
    for (int i = 0; i < count; ++i)
        seats[i].acted = 0;
    ante = anteAmount;
}

PotResult BettingPot::placeAnte(int32_t amount, bool allInAnte) {
    const int seat = current;
    addChips(seat, amount);
    // Must be set before the walk. The walk answers the next able seat even when it has paid
    // already, and the flag tells a seat still to ante from one met again. The level to match is
    // not touched: beginRound derives it from the commitments.
    seats[seat].acted = 1;
    if (allInAnte)
        seats[seat].allIn = 1;
    const int16_t next = walkToAbleSeat();
    if (next >= 0 && !seats[next].acted)
        return next;
    // Every seat has anted.
    if (playersAbleToAct() > 1)
        return POT_ROUND_OVER;
    // Fewer than two seats can go on betting, so whatever the highest seat put in beyond the
    // second is given back at once.
    returnUncalledBet();
    return POT_ALL_IN;
}

PotResult BettingPot::postAnte() {
    if (!acceptsAmount(ante))
        return refused();
    return placeAnte(ante, false);
}

PotResult BettingPot::postAnteAllIn(int32_t amount) {
    // Resolved before the amount is tested, so the zero shorthand goes through the same limits as
    // an explicit sum.
    if (amount == 0)
        amount = ante;
    if (!acceptsAmount(amount))
        return refused();
    return placeAnte(amount, true);
}

void BettingPot::beginRound(int16_t firstSeat, int16_t raiseCap) {
    if (!validSeat(firstSeat))
        return;
    raisesLeft = raiseCap;
    roundOpen = 1;
    current = firstSeat;
    // The amount to match comes from the seats that can still act: a seat all-in for less must not
    // lower it below what the others have already put in.
    betToMatch = seats[firstSeat].committed;
    // The first able seat replaces the starting value whatever its size, and later ones can only
    // lift it. With able seats at 20 and 20 and another all-in for 5, the level is 20 even if the
    // round starts at the short seat. The starting value stands only when nobody can act.
    bool anyAble = false;
    for (int i = 0; i < count; ++i) {
        if (!canAct(i))
            continue;
        if (!anyAble || seats[i].committed > betToMatch)
            betToMatch = seats[i].committed;
        anyAble = true;
    }
    // Only the round's own counters restart; the hand counters run on over all rounds.
    for (int i = 0; i < count; ++i) {
        seats[i].acted = 0;
        seats[i].roundRaises = 0;
        seats[i].roundCalls = 0;
        seats[i].roundChecks = 0;
    }
}

PotResult BettingPot::advance() {
    const int16_t next = walkToAbleSeat();
    if (next >= 0)
        return next;
    // No other seat can act, so the round is closed whatever the seat that just acted did. A lone
    // player left in the hand is told apart first, because there the pot is simply won and no bet
    // is returned.
    roundOpen = 0;
    if (playersInHand() == 1)
        return POT_ONE_LEFT;
    returnUncalledBet();
    return POT_ALL_IN;
}

// --- Actions ---------------------------------------------------------------------------------------

PotResult BettingPot::check() {
    if (!validSeat(current))
        return refused();
    Seat& s = seats[current];
    s.acted = 1;
    ++s.roundChecks;
    ++s.handChecks;
    const PotResult next = advance();
    if (next < 0)
        return next;
    // The turn has come round to a seat that has acted and owes nothing, so everyone able has had
    // a say since the last bet.
    if (roundCompleteAt(next)) {
        roundOpen = 0;
        return POT_ROUND_OVER;
    }
    return next;
}

PotResult BettingPot::placeBet(int32_t amount, bool allInBet) {
    const int seat = current;
    Seat& s = seats[seat];
    markAggression(seat);
    ++s.roundRaises;
    ++s.handRaises;
    addChips(seat, amount);
    // The amount goes on top of the level as well as the commitment, so the two stay equal for a
    // bettor who was level beforehand. The next seat then owes the difference, which is why
    // advance's answer is passed on without a test for the end of the round.
    betToMatch += amount;
    if (allInBet)
        s.allIn = 1;
    else
        s.acted = 1;
    return advance();
}

PotResult BettingPot::bet(int32_t amount) {
    if (!acceptsBet(amount))
        return refused();
    return placeBet(amount, false);
}

PotResult BettingPot::betAllIn(int32_t amount) {
    if (!acceptsBet(amount))
        return refused();
    return placeBet(amount, true);
}

PotResult BettingPot::placeRaise(int32_t amount) {
    const int seat = current;
    Seat& s = seats[seat];
    markAggression(seat);
    ++s.roundRaises;
    ++s.handRaises;
    --raisesLeft;
    // The amount is counted above the level, not above the seat's own chips. With 20 to match, 5
    // already in and a raise of 10, the new level is 30 and the seat pays 25.
    const int32_t commitment = betToMatch + amount;
    addChips(seat, commitment - s.committed);
    betToMatch = commitment;
    s.acted = 1;
    return advance();
}

// A raise is refused when it would take chips out of the pot (a seat already above the new level).
bool BettingPot::acceptsRaise(int32_t amount) const {
    // Checks the new level, while the return below checks the chips that have to be added; either
    // could pass the limit without the other.
    if (!validSeat(current) || amount < 0 || betToMatch + int64_t{amount} > MAX_POT)
        return false;
    return acceptsAmount(betToMatch + int64_t{amount} - seats[current].committed);
}

bool BettingPot::acceptsBet(int32_t amount) const {
    // A bet lifts the pot and the level by the same amount, and both are 32-bit fields, so both
    // are tested.
    return acceptsAmount(amount) && betToMatch + int64_t{amount} <= MAX_POT;
}

PotResult BettingPot::raise(int32_t amount) {
    if (!acceptsRaise(amount))
        return refused();
    return placeRaise(amount);
}

PotResult BettingPot::raiseAllIn(int32_t amount) {
    if (!acceptsRaise(amount))
        return refused();
    // Remembered because placeRaise moves current on. Setting the all-in flag afterwards does no
    // harm: the walk does not test the seat it starts from.
    const int seat = current;
    const PotResult next = placeRaise(amount);
    seats[seat].allIn = 1;
    return next;
}

// A blind is no raise in the counters; with reopen the blind acts once more in the round.
void BettingPot::takeBackRaiseCount(int seat, int reopen) {
    // Undoes just the seat's two counters. The place in the aggression order stays, and so does
    // the raise that postBlindRaise has taken from raisesLeft.
    --seats[seat].roundRaises;
    --seats[seat].handRaises;
    if (reopen)
        seats[seat].acted = 0;
}

PotResult BettingPot::postBlind(int32_t amount, int reopen) {
    if (!acceptsBet(amount))
        return refused();
    // Kept before the bet moves the turn on, since the counters to correct are those of the blind
    // and not of the next seat.
    const int seat = current;
    const PotResult next = placeBet(amount, false);
    takeBackRaiseCount(seat, reopen);
    return next;
}

PotResult BettingPot::postBlindRaise(int32_t amount, int reopen) {
    if (!acceptsRaise(amount))
        return refused();
    const int seat = current;
    const PotResult next = placeRaise(amount);
    takeBackRaiseCount(seat, reopen);
    return next;
}

PotResult BettingPot::call() {
    if (!validSeat(current))
        return refused();
    Seat& s = seats[current];
    // A seat already at or above the level adds nothing, but the call still counts as its action.
    if (betToMatch > s.committed)
        addChips(current, betToMatch - s.committed);
    s.acted = 1;
    ++s.roundCalls;
    ++s.handCalls;
    const PotResult next = advance();
    if (next < 0)
        return next;
    if (roundCompleteAt(next)) {
        if (playersAbleToAct() == 1)
            return closeAllIn();
        roundOpen = 0;
        return POT_ROUND_OVER;
    }
    return next;
}

PotResult BettingPot::callAllIn(int32_t amount) {
    // An amount given explicitly may be less than what is owed. The level to match stays as it is,
    // so the others still have to reach the full bet.
    if (amount == 0)
        amount = amountToCall();
    if (!acceptsAmount(amount))
        return refused();
    Seat& s = seats[current];
    addChips(current, amount);
    s.allIn = 1;
    ++s.roundCalls;
    ++s.handCalls;
    const PotResult next = advance();
    if (next < 0)
        return next;
    if (seats[next].committed == betToMatch) {
        // The caller is all-in, so a single able seat that owes nothing has nobody left to bet
        // against, even if it has not acted. With A in for 20 and B calling all-in for 12, the
        // round closes and 8 go back to A, leaving 24 of the 32 in the pot.
        if (playersAbleToAct() <= 1)
            return closeAllIn();
        if (seats[next].acted) {
            roundOpen = 0;
            return POT_ROUND_OVER;
        }
    }
    return next;
}

PotResult BettingPot::fold() {
    if (!validSeat(current))
        return refused();
    // Set before advance, so that every count below already leaves this seat out.
    seats[current].folded = 1;
    const PotResult next = advance();
    if (next < 0)
        return next;
    // Tested before the able seats are counted, because a lone player must be reported as the
    // winner by folds and not as an all-in.
    if (playersInHand() == 1) {
        roundOpen = 0;
        return POT_ONE_LEFT;
    }
    if (playersAbleToAct() <= 1) {
        // The one seat left able must still call the all-in bets when it owes anything.
        if (seats[next].committed == betToMatch)
            return closeAllIn();
        return next;
    }
    if (roundCompleteAt(next)) {
        roundOpen = 0;
        return POT_ROUND_OVER;
    }
    return next;
}

PotResult BettingPot::markAllIn(int16_t seat) {
    if (!validSeat(seat))
        return POT_ROUND_OVER;
    // The turn stays where it is, so the answer says only whether the betting is finished and does
    // not name a seat.
    seats[seat].allIn = 1;
    if (playersAbleToAct() == 1) {
        returnUncalledBet();
        return POT_ALL_IN;
    }
    return POT_ROUND_OVER;
}

void BettingPot::addToAllLive(int32_t amount) {
    if (!seats || amount < 0 || total + int64_t{amount} > MAX_POT)
        return;
    // The total grows once, but each able seat's side money grows by the full amount, because it
    // is a level and not a payment. With 30 added for three seats the total rises by 30 and each
    // of them stands 30 higher; capSidePot counts that difference once.
    total += amount;
    for (int i = 0; i < count; ++i)
        if (canAct(i))
            seats[i].sideMoney += amount;
}

void BettingPot::returnUncalledBet() {
    // Folded seats are skipped when the two highest are sought; their chips are dealt with
    // separately below.
    const int16_t top = highestSeat(-1, false);
    if (top < 0) {
        uncalledAmount = 0;
        return;
    }
    int16_t second = highestSeat(top, false);
    if (second < 0)
        second = 0;
    Seat& t = seats[top];
    const Seat& s = seats[second];
    int32_t amount = 0;
    // Only ever cut: a top seat below the second in one part keeps that part.
    if (t.committed > s.committed) {
        amount += t.committed - s.committed;
        t.committed = s.committed;
    }
    if (t.sideMoney > s.sideMoney) {
        amount += t.sideMoney - s.sideMoney;
        t.sideMoney = s.sideMoney;
    }
    // Folded money above the top seat's level could only ever go to that seat.
    for (int i = 0; i < count; ++i) {
        // The top seat must have been cut before this loop, since its new level is the limit. With
        // 80 from the top seat, 30 from an all-in second and 50 from a folded one, the top seat
        // gets back 50 of its own and 20 of the folded money, and the pot falls from 160 to 90.
        Seat& f = seats[i];
        if (f.folded && f.committed > t.committed) {
            amount += f.committed - t.committed;
            f.committed = t.committed;
        }
    }
    // The chips leave the pot only on paper: the caller pays them out from returnedAmount and
    // returnedSeat. Each call overwrites both amount and seat, so they must be read before the
    // next return.
    total -= amount;
    uncalledSeat = top;
    uncalledAmount = amount;
}

// --- Queries ---------------------------------------------------------------------------------------

int BettingPot::canCheck() const {
    // Needs an open round, so the answer is no between rounds although the commitments may still
    // be level.
    return roundOpen && validSeat(current) && seats[current].committed == betToMatch;
}

int BettingPot::facingBet() const {
    return roundOpen && validSeat(current) && betToMatch - seats[current].committed > 0;
}

int BettingPot::canRaise() const {
    if (!facingBet())
        return 0;
    const int able = playersAbleToAct();
    // Everyone else is folded or all-in, so nobody could answer a raise.
    if (able == 1)
        return 0;
    // The cap holds only while more than two seats can act; two players may raise each other
    // without limit. The raise actions do not test the cap themselves, so a caller has to ask here
    // first.
    if (raisesLeft <= 0 && able > 2)
        return 0;
    return 1;
}

int BettingPot::amountToCall() const {
    if (!validSeat(current) || seats[current].committed >= betToMatch)
        return 0;
    return betToMatch - seats[current].committed;
}

int16_t BettingPot::counter(int16_t seat, int16_t Seat::*field) const {
    // The member pointer picks the counter, so the six public queries share one seat check; an
    // unknown seat reads as 0.
    return validSeat(seat) ? seats[seat].*field : int16_t{0};
}

int16_t BettingPot::raisesThisRound(int16_t seat) const {
    return counter(seat, &Seat::roundRaises);
}

int16_t BettingPot::callsThisRound(int16_t seat) const {
    return counter(seat, &Seat::roundCalls);
}

int16_t BettingPot::checksThisRound(int16_t seat) const {
    return counter(seat, &Seat::roundChecks);
}

int16_t BettingPot::raisesThisHand(int16_t seat) const {
    return counter(seat, &Seat::handRaises);
}

int16_t BettingPot::callsThisHand(int16_t seat) const {
    return counter(seat, &Seat::handCalls);
}

int16_t BettingPot::checksThisHand(int16_t seat) const {
    return counter(seat, &Seat::handChecks);
}

int16_t BettingPot::playersAbleToAct() const {
    int16_t n = 0;
    for (int i = 0; i < count; ++i)
        if (canAct(i))
            ++n;
    return n;
}

int16_t BettingPot::playersInHand() const {
    int16_t n = 0;
    for (int i = 0; i < count; ++i)
        if (!seats[i].folded)
            ++n;
    return n;
}

int16_t BettingPot::firstLiveSeat() const {
    for (int i = 0; i < count; ++i)
        if (!seats[i].folded)
            return static_cast<int16_t>(i);
    return -1;
}

// --- Showdown --------------------------------------------------------------------------------------

int BettingPot::beginShowdown() {
    // Seats that have shown for a higher layer are included, as they compete for the lower ones
    // too.
    const int16_t top = seats ? highestSeat(-1, false) : -1;
    if (top < 0)
        return 0;
    layerCommitment = seats[top].committed;
    layerSideMoney = seats[top].sideMoney;
    // Forgetting the first shower makes nextToShow choose again among the seats of the new layer.
    // When nothing is left in front of any seat, the answer 0 ends the settlement.
    if (layerCommitment > 0 || layerSideMoney > 0) {
        firstShower = -1;
        return 1;
    }
    return 0;
}

int16_t BettingPot::nextToShow() {
    if (!seats)
        return -1;
    // The first shower is kept while it still belongs to the layer, so repeated calls go round
    // from the same seat.
    if (!validSeat(firstShower) || !inLayer(firstShower)) {
        // The last bettor or raiser of the layer shows first.
        firstShower = -1;
        for (int i = 0; i < count; ++i)
            if (inLayer(i) &&
                (firstShower < 0 || seats[i].aggressionOrder > seats[firstShower].aggressionOrder))
                firstShower = static_cast<int16_t>(i);
        if (firstShower < 0)
            return -1;
    }
    if (!seats[firstShower].shown)
        return firstShower;
    // The others follow in pot order from the first shower. The shown flag moves this on, so the
    // caller must set a seat's hand before asking again; otherwise it gets the same seat.
    for (int seat = (firstShower + 1) % count; seat != firstShower; seat = (seat + 1) % count)
        if (inLayer(seat) && !seats[seat].shown)
            return static_cast<int16_t>(seat);
    return -1;
}

void BettingPot::setHand(int16_t seat, HandValue value) {
    // Both sides get the same value, so awardPot can be asked for the highest or the lowest hand.
    setHiLoHand(seat, value, value, DECLARE_NONE);
}

void BettingPot::setHiLoHand(int16_t seat, HandValue highHand, HandValue lowHand, HiLoDeclaration declared) {
    if (!validSeat(seat) || !knownDeclaration(declared))
        return;
    Seat& s = seats[seat];
    s.shown = 1;
    s.highValue = highHand;
    s.lowValue = lowHand;
    s.declaration = declared;
}

// Cuts the layer being settled out of every commitment and answers its amount.
int32_t BettingPot::capSidePot() {
    // The best seat that has not shown marks the floor of this layer. Nobody in the layer should
    // be left unshown by now, so that seat sits on a lower level.
    const int16_t below = highestSeat(-1, true);
    for (int i = 0; i < count; ++i) {
        Seat& s = seats[i];
        if (s.shown) {
            // Clears the previous layer's winnings, because the shares are added up afterwards.
            s.won = 0;
            s.highShare = 0;
            s.lowShare = 0;
        }
    }
    if (below < 0 || (seats[below].committed == 0 && seats[below].sideMoney == 0)) {
        // The main pot takes everything left, also side money whose every sharer has folded since.
        const int32_t amount = total;
        for (int i = 0; i < count; ++i) {
            seats[i].committed = 0;
            if (!seats[i].folded)
                seats[i].sideMoney = 0;
        }
        total = 0;
        return amount;
    }
    const int32_t nextCommitment = seats[below].committed;
    const int32_t nextSideMoney = seats[below].sideMoney;
    // Side money is one sum shared by the seats, so the drop in level counts once here, while
    // commitments are counted seat by seat below.
    int32_t amount = layerSideMoney > nextSideMoney ? layerSideMoney - nextSideMoney : 0;
    for (int i = 0; i < count; ++i) {
        Seat& s = seats[i];
        // Folded seats pay into the layer too. With two shown seats at 100, an unshown one at 40
        // and a folded one at 60, the layer is 60 + 60 + 20 = 140, and 160 of the 300 stay for the
        // next.
        if (s.committed > nextCommitment) {
            amount += s.committed - nextCommitment;
            s.committed = nextCommitment;
        }
        if (!s.folded && s.sideMoney > nextSideMoney)
            s.sideMoney = nextSideMoney;
    }
    total -= amount;
    return amount;
}

int BettingPot::countFlagged(int32_t Seat::*flag) const {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (seats[i].*flag)
            ++n;
    return n;
}

// Shares `amount` among the flagged seats; the odd chips go to the latest aggressor among them.
void BettingPot::splitAmong(int32_t amount, int32_t Seat::*flag, int32_t Seat::*amountField) {
    const int n = countFlagged(flag);
    // Returning here also avoids a division by zero.
    if (n == 0)
        return;
    int latest = -1;
    for (int i = 0; i < count; ++i) {
        if (!(seats[i].*flag))
            continue;
        // Splitting 100 among three gives each 33 and leaves 1, so the latest aggressor ends with
        // 34. The share is added to the field, which capSidePot has to have cleared before.
        seats[i].*amountField += amount / n;
        if (latest < 0 || seats[i].aggressionOrder > seats[latest].aggressionOrder)
            latest = i;
    }
    seats[latest].*amountField += amount % n;
}

PotResult BettingPot::awardPot(int high) {
    if (!seats)
        return POT_NO_WINNER;
    for (int i = 0; i < count; ++i)
        seats[i].awaitingShare = 0;
    int winner = -1;
    HandValue best;
    for (int i = 0; i < count; ++i) {
        const Seat& s = seats[i];
        if (!inLayer(i) || !s.shown)
            continue;
        const HandValue value = high ? s.highValue : s.lowValue;
        // The first eligible hand is taken without comparing, so the initial value of best does
        // not matter.
        if (winner < 0 || (high ? value > best : value < best)) {
            winner = i;
            best = value;
        }
    }
    if (winner < 0)
        return POT_NO_WINNER;
    // The holders are marked before the layer is cut, since the cut changes who holds its key.
    for (int i = 0; i < count; ++i)
        if (inLayer(i) && seats[i].shown && (high ? seats[i].highValue : seats[i].lowValue) == best)
            seats[i].awaitingShare = 1;
    const int32_t amount = capSidePot();
    if (countFlagged(&Seat::awaitingShare) == 1) {
        // A single winner is named by the answer itself, so its flag is cleared. After a split the
        // flags stay up for nextUnpaidSeat to hand out one at a time.
        seats[winner].awaitingShare = 0;
        seats[winner].won = amount;
        return static_cast<PotResult>(winner);
    }
    splitAmong(amount, &Seat::awaitingShare, &Seat::won);
    return POT_SPLIT;
}

int BettingPot::amountWon(int16_t seat) const {
    return validSeat(seat) ? seats[seat].won : 0;
}

int16_t BettingPot::nextUnpaidSeat() {
    for (int i = 0; i < count; ++i) {
        if (seats[i].awaitingShare) {
            // Asking uses up the flag, so each winner is answered once and -1 ends the payout.
            seats[i].awaitingShare = 0;
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

void BettingPot::awardHiLo(HandValue lowQualifier) {
    if (!seats)
        return;
    for (int i = 0; i < count; ++i) {
        // Winners that popWinner has not collected from the layer above must not be counted in
        // this one.
        seats[i].highWinner = 0;
        seats[i].lowWinner = 0;
    }
    // The contenders: the seats of the layer that have shown.
    int contenders = 0;
    int bothWays = 0;
    for (int i = 0; i < count; ++i) {
        if (inLayer(i) && seats[i].shown) {
            ++contenders;
            if (seats[i].declaration == DECLARE_BOTH)
                ++bothWays;
        }
    }
    if (contenders == 0)
        return;

    // A side has a best value only when some eligible hand beats the bar of that side.
    HandValue bestHigh, bestLow;
    bool hasHigh = false, hasLow = false;
    // Both bars are strict: a low hand equal to the qualifier does not qualify, and a demoted high
    // hand cannot beat the bar it was set to. A declaration for one side keeps the seat out of the
    // other.
    auto findBests = [&] {
        hasHigh = hasLow = false;
        bestHigh = NO_HIGH_HAND;
        bestLow = lowQualifier;
        for (int i = 0; i < count; ++i) {
            const Seat& s = seats[i];
            if (!inLayer(i) || !s.shown)
                continue;
            if (s.declaration != DECLARE_LOW && s.highValue > bestHigh) {
                bestHigh = s.highValue;
                hasHigh = true;
            }
            if (s.declaration != DECLARE_HIGH && s.lowValue < bestLow) {
                bestLow = s.lowValue;
                hasLow = true;
            }
        }
    };
    auto holdsHigh = [&](const Seat& s) { return hasHigh && s.highValue == bestHigh; };
    auto holdsLow = [&](const Seat& s) { return hasLow && s.lowValue == bestLow; };

    findBests();
    // When all contenders declared both ways nobody is demoted, since that could leave the layer
    // without any winner; that case is settled further down.
    if (bothWays > 0 && bothWays < contenders) {
        // A seat declaring both ways must win both, or it loses both.
        for (int i = 0; i < count; ++i) {
            Seat& s = seats[i];
            if (inLayer(i) && s.shown && s.declaration == DECLARE_BOTH && !(holdsHigh(s) && holdsLow(s))) {
                // The stored hands themselves are replaced, so the seat stays demoted in the lower
                // layers as well.
                s.highValue = NO_HIGH_HAND;
                s.lowValue = NO_LOW_HAND;
            }
        }
        // The old bests may have belonged to seats just demoted, so the sides are judged again
        // among the hands that remain.
        findBests();
    }
    for (int i = 0; i < count; ++i) {
        Seat& s = seats[i];
        if (!inLayer(i) || !s.shown)
            continue;
        // A seat that declared both ways and holds just one side gets neither flag here.
        const bool scoops = s.declaration == DECLARE_BOTH && holdsHigh(s) && holdsLow(s);
        s.highWinner =
            scoops || (holdsHigh(s) && (s.declaration == DECLARE_NONE || s.declaration == DECLARE_HIGH));
        s.lowWinner =
            scoops || (holdsLow(s) && (s.declaration == DECLARE_NONE || s.declaration == DECLARE_LOW));
    }
    if (countFlagged(&Seat::highWinner) == 0 && countFlagged(&Seat::lowWinner) == 0) {
        // Everybody declared both ways and nobody won both: each side to its best both-ways hands.
        for (int i = 0; i < count; ++i) {
            Seat& s = seats[i];
            if (inLayer(i) && s.shown && s.declaration == DECLARE_BOTH) {
                s.highWinner = holdsHigh(s);
                s.lowWinner = holdsLow(s);
            }
        }
    }
    if (countFlagged(&Seat::highWinner) == 0 && countFlagged(&Seat::lowWinner) == 0) {
        // Nobody is eligible for either half (every seat declared one way and none qualifies): the
        // chips must still go somewhere, so the best high hand shown takes the layer.
        HandValue best;
        // The flag lets the first hand count whatever its value, even one demoted above.
        bool any = false;
        for (int i = 0; i < count; ++i)
            if (inLayer(i) && seats[i].shown && (!any || seats[i].highValue > best)) {
                best = seats[i].highValue;
                any = true;
            }
        for (int i = 0; i < count; ++i)
            if (inLayer(i) && seats[i].shown && seats[i].highValue == best)
                seats[i].highWinner = 1;
    }

    // The winners are fixed before this call, because cutting the layer changes which seats belong
    // to it.
    const int32_t amount = capSidePot();
    const int highWinners = countFlagged(&Seat::highWinner);
    const int lowWinners = countFlagged(&Seat::lowWinner);
    // With no low winner the high side takes the whole layer, not half of it; the reverse holds
    // below.
    if (lowWinners == 0) {
        splitAmong(amount, &Seat::highWinner, &Seat::highShare);
        return;
    }
    if (highWinners == 0) {
        splitAmong(amount, &Seat::lowWinner, &Seat::lowShare);
        return;
    }
    const int32_t half = amount / 2;
    // Collects what cannot be divided evenly: the low half's remainder and the odd chip of the
    // whole. For 103 with one high and two low winners, half is 51 and the leftover 1 + 1 = 2, so
    // high gets 53 and each low 25.
    const int32_t leftover = half % lowWinners + amount % 2;
    // A lone low winner facing several high ones takes the odd chip: 101 gives two high winners 25
    // each and the low one 51. Otherwise the leftover goes to the high side.
    if (highWinners > 1 && lowWinners == 1) {
        splitAmong(half, &Seat::highWinner, &Seat::highShare);
        splitAmong(half + leftover, &Seat::lowWinner, &Seat::lowShare);
    } else {
        splitAmong(half + leftover, &Seat::highWinner, &Seat::highShare);
        splitAmong(half - half % lowWinners, &Seat::lowWinner, &Seat::lowShare);
    }
}

int BettingPot::share(int16_t seat, int high) const {
    if (!validSeat(seat))
        return 0;
    return high ? seats[seat].highShare : seats[seat].lowShare;
}

PotResult BettingPot::singleWinner(int high) const {
    int16_t winner = POT_NO_WINNER;
    for (int i = 0; i < count; ++i) {
        const Seat& s = seats[i];
        // Reads the flags without clearing them, so it has to be asked before popWinner starts to
        // take them away.
        if (s.folded || !s.shown || !(high ? s.highWinner : s.lowWinner))
            continue;
        if (winner != POT_NO_WINNER)
            return POT_SPLIT;
        winner = static_cast<int16_t>(i);
    }
    return winner;
}

int16_t BettingPot::popWinner(int high) {
    for (int i = 0; i < count; ++i) {
        Seat& s = seats[i];
        // A reference, so that clearing it below changes the seat itself and the next call moves
        // on to the next winner of that side.
        int32_t& flag = high ? s.highWinner : s.lowWinner;
        if (!s.folded && s.shown && flag) {
            flag = 0;
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}
