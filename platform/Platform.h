#pragma once

#include "platform/Backend.h"

namespace platform {

// Installs the back end the program was assembled with and starts from a clean state
// (no windows, an empty queue, no scripted answers). stop() closes the screen and forgets it all.
void start(Backend& backend);
void stop();
Backend& backend();

// The machine as the back end reports it.
SystemFacts systemFacts();

} // namespace platform
