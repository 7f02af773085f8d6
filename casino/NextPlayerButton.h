#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's next arrow: the stored name after the shown one, the first after the last.
class NextPlayerButton : public Button {
public:
    explicit NextPlayerButton(SelectPlayerPanel* panel);
    ~NextPlayerButton() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
};
