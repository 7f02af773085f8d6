#pragma once

#include "platform/Backend.h"

#include <memory>

namespace platform {

// The real machine's back end, started; null (with the reason on stderr) when it cannot start.
// The back end the program is linked with defines it, so the program's main never sees which one
// it is; tests install their own instead.
std::unique_ptr<Backend> createProgramBackend();

} // namespace platform
