#pragma once

#include "engine/DisplayObject.h"

// An invisible object behind everything on the table room's plane: a click on empty table space
// cuts short the reaction clips of the character whose turn it is. It never takes an event.
class TableClickCatcher : public DisplayObject {
public:
    TableClickCatcher();
    ~TableClickCatcher() override = default;

    int handleEvent(InputEvent& event) override;
};
