/*
 * Raises a view's priority while it moves; start saves the old value first, and finish restores
 * it.
 */
#include "cards/CardMotion.h"

#include "cards/PlayingCard.h"
#include "engine/MovableView.h"

void CardMotion::start(MovableView* movedView) {
    ViewMover::start(movedView);
    savedPriority = view->priority();
    view->setPriority(CARD_MOVING_PRIORITY);
}

void CardMotion::finish() {
    if (view)
        view->setPriority(savedPriority);
    ViewMover::finish();
}
