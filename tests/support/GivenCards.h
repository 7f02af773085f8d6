#pragma once

#include "support/CardText.h"

#include "table/Player.h"
#include "table/PokerTable.h"

// The seat's hand becomes the table's cards written as text ("As Td 2c"), given in that order as
// a deal gives them (the hand keeps the newest first).
inline void giveCards(PokerTable& table, Player& player, const char* cards) {
    player.hand->removeAll();
    for (CardCode code : cardVector(cards))
        for (int p = 0; p < table.deck->count(); ++p)
            if (table.deck->cardAt(p)->cardCode() == code)
                player.hand->addHead(table.deck->cardAt(p));
}
