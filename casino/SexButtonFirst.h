#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's first sex (sex 0): its radio, or the portrait above it, which acts the same.
class SexButtonFirst : public Button {
public:
    SexButtonFirst(SelectPlayerPanel* panel, int isRadio);
    ~SexButtonFirst() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
    int radio;
};
