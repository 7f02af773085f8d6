/*
 * Packs card sets as cardBit does and checks whether kept values still apply.
 */
#include "opponents/BoardHoldingValues.h"

uint64_t BoardHoldingValues::cardBits(const CardSet& set) {
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint64_t{set.suitMasks[i]} << (i * 16);
    return bits;
}

bool BoardHoldingValues::isFor(const CardList& cards) const {
    if (!valued || cards.count != board.count)
        return false;
    // Order matters: the same cards rearranged are valued again.
    for (int i = 0; i < cards.count; ++i)
        if (board[i] != cards[i])
            return false;
    return true;
}
