/*
 * Answers the table's questions by passing them to the game object, its player database or the
 * network game, and keeps no state of its own. The calls that take the resume table or the ATM
 * mark also clear it in the game, so each value is handed out once. Network calls test for network
 * play first and fall back to fixed offline answers.
 */
#include "casino/PokerGameServices.h"

#include "casino/NetworkPlay.h"

#include "casino/PokerGame.h"
#include "engine/IniFile.h"
#include "engine/PokerApp.h"

ProfileFile* PokerGameServices::settings() {
    return theApp ? theApp->settings : nullptr;
}

int16_t PokerGameServices::currentPlayer() const {
    return game.currentPlayer;
}

const char* PokerGameServices::currentPlayerName() const {
    return game.currentPlayerName;
}

// Ownership goes to the caller. With the pointer cleared, the game no longer releases the record,
// and a second call gives null.
SavedTableRecord* PokerGameServices::takeResumeTable() {
    SavedTableRecord* record = game.resumeTable;
    game.resumeTable = nullptr;
    return record;
}

// A separate mark: taking the resume table does not clear it, so the table has to ask for both.
bool PokerGameServices::takeBackFromAtm() {
    const bool fromAtm = game.backFromAtm != 0;
    game.backFromAtm = 0;
    return fromAtm;
}

int32_t PokerGameServices::cardSpeed() const {
    return game.cardSpeed;
}

int32_t PokerGameServices::attitude() const {
    return game.attitude;
}

int32_t PokerGameServices::getCash(int16_t slot) {
    return game.playerDatabase.getCash(slot);
}

void PokerGameServices::setCash(int16_t slot, int32_t cents, int32_t category) {
    game.playerDatabase.setCash(slot, cents, category);
}

int16_t PokerGameServices::saveAll() {
    return game.playerDatabase.saveAll();
}

SavedTableRecord* PokerGameServices::takeSavedGame(int16_t slot) {
    return game.playerDatabase.takeSavedGame(slot);
}

void PokerGameServices::savedTableAccepted(const SavedTableRecord& record) {
    game.playerDatabase.savedGameAccepted(record);
}

// Network play being present is not enough; it must also have a table network.
bool PokerGameServices::netGameExists() const {
    return networkPlay && networkPlay->tableNetwork();
}

int32_t PokerGameServices::netMyPlayer() const {
    return networkPlay ? networkPlay->myPlayer() : 0;
}

const char* PokerGameServices::netPlayerName(int32_t place) const {
    return networkPlay ? networkPlay->playerName(place) : "";
}

// Offline the stake is 5000, not 0 as for the chips.
int32_t PokerGameServices::networkStartingStake() const {
    return networkPlay ? networkPlay->startingStake() : 5000;
}

int32_t PokerGameServices::myChips() const {
    return networkPlay ? networkPlay->myChips() : 0;
}

void PokerGameServices::setMyChips(int32_t chips) {
    if (networkPlay)
        networkPlay->setMyChips(chips);
}
