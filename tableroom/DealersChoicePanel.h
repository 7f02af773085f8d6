#pragma once

#include "engine/DialogPanel.h"
#include "table/GameList.h"

#include <cstdint>

class GameChoiceButton;
class PokerTable;

// When the deal of a Dealer's Choice table passes to the human, the human marks one of the fifteen
// Friday Night games and OK deals the hand as that game. Modal; its OK starts the deal itself.
class DealersChoicePanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3806;
    static constexpr int CHOICES = DEALERS_CHOICE_PANEL_CHOICES;
    static constexpr int PANEL_X = 245, PANEL_Y = 50;

    explicit DealersChoicePanel(PokerTable& table);
    ~DealersChoicePanel() override = default;

    // The table plays this hand by the marked game's rules (its game stays Dealer's Choice), the
    // choice is kept for the next opening, the panel goes and the deal starts.
    void onOK() override;

    void build();
    // Marks the last choice and shows the panel.
    void open();
    // A radio's action: that choice is marked, the others not.
    void mark(int16_t choice);

    // Kept for the rest of the run, never stored, across every table room: the human's last
    // choice; Texas Hold'em at program start.
    static int16_t lastChoice;

    PokerTable& table;
    GameChoiceButton* choices[CHOICES] = {};
    int16_t markedChoice = 0;
};
