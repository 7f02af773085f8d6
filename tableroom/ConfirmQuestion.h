#pragma once

#include <cstdint>

// What a confirmation asks about; its Yes does the work (resetting a player, clearing high scores)
// and its No brings the asking panel back.
constexpr int32_t CONFIRM_RESET_PLAYER = 1;
constexpr int32_t CONFIRM_CLEAR_HIGH_SCORES = 2;

// The table room's yes-or-no question, which carries out its own answer: its confirmation panel.
class ConfirmQuestion {
public:
    virtual ~ConfirmQuestion() = default;

    // Shows the question with the caption as its title; the panel stays up until it is answered.
    virtual void ask(const char* text, int32_t mode, const char* caption) = 0;
};
