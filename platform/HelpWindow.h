#pragma once

#include "platform/Backend.h"
#include "platform/Canvas.h"
#include "platform/Rect.h"

namespace platform {

// The help window: the help viewer's topic drawn over the game like a message box, but modeless
// (the game goes on under it). While it has the keys, Up, Down, Page Up, Page Down, Home and End
// scroll, Backspace goes back and Esc closes it; a click on a link opens its topic, the wheel
// scrolls. A click elsewhere gives the keys back to the game; a click on the window takes them again.
enum HelpButton : int { HELP_BUTTON_CONTENTS = 0, HELP_BUTTON_BACK = 1, HELP_BUTTON_CLOSE = 2 };

// Where the window puts its parts, in screen coordinates (the main window's client area from 0, 0).
struct HelpWindowLayout {
    Rect box;
    Rect caption;
    Rect buttons[3];
    Rect text;     // the sunken page the lines are drawn on
    Rect scrollUp; // the scroll bar's arrows and the track between them
    Rect scrollDown;
    Rect track;
    Rect thumb; // empty when the whole topic is in view
    int lineHeight = 14;
};

HelpWindowLayout helpWindowLayout();
// Where a line of the viewer is drawn; empty when it is not in view.
Rect helpLineRect(int line);
bool isHelpWindowOpen();
// The help window has the keys.
bool helpWindowHasKeys();

// Inside the layer: the window's share of the input (frame pixels), before the windows see it;
// true when the help window took the event.
bool helpWindowInput(const RawEvent& event);
// Draws the help window, when it is open, over the frame.
void drawHelpWindow(Canvas& canvas);

} // namespace platform
