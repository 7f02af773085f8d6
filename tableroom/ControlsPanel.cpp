/*
 * Lets the player edit card speed, opponents' attitude and game sounds on working copies held by
 * the panel. Opening reloads the copies from the settings file and places the knobs to match;
 * arrows, knob drops and the sound box then change only the copies. OK writes them to the file and
 * hands them to the running game. Each slider keeps a number and a knob position that must agree,
 * and the two scales run in opposite directions. The controls must be built before the panel is
 * opened.
 */
#include "tableroom/ControlsPanel.h"

#include "engine/Globals.h"
#include "engine/PanelHelpButton.h"
#include "engine/ProfileFile.h"
#include "tableroom/AttitudeLessButton.h"
#include "tableroom/AttitudeMoreButton.h"
#include "tableroom/CardSpeedLessButton.h"
#include "tableroom/CardSpeedMoreButton.h"
#include "tableroom/ControlSettings.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PanelServices.h"
#include "tableroom/SliderKnob.h"
#include "tableroom/SoundToggleButton.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int ARROW_UP_Y = 58;
constexpr int ARROW_DOWN_Y = 162;
constexpr int KNOB_START_Y = 81;
constexpr int REPEAT_DELAY = 30;
constexpr int REPEAT_INTERVAL = 6;
constexpr int SOUNDS_HIT_WIDTH = 112;

// The disabled cel is a parameter because open can disable the attitude arrows, which pass 2,
// while the card speed arrows pass 0.
template <typename B>
B* addArrow(ControlsPanel& panel, B* button, int picture, int x, int y, int disabledCel) {
    addControl(panel, button, picture, x, y);
    if (button) {
        button->setCels(0, 1, disabledCel, 0);
        button->setRepeat(REPEAT_DELAY, REPEAT_INTERVAL);
    }
    return button;
}

SliderKnob* addKnob(ControlsPanel& panel, int x) {
    auto* knob = new SliderKnob(panel);
    if (!knob)
        return nullptr;
    knob->setPicture(SliderKnob::PICTURE);
    knob->moveTo(x, KNOB_START_Y);
    knob->hide();
    panel.addChild(knob, 1);
    return knob;
}

void moveKnob(SliderKnob* knob, int top) {
    if (knob)
        knob->moveTo(knob->x(), top);
}

int32_t clampSetting(int32_t value) {
    return std::clamp(value, 0, CONTROL_SETTING_MAX);
}

} // namespace

ControlsPanel::ControlsPanel(PanelServices& services) : DialogPanel(0, 1), services(services) {}

void ControlsPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    if (helpButton)
        helpButton->helpId = HELP_CONTEXT;
    // The up arrow lowers the card speed number, as 0 is the fastest, whereas the attitude's up
    // arrow raises its number.
    cardSpeedUp = addArrow(*this, new CardSpeedLessButton(*this), UP_PICTURE, CARD_SPEED_X, ARROW_UP_Y, 0);
    cardSpeedKnob = addKnob(*this, CARD_SPEED_X);
    cardSpeedDown =
        addArrow(*this, new CardSpeedMoreButton(*this), DOWN_PICTURE, CARD_SPEED_X, ARROW_DOWN_Y, 0);
    attitudeUp = addArrow(*this, new AttitudeMoreButton(*this), UP_PICTURE, ATTITUDE_X, ARROW_UP_Y, 2);
    attitudeKnob = addKnob(*this, ATTITUDE_X);
    attitudeDown = addArrow(*this, new AttitudeLessButton(*this), DOWN_PICTURE, ATTITUDE_X, ARROW_DOWN_Y, 2);
    // The sounds box has no knob; showSoundsLook draws its state from the working copy.
    soundsButton = addControl(*this, new SoundToggleButton(*this), SOUNDS_PICTURE, 10, 202);
    // The caption printed beside the box takes the click too.
    if (soundsButton)
        soundsButton->setWidth(SOUNDS_HIT_WIDTH);
    loadSettings();
}

