#pragma once

#include "engine/Button.h"

#include <cstdint>

class DrawPanel;

// One card of the draw panel (keys 1 to 5, left to right): a press marks it for discard or holds
// it again.
class DrawCardButton : public Button {
public:
    DrawCardButton(DrawPanel& panel, int position);
    ~DrawCardButton() override = default;

    void primaryAction(int argument) override;

    int32_t discardFlag = 0;
    DrawPanel& panel;
    int position;
};
