/*
 * Moves a view along a straight line in equal steps. The target must be set before start(), which
 * divides the distance; doit() then adds one step whenever the view's interval has passed, and
 * finish() puts the view exactly on the target.
 */
#include "engine/ViewMover.h"

#include "engine/Game.h"
#include "engine/MovableView.h"
#include "engine/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// About this many pixels a step.
constexpr int STEP_PIXELS = 25;
// Within this many pixels on both axes the move is over.
constexpr int ARRIVED = 5;

int frameNow() {
    return theGame ? theGame->frameTime() : 0;
}

} // namespace

ViewMover::ViewMover(Script* cue) : scriptToCue(cue) {}

void ViewMover::start(MovableView* movedView) {
    active = 1;
    view = movedView;
    posX = static_cast<float>(view->x());
    posY = static_cast<float>(view->y());
    stepX = static_cast<float>(targetX) - posX;
    stepY = static_cast<float>(targetY) - posY;
    const int longest = std::max(static_cast<int>(std::fabs(stepX)), static_cast<int>(std::fabs(stepY)));
    // A move of 110 by 40 pixels takes 110 / 25 = 4 steps of 27.5 by 10; a shorter one than 25
    // takes a single step.
    int steps = std::max(1, longest / STEP_PIXELS);
    if (view->stepInterval == 0)
        steps = 1;
    stepX /= static_cast<float>(steps);
    stepY /= static_cast<float>(steps);
    lastStepTick = frameNow();
}

void ViewMover::doit() {
    if (!active || !view || std::abs(frameNow() - lastStepTick) < view->stepInterval)
        return;
    lastStepTick = frameNow();
    // The position is summed in floats: cutting 27.5 to 27 at every step would fall further behind
    // each time.
    posX += stepX;
    posY += stepY;
    const int x = static_cast<int>(posX);
    const int y = static_cast<int>(posY);
    view->moveTo(x, y);
    // Rounding may leave the last step slightly off, so being near is enough and finish() closes
    // the gap.
    if (std::abs(x - targetX) < ARRIVED && std::abs(y - targetY) < ARRIVED)
        finish();
}

void ViewMover::finish() {
    if (scriptToCue)
        scriptToCue->waitTicks(0);
    active = 0;
    if (view)
        view->moveTo(targetX, targetY);
}
