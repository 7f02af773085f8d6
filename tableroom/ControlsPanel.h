#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class AttitudeLessButton;
class AttitudeMoreButton;
class CardSpeedLessButton;
class CardSpeedMoreButton;
class PanelServices;
class SliderKnob;
class SoundToggleButton;
struct KnobSnap;

// The user's preferences: the card speed and the opponents' attitude on two sliders of ten steps,
// and the game sounds. Modal; OK writes all three to the settings file and the game object, Cancel
// drops the changes. Its texts are printed on its background.
class ControlsPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 8330;
    static constexpr int HELP_CONTEXT = 8;
    static constexpr int UP_PICTURE = 8317;
    static constexpr int DOWN_PICTURE = 8318;
    static constexpr int SOUNDS_PICTURE = 8314;
    // The card speed slider runs 0 (top) to 9, the attitude slider 9 (top) to 0.
    static constexpr int CARD_SPEED_X = 71;
    static constexpr int ATTITUDE_X = 191;
    static constexpr int KNOB_STEP = 9;

    explicit ControlsPanel(PanelServices& services);
    ~ControlsPanel() override = default;

    void onOK() override;

    void build();
    // The values of the settings file, with the knobs and the sounds box to match.
    void loadSettings();
    void open();

    // The arrows' actions: one step of a slider, the knob moving with it; nothing at the end.
    void stepCardSpeed(int delta);
    void stepAttitude(int delta);
    void toggleSounds();
    // A knob let go where it snapped.
    void knobDropped(const SliderKnob& knob, const KnobSnap& snap);

    PanelServices& services;
    CardSpeedLessButton* cardSpeedUp = nullptr;
    SliderKnob* cardSpeedKnob = nullptr;
    CardSpeedMoreButton* cardSpeedDown = nullptr;
    AttitudeMoreButton* attitudeUp = nullptr;
    SliderKnob* attitudeKnob = nullptr;
    AttitudeLessButton* attitudeDown = nullptr;
    SoundToggleButton* soundsButton = nullptr;
    int32_t cardSpeed = 0;
    int32_t attitude = 0;
    int32_t sounds = 1;

private:
    void showSoundsLook();
};
