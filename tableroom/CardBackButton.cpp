/*
 * Hands the panel its current picture, which therefore decides the back chosen.
 */
#include "tableroom/CardBackButton.h"

#include "tableroom/CardBackPanel.h"

CardBackButton::CardBackButton(CardBackPanel& panel) : Button(0, 0), panel(panel) {}

void CardBackButton::primaryAction(int) {
    panel.chooseBack(pictureId());
}
