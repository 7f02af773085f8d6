#pragma once

#include "engine/Button.h"

class HallNoticePanel;

// The Hall notice's OK (Enter, space): the notice goes and the player selection follows.
class HallNoticeOkButton : public Button {
public:
    explicit HallNoticeOkButton(HallNoticePanel* panel);
    ~HallNoticeOkButton() override = default;

    void primaryAction(int argument) override;

    HallNoticePanel* panel;
};
