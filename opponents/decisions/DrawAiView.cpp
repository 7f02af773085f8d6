/*
 * Copies one seat's cards and every occupied seat's state in the hand into a DrawAiView for the
 * draw-game decisions. The pot and the player are pointed at, not copied, so the table must
 * outlive the view.
 */
#include "opponents/decisions/DrawAiView.h"

#include "table/Player.h"
#include "table/PokerTable.h"

namespace {

// A seat's in-hand state as the play scripts keep it: 1 playing, 2 all-in (0 out, 3 folded).
constexpr int32_t SEAT_PLAYING = 1;
constexpr int32_t SEAT_ALL_IN = 2;

} // namespace

DrawAiView drawAiViewOf(const PokerTable& table, int16_t seat) {
    DrawAiView view;
    view.seat = seat;
    view.venue = table.getVenue();
    view.openRule = table.getOpenRule();
    // A chip unit of zero or less counts as 1 so that the division cannot fail; with unit 5, a
    // small bet of 10 becomes 2.
    const int32_t unit = table.getChipUnit() > 0 ? table.getChipUnit() : 1;
    view.smallBet = table.getSmallBet() / unit;
    view.pot = &table.pot;
    if (Player* player = table.getSeat(seat)) {
        view.player = player;
        view.hand = player->handCards();
    }
    for (int16_t s = 0; s < DRAW_AI_SEATS; ++s) {
        const Player* other = table.getSeat(s);
        if (!other || other->getKind() == PLAYER_EMPTY)
            continue;
        view.active[s] = other->isInHand() == SEAT_PLAYING;
        view.allIn[s] = other->isInHand() == SEAT_ALL_IN;
        view.potIndex[s] = static_cast<int16_t>(other->getPotIndex());
        view.cardsDrawn[s] = other->cardsDrawn;
        view.openedPot[s] = other->openedPot != 0;
    }
    return view;
}
