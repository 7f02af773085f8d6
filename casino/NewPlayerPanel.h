#pragma once

#include "engine/DialogPanel.h"

class Script;
class SelectPlayerPanel;
class TextField;

// Asks for a new player's name. OK hands the typed name to the player selection, which stores it
// only when its own OK is pressed; Cancel goes back to the selection as it was. The selection's three
// arguments travel with this panel while it is up. Modal; built once by its room.
class NewPlayerPanel : public DialogPanel {
public:
    // Where the table room places it.
    static constexpr int PANEL_X = 238;
    static constexpr int PANEL_Y = 150;
    static constexpr int BACKGROUND = 8328;
    static constexpr int NAME_LENGTH = 10;

    NewPlayerPanel();
    ~NewPlayerPanel() override = default;

    void onOK() override;
    void onCancel() override;

    void build();
    // Shown with the selection's arguments, to be handed back when it closes.
    void open(Script* script, int mustChoose, int atTable);

    TextField* nameField = nullptr;
    SelectPlayerPanel* selectPanel = nullptr;
    Script* scriptToWake = nullptr;
    int mustChoose = 0;
    int atTable = 0;

private:
    void backToSelection();
};
