#pragma once

#include "engine/DialogPanel.h"

class Button;
class DealButton;
class PokerTable;
class SeatButtons;
class TextLabel;

// The menu command the ATM button posts.
constexpr int CMD_ATM = 40217;

// The panel that stands on the table between offline hands: the game's name, the venue (or the
// tournament) and the limits, with the Deal button and a shortcut to the ATM. Not modal; the table
// model writes its texts whenever the game, the limits or a tournament change.
class DealPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3315;
    static constexpr int DEAL_PICTURE = 3316;
    static constexpr int ATM_PICTURE = 3317;

    // The seat buttons are the ones the Deal button hides; they are made after the panel.
    DealPanel(PokerTable& table, SeatButtons& seatButtons);
    ~DealPanel() override = default;

    void build();
    void open() { show(); }

    void setTitle(const char* text);
    void setVenue(const char* text);
    void setLimits(const char* text);
    // The ATM button's looks: enabled (0, 1, 1, 0), or disabled during a tournament (2, 2, 2, 2).
    void setAtmEnabled(bool enabled);

    // The Deal button's action, also performed by the hand cycle once every network player has
    // decided: the panel goes, offline the seats are frozen, and the deal starts unless a human
    // dealer of Dealer's Choice must pick the game first.
    void deal();

    PokerTable& table;
    SeatButtons& seatButtons;
    DealButton* dealButton = nullptr;
    Button* atmButton = nullptr;
    TextLabel* titleLabel = nullptr;
    TextLabel* venueLabel = nullptr;
    TextLabel* limitsLabel = nullptr;
};
