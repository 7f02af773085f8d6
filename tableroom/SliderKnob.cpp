/*
 * Drags a slider's knob with the left button and settles it on one of ten steps. A press stores
 * the grab offset, moves follow the mouse within TOP and BOTTOM, and the release snaps the knob
 * and reports the step to the panel.
 */
#include "tableroom/SliderKnob.h"

#include "engine/InputEvent.h"
#include "tableroom/ControlSettings.h"
#include "tableroom/ControlsPanel.h"

#include <algorithm>

namespace {

// The last t of each step and where the knob then stands; not all on the 9-pixel grid the arrows
// step by.
struct SnapRow {
    int32_t lastT;
    int32_t top;
};
constexpr SnapRow SNAP_ROWS[] = {{80, 72},   {88, 80},   {96, 89},   {104, 98},  {112, 107},
                                 {120, 116}, {128, 125}, {136, 134}, {144, 143}, {INT32_MAX, 152}};

} // namespace

// For t = 100 the loop passes 80, 88 and 96 and stops at 104: step 3, top 98, card speed 3,
// attitude 6. The INT32_MAX row ends the loop for any t.
KnobSnap snapKnob(int32_t t) {
    int32_t step = 0;
    while (t > SNAP_ROWS[step].lastT)
        ++step;
    return {SNAP_ROWS[step].top, step, CONTROL_SETTING_MAX - step};
}

SliderKnob::SliderKnob(ControlsPanel& panel) : panel(panel) {}

int SliderKnob::handleEvent(InputEvent& event) {
    if (hidden || event.handled)
        return 0;
    switch (event.type) {
    case EVENT_MOUSE_DOWN:
        if (!containsEvent(event))
            return 0;
        if ((event.modifiers & MOD_LEFT_BUTTON) && !dragging) {
            dragging = 1;
            grabOffset = event.y - y();
        }
        event.handled = 1;
        return 1;
    case EVENT_MOUSE_MOVE:
        if (!dragging)
            return 0;
        moveTo(x(), std::clamp(event.y - grabOffset, TOP, BOTTOM));
        event.handled = 1;
        return 1;
    case EVENT_MOUSE_UP: {
        if (!dragging || !(event.modifiers & MOD_LEFT_BUTTON))
            return 0;
        dragging = 0;
        // Uses the unclamped position: a release far above or below the slider falls into the
        // first or last row.
        const KnobSnap snap = snapKnob(event.y - grabOffset);
        moveTo(x(), snap.top);
        event.handled = 1;
        panel.knobDropped(*this, snap);
        return 1;
    }
    default:
        return 0;
    }
}
