#pragma once

#include "cards/CardList.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/BoardAiView.h"
#include "table/BettingPot.h"

#include <initializer_list>
#include <memory>

inline CardList benchCards(std::initializer_list<CardCode> codes) {
    CardList list;
    for (CardCode c : codes)
        list.add(c);
    return list;
}

// Eight seats, each with the given ante in the pot: seats 0..6 have bet, raised and called this
// round; seat 7 is to act, the slowest case of a board-game decision (seven opponents to weigh).
struct BoardAiBenchTable {
    std::unique_ptr<SeatPersonality> players[BOARD_AI_SEATS];
    BettingPot pot;
    BoardAiView view;

    explicit BoardAiBenchTable(int32_t ante = 0) {
        for (auto& p : players)
            p = std::make_unique<SeatPersonality>();
        pot.beginHand(BOARD_AI_SEATS);
        if (ante > 0) {
            pot.beginAnteRound(ante, 0);
            for (int16_t s = 0; s < BOARD_AI_SEATS; ++s)
                pot.postAnte();
        }
        pot.beginRound(0, 3);
        pot.bet(10);
        pot.raise(10);
        for (int i = 0; i < 5; ++i)
            pot.call();
        for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
            view.inHand[s] = true;
            view.potIndex[s] = s;
        }
        view.seat = 7;
        view.player = players[7].get();
        view.pot = &pot;
    }
};
