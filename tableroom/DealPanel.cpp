/*
 * Builds the panel shown between hands and starts the next deal from it. The constructor only
 * stores references, so build() has to run before there are any controls; until then the text
 * setters and the ATM switch do nothing. deal() hides the panel and passes control to the table.
 */
#include "tableroom/DealPanel.h"

#include "engine/TextLabel.h"
#include "table/PokerTable.h"
#include "tableroom/DealButton.h"
#include "tableroom/PanelControls.h"
#include "tableroom/SeatButtons.h"

#include <initializer_list>

namespace {

constexpr int LABEL_PRIORITY = 3;

// Allows for a label that does not exist, so texts may be set at any time.
void setLabelText(TextLabel* label, const char* text) {
    if (label)
        label->setText(text);
}

} // namespace

DealPanel::DealPanel(PokerTable& table, SeatButtons& seatButtons)
    : DialogPanel(0, 0), table(table), seatButtons(seatButtons) {}

void DealPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(0);
    dealButton = addKeyedControl(*this, new DealButton(*this), DEAL_PICTURE, 13, 60, 'd', ' ');
    atmButton = addControl(*this, new Button(CMD_ATM, 0), ATM_PICTURE, 116, 64);
    if (atmButton)
        atmButton->setHotkey('a');
    titleLabel = addLabel(*this, 7, 164, 19, ALIGN_LEFT | ALIGN_VCENTER, 10, 5);
    venueLabel = addLabel(*this, 2, 154, 15, ALIGN_HCENTER | ALIGN_VCENTER, 5, 26);
    limitsLabel = addLabel(*this, 2, 154, 15, ALIGN_HCENTER | ALIGN_VCENTER, 5, 41);
    for (TextLabel* label : {titleLabel, venueLabel, limitsLabel})
        if (label)
            label->setPriority(LABEL_PRIORITY);
    if (atmButton)
        atmButton->setCels(0, 1, 1, 0);
}

void DealPanel::setTitle(const char* text) {
    setLabelText(titleLabel, text);
}

void DealPanel::setVenue(const char* text) {
    setLabelText(venueLabel, text);
}

void DealPanel::setLimits(const char* text) {
    setLabelText(limitsLabel, text);
}

// Changes the button's state and its pictures together, so that it looks the way it behaves.
void DealPanel::setAtmEnabled(bool enabled) {
    if (!atmButton)
        return;
    if (enabled) {
        atmButton->enable();
        atmButton->setCels(0, 1, 1, 0);
    } else {
        atmButton->disable();
        atmButton->setCels(2, 2, 2, 2);
    }
}

void DealPanel::deal() {
    // The panel goes even when no deal follows from here.
    hide();
    if (!table.room().isOnline())
        seatButtons.hideAll();
    // On false the hand is not started by this call.
    if (table.chooseDealersChoiceGame())
        table.startDeal();
}
