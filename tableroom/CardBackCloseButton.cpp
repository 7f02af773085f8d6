/*
 * Ends the panel through onCancel, so chooseBack is never reached.
 */
#include "tableroom/CardBackCloseButton.h"

#include "tableroom/CardBackPanel.h"

CardBackCloseButton::CardBackCloseButton(CardBackPanel& panel) : Button(0, 0), panel(panel) {}

void CardBackCloseButton::primaryAction(int) {
    panel.onCancel();
}
