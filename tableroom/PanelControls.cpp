/*
 * Shared set-up for the controls, labels and texts of the panels. Buttons and labels are given
 * their look and place while hidden and are handed to the panel last, so a half-prepared control
 * is not seen. A null button or marker is passed over.
 */
#include "tableroom/PanelControls.h"

#include "engine/Button.h"
#include "engine/DialogPanel.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "tableroom/HallNoticePanel.h"

#include <cstdio>

void placeControl(DialogPanel& panel, Button* button, int picture, int x, int y) {
    if (!button)
        return;
    button->setPicture(picture);
    button->hide();
    button->moveTo(x, y);
    button->enable();
    panel.addChild(button, 1);
}

void setKeysAndLooks(Button* button, char key1, char key2) {
    // A key of 0 leaves the button's present hotkey alone; the cels are set either way.
    if (!button)
        return;
    if (key1)
        button->setHotkey(key1);
    if (key2)
        button->setHotkey2(key2);
    button->setCels(0, 1, 1, 0);
}

TextLabel* addLabel(DialogPanel& panel, int font, int width, int height, int alignment, int x, int y) {
    auto* label = new TextLabel;
    if (!label)
        return nullptr;
    label->setFont(font);
    label->setWidth(width);
    label->setHeight(height);
    label->setAlignment(alignment);
    label->moveTo(x, y);
    label->hide();
    panel.addChild(label, 1);
    return label;
}

void markRadio(Button& radio, bool marked, int disabledCel) {
    if (marked)
        radio.setCels(2, 3, 2, 2);
    else
        radio.setCels(0, 1, disabledCel, 0);
}

void dollarText(char* text, int size, const char* before, int32_t amount, const char* after) {
    char dollars[32];
    hallAmountText(amount, dollars, sizeof dollars);
    // A text longer than size - 1 characters is cut there and still ends in a zero.
    std::snprintf(text, size_t(size), "%s%s%s", before, dollars, after);
}

void placeAdviceMarker(PictureView* marker, const DisplayObject* advised) {
    constexpr int MARGIN = 2;
    if (!marker)
        return;
    if (advised) {
        // A control at (100, 50) gets its frame at (98, 48).
        marker->moveTo(advised->x() - MARGIN, advised->y() - MARGIN);
        marker->show();
    } else {
        marker->hide();
    }
}
