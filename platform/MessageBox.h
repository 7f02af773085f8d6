#pragma once

#include "platform/Backend.h"
#include "platform/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A modal box: caption, text, icon and buttons; answers the button chosen. defaultButton 0 is the
// first button (OK, Yes), 1 the second (Cancel, No): Enter chooses it. Esc answers Cancel, No, or OK
// when that is the only button.
// Answers scripted beforehand are taken in order instead of asking anybody. Once the main window
// exists the box is drawn in the window and runs its own loop: paints go on while it is up, the
// input is its own. Before that the system's box asks.
MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon);
MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon, int defaultButton);

// The answer that changes nothing: No, Cancel, or OK when that is the only button.
MessageBoxAnswer cautiousAnswer(MessageBoxButtons buttons);

void scriptMessageBoxAnswer(MessageBoxAnswer answer);
// A run of the whole program that answers its own boxes: asked for every box that no scripted
// answer took, before anybody else; no answer lets the box ask as usual. Null for none.
using MessageBoxAutoAnswer = std::optional<MessageBoxAnswer> (*)(const MessageBoxRequest& box);
void setMessageBoxAutoAnswer(MessageBoxAutoAnswer answer);
int scriptedAnswersLeft();
// Every box shown since the platform started, answered or not.
const std::vector<MessageBoxRequest>& shownMessageBoxes();
// True while a drawn box is up.
bool isMessageBoxUp();

// Where a drawn box puts its parts, in screen coordinates (the main window's client area from 0, 0).
struct MessageBoxLayout {
    Rect box;
    Rect caption;
    Rect icon; // empty without an icon
    Rect text;
    std::vector<std::string> lines;
    Rect buttons[2];
    int buttonCount = 0;
};
MessageBoxLayout messageBoxLayout(const MessageBoxRequest& request);

} // namespace platform