// Overwrites the working copies, so steps that were never confirmed with OK are gone at the next
// opening.
void ControlsPanel::loadSettings() {
    moveKnob(cardSpeedKnob, KNOB_START_Y);
    moveKnob(attitudeKnob, KNOB_START_Y);
    ProfileFile* settings = services.settings();
    attitude = storedAttitude(settings);
    // Attitude counts up from the bottom, card speed down from the top: attitude 4 sits four steps
    // above BOTTOM, card speed 2 two steps below TOP.
    moveKnob(attitudeKnob, SliderKnob::BOTTOM - KNOB_STEP * attitude);
    cardSpeed = storedCardSpeed(settings);
    moveKnob(cardSpeedKnob, SliderKnob::TOP + KNOB_STEP * cardSpeed);
    sounds = storedGameSounds(settings);
    gameSoundsOn = sounds;
    showSoundsLook();
}

void ControlsPanel::open() {
    loadSettings();
    show();
    // Without the help file the opponents never react, so their attitude cannot be set.
    for (Button* arrow : {static_cast<Button*>(attitudeUp), static_cast<Button*>(attitudeDown)})
        if (arrow) {
            if (noLocalHelpFile)
                arrow->disable();
            else
                arrow->enable();
        }
    if (attitudeKnob) {
        if (noLocalHelpFile)
            attitudeKnob->hide();
        else
            attitudeKnob->show();
    }
}

void ControlsPanel::onOK() {
    hide();
    ProfileFile* settings = services.settings();
    // Clamped before writing, because a stored value outside 0 to 9 would be read back as the
    // default.
    cardSpeed = clampSetting(cardSpeed);
    if (settings)
        settings->writeInt("CardSpeed", cardSpeed);
    services.setCardSpeed(cardSpeed);
    // Without the help file the attitude controls are disabled or hidden, so the stored attitude
    // and the game's are left untouched.
    if (!noLocalHelpFile) {
        attitude = clampSetting(attitude);
        if (settings)
            settings->writeInt("Attitude", attitude);
        services.setAttitude(attitude);
    }
    gameSoundsOn = sounds;
    if (settings)
        settings->writeInt("Sounds", sounds);
}

// The knob moves relative to where it stands, so number and knob have to change together or not at
// all. At 9 a delta of 1 is ignored, while -1 gives 8 and lifts the knob by one KNOB_STEP.
void ControlsPanel::stepCardSpeed(int delta) {
    if ((delta < 0 && cardSpeed <= 0) || (delta > 0 && cardSpeed >= CONTROL_SETTING_MAX))
        return;
    cardSpeed += delta;
    // Slower is further down.
    if (cardSpeedKnob)
        moveKnob(cardSpeedKnob, cardSpeedKnob->y() + KNOB_STEP * delta);
}

// Mirrors stepCardSpeed with the knob's direction reversed: from 4, a delta of 1 gives 5 and lifts
// the knob by one KNOB_STEP.
void ControlsPanel::stepAttitude(int delta) {
    if ((delta < 0 && attitude <= 0) || (delta > 0 && attitude >= CONTROL_SETTING_MAX))
        return;
    attitude += delta;
    // More reactive is further up.
    if (attitudeKnob)
        moveKnob(attitudeKnob, attitudeKnob->y() - KNOB_STEP * delta);
}

void ControlsPanel::toggleSounds() {
    // Any nonzero value counts as on, so a stored 2 turns to 0 first and to 1 at the next click.
    sounds = sounds ? 0 : 1;
    showSoundsLook();
}

void ControlsPanel::showSoundsLook() {
    if (soundsButton)
        markRadio(*soundsButton, sounds != 0, 0);
}

// The knobs are told apart by their column, so a knob must keep the x it was built with; moveKnob
// changes only the height. The snap carries a value for each scale, and only the one belonging to
// this knob is taken.
void ControlsPanel::knobDropped(const SliderKnob& knob, const KnobSnap& snap) {
    if (knob.x() == CARD_SPEED_X)
        cardSpeed = snap.cardSpeed;
    else
        attitude = snap.attitude;
}
