#pragma once

#include "engine/ViewMover.h"

#include <cstdint>

// Slides a card across the table above every other card and label, then puts it back at the
// priority it had when the move began.
class CardMotion : public ViewMover {
public:
    explicit CardMotion(Script* cue = nullptr) : ViewMover(cue) {}
    ~CardMotion() override = default;

    void finish() override;
    void start(MovableView* movedView) override;

    int32_t savedPriority = 0;
};
