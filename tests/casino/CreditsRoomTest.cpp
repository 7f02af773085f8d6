// The credits room over pictures made here: where the credits are at each tick, the pause at their
// last page, the way back to the table, the music and the window title.

#include "support/RoomInput.h"
#include "support/ScreenFixture.h"

#include "casino/CreditsHotSpot.h"
#include "casino/RoomCredits.h"
#include "casino/RoomCreditsScript.h"
#include "engine/PictureView.h"
#include "engine/SoundCue.h"
#include "engine/WaveSound.h"

#include <map>

namespace {

using namespace screen;

// The table of expected positions is tied to this height: at y = -2400 the last row has just
// passed the top of the screen, so another height needs new ticks there.
constexpr int CREDITS_HEIGHT = 2400;
// One second of sound at the 22050 Hz, 8-bit mono format given to the encoder.
constexpr int MUSIC_BYTES = 22050;

std::vector<uint8_t> creditsArchive() {
    assets::ArchiveWriter writer;
    writer.add("TEX ", RoomCredits::BACKGROUND, solid(640, 480, 1));
    writer.add("PAL ", RoomCredits::BACKGROUND, assets::encodePalette(distinctColours()));
    // The solid pictures have the same sizes as their layouts. This one fills the bottom strip, as
    // 420 + 60 = 480.
    writer.add("TEX ", RoomCreditsScript::FRAME_PICTURE, solid(640, 60, 2));
    writer.add("CW  ", RoomCreditsScript::FRAME_PICTURE,
               assets::encodeLayout(0, 420, 640, 60, RoomCreditsScript::FRAME_PICTURE));
    writer.add("TEX ", RoomCreditsScript::CREDITS_PICTURE, solid(462, CREDITS_HEIGHT, 3));
    writer.add("CW  ", RoomCreditsScript::CREDITS_PICTURE,
               assets::encodeLayout(89, 400, 462, CREDITS_HEIGHT, RoomCreditsScript::CREDITS_PICTURE));
    // 0x80 is the midpoint of unsigned 8-bit samples, so the music is silence.
    writer.add("WAVE", RoomCredits::MUSIC,
               assets::encodeWave(std::vector<uint8_t>(MUSIC_BYTES, 0x80), 22050, 8, 1));
    return writer.bytes();
}

class CreditsRoomTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The library already in the hooks is deleted first because the pointer to it is about to
        // be overwritten.
        delete hooks.library;
        hooks.library = memory.library({creditsArchive()});
        open();
        // The player has to be in place before the room is entered, since the music test finds a
        // play without ever calling update().
        app->soundPlayer = new WaveSound;
        room = enter(new RoomCredits);
    }
    void TearDown() override {
        leave();
        delete app->soundPlayer;
        app->soundPlayer = nullptr;
        ScreenTest::TearDown();
    }
    // Clears the game's pointer before the room is destroyed, so it never refers to a deleted
    // room. A test may call this itself: in TearDown the room is then null and the delete does
    // nothing.
    void leave() {
        theGame->currentRoom = nullptr;
        delete room;
        room = nullptr;
    }
    // The cast is unchecked and needs a live room, so this must not be called after leave().
    RoomCreditsScript& script() const { return *static_cast<RoomCreditsScript*>(room->script); }

    RoomCredits* room = nullptr;
};

TEST_F(CreditsRoomTest, TheCreditsRiseTwoPixelsATenthPauseHalfAMinuteAndStartAgain) {
    // Where the scrolling picture is at each tick, from the frame the room was entered (100) on.
    std::map<int, int> at;
    for (int tick = 100; tick <= 10400; ++tick) {
        // The local map hides the fixture's at(), hence the qualified name.
        ScreenTest::at(tick);
        room->update();
        if (script().scrolling)
            at[tick] = script().scrolling->y();
    }
    ASSERT_NE(script().scrolling, nullptr);
    // A step comes every 6 ticks: 2498 pixels from 400 to -2098 are 1249 steps, the first at 107
    // and the last at 107 + 1248 * 6 = 7595. The hold adds 1800 ticks, giving 9395.
    const struct {
        int tick;
        int y;
    } expected[] = {
        {101, 400},    {106, 400},    {107, 398},     {113, 396},
        {7595, -2098}, {7601, -2098}, {9394, -2098},  // the last page holds for 30 seconds
        {9395, -2100}, {9401, -2102}, {10295, -2400}, // then on, until the whole picture has passed
        {10301, 400},  {10307, 398},                  // and again from the bottom
    };
    for (const auto& e : expected)
        EXPECT_EQ(at[e.tick], e.y) << "tick " << e.tick;
    EXPECT_EQ(script().scrolling->x(), 89);

    // The still picture, placed by its layout, stays in front of the credits.
    ASSERT_NE(script().still, nullptr);
    EXPECT_EQ(script().still->y(), 420);
    EXPECT_GT(script().still->priority(), script().scrolling->priority());
    EXPECT_TRUE(script().still->isVisible());
}

TEST_F(CreditsRoomTest, TheFirstPressAndEveryKeyReturnToTheTable) {
    // The order matters, because one room takes all the steps: the second press is refused only
    // because the first was taken, while keys still work after it.
    const struct {
        int type;
        bool taken;
    } steps[] = {
        {EVENT_MOUSE_MOVE, false}, {EVENT_MOUSE_UP, false}, {EVENT_MOUSE_DOWN, true},
        {EVENT_MOUSE_DOWN, false}, {EVENT_KEY, true},       {EVENT_KEY, true},
    };
    for (const auto& step : steps) {
        // Reset each time, so that a room chosen by an earlier step cannot pass for this one's
        // result.
        theGame->nextRoomId = -1;
        const int taken = step.type == EVENT_KEY ? sendKey(*room, nullptr, ' ')
                                                 : sendMouse(*room, nullptr, step.type, 320, 240, 0);
        EXPECT_EQ(taken != 0, step.taken) << "event " << step.type;
        EXPECT_EQ(theGame->nextRoomId, step.taken ? ROOM_POKER : -1) << "event " << step.type;
    }
}

TEST_F(CreditsRoomTest, TheMusicLoopsEndlesslyAndTheTitleNamesTheRoomWhileItLasts) {
    const std::vector<const platform::headless::SoundEvent*> plays = backend().sound.plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]->loops, -1);
    EXPECT_EQ(plays[0]->bytes, size_t(MUSIC_BYTES));
    EXPECT_EQ(theGame->soundCue->loops, 0) << "only that play loops";
    EXPECT_EQ(backend().title, std::string(productTitle) + " - Credits");
    leave();
    EXPECT_EQ(backend().title, productTitle);
}

} // namespace
