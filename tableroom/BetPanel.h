#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class BetStepButton;
class CancelBetButton;
class ChipButton;
class ClearBetButton;
class PanelServices;
class PlaceBetButton;
class PokerTable;
class TextLabel;

// Where the human builds a bet, an opening or a raise out of chips between a minimum and a maximum
// when the table lets the amount vary. Not modal: the play script polls PANEL_OK (getBet) or
// PANEL_CANCEL.
class BetPanel : public DialogPanel {
public:
    static constexpr int CHIPS = 8;
    static constexpr int BET_BACKGROUND = 3400;
    static constexpr int RAISE_BACKGROUND = 3405;
    // Colour set 1 (the kitchen table) adds this to the backgrounds and the chips.
    static constexpr int COLOUR_SET_1_OFFSET = 100;
    static constexpr int BET_PICTURE = 3401;
    static constexpr int CANCEL_PICTURE = 3402;
    static constexpr int HELP_PICTURE = 3403;
    static constexpr int CLEAR_PICTURE = 3404;
    static constexpr int HELP_CONTEXT = 117;
    static constexpr int PANEL_X = 340, PANEL_Y = 130;
    // The chips repeat while held: first after a second, then ten times a second.
    static constexpr int REPEAT_DELAY = 60, REPEAT_INTERVAL = 6;

    // services may be null offline (nothing is then sent).
    BetPanel(PokerTable& table, PanelServices* services);
    ~BetPanel() override = default;

    void build();
    void setOpenMode();
    void setRaiseMode();
    void setColourSet0();
    void setColourSet1();
    // The money available (less the call, for a raise), the smallest amount the Bet button accepts
    // (0: any above 0), the largest the chips build (0 or less: no cap) and the starting amount.
    void open(int32_t money, int32_t minimum, int32_t maximum, int32_t initialBet);

    int32_t getBet() const { return bet; }
    void setBet(int32_t amount) { bet = amount; }
    void addToBet(int32_t amount) { bet += amount; }
    void subtractFromBet(int32_t amount) { bet -= amount; }
    void addToMoneyLeft(int32_t amount) { moneyLeft += amount; }
    void subtractFromMoneyLeft(int32_t amount) { moneyLeft -= amount; }
    int32_t getMoneyLeft() const { return moneyLeft; }
    void showBet();
    void showMoneyLeft();

    // The chips' and the Bet button's actions.
    void addChip(int32_t step);
    void removeChip(int32_t step);
    void placeBet();

    PokerTable& table;
    PanelServices* services;
    TextLabel* betLabel = nullptr;
    TextLabel* moneyLeftLabel = nullptr;
    int32_t bet = 0;
    int32_t moneyLeft = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t raiseMode = 0;
    int32_t colourSet = 0;
    PlaceBetButton* betButton = nullptr;
    CancelBetButton* cancelBetButton = nullptr;
    ClearBetButton* clearButton = nullptr;
    ChipButton* chips[CHIPS] = {};

private:
    void showBackground();
    void showChipPictures();
};
