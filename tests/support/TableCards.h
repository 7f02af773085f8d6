#pragma once

#include "cards/PlayingCard.h"
#include "table/Player.h"
#include "table/PokerTable.h"

#include <set>
#include <string>

// Where the table's 52 cards are: each must be in exactly one of the seats' hands, the deck's undealt
// part and the discards' undealt part. Answers how many places were found in all and names the first
// card found twice in twice (empty when none).
struct TableCards {
    int places = 0;
    std::string twice;

    explicit TableCards(const PokerTable& table) {
        std::set<const PlayingCard*> seen;
        auto note = [&](const PlayingCard* card) {
            ++places;
            if (!seen.insert(card).second && twice.empty())
                twice = std::to_string(card->cardCode().value);
        };
        for (int s = 0; s < 8; ++s)
            if (const Player* seat = table.getSeat(s))
                for (int i = 0; i < seat->cardCount(); ++i)
                    note(seat->cardAt(i));
        for (int i = table.dealIndex; table.deck && i < table.deck->count(); ++i)
            note(table.deck->cardAt(i));
        for (int i = table.discardIndex; table.discards && i < table.discards->count(); ++i)
            note(table.discards->at<PlayingCard>(i));
    }

    bool whole() const { return places == DECK_SIZE && twice.empty(); }
};
