/*
 * Builds the chip-betting dialog and keeps its two running figures, the bet and the money left.
 * build() creates the labels and buttons with the open background and colour set 0, so the mode
 * and colour setters belong after it. open() then loads the limits and starting figures, and the
 * chips move amounts between the two figures until placeBet() accepts the bet.
 */
#include "tableroom/BetPanel.h"

#include "engine/InputEvent.h"
#include "engine/PanelHelpButton.h"
#include "engine/TextLabel.h"
#include "table/PokerTable.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/CancelBetButton.h"
#include "tableroom/ChipButton.h"
#include "tableroom/ClearBetButton.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PanelServices.h"
#include "tableroom/PlaceBetButton.h"

namespace {

struct Chip {
    int picture; // colour set 0
    int x, y;
    // key is the chip's hotkey and takeBackKey its alternate one: the same key with Shift on a US
    // keyboard.
    char key, takeBackKey;
    int32_t value;
};
constexpr Chip CHIP_TABLE[BetPanel::CHIPS] = {
    {3410, 2, 40, '1', '!', 1},     {3420, 42, 40, '2', '@', 5},      {3430, 82, 40, '3', '#', 25},
    {3440, 122, 40, '4', '$', 100}, {3450, 2, 94, '5', '%', 500},     {3460, 42, 94, '6', '^', 1000},
    {3480, 82, 94, '7', '&', 5000}, {3490, 122, 94, '8', '*', 25000},
};

constexpr int KEYS_X = 165;
constexpr int BET_Y = 116, CANCEL_Y = 146, CLEAR_Y = 92;
constexpr int HELP_X = 212, HELP_Y = 92;
constexpr int LABEL_X = 167, BET_LABEL_Y = 38, MONEY_LEFT_LABEL_Y = 70;
constexpr int LABEL_FONT = 2, LABEL_WIDTH = 90, LABEL_HEIGHT = 18;

void showText(TextLabel* label, const char* text) {
    if (!label)
        return;
    label->setText(text);
    label->show();
}

} // namespace

BetPanel::BetPanel(PokerTable& table, PanelServices* services)
    : DialogPanel(0, 0), table(table), services(services) {}

void BetPanel::build() {
    setBackground(BET_BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_HELP);
    if (helpButton) {
        helpButton->moveTo(HELP_X, HELP_Y);
        helpButton->setPicture(HELP_PICTURE);
        helpButton->helpId = HELP_CONTEXT;
    }
    cancelBetButton = addKeyedControl(*this, new CancelBetButton(*this), CANCEL_PICTURE, KEYS_X, CANCEL_Y,
                                      char(KEY_ESCAPE));
    betButton = addKeyedControl(*this, new PlaceBetButton(*this), BET_PICTURE, KEYS_X, BET_Y, char(KEY_ENTER),
                                char(KEY_SPACE));
    const int centred = ALIGN_HCENTER | ALIGN_VCENTER;
    betLabel = addLabel(*this, LABEL_FONT, LABEL_WIDTH, LABEL_HEIGHT, centred, LABEL_X, BET_LABEL_Y);
    moneyLeftLabel =
        addLabel(*this, LABEL_FONT, LABEL_WIDTH, LABEL_HEIGHT, centred, LABEL_X, MONEY_LEFT_LABEL_Y);
    showText(betLabel, "$0");
    showText(moneyLeftLabel, "$0");
    clearButton = addKeyedControl(*this, new ClearBetButton(*this), CLEAR_PICTURE, KEYS_X, CLEAR_Y, '0');
    for (int i = 0; i < CHIPS; ++i) {
        const Chip& chip = CHIP_TABLE[i];
        ChipButton* button =
            addKeyedControl(*this, new ChipButton(*this, chip.value), chip.picture, chip.x, chip.y, chip.key);
        if (button) {
            button->setAltHotkey(chip.takeBackKey);
            button->setRepeat(REPEAT_DELAY, REPEAT_INTERVAL);
        }
        // The slot matches the CHIP_TABLE row, which showChipPictures() relies on to find each
        // button's picture; a button that was not made leaves a null there.
        chips[i] = button;
    }
}

void BetPanel::showBackground() {
    // Raise mode in colour set 1 gives 3405 + 1 * 100 = 3505.
    setBackground((raiseMode ? RAISE_BACKGROUND : BET_BACKGROUND) + colourSet * COLOUR_SET_1_OFFSET);
}

void BetPanel::showChipPictures() {
    for (int i = 0; i < CHIPS; ++i)
        if (chips[i])
            chips[i]->setPicture(CHIP_TABLE[i].picture + colourSet * COLOUR_SET_1_OFFSET);
}

void BetPanel::setOpenMode() {
    raiseMode = 0;
    showBackground();
}

void BetPanel::setRaiseMode() {
    raiseMode = 1;
    showBackground();
}

void BetPanel::setColourSet0() {
    colourSet = 0;
    showBackground();
    showChipPictures();
}

void BetPanel::setColourSet1() {
    colourSet = 1;
    showBackground();
    showChipPictures();
}

void BetPanel::open(int32_t money, int32_t lowest, int32_t highest, int32_t initialBet) {
    // The bet and the money left start out adding up to money, and the chips keep that sum. With
    // 40 available and an initial bet of 50, the bet becomes 40 and nothing is left.
    if (initialBet > money)
        initialBet = money;
    bet = initialBet;
    moneyLeft = money - initialBet;
    minimum = lowest;
    maximum = highest;
    // Clears the answer of the previous opening, which a polling script would otherwise take for a
    // new one.
    setResult(0);
    showBet();
    showMoneyLeft();
    show();
}

void BetPanel::showBet() {
    char text[64] = "";
    if (bet >= 1) {
        // The maximum is tested first, so a bet that equals both limits is marked (Max).
        const char* mark = bet == maximum ? " (Max)" : bet == minimum ? " (Min)" : "";
        dollarText(text, sizeof text, "", bet, mark);
    }
    showText(betLabel, text);
}

void BetPanel::showMoneyLeft() {
    char text[64] = "$0";
    if (moneyLeft > 0)
        dollarText(text, sizeof text, "", moneyLeft, "");
    showText(moneyLeftLabel, text);
}

void BetPanel::addChip(int32_t step) {
    // A chip can count for more or less than its value. With a minimum of 10, a 5 chip on an empty
    // bet adds 10; with a maximum of 100, a 25 chip on a bet of 90 adds 10.
    int32_t amount = step;
    if (maximum > 0 && bet + step > maximum)
        amount = maximum - bet;
    else if (bet + step < minimum)
        amount = minimum - bet;
    // The money left is applied last because lifting the bet to the minimum can ask for more than
    // the seat has.
    if (moneyLeft < amount)
        amount = moneyLeft;
    bet += amount;
    moneyLeft -= amount;
    showBet();
    showMoneyLeft();
}

void BetPanel::removeChip(int32_t step) {
    // A remainder below the minimum is not kept: with a minimum of 10 and a bet of 30, taking back
    // 25 would leave 5, so the whole 30 goes back.
    int32_t amount = step < bet ? step : bet;
    if (bet - amount < minimum)
        amount = bet;
    bet -= amount;
    moneyLeft += amount;
    showBet();
    showMoneyLeft();
}

void BetPanel::placeBet() {
    if (bet <= 0 || bet < minimum)
        return;
    if (services && table.room().isOnline())
        services->sendBet(CHOICE_BET_RAISE, bet);
    // Offline and online both end here; the OK result is what tells the polling script that the
    // bet is ready.
    onOK();
}
