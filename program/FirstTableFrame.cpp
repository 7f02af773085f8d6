#include "FirstTableFrame.h"

#include "engine/Game.h"
#include "engine/Globals.h"

#include <cstdio>

FirstTableFrame::FirstTableFrame(std::unique_ptr<platform::Backend> inner, std::function<void()> after)
    : inner(std::move(inner)), after(std::move(after)) {}

void FirstTableFrame::present(const uint32_t* pixels, int width, int height, const platform::Rect& changed) {
    inner->present(pixels, width, height, changed);
    // A room shows nothing before it is the current room; the black of the room change comes earlier.
    if (announced || !theGame || !theGame->currentRoom || theGame->currentRoomId() != ROOM_POKER)
        return;
    announced = true;
    std::fprintf(stderr, "YARLO_STARTUP first table frame\n");
    std::fflush(stderr);
    if (after)
        after();
}
