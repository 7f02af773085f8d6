#pragma once

#include <string>
#include <vector>

namespace platform {

// One line of a form: its label, the text typed (given as the default), how long it may grow, and
// whether it takes digits only.
struct FormField {
    std::string label;
    std::string value;
    size_t maxLength = 31;
    bool digitsOnly = false;
};

// A small modal form drawn in the main window like the message boxes: a caption, a field a line,
// OK and Cancel. Tab, Up and Down move between the fields, Backspace takes a character back, Enter
// answers OK and Esc Cancel. Answers true (the fields hold what was typed) for OK; false for
// Cancel, and without a screen to draw on.
bool formDialog(const std::string& caption, std::vector<FormField>& fields);
// True while a form is up.
bool isFormDialogUp();

} // namespace platform
