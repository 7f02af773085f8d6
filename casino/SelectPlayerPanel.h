#pragma once

#include "casino/PlayerDatabase.h"
#include "engine/DialogPanel.h"

#include <cstdint>

class DeletePlayerButton;
class NewPlayerButton;
class NewPlayerPanel;
class NextPlayerButton;
class PreviousPlayerButton;
class Script;
class SexButtonFirst;
class SexButtonSecond;
class TextLabel;

// The choice of who plays: one stored name at a time with previous and next, the sex buttons, and
// buttons that make a new player (through the new-player panel) or delete the one shown. OK makes the
// shown name the current player, adding it when new; at the table it also seats the chosen player in
// the human's seat, or rebuilds the table from the player's saved game. Modal; built once by its room.
class SelectPlayerPanel : public DialogPanel {
public:
    // Where the table room places it.
    static constexpr int PANEL_X = 236;
    static constexpr int PANEL_Y = 100;
    static constexpr int BACKGROUND = 8325;
    static constexpr int SEXES = 2;

    SelectPlayerPanel();
    ~SelectPlayerPanel() override = default;

    void onOK() override;
    void onCancel() override;

    // The selection and the new-player panel as the table room makes them: each placed, hidden,
    // built, and the two paired. Both belong to the room on screen.
    static SelectPlayerPanel* makeWithNewPlayerPanel();

    void build();
    // The panel that New opens; the two hand the panel's three arguments to each other.
    void setNewPlayerPanel(NewPlayerPanel* panel);
    // script (or null) is woken by OK; mustChoose disables Cancel; atTable makes OK reseat the human.
    void open(Script* script, int mustChoose, int atTable);
    void refresh();
    void loadNames();

    // The buttons' actions.
    void previousPlayer();
    void nextPlayer();
    void newPlayer();
    void deletePlayer();
    void chooseSex(int sex, int fromRadio);

    // The name the label shows.
    const char* shownName() const;
    void showName(const char* name);

    DeletePlayerButton* deleteButton = nullptr;
    NewPlayerButton* newButton = nullptr;
    SexButtonFirst* firstSexRadio = nullptr;
    SexButtonSecond* secondSexRadio = nullptr;
    SexButtonFirst* firstSexPicture = nullptr;
    SexButtonSecond* secondSexPicture = nullptr;
    TextLabel* nameLabel = nullptr;
    PreviousPlayerButton* previousButton = nullptr;
    NextPlayerButton* nextButton = nullptr;
    Script* scriptToWake = nullptr;
    char names[PlayerDatabase::PLAYER_SLOTS + 1][PlayerDatabase::NAME_SIZE] = {};
    int16_t nameCount = 0;
    int mustChoose = 0;
    int atTable = 0;
    NewPlayerPanel* newPlayerPanel = nullptr;

private:
    // The position of the shown name in the sorted names, or -1.
    int shownPosition(bool fromLast) const;
    // The name at the position, with its player's sex.
    void showStored(int position);
    void disableCancel();
    // The human's seats are emptied; answers the last of them, or -1.
    int32_t emptyHumanSeats();
    void seatChosenPlayer(int32_t seat);
};
