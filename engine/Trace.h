#pragma once

// The diagnostics sink: short texts ending in a line feed, formatted like printf.
// By default it writes nothing; YARLO_TRACE=1 in the environment copies them to standard error,
// and tests may install a sink to see them.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

using TraceSink = void (*)(const char* text, void* context);
void setTraceSink(TraceSink sink, void* context);
