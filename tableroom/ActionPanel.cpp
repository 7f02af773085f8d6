/*
 * Builds the human's betting panel, fits it to the current seat at each opening and records the
 * choice. build makes the controls that open later adjusts. open works out what the seat owes and
 * whether it may raise, and derives the pictures, labels, enabled state and advice marker from
 * those answers. It also resets the result to CHOICE_NONE, so a script polling the panel can tell
 * when choose has stored a decision.
 */
#include "tableroom/ActionPanel.h"

#include "engine/PanelHelpButton.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/CallButton.h"
#include "tableroom/FoldButton.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PanelServices.h"
#include "tableroom/RaiseButton.h"

#include <cstdio>

namespace {

constexpr int LABEL_PRIORITY = 3;
constexpr int KEY_X = 6;
constexpr int CALL_Y = 64, RAISE_Y = 89, FOLD_Y = 114, HELP_Y = 139;
constexpr int LABEL_X = 8;
constexpr int CALL_LABEL_Y = 66, MONEY_LABEL_Y = 41, RAISE_LABEL_Y = 91;
constexpr int KEY_LABEL_WIDTH = 84, MONEY_LABEL_WIDTH = 60, LABEL_HEIGHT = 19;
constexpr int CENTRED = ALIGN_HCENTER | ALIGN_VCENTER;

} // namespace

ActionPanel::ActionPanel(PokerTable& table, PanelServices* services)
    : DialogPanel(0, 0), table(table), services(services) {}

void ActionPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_HELP);
    if (helpButton) {
        helpButton->moveTo(KEY_X, HELP_Y);
        helpButton->setPicture(HELP_PICTURE);
        helpButton->helpId = HELP_CONTEXT;
    }
    callLabel = addLabel(*this, LABEL_FONT, KEY_LABEL_WIDTH, LABEL_HEIGHT, CENTRED, LABEL_X, CALL_LABEL_Y);
    moneyLabel =
        addLabel(*this, MONEY_FONT, MONEY_LABEL_WIDTH, LABEL_HEIGHT, CENTRED, LABEL_X, MONEY_LABEL_Y);
    raiseLabel = addLabel(*this, LABEL_FONT, KEY_LABEL_WIDTH, LABEL_HEIGHT, CENTRED, LABEL_X, RAISE_LABEL_Y);
    if (callLabel) {
        // These texts stand only until open writes the real amounts.
        callLabel->setText("Call $0");
        callLabel->setPriority(LABEL_PRIORITY);
    }
    if (moneyLabel)
        moneyLabel->setText(" $0");
    if (raiseLabel) {
        raiseLabel->setText("Raise $0");
        raiseLabel->setPriority(LABEL_PRIORITY);
    }
    callButton = addKeyedControl(*this, new CallButton(*this), CALL_PICTURE, KEY_X, CALL_Y, 'c');
    // The same button serves for raising and opening, so it takes a key for each word.
    raiseButton = addKeyedControl(*this, new RaiseButton(*this), RAISE_PICTURE, KEY_X, RAISE_Y, 'r', 'o');
    if (raiseButton)
        raiseButton->setCels(0, 1, 2, 0);
    foldButton = addKeyedControl(*this, new FoldButton(*this), FOLD_PICTURE, KEY_X, FOLD_Y, 'f');
    adviceMarker = new PictureView;
    if (adviceMarker) {
        adviceMarker->setPicture(ADVICE_PICTURE);
        adviceMarker->hide();
        addChild(adviceMarker, 0);
    }
}

void ActionPanel::open(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred, int32_t advice) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    const int32_t money = seat ? seat->getMoney() : 0;
    int32_t owed = table.pot.amountToCall() * table.getChipUnit();
    // A seat can owe no more than it has: with 40 left and 100 to call, the label reads 40. A
    // missing seat counts as having no money, so it owes nothing and gets the Check picture.
    if (owed > money)
        owed = money;
    const int32_t minimumBet = table.getChipUnit() * table.getSpreadMin();
    const bool nothingOwed = owed <= 0;

    setResult(CHOICE_NONE);
    if (callButton)
        callButton->setPicture(nothingOwed ? CHECK_PICTURE : CALL_PICTURE);
    if (raiseButton)
        raiseButton->setPicture(nothingOwed && !firstRound ? OPEN_PICTURE : RAISE_PICTURE);
    if (foldButton)
        foldButton->enable();

    char text[64] = "";
    if (!nothingOwed)
        dollarText(text, sizeof text, "Call ", owed, "");
    if (callLabel)
        callLabel->setText(text);
    // The buffer still holds the call text, which a seat without money would otherwise show as its
    // money.
    text[0] = 0;
    if (money > 0)
        dollarText(text, sizeof text, "", money, "");
    if (moneyLabel)
        moneyLabel->setText(text);

    const char* word = nothingOwed && !firstRound ? "Open" : "Raise";
    // The negative modes RAISE_SPREAD and RAISE_NETWORK carry no amount, so they show the bare
    // word. So does a positive amount when something is owed and the pot allows no further raise.
    if (raiseAmount > 0 && (table.pot.canRaise() || nothingOwed)) {
        char before[16];
        std::snprintf(before, sizeof before, "%s ", word);
        dollarText(text, sizeof text, before, raiseAmount, "");
    } else {
        std::snprintf(text, sizeof text, "%s", word);
    }
    if (raiseLabel)
        raiseLabel->setText(text);

    // This is the pot's own answer and can differ from nothingOwed, which is also true for a seat
    // that has run out of money.
    const bool canCheck = table.pot.canCheck() != 0;
    // A spread raise needs the minimum bet left after calling: with 100 in money, 80 owed and a
    // minimum of 25, only 20 remains and the button is disabled. openingBarred counts only when
    // the seat can check, the pot's raise limit only when it cannot.
    const bool raiseBarred = (raiseAmount == RAISE_SPREAD && money - owed < minimumBet) ||
                             (canCheck && openingBarred == 1) ||
                             (!canCheck && (raiseAmount == RAISE_NONE || !table.pot.canRaise()));
    if (raiseButton) {
        if (raiseBarred)
            raiseButton->disable();
        else
            raiseButton->enable();
    }
    if (raiseLabel)
        raiseLabel->setFont(raiseBarred ? DISABLED_LABEL_FONT : LABEL_FONT);

    // Advice to raise falls back to check or call when raising is barred, so the marker never
    // points at a disabled Raise button.
    if (advice == CHOICE_BET_RAISE && raiseBarred)
        advice = CHOICE_CHECK_CALL;
    // The casts give the three button classes one common pointer type, which the conditional
    // expression needs.
    Button* advised = advice == CHOICE_CHECK_CALL  ? static_cast<Button*>(callButton)
                      : advice == CHOICE_BET_RAISE ? static_cast<Button*>(raiseButton)
                      : advice == CHOICE_FOLD      ? static_cast<Button*>(foldButton)
                                                   : nullptr;
    placeAdviceMarker(adviceMarker, advised);
    show();
}

void ActionPanel::choose(ActionChoice choice) {
    hide();
    setResult(choice);
    // A bet or raise is not sent from here; a call or fold goes out with the amount 0.
    if (choice != CHOICE_BET_RAISE && services && table.room().isOnline())
        services->sendBet(choice, 0);
}
