/*
 * Forwards a press to its action panel as CHOICE_FOLD.
 */
#include "tableroom/FoldButton.h"

#include "tableroom/ActionPanel.h"

FoldButton::FoldButton(ActionPanel& panel) : Button(0, 0), panel(panel) {}

void FoldButton::primaryAction(int) {
    panel.choose(CHOICE_FOLD);
}
