/*
 * Calls a hook of the global resourceHooks when one is set; otherwise the answer is null, or the
 * error text goes to the trace.
 */
#include "engine/ResourceHooks.h"

#include "engine/Trace.h"

ResourceLibrary* defaultResourceLibrary() {
    return resourceHooks.defaultLibrary ? resourceHooks.defaultLibrary() : nullptr;
}

Palette* currentScreenPalette() {
    return resourceHooks.currentPalette ? resourceHooks.currentPalette() : nullptr;
}

void showResourceError(const char* text, const char* caption) {
    if (resourceHooks.showError)
        resourceHooks.showError(text, caption);
    else
        trace("%s: %s\n", caption, text);
}
