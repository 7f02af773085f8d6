#pragma once

#include "cards/CardList.h"
#include "table/BettingPot.h"

#include <cstdint>
#include <initializer_list>

// What the decision benchmarks build their tables from.

inline CardList benchCards(std::initializer_list<CardCode> codes) {
    CardList list;
    for (CardCode c : codes)
        list.add(c);
    return list;
}

// A betting round where the first seat bet, the second raised and the others called up to the last,
// which is to act.
inline void betRaisedAndCalled(BettingPot& pot, int16_t seats) {
    pot.beginHand(seats);
    pot.beginRound(0, 3);
    pot.bet(10);
    pot.raise(10);
    for (int i = 0; i < seats - 3; ++i)
        pot.call();
}
