/*
 * Fills the caller's buffer from the settings, or with the default name when no settings object
 * exists.
 */
#include "casino/LastPlayer.h"

#include "engine/IniFile.h"
#include "engine/PokerApp.h"

#include <cstring>

void readLastPlayer(char (&buffer)[PlayerDatabase::NAME_SIZE]) {
    if (theApp && theApp->settings)
        theApp->settings->getString("LastPlayer", "You", buffer, sizeof buffer);
    else
        std::strcpy(buffer, "You");
}
