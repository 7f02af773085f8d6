#pragma once

#include "cards/CardList.h"
#include "cards/CardSet.h"
#include "cards/HandValue.h"
#include "opponents/HandAnalysis.h"

#include <cstdint>

// Every two-card holding the board leaves unseen, with one value of it on that board, kept for the
// last board asked about: every seat at a table judges the same board, so the holdings are valued
// once per board instead of once per seat. Each analysis keeps its own.
class BoardHoldingValues {
public:
    struct Holding {
        uint64_t bits; // both cards, as cardBit gives them
        HandValue value;
        int16_t tag; // what the analysis keeps beside the value
    };

    // The holdings of the board, in the order forEachPairOf walks them; value(first, second, holding)
    // sets the value and the tag when the board differs from the last one.
    template <typename Value> const BoardHoldingValues& on(const CardList& cards, Value&& value) {
        if (isFor(cards))
            return *this;
        board = cards;
        valued = true;
        holdingCount = 0;
        forEachPairOf(unseenCards(CardList(), cards), [&](CardCode first, CardCode second) {
            Holding& h = holdings[holdingCount++];
            h.bits = cardBit(first) | cardBit(second);
            value(first, second, h);
        });
        return *this;
    }

    int count() const { return holdingCount; }
    const Holding& operator[](int i) const { return holdings[i]; }

    // A card's bit among 64: the CardSet mask it lives in, then its rank code.
    static uint64_t cardBit(CardCode card) {
        return uint64_t{1} << (CardSet::maskIndex(card.suit()) * 16 + (card.rank() & 0x0F));
    }
    static uint64_t cardBits(const CardSet& set);

private:
    bool isFor(const CardList& cards) const;

    CardList board;
    bool valued = false;
    int holdingCount = 0;
    Holding holdings[52 * 51 / 2];
};
