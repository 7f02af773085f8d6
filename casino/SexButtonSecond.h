#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's second sex (sex 1): its radio, or the portrait above it, which acts the same.
class SexButtonSecond : public Button {
public:
    SexButtonSecond(SelectPlayerPanel* panel, int isRadio);
    ~SexButtonSecond() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
    int radio;
};
