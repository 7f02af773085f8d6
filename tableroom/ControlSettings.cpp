/*
 * Reads the controls' stored settings and falls back to defaults when there is no settings file.
 */
#include "tableroom/ControlSettings.h"

#include "engine/ProfileFile.h"

namespace {

// Out of range means the default, not the nearest end: a stored CardSpeed of 12 gives 2, not 9.
int32_t settingIn(ProfileFile* settings, const char* key, int32_t defaultValue) {
    const int32_t value = settings ? settings->getInt(key, defaultValue) : defaultValue;
    return value >= 0 && value <= CONTROL_SETTING_MAX ? value : defaultValue;
}

} // namespace

int32_t storedCardSpeed(ProfileFile* settings) {
    return settingIn(settings, "CardSpeed", CARD_SPEED_DEFAULT);
}

int32_t storedAttitude(ProfileFile* settings) {
    return settingIn(settings, "Attitude", ATTITUDE_DEFAULT);
}

int32_t storedGameSounds(ProfileFile* settings) {
    return settings ? settings->getInt("Sounds", 1) : 1;
}
