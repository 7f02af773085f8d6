#include "casino/PokerPanelServices.h"

#include "casino/PokerGame.h"
#include "engine/IniFile.h"
#include "engine/PokerApp.h"

ProfileFile* PokerPanelServices::settings() {
    return theApp ? theApp->settings : nullptr;
}

int32_t PokerPanelServices::sex() const {
    return game.sex;
}

void PokerPanelServices::setCardSpeed(int32_t speed) {
    game.cardSpeed = speed;
}

void PokerPanelServices::setAttitude(int32_t attitude) {
    game.attitude = attitude;
}
