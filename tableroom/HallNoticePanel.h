#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class HallNoticeOkButton;
class Script;
class TextLabel;

// The notice that the player has broken the bank (Hall of Fame) or lost it all (Hall of Shame),
// with the player's name and the amount. Its OK leads to the choice of a player, which the waiting
// script's hand cycle needs before it builds the table. Modal; built once by the table room.
class HallNoticePanel : public DialogPanel {
public:
    static constexpr int PANEL_X = 183;
    static constexpr int PANEL_Y = 70;
    static constexpr int FAME_BACKGROUND = 3160;
    static constexpr int SHAME_BACKGROUND = 3161;
    static constexpr int OK_PICTURE = 3163;

    HallNoticePanel();
    ~HallNoticePanel() override = default;

    void build();
    // FAME_BROKE_THE_BANK (1) shows the Hall of Fame, anything else the Hall of Shame.
    void setHall(int16_t fameStatus);
    void setPlayerName(const char* name);
    void setAmountText(const char* text);
    void open(Script* script);
    // The OK: the notice hides and the player selection opens for the remembered script, which it
    // must answer.
    void acknowledge();

    HallNoticeOkButton* hallOkButton = nullptr;
    TextLabel* nameLabel = nullptr;
    TextLabel* amountLabel = nullptr;
    Script* scriptToWake = nullptr;
};

// The Hall notice's amount: its magnitude in whole dollars with thousands groups ("$39,930"); a Hall
// of Shame amount is negative and shown without its sign.
void hallAmountText(int64_t amount, char* buffer, int size);
