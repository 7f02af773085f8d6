#pragma once

#include "engine/DisplayObject.h"

// Covers the credits room: the first press, and any key, return to the table.
class CreditsHotSpot : public DisplayObject {
public:
    CreditsHotSpot();
    ~CreditsHotSpot() override = default;

    int handleEvent(InputEvent& event) override;

    int pressTaken = 0;
};
