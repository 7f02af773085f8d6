/*
 * Formats a diagnostic text once and passes it to the installed sink, to standard error or to
 * both, returning before any formatting when neither wants it.
 */
#include "engine/Trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

TraceSink traceSink = nullptr;
void* traceContext = nullptr;

bool traceToStderr() {
    // The environment is read at the first call only; "1" or "yes" enables the output, an empty
    // value or "0" does not.
    static const bool enabled = [] {
        const char* value = std::getenv("YARLO_TRACE");
        return value && *value && *value != '0';
    }();
    return enabled;
}

} // namespace

void trace(const char* format, ...) {
    if (!traceSink && !traceToStderr())
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer texts are cut to 1023 characters and the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (traceSink)
        traceSink(text, traceContext);
    if (traceToStderr())
        std::fputs(text, stderr);
}

void setTraceSink(TraceSink sink, void* context) {
    traceSink = sink;
    traceContext = context;
}
