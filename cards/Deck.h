#pragma once

#include "cards/PlayingCard.h"
#include "engine/ObjectList.h"
#include "engine/RandomPool.h"

#include <cstdint>

// The table's 52 cards, owned, as a list in dealing order (position p is the p-th card dealt), with
// a random pool of its own: every network peer reseeds it with the seed the game master sends,
// resets the cards and shuffles, and so deals the same cards in the same order.
class Deck : public ObjectList {
public:
    static constexpr int SHUFFLE_PASSES = 5;

    // The pool is seeded with the platform's seed (the calendar time on the real machine); the cards
    // start in the standard order.
    Deck();
    ~Deck() override;

    // Five passes over the deck; each position in turn exchanges its card with a drawn one.
    void shuffle();
    // Gives position p = 13 x suit index + face index its standard card: spades ace to king, then
    // clubs, diamonds and hearts. The card objects stay where they are and take the new identities.
    void resetCards();
    // Every card showing its back turns to the new back at once.
    void setCardBack(int32_t picture);

    // The exchange of the shuffle over the count entries of list from first on, drawing from this
    // deck's pool. A partner is drawn below count - 1, so the last entry of the part is never drawn
    // (its card still moves when its own turn comes); a part of fewer than two entries stays as it is.
    void exchangePasses(ObjectList& list, int first, int count);

    PlayingCard* cardAt(int position) const { return at<PlayingCard>(position); }

    RandomPool* pool = nullptr;
    // Told at the start of every shuffle: the table restarts its dealing and plays the shuffle sound.
    void (*shuffleHook)(void* context) = nullptr;
    void* shuffleContext = nullptr;
};
