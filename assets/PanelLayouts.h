#pragma once

#include <vector>

namespace assets {

// Where the game's panels put their views and labels, as the panels' code lays them out: the
// measure our panel pictures are drawn to, and what the art preview's mock-ups and the art tests
// lay over them.
struct PanelView {
    int picture;
    int x, y;         // in the panel; x < 0: placed by the picture's own layout record
    int cel = 0;      // the cel a mock-up shows
    int hitWidth = 0; // a click area widened over printed words (0: the picture's width)
};

struct PanelText {
    int font;
    int x, y, width, height;
    int alignment;      // the label's alignment flags
    const char* sample; // the longest text it is given, for the mock-ups
};

struct PanelLayout {
    int background = 0;
    const char* name = "";
    int x = 0, y = 0;         // the panel's place on the 640x480 play area
    int buttons = 0;          // the style of its standard buttons (0: none)
    int cancelPicture = 8303; // the picture its Cancel button shows
    int underlay = 3100;      // the table background a mock-up lays it on
    std::vector<PanelView> views = {};
    std::vector<PanelText> labels = {};
};

// Every panel our pictures are drawn for, the table's and the shell's.
const std::vector<PanelLayout>& panelLayouts();

} // namespace assets
