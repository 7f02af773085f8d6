/*
 * Passes help requests to the platform's viewer, dropping those with context 0 or no file name.
 */
#include "engine/Help.h"

#include "engine/Startup.h"
#include "platform/HelpViewer.h"

void openHelp(int context) {
    openHelpFile(helpFilePath, context);
}

void openHelpFile(const char* helpFile, int context) {
    if (context == 0 || !helpFile)
        return;
    platform::showHelp(helpFile, context);
}

void closeHelpWindow() {
    platform::closeHelp();
}
