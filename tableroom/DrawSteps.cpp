/*
 * Moves cards from a seat's hand to the table's discard list. Folding and drawing both go through
 * discardAt, which hides and redraws the card, then adds it to the list, created on first use,
 * before taking it out of the hand.
 */
#include "tableroom/DrawSteps.h"

#include "cards/PlayingCard.h"
#include "engine/ObjectList.h"
#include "table/Player.h"
#include "table/PokerTable.h"

namespace {

void discardAt(PokerTable& table, Player& seat, int position) {
    PlayingCard* card = seat.cardAt(position);
    if (!card)
        return;
    card->hide();
    table.room().updateCard(*card);
    if (!table.discards)
        table.discards = new ObjectList;
    if (table.discards)
        table.discards->addTail(card);
    seat.hand->remove(card);
}

} // namespace

void foldDrawHand(PokerTable& table, Player& seat) {
    for (int position = seat.cardCount() - 1; position >= 0; --position)
        discardAt(table, seat, position);
}

int discardFlaggedCards(PokerTable& table, Player& seat, const int flags[DRAW_HAND_SIZE]) {
    int thrown = 0;
    // Going downwards keeps lower positions valid: with 4 and 1 flagged, removing 4 does not shift
    // 1.
    for (int position = DRAW_HAND_SIZE - 1; position >= 0; --position) {
        if (!flags[position] || !seat.cardAt(position))
            continue;
        discardAt(table, seat, position);
        ++thrown;
    }
    return thrown;
}

bool seatBelowPairOfJacks(const Player& seat) {
    return handBelowPairOfJacks(seat.handCards());
}
