#pragma once

#include "engine/MovableView.h"

// The view that draws one playing card on the table's plane. It is made without a mover: the deal
// gives it a CardMotion for each move. A card never takes input, so clicks reach what lies below.
class PlayingCardView : public MovableView {
public:
    PlayingCardView() = default;
    ~PlayingCardView() override = default;

    int handleEvent(InputEvent&) override { return 0; }
};
