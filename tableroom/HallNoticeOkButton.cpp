/*
 * Forwards a press to the notice's acknowledge; without a panel, nothing happens.
 */
#include "tableroom/HallNoticeOkButton.h"

#include "tableroom/HallNoticePanel.h"

HallNoticeOkButton::HallNoticeOkButton(HallNoticePanel* panel) : Button(0, 0), panel(panel) {}

void HallNoticeOkButton::primaryAction(int) {
    if (panel)
        panel->acknowledge();
}
