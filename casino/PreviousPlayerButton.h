#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's previous arrow: the stored name before the shown one, the last after the first.
class PreviousPlayerButton : public Button {
public:
    explicit PreviousPlayerButton(SelectPlayerPanel* panel);
    ~PreviousPlayerButton() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
};
