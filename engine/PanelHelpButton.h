#pragma once

#include "engine/Button.h"

class DialogPanel;

constexpr int PANEL_HELP_PICTURE = 8305;

// A panel's Help button ('?'): hands its help context to the panel, then the panel's onHelp.
class PanelHelpButton : public Button {
public:
    explicit PanelHelpButton(DialogPanel* panel);
    ~PanelHelpButton() override = default;

    void primaryAction(int argument) override;

    DialogPanel* panel;
    int helpId = 0;
};
