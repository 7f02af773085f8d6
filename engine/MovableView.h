#pragma once

#include "engine/View.h"

class ViewMover;

// A view that a mover glides to a target point.
class MovableView : public View {
public:
    MovableView() = default;
    // Deletes the mover.
    ~MovableView() override;

    // The view's step, then the mover's.
    void doit() override;
    void setMover(ViewMover* newMover);

    int stepInterval = 4;
    ViewMover* mover = nullptr;
};
