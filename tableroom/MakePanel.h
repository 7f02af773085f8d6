#pragma once

#include <utility>

// A table room's panel as every owner makes one: constructed (from the arguments given), placed on
// the play area, hidden at once (a modal one is the room's modal plane from its construction) and
// then built. Null when it cannot be made.
template <typename P, typename... Args> P* makePanel(int x, int y, Args&&... args) {
    P* panel = new P(std::forward<Args>(args)...);
    if (!panel)
        return nullptr;
    panel->placeAt(x, y);
    panel->hide();
    panel->build();
    return panel;
}
