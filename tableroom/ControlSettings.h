#pragma once

#include <cstdint>

class ProfileFile;

// The user settings of the controls panel as the settings file holds them: one rule for every
// reader, so the panel opens with the values the game plays with. A key that is missing, or holds
// a value outside its range, gives the default.
constexpr int32_t CARD_SPEED_DEFAULT = 2;
constexpr int32_t ATTITUDE_DEFAULT = 4;
constexpr int32_t CONTROL_SETTING_MAX = 9; // both sliders run 0..9

// "CardSpeed", 0 (fastest) to 9.
int32_t storedCardSpeed(ProfileFile* settings);
// "Attitude", 0 (the opponents never react) to 9.
int32_t storedAttitude(ProfileFile* settings);
// "Sounds": any nonzero value plays the game sounds; 1 without a file or a key.
int32_t storedGameSounds(ProfileFile* settings);
