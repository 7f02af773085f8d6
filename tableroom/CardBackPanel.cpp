/*
 * Builds the card back chooser and applies the pick. The five back buttons are reused for every
 * set: stepping changes only their pictures, and a click sends the picture back to be turned into
 * a card back number.
 */
#include "tableroom/CardBackPanel.h"

#include "cards/CardGlobals.h"
#include "engine/InputEvent.h"
#include "platform/Message.h"
#include "table/PokerTable.h"
#include "tableroom/CardBackButton.h"
#include "tableroom/CardBackCloseButton.h"
#include "tableroom/NextBackSetButton.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PreviousBackSetButton.h"

namespace {

constexpr int BACK_Y = 47;
constexpr int BACK_X[CardBackPanel::BACKS_PER_SET] = {19, 87, 153, 222, 291};
constexpr int ARROW_Y = 150;

int16_t setOfBack(int32_t back) {
    // Back 2923 falls in set 2; anything below 2920 counts as set 1.
    return back >= 2940 ? 4 : back >= 2930 ? 3 : back >= 2920 ? 2 : 1;
}

} // namespace

CardBackPanel::CardBackPanel(PokerTable& table) : DialogPanel(0, 1), table(table) {}

void CardBackPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(0);
    // Must come before the buttons, whose first pictures depend on it.
    setShown = setOfBack(cardBackPicture);
    for (int b = 0; b < BACKS_PER_SET; ++b)
        backButtons[b] = addKeyedControl(*this, new CardBackButton(*this), buttonPicture(setShown, b),
                                         BACK_X[b], BACK_Y, char('1' + b), 0);
    previousButton = addKeyedControl(*this, new PreviousBackSetButton(*this), PREVIOUS_PICTURE, 60, ARROW_Y,
                                     char(platform::KEY_LEFT), 'b');
    nextButton = addKeyedControl(*this, new NextBackSetButton(*this), NEXT_PICTURE, 134, ARROW_Y,
                                 char(platform::KEY_RIGHT), 'n');
    closeButton =
        addKeyedControl(*this, new CardBackCloseButton(*this), CLOSE_PICTURE, 248, ARROW_Y, KEY_ESCAPE, 'c');
}

void CardBackPanel::stepSet(int delta) {
    // Adding SETS keeps the remainder from going negative: from set 1, a delta of -1 gives 3 % 4 +
    // 1, set 4.
    setShown = int16_t((setShown - 1 + delta + SETS) % SETS + 1);
    showSet();
}

void CardBackPanel::showSet() {
    for (int b = 0; b < BACKS_PER_SET; ++b)
        if (backButtons[b])
            backButtons[b]->setPicture(buttonPicture(setShown, b));
}

// Button picture 3623 becomes card back 2923. The panel closes even without a deck.
void CardBackPanel::chooseBack(int picture) {
    if (table.deck)
        table.deck->setCardBack(picture - BUTTON_OVER_BACK);
    onOK();
}
