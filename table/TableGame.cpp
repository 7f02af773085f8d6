/*
 * Keeps the chosen game apart from the rules in force, so a hand can play by another game's rules
 * while the chosen game stays.
 */
#include "table/TableGame.h"

#include "table/GameList.h"

void TableGame::selectGame(GameIndex newGame, MenuMarks& marks) {
    game = newGame;
    addGameMenuMarks(newGame, marks);
    // A game that meets neither condition leaves rulesGame and rules as they were.
    if (newGame == GAME_NETWORK_5_CARD_DRAW) {
        rulesGame = GAME_NETWORK_5_CARD_DRAW;
        rules.setNetwork();
    } else if (newGame >= GAME_TEXAS_HOLDEM && newGame <= GAME_CRISS_CROSS) {
        setRules(newGame);
    }
}

void TableGame::setRules(GameIndex newRulesGame) {
    rulesGame = newRulesGame;
    rules.setForGame(newRulesGame);
}

bool TableGame::setSplitCard(int32_t n) {
    if (n <= 0)
        return false;
    splitCard = n;
    return true;
}
