#pragma once

// The questions of the table room's confirmation panel.
constexpr int CONFIRM_RESET_PLAYER = 1;
constexpr int CONFIRM_CLEAR_HIGH_SCORES = 2;

// A yes/no question for the confirmation panel: its title, its three lines and what each answer
// does. Whoever asks keeps the question; the panel shows it and calls yes (its OK) or no (its
// Cancel) after it has hidden itself.
class ConfirmQuestion {
public:
    static constexpr int LINES = 3;
    static constexpr int TEXT_SIZE = 64;

    virtual ~ConfirmQuestion() = default;
    virtual void yes() = 0;
    virtual void no() = 0;

    int mode = 0;
    char title[TEXT_SIZE] = {};
    char lines[LINES][TEXT_SIZE] = {};
};

// Who shows the questions: the table room's confirmation panel.
class ConfirmAsker {
public:
    virtual ~ConfirmAsker() = default;
    virtual void ask(ConfirmQuestion& question) = 0;
};
