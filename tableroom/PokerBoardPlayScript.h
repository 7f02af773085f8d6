#pragma once

#include "engine/Script.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>

class Player;
class PokerTable;

// One hand of a board game after DealBoardScript dealt the hole cards: the betting rounds, the
// flop, turn and river (or the turned board of Cincinnati and Criss Cross), the Criss Cross
// declarations, the showdown layer by layer with its awards, the end-of-hand reaction clip and the
// tournament's end.
class PokerBoardPlayScript : public Script {
public:
    PokerBoardPlayScript();
    ~PokerBoardPlayScript() override = default;

    void run(int newState) override;

    BettingTurn turn;

private:
    void start();
    void showHumanCards();
    void endOfRound();
    void dealCommunityCard();
    void turnBoardCard();
    void firstDeclarer();
    void openHumanDeclaration();
    void pollDeclaration();
    void nextHumanDeclarer();
    void computerDeclaration();
    void declarationClip();
    void nextComputerDeclarer();
    void pickLayer();
    void showOneHand();
    void awardLayer();
    void awardHighOnly();
    void awardHighLow();
    void handWonWithoutCall();
    void endOfHandClip();
    void tournamentWinnerClip();
    void pause();
    void tournamentWinnerPanel();
    void end();

    // The end-of-hand clips of a winner and of the computer that reacts to a human's win.
    void computerWinnerClip(Player& winner);
    void humanWinnerClip();
    void play(Player* seat, int32_t clip);
    // The size class of an amount one seat won (units).
    int16_t sizeRating(int32_t amount, bool rateAlways);
    // The tied winners' clip: the first computer among them, then each further one by chance.
    void tieClip(Player& winner, bool& computerFound);
    void payWinner(int16_t potIndex, int32_t units);
};
