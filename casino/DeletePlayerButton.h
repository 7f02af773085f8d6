#pragma once

#include "engine/Button.h"

class SelectPlayerPanel;

// The player selection's Delete: the shown player goes, after a question.
class DeletePlayerButton : public Button {
public:
    explicit DeletePlayerButton(SelectPlayerPanel* panel);
    ~DeletePlayerButton() override = default;

    void primaryAction(int argument) override;

    SelectPlayerPanel* panel;
};
