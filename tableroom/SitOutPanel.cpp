/*
 * Asks whether the current seat plays the hand and wakes the waiting script with the answer. The
 * buttons call answer, which hides the panel, records the decision on the seat, and online also
 * sends it and shows it at the seat.
 */
#include "tableroom/SitOutPanel.h"

#include "engine/InputEvent.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PanelServices.h"
#include "tableroom/SitInButton.h"
#include "tableroom/SitOutButton.h"

SitOutPanel::SitOutPanel(PokerTable& table, PanelServices* services)
    : DialogPanel(0, 0), table(table), services(services) {}

void SitOutPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(0);
    sitInButton = addKeyedControl(*this, new SitInButton(*this), SIT_IN_PICTURE, 6, 29, 'a', ' ');
    sitOutButton = addKeyedControl(*this, new SitOutButton(*this), SIT_OUT_PICTURE, 6, 61, 's', KEY_ESCAPE);
    scriptToWake = nullptr;
}

void SitOutPanel::open(Script* script) {
    show();
    scriptToWake = script;
}

void SitOutPanel::answer(int32_t choice) {
    // Any result other than SIT_IN_RESULT counts as sitting out.
    const int32_t in = choice == SIT_IN_RESULT ? 1 : 0;
    hide();
    setResult(choice);
    Player* seat = table.getSeat(table.getCurrentSeat());
    if (table.room().isOnline()) {
        if (services)
            services->sendAnteChoice(in);
        if (seat) {
            seat->anteDecided = 1;
            seat->showAction(in ? LABEL_IM_IN : LABEL_SIT_OUT, 0);
        }
    }
    // Set before the script is cued, so that the script finds the decision already in place.
    if (seat)
        seat->setInHand(in);
    // Woken once: the script may be gone before the next question.
    Script* script = scriptToWake;
    scriptToWake = nullptr;
    cueScript(script);
}
