#pragma once

#include "casino/PlayerDatabase.h"
#include "casino/PokerGameServices.h"
#include "casino/PokerPanelServices.h"
#include "casino/PokerShellServices.h"
#include "engine/Game.h"

#include <cstdint>

class SavedTableRecord;

// The poker game object: owns the player database and the chosen player, carries the table
// snapshots from one table room to the next, holds the card speed, attitude and sex settings,
// chooses the first room and builds every room by number.
class PokerGame : public Game {
public:
    // The table's background and palette: 3100 + the colour scheme (green felt, red felt, kitchen
    // table, warehouse).
    static constexpr int TABLE_BACKGROUND = 3100;

    PokerGame();
    // Writes the settings and saves the players (with the saved game after "Sa&ve Current Game and
    // Exit"), then tears the last room down while the database it saves through still exists.
    ~PokerGame() override;

    // The room factory: after the base's teardown, builds the room of the number; a player due for
    // the Hall of Fame or Shame is sent to the table instead of the ATM.
    void changeRoom(int roomNumber) override;

    void pollNetwork() override;
    void playerSoundPlayed(int number) override;

    void loadSettings();
    void saveSettings();
    // The "ColorScheme" setting, 0 to 3.
    int colorScheme() const;

    // A snapshot for the next table (fromAtm: the table takes the human's money from the cash), and
    // the table saved for the program's end; a record held before is released.
    void keepResumeTable(SavedTableRecord* record, int fromAtm);
    void keepExitSavedGame(SavedTableRecord* record);

    // The player selection's choice: the named player becomes the current one, added to the
    // database when new, with the game's sex; "LastPlayer" and the settings are written. A name
    // that cannot be added (twenty players already, an empty name or one with control characters)
    // is told to the user and leaves the current player as it was. Answers the slot or the code.
    int16_t choosePlayer(const char* playerName);

    // The program's game factory.
    static Game* create();

    PlayerDatabase playerDatabase;
    int16_t currentPlayer = -1;
    char currentPlayerName[PlayerDatabase::NAME_SIZE] = {};
    SavedTableRecord* exitSavedGame = nullptr;
    SavedTableRecord* resumeTable = nullptr;
    int backFromAtm = 0;
    int cardSpeed = 2;
    int attitude = 4;
    int sex = 1;
    // What the table and the table room ask of the game object.
    PokerGameServices services{*this};
    // What the table's panels ask of it.
    PokerPanelServices panelServices{*this};
    // What the table room asks of it.
    PokerShellServices shell{*this};
};

// The game object as a poker game; null when there is none or it is another game.
inline PokerGame* currentPokerGame() {
    return dynamic_cast<PokerGame*>(theGame);
}
