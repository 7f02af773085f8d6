#pragma once

#include "platform/HelpFile.h"
#include "platform/Message.h"

// The code the window system gives the F1 key: the contents of the help, as the window asks for.
constexpr int HELP_KEY_CODE = platform::KEY_F1;

// Opens the help file found at start-up at a topic: a context number above 0, or one of
// platform::HELP_TOPIC_CONTENTS, HELP_TOPIC_INDEX and HELP_TOPIC_HELP_ON_HELP. Context 0 is no
// help and shows nothing.
void openHelp(int context);
// The same with a help file of the caller's.
void openHelpFile(const char* helpFile, int context);
// Closes the help window (the main window does so when it goes).
void closeHelpWindow();
