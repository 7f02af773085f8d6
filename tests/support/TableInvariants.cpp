/*
 * Adds up the seats' money and checks the cards by keeping a byte of flags per card code.
 * checkTableCards() first walks the deck to mark which cards exist and which were dealt, then
 * holds each card lying out against those marks. A breach is reported and the walk goes on, so one
 * call can report several.
 */
#include "support/TableInvariants.h"

#include "cards/PlayingCard.h"
#include "table/Player.h"
#include "table/PokerTable.h"

int64_t moneyAtSeats(const PokerTable& table) {
    int64_t sum = 0;
    for (int i = 0; i < 8; ++i)
        if (const Player* seat = table.getSeat(i))
            sum += seat->getMoney();
    return sum;
}

void checkTableCards(const PokerTable& table, const std::function<void(const std::string&)>& fault) {
    enum : uint8_t { IN_DECK = 1, DEALT = 2, OUT = 4 };
    uint8_t where[256] = {};
    int position = 0, cards = 0;
    for (const ObjectListNode* node = table.deck->head; node; node = node->next, ++position) {
        const auto* card = static_cast<const PlayingCard*>(node->item);
        uint8_t& mark = where[card->cardCode().value];
        if (mark & IN_DECK)
            fault("the deck holds a card twice");
        // Cards before dealIndex count as dealt: with dealIndex 10, positions 0 to 9.
        mark |= IN_DECK | (position < table.dealIndex ? DEALT : 0);
        ++cards;
    }
    if (cards != 52)
        fault("the deck holds " + std::to_string(cards) + " cards");
    // Once discards exist, a card's place in the deck no longer proves whether it was dealt, so
    // that check is dropped.
    const bool reshuffled = table.discards && table.discards->count() > 0;
    auto visit = [&](const ObjectList* list, const char* place, int first = 0) {
        int index = 0;
        for (const ObjectListNode* node = list ? list->head : nullptr; node; node = node->next) {
            // Skips the first cards of the list; a null list has none to visit.
            if (index++ < first)
                continue;
            uint8_t& mark = where[static_cast<const PlayingCard*>(node->item)->cardCode().value];
            if (!(mark & IN_DECK))
                fault(std::string("a card not of the deck in ") + place);
            if (mark & OUT)
                fault(std::string("a card lies twice, again in ") + place);
            if (!(mark & DEALT) && !reshuffled)
                fault(std::string("a card still to be dealt lies in ") + place);
            // Shared by all the lists, so a card in a hand and again on the board is caught at the
            // second place.
            mark |= OUT;
        }
    };
    for (int i = 0; i < 8; ++i)
        if (const Player* seat = table.getSeat(i)) {
            visit(seat->hand, "a hand");
            visit(seat->secondList, "a second list");
        }
    visit(table.boardSeat->hand, "the board");
    // The discards before discardIndex were dealt again (the draw games' replacements).
    visit(table.discards, "the discards", table.discardIndex);
}
