/*
 * Carries the game from start to end: construction picks the first room and scans the players,
 * room changes build each next room, and destruction writes everything back. Two table snapshots
 * are owned here, one for the next table and one to be saved at the end, and a replaced one is
 * released at once. Settings are looked up through the application on each use, and without a
 * settings file defaults apply and nothing is written.
 */
#include "casino/PokerGame.h"

#include "casino/NetworkPlay.h"
#include "casino/RoomAtm.h"
#include "casino/RoomCredits.h"
#include "casino/RoomEmpty.h"
#include "casino/RoomExit.h"
#include "casino/RoomMovie.h"
#include "casino/SelectPlayerPanel.h"

#include "engine/IniFile.h"
#include "engine/PaletteResource.h"
#include "engine/PokerApp.h"
#include "engine/ProfileFile.h"
#include "engine/SoundCue.h"
#include "engine/Startup.h"
#include "engine/Trace.h"
#include "platform/MessageBox.h"
#include "table/SavedTableRecord.h"
#include "tableroom/ControlSettings.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableMenus.h"

#include <cstring>
#include <strings.h>

namespace {

ProfileFile* settingsFile() {
    return theApp ? theApp->settings : nullptr;
}

// A value outside the range gives the default, not the nearest bound: a "ColorScheme" of 7 becomes
// 0, not 3.
int settingIn(ProfileFile* file, const char* key, int defaultValue, int lowest, int highest) {
    const int value = file ? file->getInt(key, defaultValue) : defaultValue;
    return value >= lowest && value <= highest ? value : defaultValue;
}

} // namespace

PokerGame::PokerGame() {
    if (ProfileFile* file = settingsFile()) {
        char skipMovie[64];
        file->getString("SkipMovie", isWin32s ? "Yes" : "No", skipMovie, sizeof skipMovie);
        // Only the default for "Room": a room number stored under that key wins over the movie
        // choice, and a network launch, tested next, wins over both.
        const int firstRoom = strcasecmp(skipMovie, "Yes") == 0 ? ROOM_POKER : ROOM_MOVIE;
        nextRoomId = file->getInt("Room", firstRoom);
    }
    if (netPokerLaunch)
        nextRoomId = ROOM_POKER_ZARN;
    playerDatabase.scanFiles();
    // Scanning chooses nobody. While this is -1, changeRoom skips its Hall check.
    currentPlayer = -1;
    if (ProfileFile* file = settingsFile())
        estimateAlpha = file->getInt("EstimateAlpha", 1);
    loadSettings();
}

PokerGame::~PokerGame() {
    saveSettings();
    // The snapshot for a next table is dropped unsaved; only exitSavedGame is handed to the
    // database.
    releaseSavedTable(resumeTable);
    resumeTable = nullptr;
    if (exitSavedGame) {
        if (playerDatabase.saveAllWithGame(currentPlayer, exitSavedGame) == DB_BAD_ARGUMENT) {
            // A table that is not the current player's is no saved game; the players are saved all
            // the same.
            trace("PokerGame: the saved table is not the current player's; not written.\n");
            playerDatabase.saveAll();
        }
        releaseSavedTable(exitSavedGame);
        exitSavedGame = nullptr;
    } else {
        playerDatabase.saveAll();
    }
    // The last room goes now, while the database it saves the human's seat through still exists.
    Game::changeRoom(-1);
}

void PokerGame::loadSettings() {
    ProfileFile* file = settingsFile();
    cardSpeed = storedCardSpeed(file);
    // The forced 0 is for this run only: saveSettings skips "Attitude" under the same condition,
    // so the stored choice survives. The two tests must stay alike.
    attitude = noLocalHelpFile ? 0 : storedAttitude(file);
    sex = settingIn(file, "Sex", 1, 0, 1);
    gameSoundsOn = storedGameSounds(file);
}

void PokerGame::saveSettings() {
    ProfileFile* file = settingsFile();
    if (!file)
        return;
    file->writeInt("CardSpeed", cardSpeed);
    if (!noLocalHelpFile)
        file->writeInt("Attitude", attitude);
    file->writeInt("Sex", sex);
}

