#pragma once

#include "cards/CardList.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/BoardAiView.h"
#include "table/BettingPot.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

// What the decision benchmarks build their tables from.

inline CardList benchCards(std::initializer_list<CardCode> codes) {
    CardList list;
    for (CardCode c : codes)
        list.add(c);
    return list;
}

// A betting round where the first seat bet, the second raised and the others called up to the last,
// which is to act; every seat antes first when an ante is given.
inline void betRaisedAndCalled(BettingPot& pot, int16_t seats, int32_t ante = 0) {
    pot.beginHand(seats);
    if (ante > 0) {
        pot.beginAnteRound(ante, 0);
        for (int16_t s = 0; s < seats; ++s)
            pot.postAnte();
    }
    pot.beginRound(0, 3);
    pot.bet(10);
    pot.raise(10);
    for (int i = 0; i < seats - 3; ++i)
        pot.call();
}

// Eight seats of a board game, seats 0..6 having bet, raised and called this round; seat 7 is to
// act, the slowest case of a board-game decision (seven opponents to weigh).
struct BoardAiBenchTable {
    std::unique_ptr<SeatPersonality> players[BOARD_AI_SEATS];
    BettingPot pot;
    BoardAiView view;

    explicit BoardAiBenchTable(int32_t ante = 0) {
        for (auto& p : players)
            p = std::make_unique<SeatPersonality>();
        betRaisedAndCalled(pot, BOARD_AI_SEATS, ante);
        for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
            view.inHand[s] = true;
            view.potIndex[s] = s;
        }
        view.seat = 7;
        view.player = players[7].get();
        view.pot = &pot;
    }
};
