/*
 * Runs the view's own step first and the mover's only when that step answers nonzero; setMover
 * deletes the mover it replaces.
 */
#include "engine/MovableView.h"

#include "engine/ViewMover.h"

MovableView::~MovableView() {
    delete mover;
    mover = nullptr;
}

void MovableView::doit() {
    if (!stepScriptAndCycler())
        return;
    if (mover)
        mover->doit();
}

void MovableView::setMover(ViewMover* newMover) {
    delete mover;
    mover = newMover;
    if (mover)
        mover->start(this);
}
