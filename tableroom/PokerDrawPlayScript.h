#pragma once

#include "engine/Script.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/DrawChoice.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawTurnPanels.h"
#include "tableroom/DrawTurnRules.h"
#include "tableroom/RoomDrawChoice.h"

#include <cstdint>
#include <memory>

class Player;
class PokerTable;

// One hand of 5 Card Draw, Lowball or Jacks or Better once the deal script has dealt: the first
// betting interval (blinds at Casino tables), the draw of up to three cards seat by seat, the second
// interval, the showdown pot layer by pot layer, the reaction clips, the tournament check and its
// winner's panel. A Jacks or Better hand that nobody opens is redealt with the ante doubled.
class PokerDrawPlayScript : public Script {
public:
    enum State : int {
        START_PLAY = 0,
        SHOW_HUMAN_HAND = 1,
        BLINDS = 2,
        ROUND_START = 3,
        // 4 .. 12: the rest of the betting turn.
        HAND_VALUE = 8,
        INTERVAL_OVER = 13,
        DRAW_START = 14,
        DRAW_SEAT = 15,
        COMPUTER_DISCARDS = 16,
        DRAW_CLIP = 17,
        COMPUTER_THROWS = 18,
        HUMAN_DISCARDS = 19,
        REPLACEMENTS = 20,
        DRAW_DONE = 21,
        DRAW_REACTION = 22,
        DRAW_NEXT = 23,
        SECOND_INTERVAL = 24,
        REDEAL_CLEAR = 25,
        REDEAL_SHUFFLE = 26,
        REDEAL_ANTES = 27,
        REDEAL_CLIP = 28,
        REDEAL_POST = 29,
        REDEAL_NEXT_ANTE = 30,
        REDEAL_DEAL = 31,
        REDEAL_DONE = 32,
        SHOWDOWN = 33,
        SHOW_NEXT = 34,
        AWARD = 35,
        UNCALLED_WIN = 36,
        HAND_END = 37,
        TOURNAMENT_CLIP = 38,
        PAUSE = 39,
        AFTER_PAUSE = 40,
        TOURNAMENT_PANEL = 41,
        FINISH = 42,
    };

    PokerDrawPlayScript() = default;
    ~PokerDrawPlayScript() override = default;

    void run(int newState) override;

    // The betting intervals; their panels are the table room's unless a test sets its own first.
    BettingTurn betting{drawTurn, DRAW_TURN_RULES, DRAW_TURN_STATES};
    // The human's draw; the table room's draw panel unless a test sets its own.
    DrawChoice* drawChoice = &roomDrawChoice;

private:
    std::unique_ptr<DrawTurnPanels> drawPanels;
    RoomDrawChoice roomDrawChoice;

    // The turn's states with the draw's own steps around them.
    void bettingStep(PokerTable& table, int state);
    void handValue(PokerTable& table);
    void startPlay(PokerTable& table);
    void intervalOver(PokerTable& table);
    void drawStart(PokerTable& table);
    void drawSeat(PokerTable& table);
    void computerDiscards(PokerTable& table);
    void drawClip(PokerTable& table);
    void computerThrows(PokerTable& table);
    void humanDiscards(PokerTable& table);
    void replacements(PokerTable& table);
    void drawDone(PokerTable& table);
    void drawReaction(PokerTable& table);
    void drawNext(PokerTable& table);
    void redealClear(PokerTable& table);
    void redealShuffle(PokerTable& table);
    void redealAntes(PokerTable& table);
    void redealClip(PokerTable& table);
    void redealNextAnte(PokerTable& table);
    void redealDeal(PokerTable& table);
    void showdown(PokerTable& table);
    void showNext(PokerTable& table);
    void award(PokerTable& table);
    void uncalledWin(PokerTable& table);
    void handEnd(PokerTable& table);
    void tournamentClip(PokerTable& table);
    void pause(PokerTable& table);
    void tournamentPanel(PokerTable& table);
    void finish(PokerTable& table);

    // Plays a reaction clip by the seat's character, which wakes this script; a seat without a
    // character wakes it at once.
    void react(const Player* seat, int32_t clip);
    bool lowball(const PokerTable& table) const;
};
