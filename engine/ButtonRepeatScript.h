#pragma once

#include "engine/Script.h"

class Button;

// The repeat timer of a held button, owned by the button as its view script: the button's repeat
// delay after the press, then its action once per repeat interval.
class ButtonRepeatScript : public Script {
public:
    // secondary: made for the right mouse button, it repeats the secondary action.
    explicit ButtonRepeatScript(int secondary) : secondary(secondary) {}
    ~ButtonRepeatScript() override = default;

    void run(int newState) override;

    int secondary;

private:
    Button* button() const;
};
