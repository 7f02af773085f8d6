/*
 * Makes the program's back end on SDL, handing back null when SDL cannot start.
 */
#include "platform/ProgramBackend.h"

#include "platform/sdl/SdlBackend.h"

namespace platform {

std::unique_ptr<Backend> createProgramBackend() {
    auto backend = std::make_unique<sdl::SdlBackend>();
    if (!backend->initialise())
        return nullptr;
    return backend;
}

} // namespace platform
