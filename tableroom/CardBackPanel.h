#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class CardBackButton;
class CardBackCloseButton;
class NextBackSetButton;
class PokerTable;
class PreviousBackSetButton;

// The choice of the picture on the backs of the cards: twenty backs in four sets of five, one set
// at a time. A click on a back applies it to every card of the deck and closes the panel. Modal.
class CardBackPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3600;
    static constexpr int PREVIOUS_PICTURE = 3811;
    static constexpr int NEXT_PICTURE = 3810;
    static constexpr int CLOSE_PICTURE = 8303;
    static constexpr int SETS = 4;
    static constexpr int BACKS_PER_SET = 5;
    // A back's button picture is its card back picture plus this.
    static constexpr int BUTTON_OVER_BACK = 700;

    explicit CardBackPanel(PokerTable& table);
    ~CardBackPanel() override = default;

    void build();
    // Shows the set shown last; only the build takes the set from the chosen back.
    void open() { show(); }

    // One set on, wrapping round.
    void stepSet(int delta);
    // The back of the button's picture goes on every card.
    void chooseBack(int buttonPicture);
    // Picture 3600 + 10 s + b: back b of set s on its button.
    static int buttonPicture(int set, int back) { return BACKGROUND + 10 * set + back; }

    PokerTable& table;
    PreviousBackSetButton* previousButton = nullptr;
    NextBackSetButton* nextButton = nullptr;
    CardBackButton* backButtons[BACKS_PER_SET] = {};
    CardBackCloseButton* closeButton = nullptr;
    int16_t setShown = 1;

private:
    void showSet();
};
