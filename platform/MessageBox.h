#pragma once

#include "platform/Backend.h"

#include <string>
#include <vector>

namespace platform {

// A modal box: caption, text, icon and buttons; answers the button chosen.
// Answers scripted beforehand are taken in order instead of asking anybody.
MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon);

// The answer that changes nothing: No, Cancel, or OK when that is the only button.
MessageBoxAnswer cautiousAnswer(MessageBoxButtons buttons);

void scriptMessageBoxAnswer(MessageBoxAnswer answer);
int scriptedAnswersLeft();
// Every box shown since the platform started, answered or not.
const std::vector<MessageBoxRequest>& shownMessageBoxes();

} // namespace platform
