#pragma once

#include "engine/Button.h"

#include <cstdint>

class DeclarePanel;

// The column or the row drawn on the declare panel: a click on it is a click on its radio.
class DeclareLineButton : public Button {
public:
    DeclareLineButton(DeclarePanel& panel, int16_t value);
    ~DeclareLineButton() override = default;

    void primaryAction(int argument) override;

    DeclarePanel& panel;
    int16_t value;
};
