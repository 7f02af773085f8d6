#pragma once

#include "engine/Script.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>

class Player;
class PokerTable;

// Plays one hand of the stud games after DealStudScript: the face-up streets, the bring-in or the best
// hand showing to open each betting round, the shared betting turn, the special cards of Baseball,
// Murder and The Bitch with their redeals, and the showdown with its awards and end-of-hand clips.
class PokerStudPlayScript : public Script {
public:
    PokerStudPlayScript();
    ~PokerStudPlayScript() override = default;
    void run(int newState) override;

    // The whole table of states.
    enum State : int {
        START = 0,
        LAYOUT = 1,
        BRING_IN = 2,
        ROUND_START = 3,
        TURN_SETUP = 4,
        HAND_VALUE = 8,
        PERFORM = 10,
        UNCALLED_BET = 12,
        STREET_OVER = 13,
        NEXT_STREET = 14,
        DEAL_CARD = 15,
        EXTRA_CARD_CLIP = 16,
        AFTER_CARD = 17,
        PAIR_CLIP = 18,
        STREET_DEALT = 19,
        MATCH_DECIDE = 20,
        MATCH_POLL = 21,
        MATCH_FOLD = 22,
        MATCH_PAY = 23,
        MATCH_RESUME = 24,
        REDEAL_CLIP = 25,
        REDEAL_PAUSE = 26,
        REDEAL_COLLECT = 27,
        REDEAL_SHUFFLE = 28,
        REDEAL_ANTE_ROUND = 29,
        REDEAL_ANTE = 30,
        REDEAL_ANTE_RESULT = 31,
        REDEAL_CARD = 32,
        REDEAL_RESTART = 33,
        NEXT_LAYER = 51,
        SHOW_SEAT = 52,
        AWARD = 53,
        HAND_WON = 54,
        HAND_END_CLIP = 55,
        WINNER_CLIP = 56,
        END_PAUSE = 57,
        AFTER_PAUSE = 58,
        WINNER_PANEL = 59,
        END = 60,
    };

    BettingTurn turn;

private:
    // Part by part of the hand.
    void start(PokerTable& table);
    void layout(PokerTable& table);
    void bringIn(PokerTable& table);
    void roundStart(PokerTable& table);
    void handValue(PokerTable& table);
    void streetOver(PokerTable& table);
    void nextStreet(PokerTable& table);
    void dealOne(PokerTable& table);
    void afterCard(PokerTable& table);
    void pairClip(PokerTable& table);
    void matchDecide(PokerTable& table);
    void matchPoll();
    void matchFold(PokerTable& table);
    void matchPay(PokerTable& table);
    void redealClip(PokerTable& table);
    void redealCollect(PokerTable& table);
    void redealShuffle(PokerTable& table);
    void redealAnteResult(PokerTable& table);
    void redealCard(PokerTable& table);
    void nextLayer(PokerTable& table);
    void showSeat(PokerTable& table);
    void award(PokerTable& table);
    void awardSingle(PokerTable& table);
    void awardHiLo(PokerTable& table);
    void handWon(PokerTable& table);
    void handEndClip(PokerTable& table);
    void winnerClip(PokerTable& table);
    void endPause(PokerTable& table);
    void winnerPanel(PokerTable& table);
    void end(PokerTable& table);

    // Plays a reaction clip of the seat; its end wakes the script. A seat without a character leaves
    // the script to go on at once.
    void playClip(const Player* seat, int32_t clip);
    void next(int state, int ticks);
    void nextOnWake(int state);
    // The kind of a win of units in the first layer: big pot, small pot or an ordinary win.
    int16_t sizeOfWin(const PokerTable& table, int32_t units) const;
    static int32_t cardSpeed(PokerTable& table);
};
