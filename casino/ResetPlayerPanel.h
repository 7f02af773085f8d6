#pragma once

#include "casino/PlayerDatabase.h"
#include "casino/ResetPlayerQuestion.h"
#include "engine/DialogPanel.h"

#include <cstdint>

class ConfirmAsker;
class ResetNextPlayerButton;
class ResetPreviousPlayerButton;
class TextLabel;

// The name the confirmation's Yes resets, chosen by the reset-player panel.
extern char pendingResetName[PlayerDatabase::NAME_SIZE];

// Picks the stored player whose bank and statistics are reset: one name with arrows over the used
// slots; OK asks the table room's confirmation panel, whose Yes resets the player. Modal; built once
// by its room.
class ResetPlayerPanel : public DialogPanel {
public:
    // Where the table room places it.
    static constexpr int PANEL_X = 205;
    static constexpr int PANEL_Y = 150;
    static constexpr int BACKGROUND = 8345;
    static constexpr int HELP_CONTEXT = 17;

    ResetPlayerPanel();
    ~ResetPlayerPanel() override = default;

    void onOK() override;

    void build();
    // The question goes to the room's confirmation panel.
    void setConfirmAsker(ConfirmAsker* asker) { confirmation = asker; }
    // Shows the "LastPlayer" name.
    void open();
    void previousPlayer();
    void nextPlayer();
    // The confirmation's Yes: the pending name's player is reset and the human's seats take the
    // current player's cash. A name that is not stored is told to the user and changes nothing.
    // Answers the database's code.
    int16_t resetPendingPlayer();

    ResetPreviousPlayerButton* previousButton = nullptr;
    ResetNextPlayerButton* nextButton = nullptr;
    TextLabel* nameLabel = nullptr;
    char names[PlayerDatabase::PLAYER_SLOTS + 1][PlayerDatabase::NAME_SIZE] = {};
    ConfirmAsker* confirmation = nullptr;
    ResetPlayerQuestion question{*this};

private:
    // Steps by one slot (-1 or +1) past the free slots.
    void step(int direction);
    void showName(const char* name);
};
