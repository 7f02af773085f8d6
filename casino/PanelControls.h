#pragma once

#include "engine/DialogPanel.h"
#include "engine/TextLabel.h"

// The shell panels' controls join their panel the same way: made, given their picture or font and
// place, then added shown or hidden. A control whose memory could not be had stays null.

// A picture view or button at (x, y) of the panel; at (0, 0) its picture's layout record places it.
template <typename V> V* addControl(DialogPanel& panel, V* view, int picture, int x, int y, int visible = 1) {
    if (!view)
        return nullptr;
    view->setPicture(picture);
    if (x || y)
        view->moveTo(x, y);
    panel.addChild(view, visible);
    return view;
}

// A text label (or field) of the size, font and alignment at (x, y) of the panel.
template <typename L>
L* addLabel(DialogPanel& panel, L* label, int font, int x, int y, int width, int height, int alignment,
            int visible) {
    if (!label)
        return nullptr;
    label->setFont(font);
    label->setWidth(width);
    label->setHeight(height);
    label->setAlignment(alignment);
    label->moveTo(x, y);
    panel.addChild(label, visible);
    return label;
}
