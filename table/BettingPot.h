#pragma once

#include "cards/HandValue.h"

#include <cstdint>

// The answer of the pot's actions: a pot index (0 or more) is the seat that acts next.
using PotResult = int16_t;

constexpr PotResult POT_ROUND_OVER = -1; // the betting round is complete
constexpr PotResult POT_ONE_LEFT = -2;   // every other player has folded
constexpr PotResult POT_ALL_IN = -3;     // at most one player can still act; the uncalled bet is returned
constexpr PotResult POT_SPLIT = -4;      // several winners share the layer
constexpr PotResult POT_NO_WINNER = -5;  // nobody takes that half of the layer

enum HiLoDeclaration : int16_t {
    DECLARE_NONE = 0,
    DECLARE_HIGH = 1,
    DECLARE_LOW = 2,
    DECLARE_BOTH = 3,
};

// The referee of one hand's betting and the settlement of its pot. It knows the players only by
// their pot index (0 .. count - 1, the acting order) and never touches their money: the scripts move
// the chips and the pot tells them what to move. A seat can act when it is neither folded nor all-in,
// and is in the hand when it is not folded.
//
// A call the pot cannot carry out (a seat outside the hand, a negative amount, an amount that would
// overflow the pot, an action before any hand began) changes nothing; an action refused that way
// answers the seat that is still to act (POT_ROUND_OVER when there is none, and from markAllIn).
class BettingPot {
public:
    BettingPot() = default;
    BettingPot(const BettingPot& other);
    BettingPot& operator=(const BettingPot& other);
    ~BettingPot();

    bool operator==(const BettingPot& other) const;

    // Hand and rounds.
    void beginHand(int16_t seatCount);
    void resetHandCounters();
    void beginAnteRound(int32_t anteAmount, int16_t firstSeat);
    PotResult postAnte();
    PotResult postAnteAllIn(int32_t amount); // 0 means the ante
    void beginRound(int16_t firstSeat, int16_t raiseCap);

    // Actions of the seat to act.
    PotResult check();
    PotResult bet(int32_t amount);
    PotResult betAllIn(int32_t amount);
    PotResult call();
    PotResult callAllIn(int32_t amount); // 0 means what the seat owes
    PotResult raise(int32_t amount);     // the amount above the bet to match
    PotResult raiseAllIn(int32_t amount);
    PotResult postBlind(int32_t amount, int reopen);
    PotResult postBlindRaise(int32_t amount, int reopen);
    PotResult fold();

    // A seat that went all-in outside its turn (a payment matching the pot took its last chips).
    PotResult markAllIn(int16_t seat);
    // Money put in on behalf of every seat that can act; only those seats share it.
    void addToAllLive(int32_t amount);

    // Queries.
    int canCheck() const;
    int facingBet() const;
    int canRaise() const;
    int amountToCall() const;
    int potTotal() const { return total; }
    int16_t raisesThisRound(int16_t seat) const;
    int16_t callsThisRound(int16_t seat) const;
    int16_t checksThisRound(int16_t seat) const;
    int16_t raisesThisHand(int16_t seat) const;
    int16_t callsThisHand(int16_t seat) const;
    int16_t checksThisHand(int16_t seat) const;
    int16_t playersAbleToAct() const;
    int16_t playersInHand() const;
    int16_t firstLiveSeat() const;
    int returnedAmount() const { return uncalledAmount; }
    int16_t returnedSeat() const { return uncalledSeat; }

    // Showdown, layer by layer from the highest commitment down.
    int beginShowdown();
    int16_t nextToShow();
    void setHand(int16_t seat, HandValue value);
    void setHiLoHand(int16_t seat, HandValue highHand, HandValue lowHand, HiLoDeclaration declared);
    PotResult awardPot(int high);
    int amountWon(int16_t seat) const;
    int16_t nextUnpaidSeat();
    void awardHiLo(HandValue lowQualifier);
    int share(int16_t seat, int high) const;
    PotResult singleWinner(int high) const;
    int16_t popWinner(int high);

private:
    struct Seat {
        int32_t folded = 0;
        int32_t allIn = 0;
        int32_t acted = 0;
        int32_t shown = 0;
        int32_t awaitingShare = 0;
        int32_t highWinner = 0;
        int32_t lowWinner = 0;
        int16_t aggressionOrder = 0;
        int16_t roundRaises = 0;
        int16_t roundCalls = 0;
        int16_t roundChecks = 0;
        int16_t handRaises = 0;
        int16_t handCalls = 0;
        int16_t handChecks = 0;
        int32_t committed = 0;
        int32_t sideMoney = 0;
        int32_t won = 0;
        int32_t highShare = 0;
        int32_t lowShare = 0;
        HandValue highValue;
        HandValue lowValue;
        HiLoDeclaration declaration = DECLARE_NONE;

        bool operator==(const Seat& other) const = default;
    };

    bool validSeat(int seat) const { return seats && seat >= 0 && seat < count; }
    bool canAct(int seat) const { return !seats[seat].folded && !seats[seat].allIn; }
    bool inLayer(int seat) const;
    bool roundCompleteAt(PotResult seat) const;
    bool acceptsAmount(int64_t added) const;
    bool acceptsBet(int32_t amount) const;
    bool acceptsRaise(int32_t amount) const;
    PotResult refused() const;
    void markAggression(int seat);
    void addChips(int seat, int32_t amount);
    int16_t walkToAbleSeat();
    int16_t highestSeat(int excluded, bool unshownOnly) const;
    PotResult placeBet(int32_t amount, bool allInBet);
    PotResult placeRaise(int32_t amount);
    PotResult placeAnte(int32_t amount, bool allInAnte);
    PotResult closeAllIn();
    void takeBackRaiseCount(int seat, int reopen);

    PotResult advance();
    void returnUncalledBet();
    int32_t capSidePot();
    void splitAmong(int32_t amount, int32_t Seat::*flag, int32_t Seat::*amountField);
    int countFlagged(int32_t Seat::*flag) const;
    int16_t counter(int16_t seat, int16_t Seat::*field) const;
    void copyFrom(const BettingPot& other);
    void freeSeats();

    int16_t count = 0;
    int16_t current = 0;
    int32_t roundOpen = 0;
    int32_t total = 0;
    int32_t betToMatch = 0;
    int32_t ante = 0;
    int32_t uncalledAmount = 0;
    int16_t uncalledSeat = 0;
    int32_t layerCommitment = 0;
    int32_t layerSideMoney = 0;
    int16_t aggressionCounter = 0;
    int16_t firstShower = -1;
    Seat* seats = nullptr; // the per-seat state, one entry per pot index
    int16_t raisesLeft = 0;
};