int PokerGame::colorScheme() const {
    return settingIn(settingsFile(), "ColorScheme", 0, 0, 3);
}

// The old room is torn down before the new one is made. The destructor calls the base's version by
// name, since -1 would reach the default case here and build a table.
void PokerGame::changeRoom(int roomNumber) {
    Game::changeRoom(roomNumber);
    if (currentPlayer >= 0 && (roomNumber == ROOM_POKER || roomNumber == ROOM_ATM)) {
        const int16_t status = playerDatabase.checkFameOrShame(currentPlayer);
        if (status != FAME_NONE) {
            // The table room's hand cycle shows the Hall notice.
            hallMilestone = status;
            roomId = ROOM_POKER;
            // The switch goes by the parameter, so changing roomId alone would still build the
            // ATM.
            roomNumber = ROOM_POKER;
        }
    }

    RoomBase* room = nullptr;
    switch (roomNumber) {
    case ROOM_MOVIE:
        room = new RoomMovie;
        break;
    case ROOM_EXIT:
        room = new RoomExit;
        break;
    case ROOM_POKER_ZARN:
        // Without network play linked in, its menu leads back to the table or out.
        room = networkPlay ? networkPlay->makeWaitingRoom() : new RoomEmpty(0, MENU_NETWORK);
        break;
    case ROOM_ATM:
        room = new RoomAtm;
        break;
    case ROOM_CREDITS:
        room = new RoomCredits;
        break;
    // Any other number lands at the table, ROOM_POKER as well as an unknown one from the "Room"
    // setting.
    default:
        room = new RoomPoker(int16_t(colorScheme()), shell);
        break;
    }
    if (!room) {
        // The allocator has told the user; without a room there is nothing left to play.
        requestQuit(1);
        return;
    }
    // Set before init, so that code run from there already finds the new room as the current one.
    currentRoom = room;
    room->init();
}

// Takes over ownership of the record. Handing in the record already held must not release it, or
// the pointer kept would be dangling. Without a record the ATM mark is cleared, whatever fromAtm
// says.
void PokerGame::keepResumeTable(SavedTableRecord* record, int fromAtm) {
    if (resumeTable != record)
        releaseSavedTable(resumeTable);
    resumeTable = record;
    backFromAtm = record && fromAtm ? 1 : 0;
}

// Owns the record from here on, with the same guard against releasing the one being kept; null
// just drops the old one.
void PokerGame::keepExitSavedGame(SavedTableRecord* record) {
    if (exitSavedGame != record)
        releaseSavedTable(exitSavedGame);
    exitSavedGame = record;
}

// Looks the name up before adding it, so a known player keeps the slot. A negative slot is an
// error code and returns before any member or setting has changed.
int16_t PokerGame::choosePlayer(const char* playerName) {
    int16_t slot = playerDatabase.findPlayer(playerName);
    if (slot < 0)
        slot = playerDatabase.addPlayer(playerName, 1);
    if (slot < 0) {
        const char* text = slot == DB_NO_FREE_SLOT ? "No more room for new players.  Try deleting some first."
                                                   : "That name cannot be used for a player.";
        platform::messageBox(text, "New Player", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
        return slot;
    }
    currentPlayer = slot;
    // The stored name, whatever case the choice was typed in.
    playerDatabase.getName(slot, currentPlayerName);
    // The game's sex setting replaces the one stored for the player, also when the player is not
    // new.
    playerDatabase.setSex(slot, sex);
    saveSettings();
    if (ProfileFile* file = settingsFile())
        file->writeString("LastPlayer", currentPlayerName);
    playerNotChosen = 0;
    return slot;
}

void PokerGame::pollNetwork() {
    if (networkPlay)
        networkPlay->poll(frameTick);
}

void PokerGame::playerSoundPlayed(int number) {
    if (networkPlay)
        networkPlay->sendMove(NetworkPlay::MOVE_SOUND, number, 0);
}

// Deleting the object is what saves the players and settings, so it has to be deleted before the
// program ends.
Game* PokerGame::create() {
    return new PokerGame;
}
