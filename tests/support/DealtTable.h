#pragma once

#include "support/ScriptedDraws.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <cstdint>
#include <initializer_list>

// A real table over the fakes whose eight seats all play the hand (pot index = seat), for the
// decisions' table entries. Cards are given by deck position, 13 x suit (spades, clubs, diamonds,
// hearts) + face (ace, deuce .. king), in the order dealt (a hand keeps the newest first).
struct DealtTable : TableFixture {
    ScriptedDraws draws{{3, 0, 2, 2, 4, 6, 8, 9, 1}}; // the start seat, then seven characters
    PokerTable& table;

    DealtTable() : table(build()) {
        for (int16_t s = 0; s < 8; ++s) {
            seat(s).setInHand(1);
            seat(s).setPotIndex(s);
        }
    }

    void give(Player& player, std::initializer_list<int> positions) {
        player.hand->removeAll();
        for (int p : positions)
            player.hand->addHead(table.deck->cardAt(p));
    }

    // A betting round begins with the seat to act, as the table's current seat.
    void turnOf(int16_t s) {
        table.pot.beginHand(8);
        table.pot.beginRound(s, 3);
        table.setCurrentSeat(s);
    }
};
