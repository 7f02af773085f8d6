#include "support/TablePanelRoom.h"

#include "engine/Globals.h"
#include "tableroom/ControlSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The rule both the game object and the controls panel read the three settings by: the panel opens
// with what the game plays with. A missing key or a value outside 0..9 gives the default.
TEST(ControlSettingsTest, TheStoredValuesFollowOneRule) {
    struct Case {
        const char* stored; // null: no key
        int32_t cardSpeed, attitude, sounds;
    } cases[] = {
        {nullptr, 2, 4, 1}, {"0", 0, 0, 0},   {"9", 9, 9, 9}, {"12", 2, 4, 12},
        {"-1", 2, 4, -1},   {"10", 2, 4, 10}, {"x", 0, 0, 0}, {" 7 ", 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        MemoryProfile file;
        if (c.stored)
            for (const char* key : {"CardSpeed", "Attitude", "Sounds"})
                file.values[key] = c.stored;
        EXPECT_EQ(storedCardSpeed(&file), c.cardSpeed);
        EXPECT_EQ(storedAttitude(&file), c.attitude);
        EXPECT_EQ(storedGameSounds(&file), c.sounds);
    }
    EXPECT_EQ(storedCardSpeed(nullptr), CARD_SPEED_DEFAULT);
    EXPECT_EQ(storedAttitude(nullptr), ATTITUDE_DEFAULT);
    EXPECT_EQ(storedGameSounds(nullptr), 1);
}

// Where a dropped knob settles and the value it gives each slider; the steps are eight pixels of t
// wide while the knob's places are nine apart, and value 1 sits at 80, off the grid.
TEST(SliderKnobTest, ADroppedKnobSnapsByTheTable) {
    struct Case {
        int32_t t, top, cardSpeed, attitude;
    } cases[] = {{-500, 72, 0, 9}, {72, 72, 0, 9},   {80, 72, 0, 9},   {81, 80, 1, 8},   {88, 80, 1, 8},
                 {89, 89, 2, 7},   {96, 89, 2, 7},   {97, 98, 3, 6},   {104, 98, 3, 6},  {105, 107, 4, 5},
                 {112, 107, 4, 5}, {113, 116, 5, 4}, {120, 116, 5, 4}, {121, 125, 6, 3}, {128, 125, 6, 3},
                 {129, 134, 7, 2}, {136, 134, 7, 2}, {137, 143, 8, 1}, {144, 143, 8, 1}, {145, 152, 9, 0},
                 {152, 152, 9, 0}, {900, 152, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const KnobSnap snap = snapKnob(c.t);
        EXPECT_EQ(snap.top, c.top);
        EXPECT_EQ(snap.cardSpeed, c.cardSpeed);
        EXPECT_EQ(snap.attitude, c.attitude);
    }
}

class ControlsPanelTest : public TablePanelsTest {
protected:
    void SetUp() override {
        TablePanelsTest::SetUp();
        noLocalHelpFile = 0;
    }
    ControlsPanel& openPanel() {
        if (!table)
            buildTable();
        room.controlsPanel->open();
        return *room.controlsPanel;
    }
    std::map<std::string, std::string>& settings() { return casino.profile.values; }
};

// The panel opens with the values of the settings file, the knobs on their grid: card speed down
// from 72, attitude up from 152, nine pixels a step.
TEST_F(ControlsPanelTest, OpeningShowsTheStoredValues) {
    struct Case {
        const char* cardSpeed;
        const char* attitude;
        const char* sounds;
        int32_t speed, attitude_, soundsOn, speedY, attitudeY;
    } cases[] = {{nullptr, nullptr, nullptr, 2, 4, 1, 90, 116},
                 {"12", "3", "0", 2, 3, 0, 90, 125},
                 {"9", "9", "1", 9, 9, 1, 153, 71},
                 {"0", "0", "5", 0, 0, 5, 72, 152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedY);
        for (auto [key, value] : {std::pair{"CardSpeed", c.cardSpeed}, std::pair{"Attitude", c.attitude},
                                  std::pair{"Sounds", c.sounds}})
            if (value)
                settings()[key] = value;
            else
                settings().erase(key);
        ControlsPanel& panel = openPanel();
        EXPECT_EQ(panel.cardSpeed, c.speed);
        EXPECT_EQ(panel.attitude, c.attitude_);
        EXPECT_EQ(panel.sounds, c.soundsOn);
        EXPECT_EQ(gameSoundsOn, c.soundsOn);
        EXPECT_EQ(panel.cardSpeedKnob->y(), c.speedY);
        EXPECT_EQ(panel.attitudeKnob->y(), c.attitudeY);
        EXPECT_EQ(panel.soundsButton->cel(), c.soundsOn ? 2 : 0);
        EXPECT_EQ(panel.visible, 1);
        EXPECT_EQ(feltRoom->modal(), &panel);
        panel.onCancel();
    }
}

// OK writes all three settings and hands card speed and attitude to the game object; Cancel writes
// nothing and the next opening forgets what was moved.
TEST_F(ControlsPanelTest, OkWritesTheSettingsAndCancelDropsThem) {
    ControlsPanel& panel = openPanel();
    clickOn(*panel.cardSpeedDown);
    clickOn(*panel.attitudeUp);
    clickOn(*panel.soundsButton);
    EXPECT_EQ(panel.cardSpeed, 3);
    EXPECT_EQ(panel.attitude, 5);
    EXPECT_EQ(panel.soundsButton->cel(), 0);
    panel.onCancel();
    EXPECT_TRUE(settings().empty());
    EXPECT_EQ(services.cardSpeed, -1);
    EXPECT_EQ(gameSoundsOn, 1);

    openPanel();
    EXPECT_EQ(panel.cardSpeed, 2);
    clickOn(*panel.cardSpeedUp);
    clickOn(*panel.attitudeDown);
    clickOn(*panel.soundsButton);
    typeKey(KEY_ENTER);
    EXPECT_EQ(panel.visible, 0);
    EXPECT_EQ(settings()["CardSpeed"], "1");
    EXPECT_EQ(settings()["Attitude"], "3");
    EXPECT_EQ(settings()["Sounds"], "0");
    EXPECT_EQ(services.cardSpeed, 1);
    EXPECT_EQ(services.attitude, 3);
    EXPECT_EQ(gameSoundsOn, 0);
    // Nobody reads the result: OK leaves it as the last Cancel set it.
    EXPECT_EQ(panel.result(), PANEL_CANCEL);
}

// Without the help file the attitude cannot be set: its arrows are greyed, its knob gone, and OK
// neither writes it nor tells the game.
TEST_F(ControlsPanelTest, WithoutTheHelpFileTheAttitudeStaysAsItIs) {
    noLocalHelpFile = 1;
    settings()["Attitude"] = "6";
    ControlsPanel& panel = openPanel();
    EXPECT_FALSE(panel.attitudeUp->isEnabled());
    EXPECT_FALSE(panel.attitudeDown->isEnabled());
    EXPECT_EQ(panel.attitudeUp->cel(), 2);
    EXPECT_FALSE(panel.attitudeKnob->isVisible());
    clickOn(*panel.attitudeUp);
    EXPECT_EQ(panel.attitude, 6);
    panel.onOK();
    EXPECT_EQ(settings()["Attitude"], "6");
    EXPECT_EQ(services.attitude, -1);
    EXPECT_EQ(settings()["CardSpeed"], "2");

    noLocalHelpFile = 0;
    openPanel();
    EXPECT_TRUE(panel.attitudeUp->isEnabled());
    EXPECT_TRUE(panel.attitudeKnob->isVisible());
}

// The arrows stop at the ends of the slider; held, one repeats after 30 ticks and then every 6, and
// acts once more when let go over it.
TEST_F(ControlsPanelTest, ArrowsStepHoldAndStopAtTheEnds) {
    settings()["CardSpeed"] = "5";
    ControlsPanel& panel = openPanel();
    CardSpeedLessButton& up = *panel.cardSpeedUp;
    const int x = up.x() + 2, y = up.y() + 2;
    frame(1000);
    send(EVENT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON, &panel);
    std::vector<int> steps; // the ticks the value went down at
    for (int tick = 1001; tick <= 1045; ++tick) {
        const int32_t before = panel.cardSpeed;
        frame(tick);
        if (panel.cardSpeed != before)
            steps.push_back(tick);
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_GE(steps[0] - 1000, 30);
    EXPECT_LE(steps[0] - 1000, 31);
    EXPECT_EQ(steps[1] - steps[0], 6);
    EXPECT_EQ(steps[2] - steps[1], 6);
    EXPECT_EQ(panel.cardSpeed, 2);
    EXPECT_EQ(panel.cardSpeedKnob->y(), 72 + 9 * 2);
    send(EVENT_MOUSE_UP, x, y, MOD_LEFT_BUTTON, &panel);
    EXPECT_EQ(panel.cardSpeed, 1);
    for (int i = 0; i < 3; ++i)
        clickOn(up);
    EXPECT_EQ(panel.cardSpeed, 0);
    EXPECT_EQ(panel.cardSpeedKnob->y(), 72);

    for (int i = 0; i < 12; ++i) {
        clickOn(*panel.cardSpeedDown);
        clickOn(*panel.attitudeUp);
    }
    EXPECT_EQ(panel.cardSpeed, 9);
    EXPECT_EQ(panel.attitude, 9);
    for (int i = 0; i < 12; ++i)
        clickOn(*panel.attitudeDown);
    EXPECT_EQ(panel.attitude, 0);
}

// A knob follows the mouse within the slider and snaps where it is let go; the card speed knob is
// told from the attitude knob by its place.
TEST_F(ControlsPanelTest, DraggingAKnobSetsItsSlider) {
    struct Case {
        bool cardSpeedKnob;
        int dropY; // where the mouse lets go, 3 below the knob's top edge
        int heldTop, top, value;
    } cases[] = {{true, 500, 152, 152, 9}, {true, 100, 97, 98, 3},    {true, -50, 72, 72, 0},
                 {false, 75, 72, 72, 9},   {false, 400, 152, 152, 0}, {false, 120, 117, 116, 4}};
    ControlsPanel& panel = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropY);
        SliderKnob& knob = c.cardSpeedKnob ? *panel.cardSpeedKnob : *panel.attitudeKnob;
        const int x = knob.x() + 1;
        EXPECT_TRUE(send(EVENT_MOUSE_DOWN, x, knob.y() + 3, MOD_LEFT_BUTTON, &panel));
        EXPECT_TRUE(send(EVENT_MOUSE_MOVE, x + 40, c.dropY, MOD_LEFT_BUTTON, &panel));
        EXPECT_EQ(knob.y(), c.heldTop);
        EXPECT_EQ(knob.x(), c.cardSpeedKnob ? ControlsPanel::CARD_SPEED_X : ControlsPanel::ATTITUDE_X);
        EXPECT_TRUE(send(EVENT_MOUSE_UP, x + 40, c.dropY, MOD_LEFT_BUTTON, &panel));
        EXPECT_EQ(knob.y(), c.top);
        EXPECT_EQ(c.cardSpeedKnob ? panel.cardSpeed : panel.attitude, c.value);
        EXPECT_EQ(knob.dragging, 0);
    }
    // Moves and releases of no drag are left to the other views.
    EXPECT_FALSE(send(EVENT_MOUSE_MOVE, 5, 5, 0, &panel));
}

} // namespace
