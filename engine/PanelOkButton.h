#pragma once

#include "engine/Button.h"

class DialogPanel;

constexpr int PANEL_OK_PICTURE = 8301;

// A panel's OK button (Enter, Space): the panel's onOK.
class PanelOkButton : public Button {
public:
    explicit PanelOkButton(DialogPanel* panel);
    ~PanelOkButton() override = default;

    void primaryAction(int argument) override;

    DialogPanel* panel;
};
