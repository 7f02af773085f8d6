#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's New: the new-player panel asks for a name.
class NewPlayerButton : public Button {
public:
    explicit NewPlayerButton(SelectPlayerPanel* panel);
    ~NewPlayerButton() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
};
