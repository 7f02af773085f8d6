#include "tableroom/PanelControls.h"

#include "engine/Button.h"
#include "engine/DialogPanel.h"
#include "engine/TextLabel.h"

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
