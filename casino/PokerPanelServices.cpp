/*
 * Connects the table's panels with the game's settings and sends the player's choices to the
 * network game. Offline the choices are dropped silently.
 */
#include "casino/PokerPanelServices.h"

#include "casino/NetworkPlay.h"
#include "casino/PokerGame.h"
#include "engine/IniFile.h"
#include "engine/PokerApp.h"
#include "tableroom/TableNetwork.h"

ProfileFile* PokerPanelServices::settings() {
    return theApp ? theApp->settings : nullptr;
}

int32_t PokerPanelServices::sex() const {
    return game.sex;
}

// Changes the running game only; the settings file gets the value at the next saveSettings, at the
// latest when the game is destroyed.
void PokerPanelServices::setCardSpeed(int32_t speed) {
    game.cardSpeed = speed;
}

void PokerPanelServices::setAttitude(int32_t attitude) {
    game.attitude = attitude;
}

// 8 is the answer for no master, given when either network play or its table network is absent.
int32_t PokerPanelServices::netGameMaster() const {
    return networkPlay && networkPlay->tableNetwork() ? networkPlay->tableNetwork()->gameMasterIndex() : 8;
}

void PokerPanelServices::sendAnteChoice(int32_t sitIn) {
    if (networkPlay)
        networkPlay->sendMove(NetworkPlay::MOVE_ANTE, sitIn, 0);
}

void PokerPanelServices::sendRemovePlayer(int32_t player) {
    if (networkPlay)
        networkPlay->sendMove(NetworkPlay::MOVE_REMOVE_PLAYER, player, 0);
}

void PokerPanelServices::sendBet(int32_t choice, int32_t amount) {
    if (networkPlay)
        networkPlay->sendMove(NetworkPlay::MOVE_BET, choice, amount);
}
