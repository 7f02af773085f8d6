#pragma once

#include "engine/Button.h"

#include <cstdint>

class SeatSelectPanel;

// One of the two buttons of a seat-selection choice (the radio marker, or the picture button over
// the portrait): both carry the choice's position and choose the same.
class SeatChoiceButton : public Button {
public:
    SeatChoiceButton(SeatSelectPanel& panel, int32_t position);
    ~SeatChoiceButton() override = default;

    void primaryAction(int argument) override;

    SeatSelectPanel& panel;
    int32_t position;
};
