#pragma once

#include "assets/Image8.h"

namespace assets {

class PaletteMatcher;

// The "please wait" picture shown at the start of every room, 203x224, opaque.
Image8 drawStartupPicture(PaletteMatcher& matcher);
// The mouse-cursor sprite, an arrow 16x16 with its tip at (1,0).
Image8 drawCursorSprite();
// The text cursor: a bar one text line high.
Image8 drawTextCursor();

} // namespace assets
