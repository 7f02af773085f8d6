#pragma once

#include "opponents/decisions/AiAction.h"
#include "table/BettingPot.h"

#include <cstdint>

class PokerTable;
class Player;
class Script;
class TurnPanels;

// The class of a seat's last action; it picks the seat's reaction clip.
enum ActionClass : int16_t {
    ACTION_CLASS_BLIND = 0,
    ACTION_CLASS_FOLD = 1,
    ACTION_CLASS_CHECK = 2,
    ACTION_CLASS_CALL = 3,
    ACTION_CLASS_BET = 4, // a bet or an opening
    ACTION_CLASS_RAISE = 5,
    ACTION_CLASS_ALL_IN = 6, // any action that left the seat all-in
};

// What an award leaves in BettingTurnState::clipClass at the end of a hand: the end-of-hand clip.
enum HandEndClass : int16_t {
    HAND_END_NONE = 0,
    HAND_END_WIN = 7,
    HAND_END_LEADER = 8,
    HAND_END_SMALL_POT = 9,
    HAND_END_BIG_POT = 10,
    HAND_END_UNCALLED = 11,
    HAND_END_SPLIT = 12,
    HAND_END_SCOOP = 13,
    HAND_END_SPLIT_SCOOP = 14,
    HAND_END_HALVES = 15,
    HAND_END_SPLIT_HALVES = 16,
};

// A seat's part in the hand, kept through Player::setInHand.
enum InHandState : int32_t {
    IN_HAND_OUT = 0,
    IN_HAND_ACTIVE = 1,
    IN_HAND_ALL_IN = 2,
    IN_HAND_FOLDED = 3,
};

// Raises allowed in one betting round (the first Casino round with more than two seats allows one
// more: the big blind's).
constexpr int16_t RAISE_CAP = 3;

// What a classify-only amount routine answers instead of a pot result.
constexpr PotResult POT_CLASSIFIED = -99;

// The hand in progress of one family, shared by its deal script and its play script.
struct BettingTurnState {
    int32_t dealtIn = 0;
    int32_t stillIn = 0;
    // The decisions' round counter: board cards dealt or turned, streets, or the draw's rounds.
    int32_t round = 0;
    AiAction chosenAction = AI_NO_ADVICE;
    AiAction advice = AI_NO_ADVICE;
    // Friday Night: the chosen bet or raise, in units.
    int32_t raiseUnits = 0;
    PotResult potResult = POT_ROUND_OVER;
    // An ActionClass after an action; a HandEndClass at the end of the hand.
    int16_t clipClass = ACTION_CLASS_BLIND;
    int32_t noMoreBetting = 0;
    int32_t keepAdvice = 0;
    int32_t moneyUnits = 0;
    int32_t firstLayer = 0;
    int32_t clipSeat = 0;
    int32_t tournamentWinner = -1;
    int16_t tournamentPlace = 0;
    int32_t winnerMoney = 0;
};

// What sets one family's betting apart. Every function reads the table (theTable) and the family's
// state; null entries take the board games' rule noted.
struct BettingTurnRules {
    // The family's decision for the current seat of theTable.
    AiAction (*decide)(const BettingTurnState& turn) = nullptr;
    // Whether the round uses the big bet (Casino) or the late spread maximum (Friday Night).
    bool (*lateRound)(const BettingTurnState& turn) = nullptr;
    // The first betting round, which the blinds open at a Casino table: there the action panel keeps
    // "Raise" and a bet is shown as a raise. Null: round 0.
    bool (*firstRound)(const BettingTurnState& turn) = nullptr;
    // The reaction clip (0 to 60) for the current seat's action of class clipClass; -1 plays none.
    int32_t (*reactionClip)(const BettingTurnState& turn, int16_t clipClass) = nullptr;
    // The label of a bet; null: LABEL_RAISE in the first Casino round, else LABEL_OPEN.
    int32_t (*betLabel)(const BettingTurnState& turn) = nullptr;
    // The fixed raise of the round in units, also offered on the Casino action panel; null: the fixed
    // bet (the stud bring-in round completes the bring-in with less).
    int32_t (*fixedRaise)(const BettingTurnState& turn) = nullptr;
};

