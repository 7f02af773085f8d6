/*
 * Builds the two credits pictures in state 0, then repeats state 1, which moves the scrolling one
 * a step and names itself as the next state.
 */
#include "casino/RoomCreditsScript.h"

#include "engine/PictureView.h"

namespace {

PictureView* makeView(int picture, int priority) {
    auto* view = new PictureView;
    if (!view)
        return nullptr;
    view->setPicture(picture);
    view->setPriority(priority);
    view->show();
    // Its picture's layout places it.
    view->init();
    return view;
}

} // namespace

void RoomCreditsScript::run(int newState) {
    Script::run(newState);
    switch (newState) {
    case 0:
        makeViews();
        break;
    case 1:
        scroll();
        break;
    default:
        break;
    }
}

void RoomCreditsScript::makeViews() {
    y = START_Y;
    still = makeView(FRAME_PICTURE, 10);
    scrolling = makeView(CREDITS_PICTURE, 1);
    waitTicks(0);
}

void RoomCreditsScript::scroll() {
    if (scrolling) {
        scrolling->moveTo(CREDITS_X, y);
        y -= STEP;
        if (y < -scrolling->height())
            y = START_Y;
    }
    setNextState(1);
    // y already holds the next position, so the picture pauses at -2098. The equality works
    // because 400 to -2100 is a whole number of steps, 1250.
    if (y == PAUSE_Y)
        waitSeconds(PAUSE_SECONDS);
    else
        waitTicks(STEP_TICKS);
}
