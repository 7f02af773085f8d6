#pragma once

#include "assets/Art.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// The ATM room: the machine (2701) with its display messages (2703, 2704, 2734, 2735, 2738, 2739),
// transaction keys (2705-2709), keypad (2710-2722), and the loan screens (2725-2728) with their
// company buttons (2731-2733), Leave (2737), Yes (2729), No (2730) and the already-borrowed notice
// (2736); each key and message with the layout record that places it.
void addAtmPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher);

// Where the display's amounts go, as the room places its labels; the messages leave them free.
namespace atmlayout {
constexpr int MESSAGE_X = 110, MESSAGE_Y = 98, MESSAGE_WIDTH = 200, MESSAGE_HEIGHT = 104;
constexpr int LABEL_X = 119, LABEL_WIDTH = 180, LABEL_HEIGHT = 19;
constexpr int ENTRY_Y = 132, AMOUNT_Y = 140, LOWERED_Y = 180;
} // namespace atmlayout

} // namespace assets
