#pragma once

#include "assets/Art.h"
#include "assets/Canvas.h"

#include <cairo.h>
#include <vector>

namespace assets {

class PaletteMatcher;

// Where the credits scroll on the screen: the hole in the still picture 8179 in front of them.
constexpr int CREDITS_X = 89;
constexpr int CREDITS_WIDTH = 462;
constexpr int CREDITS_WINDOW_TOP = 64;
constexpr int CREDITS_WINDOW_BOTTOM = 416;
// The scrolling picture: its last page is what shows during the pause, when its top is 2100 above
// the screen.
constexpr int CREDITS_HEIGHT = 2560;
constexpr int CREDITS_PAUSE_TOP = 2100;

// The movie is shown at this size in the middle of the play area.
constexpr int MOVIE_WIDTH = 320;
constexpr int MOVIE_HEIGHT = 240;

// The product title in gold with a soft shadow, centred on x.
void paintGoldTitle(const Canvas& canvas, double size, double centreX, double baseline);
// A picture as a Cairo surface in the colours the player sees; index 0 transparent when asked.
cairo_surface_t* imageSurface(const Image8& image, PaletteMatcher& matcher, bool transparentZero);

// The credits background 8178, the still frame 8179, the credits 8180, the movie room's background
// 9998 and the closing picture 9999.
void addShellRoomPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher);

} // namespace assets
