#pragma once

#include "engine/Button.h"

#include <cstdint>

class DeclarePanel;

// One of the declare panel's radios: High, Low, Both, Column or Row.
class DeclareButton : public Button {
public:
    DeclareButton(DeclarePanel& panel, int16_t value);
    ~DeclareButton() override = default;

    void primaryAction(int argument) override;

    DeclarePanel& panel;
    int16_t value;
};
