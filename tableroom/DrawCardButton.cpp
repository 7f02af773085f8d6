/*
 * Passes a card's press to the draw panel, which decides whether discardFlag changes.
 */
#include "tableroom/DrawCardButton.h"

#include "tableroom/DrawPanel.h"

DrawCardButton::DrawCardButton(DrawPanel& panel, int position)
    : Button(0, 0), panel(panel), position(position) {}

void DrawCardButton::primaryAction(int) {
    panel.toggle(position);
}
