#include "casino/PokerGameServices.h"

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

SavedTableRecord* PokerGameServices::takeResumeTable() {
    SavedTableRecord* record = game.resumeTable;
    game.resumeTable = nullptr;
    return record;
}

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
