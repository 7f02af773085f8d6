#pragma once

#include "engine/Button.h"

class DialogPanel;

constexpr int PANEL_CANCEL_PICTURE = 8303;

// A panel's Cancel button (Escape): the panel's onCancel.
class PanelCancelButton : public Button {
public:
    explicit PanelCancelButton(DialogPanel* panel);
    ~PanelCancelButton() override = default;

    void primaryAction(int argument) override;

    DialogPanel* panel;
};
