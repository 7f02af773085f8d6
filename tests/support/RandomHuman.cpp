/*
 * Stands in for the human by finding the open panel and calling a button's action directly, with
 * no mouse or key event. Its one source of chance is the caller's generator, so presses repeat
 * only if the seed and the sequence of panels do.
 */
#include "support/RandomHuman.h"

#include "engine/Button.h"
#include "engine/DialogPanel.h"
#include "engine/PanelHelpButton.h"
#include "tableroom/RoomPoker.h"

#include <vector>

namespace tablegame {

DialogPanel* openHandPanel(const RoomPoker& room) {
    if (auto* modal = dynamic_cast<DialogPanel*>(room.modal()))
        return modal;
    for (const ObjectListNode* node = room.children.head; node; node = node->next) {
        auto* panel = dynamic_cast<DialogPanel*>(static_cast<BaseObject*>(node->item));
        if (panel && panel->visible && panel != room.dealPanel)
            return panel;
    }
    return nullptr;
}

bool pressAnyButton(const RoomPoker& room, std::mt19937& chooser) {
    DialogPanel* panel = openHandPanel(room);
    if (!panel)
        return false;
    std::vector<Button*> buttons;
    for (ObjectListNode* node = panel->views.head; node; node = node->next) {
        auto* button = dynamic_cast<Button*>(static_cast<BaseObject*>(node->item));
        if (button && button->isVisible() && button->isEnabled() && !dynamic_cast<PanelHelpButton*>(button))
            buttons.push_back(button);
    }
    // The check keeps the remainder from dividing by zero; with three buttons, a draw of 7 presses
    // index 1.
    if (!buttons.empty())
        buttons[chooser() % buttons.size()]->primaryAction(0);
    // Also true when no button qualified and nothing was pressed.
    return true;
}

} // namespace tablegame
