/*
 * Reports one shared choice for check and call to the panel.
 */
#include "tableroom/CallButton.h"

#include "tableroom/ActionPanel.h"

CallButton::CallButton(ActionPanel& panel) : Button(0, 0), panel(panel) {}

void CallButton::primaryAction(int) {
    panel.choose(CHOICE_CHECK_CALL);
}
