#pragma once

#include <cstdint>

class Button;
class DisplayObject;
class PictureView;
class DialogPanel;
class TextLabel;

// The radio choice of every panel: a marker picture with an unmarked and a marked look.
constexpr int RADIO_PICTURE = 8313;

// A control of a table panel as every panel sets one up: its picture, hidden while it is set up,
// moved to its place in the panel, enabled, then added to the panel and shown.
void placeControl(DialogPanel& panel, Button* button, int picture, int x, int y);
template <typename B> B* addControl(DialogPanel& panel, B* button, int picture, int x, int y) {
    placeControl(panel, button, picture, x, y);
    return button;
}

// The same with one or two hotkeys (0: none) and the looks most buttons have: normal 0, pressed 1,
// disabled 1, hover 0.
void setKeysAndLooks(Button* button, char key1, char key2);
template <typename B>
B* addKeyedControl(DialogPanel& panel, B* button, int picture, int x, int y, char key1, char key2 = 0) {
    placeControl(panel, button, picture, x, y);
    setKeysAndLooks(button, key1, key2);
    return button;
}

// A label in the panel's default font colour, hidden while it is set up, then added and shown.
TextLabel* addLabel(DialogPanel& panel, int font, int width, int height, int alignment, int x, int y);

// An amount as the play panels print it, words before and after it: "Call $1,234,567".
void dollarText(char* text, int size, const char* before, int32_t amount, const char* after);

// A radio's look: marked (cels 2, 3, 2, 2) or unmarked (0, 1, disabledCel, 0).
void markRadio(Button& radio, bool marked, int disabledCel);

// The tutorial's advice frame: shown 2 pixels out from the advised control's corner, or hidden when
// nothing is advised (null).
void placeAdviceMarker(PictureView* marker, const DisplayObject* advised);
