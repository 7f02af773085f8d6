#pragma once

#include "engine/MovableView.h"

#include <cstdint>

class ControlsPanel;

// Where a dropped knob settles, and the value it gives each slider: t is the knob's top edge
// where the mouse let it go, unbounded.
struct KnobSnap {
    int32_t top;
    int32_t cardSpeed; // the card speed slider: 0 at the top
    int32_t attitude;  // the attitude slider: 9 at the top
};
KnobSnap snapKnob(int32_t t);

// The drag handle of one of the controls panel's sliders: dragged up and down within the slider,
// it snaps to the nearest step when let go.
class SliderKnob : public MovableView {
public:
    static constexpr int PICTURE = 8319;
    static constexpr int TOP = 72;
    static constexpr int BOTTOM = 152;

    explicit SliderKnob(ControlsPanel& panel);
    ~SliderKnob() override = default;

    int handleEvent(InputEvent& event) override;

    ControlsPanel& panel;
    int dragging = 0;
    // From the knob's top edge to where the mouse took it.
    int grabOffset = 0;
};