// The play script's own numbers for the turn's states. hints may be -1 (no hand-value state):
// the human's choice then follows the action panel directly.
struct BettingTurnStates {
    int blinds = 2;
    int roundStart = 3;
    int turnSetup = 4;
    int decide = 5;
    int humanChoice = 6;
    int betAmount = 7;
    int hints = 8;
    int classify = 9;
    int perform = 10;
    int potResult = 11;
    int uncalledBet = 12;
    // The exits: the betting round is over, and every other seat folded.
    int roundOver = 13;
    int handWon = 26;
};

// The betting turn every offline play script runs for each betting round: blinds (Casino), round
// start, the seat's decision or the human's panels, the action checked against the pot and
// performed, the reaction clip, and the pot's result leading on. A play script keeps one, hands it
// its state number in run() and goes on where the turn sets the script's next state.
class BettingTurn {
public:
    BettingTurn(BettingTurnState& state, const BettingTurnRules& rules, const BettingTurnStates& states = {});

    // Runs the turn's step for state, setting the script's next state and wake; false (and nothing
    // done) when state is none of the turn's.
    bool run(Script& script, int state);

    // The steps, as run() calls them.
    void blinds(Script& script);
    void roundStart(Script& script);
    void turnSetup(Script& script);
    void decide(Script& script);
    void humanChoice(Script& script);
    void betAmount(Script& script);
    void classifyAndReact(Script& script);
    void perform(Script& script);
    void followPotResult(Script& script);
    void returnUncalledBet(Script& script);

    // The amount routines, for the table's current seat, in units of the chip unit. classifyOnly
    // nonzero moves nothing: it sets clipClass and answers POT_CLASSIFIED. Units 0 mean the fixed
    // bet of the round. Whatever a seat cannot cover becomes the all-in form.
    PotResult call(int classifyOnly);
    PotResult bet(int classifyOnly, int32_t units);
    PotResult raise(int classifyOnly, int32_t units);
    PotResult postBlind(int32_t units);
    // One ante of anteUnits (the deal scripts'); its all-in form when the seat cannot cover it.
    PotResult postAnte(int32_t anteUnits);
    // After POT_ALL_IN: the uncalled units go back to their owner.
    void giveBackUncalled();

    // Limits of the round in units.
    bool isFriday() const;
    bool isLate() const;
    int32_t fixedBet() const;
    // The fixed raise: the rules' when they give one, else the fixed bet.
    int32_t fixedRaise() const;
    int32_t spreadMaxOfRound() const;

    // The human's panels; by default the table room's.
    void setPanels(TurnPanels* panels) { panels_ = panels; }
    TurnPanels& panels();

    BettingTurnState& state;
    const BettingTurnRules& rules;
    const BettingTurnStates states;
    // Raises performed this round while more than two seats could act (the pot caps only those;
    // the blinds' raise is not among them).
    int32_t cappedRaises = 0;

private:
    PotResult payAllIn(Player& seat, PotResult (BettingPot::*allIn)(int32_t), int32_t units);
    void pay(Player& seat, int32_t units, int32_t label, int32_t labelUnits);
    void checkChosenAction();
    int32_t clipFor(int16_t clipClass) const;

    TurnPanels* panels_ = nullptr;
    // The last raise routine raised (it may have called instead).
    bool raised = false;
};

// The seat the pot's index names (the current seat stays for results that name none).
void moveToPotSeat(PokerTable& table, PotResult result);
// Which seats a walk round the table stops at: any in the hand (every in-hand state but
// IN_HAND_OUT), those still playing it (active or all-in), or those that can still act.
enum SeatWalk { SEATS_IN_HAND, SEATS_PLAYING, SEATS_ACTIVE };
// The current seat steps on to the next seat the walk stops at; eight steps visit every seat once,
// so a table without one leaves the current seat where it started.
void stepToSeat(PokerTable& table, SeatWalk walk);
// The same walk from the dealer: the first such seat after the dealer.
void moveToFirstSeatAfterDealer(PokerTable& table, SeatWalk walk);
// Every seat's action labels hidden.
void hideAllActionLabels(PokerTable& table);
