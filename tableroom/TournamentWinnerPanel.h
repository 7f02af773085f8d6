#pragma once

#include "engine/DialogPanel.h"

class Script;
class TextLabel;
class TournamentWinnerOkButton;

// The end of a tournament: the winner's name and prize, and in the two-amount layout a second
// amount below them. Its OK pays the prize, ends the tournament and wakes the play script that
// waits for it. Modal; made with the table and kept by the table room.
class TournamentWinnerPanel : public DialogPanel {
public:
    static constexpr int PANEL_X = 275;
    static constexpr int PANEL_Y = 172;
    static constexpr int ONE_AMOUNT_BACKGROUND = 2148;
    static constexpr int TWO_AMOUNTS_BACKGROUND = 2149;
    static constexpr int OK_PICTURE = 2147;

    TournamentWinnerPanel();
    ~TournamentWinnerPanel() override = default;

    void build();
    void setLayout(int twoAmounts);
    void setName(const char* text);
    void setAmount(const char* text);
    void setSecondAmount(const char* text);
    void open(Script* script);
    // The OK: the tournament is awarded, the panel hides and the remembered script is woken.
    void acknowledge();

    TournamentWinnerOkButton* winnerOkButton = nullptr;
    TextLabel* nameLabel = nullptr;
    TextLabel* amountLabel = nullptr;
    TextLabel* secondAmountLabel = nullptr;
    Script* scriptToWake = nullptr;
};
