/*
 * Stores natural cards as bits in four suit masks and wild cards as a count, so a repeated natural
 * card changes nothing while each added wild card counts. Wild cards are told by rank alone,
 * before the suit is looked at. Walking with takeNext consumes the set, so a caller that still
 * needs it walks a copy.
 */
#include "cards/CardSet.h"

#include "cards/CardList.h"

namespace {

// Only rank codes 0..12 have a bit; anything else (rank 13, 15) is ignored by the masks.
uint16_t rankBit(RankCode rank) {
    return rank <= CARD_RANK_ACE ? static_cast<uint16_t>(1u << rank) : 0;
}

} // namespace

void CardSet::fill() {
    for (auto& mask : suitMasks)
        mask = FULL_SUIT;
    wildCount = 0;
}

void CardSet::add(CardCode card) {
    if (card.rank() == CARD_RANK_WILD) {
        ++wildCount;
        return;
    }
    suitMasks[maskIndex(card.suit())] |= rankBit(card.rank());
}

void CardSet::remove(CardCode card) {
    if (card.rank() == CARD_RANK_WILD) {
        // No caller removes a wild card that is not there; keep the count from wrapping.
        if (wildCount > 0)
            --wildCount;
        return;
    }
    suitMasks[maskIndex(card.suit())] &= static_cast<uint16_t>(~rankBit(card.rank()));
}

void CardSet::addHand(const CardList& hand) {
    for (CardCode card : hand)
        add(card);
}

void CardSet::removeHand(const CardList& hand) {
    for (CardCode card : hand)
        remove(card);
}

int CardSet::contains(CardCode card) const {
    if (card.rank() == CARD_RANK_WILD)
        return wildCount > 0 ? 1 : 0;
    return (suitMasks[maskIndex(card.suit())] & rankBit(card.rank())) ? 1 : 0;
}

int CardSet::takeNext(CardCode& card) {
    for (int i = 0; i < 4; ++i) {
        const uint16_t mask = suitMasks[i];
        if (mask == 0)
            continue;
        const int rank = __builtin_ctz(mask);
        // Clears the lowest set bit, the card just found: mask 0b10100 yields rank code 2, a four,
        // and leaves 0b10000.
        suitMasks[i] = static_cast<uint16_t>(mask & (mask - 1));
        card = CardCode::compose(RankCode(static_cast<uint8_t>(rank)), maskSuit(i));
        return 1;
    }
    // Wild cards come out last, once all four masks are empty.
    if (wildCount > 0) {
        --wildCount;
        card = CARD_WILD;
        return 1;
    }
    return 0;
}
