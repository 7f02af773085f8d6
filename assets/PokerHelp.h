#pragma once

#include "platform/HelpFile.h"

#include <vector>

namespace assets {

// The help file of the game: a topic for every context number the menus and panels open, and the
// contents, index and help-on-help topics.
platform::HelpFile buildPokerHelp();

// The context numbers the game opens (not the three named topics).
std::vector<int> pokerHelpContexts();

} // namespace assets
