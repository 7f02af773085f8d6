#pragma once

// A table room's panel as every owner makes one: constructed, placed on the play area, hidden at
// once (a modal one is the room's modal plane from its construction) and then built. Null when it
// cannot be made.
template <typename P> P* makePanel(int x, int y) {
    P* panel = new P;
    if (!panel)
        return nullptr;
    panel->placeAt(x, y);
    panel->hide();
    panel->build();
    return panel;
}
