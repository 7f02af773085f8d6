#include "opponents/decisions/BoardAiView.h"

#include "table/Player.h"
#include "table/PokerTable.h"

namespace {

// A seat's in-hand state: 0 not dealt in, 1 playing, 2 all-in, 3 folded. Only the playing and all-in
// seats can still win the pot, so only they are opponents to the decision.
bool stillHasAStake(int32_t inHandState) {
    return inHandState == 1 || inHandState == 2;
}

} // namespace

BoardAiView boardAiViewOf(const PokerTable& table, int16_t seat) {
    BoardAiView view;
    view.seat = seat;
    view.venue = table.getVenue();
    view.pot = &table.pot;
    if (Player* player = table.getSeat(seat)) {
        view.player = player;
        view.hole = player->handCards();
    }
    if (table.boardSeat)
        view.board = table.boardSeat->handCards();
    for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
        const Player* other = table.getSeat(s);
        if (!other || other->getKind() == PLAYER_EMPTY || !stillHasAStake(other->isInHand()))
            continue;
        view.inHand[s] = true;
        view.potIndex[s] = static_cast<int16_t>(other->getPotIndex());
    }
    return view;
}

bool boardAiCurrentSeatView(BoardAiView& view) {
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return false;
    view = boardAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return true;
}
