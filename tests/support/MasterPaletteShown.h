#pragma once

// The screen's colours as the player sees them: the master palette at the default gamma. The test
// application's palette hooks only record what they are asked, so a test that looks at a frame in
// colour puts them on the screen itself.

#include "assets/Art.h"
#include "assets/MasterPalette.h"
#include "platform/Screen.h"

inline void showMasterPalette() {
    const assets::Palette256 shown =
        assets::displayedPalette(assets::masterPalette(), assets::pal::DEFAULT_GAMMA);
    platform::Color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {shown[size_t(i)].r, shown[size_t(i)].g, shown[size_t(i)].b};
    platform::setPalette(colours, 0, 256);
}
