#pragma once

// Whole hands among computer players (no human seat) on the real table and the real hand scripts
// (makeDealScript and makePlayScript of the table's family), on a virtual clock that jumps to the
// next wake. The deal starts as the deal panel starts it (PokerTable::startDeal); the scripts run
// as sub-scripts of a driver standing in for the room's hand cycle, and each card arrives at once.
// After every script state the invariants are checked: money constant (seats + pot), never
// negative, seat states agreeing with the pot, the 52 cards each in one place, raises within the cap,
// and no hand past its step budget; every pot layer awarded pays its amount to the winners the
// family's reference finds.
//
// A family plugs in with a SimulatedFamily: its shared BettingTurnState, the BettingTurn of its
// play script (for the cap count), the play-script states that award one layer and that pay a
// hand won without a call, and a reference: for the seats of a layer, the winners of each half as
// an independent evaluation finds them (HandSimulation::referenceBoardWinners for the board games). At a
// Dealer's Choice table the family is the one of each hand's chosen game. Register it in simulatedFamily()
// (HandSimulation.cpp) by GameFamily.

#include "table/PokerTable.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Script;
class TurnPanels;

struct LayerWinners {
    std::vector<int32_t> high; // seats
    std::vector<int32_t> low;  // seats; empty: the whole layer goes to high
    // The family cannot judge this layer alone (its rule leaves the pot to decide); only the sum
    // and that every payee is in the layer are checked.
    bool unjudged = false;
};

struct SimulatedFamily {
    BettingTurnState* turn = nullptr;
    const BettingTurn* (*playTurn)(Script& play) = nullptr;
    int awardState = -1;
    // Sets (or with null clears) the family's decision stand-in.
    void (*useQuickDecisions)(bool on) = nullptr;
    // The winners of a layer among its seats (the seats not folded that reached its level).
    LayerWinners (*reference)(const PokerTable& table, const std::vector<int32_t>& seats) = nullptr;
    // The raises the round allows while more than two seats can act; null: RAISE_CAP.
    int32_t (*roundRaiseCap)(const PokerTable& table, const BettingTurnState& turn) = nullptr;
    // A play-script state whose payment goes to the pot for every seat still live (Baseball's match
    // of the pot), which the layers of gross payments cannot tell: such a hand's awards are checked by
    // their sum only. -1 none.
    int sharedPaymentState = -1;
};

// Registered families; null for a family without one.
const SimulatedFamily* simulatedFamily(GameFamily family);

struct SimulationSetup {
    GameIndex game = GAME_TEXAS_HOLDEM;
    int seats = 4;
    int32_t level = 1;
    int32_t multiplier = 1;
    uint32_t seed = 1;
    // Each seat's money; when the list is shorter the last entry repeats.
    std::vector<int32_t> money = {500};
    // The opponents' own decisions, or (false) quick random ones that still go through every check
    // of the turn: the family's decision stand-in, when it has one.
    bool realDecisions = true;
    // Broke seats get their starting money again before each hand (a long run keeps its seats);
    // off, they sit out as they would.
    bool refill = true;
    // A tournament of this many hands, every seat bought in with the first money entry; 0 none.
    int32_t tournamentHands = 0;
    // A seat that holds the human (its choices come from the panels), or -1.
    int humanSeat = -1;
    TurnPanels* panels = nullptr;
    // Called after every state of the hand's scripts with the state that ran and, while the play
    // script runs, its betting turn.
    std::function<void(int state, const BettingTurn* playTurn)> afterStep;
    // Called before every hand: seats may join or leave, a tournament start or end.
    std::function<void(PokerTable& table)> betweenHands;
};

struct SimulationResult {
    int hands = 0;
    int layers = 0;
    int showdowns = 0;
    int handsWonUncalled = 0;
    int64_t steps = 0;
    std::vector<std::string> faults; // the first faults found, with the hand and state
};

class HandSimulation {
public:
    explicit HandSimulation(const SimulationSetup& setup);
    ~HandSimulation();

    // Plays hands until count are played or fewer than two seats have money; the seats are refilled
    // to their starting money when broke (so a long run keeps its seat count). Checks everything
    // unless checking is off (the benchmark).
    SimulationResult play(int count, bool checking = true);

    PokerTable& table();
    // Whether the room shows the wait cursor now.
    bool waitCursorShown() const;

    static LayerWinners referenceBoardWinners(const PokerTable& table, const std::vector<int32_t>& seats);
    static LayerWinners referenceDrawWinners(const PokerTable& table, const std::vector<int32_t>& seats);
    static LayerWinners referenceStudWinners(const PokerTable& table, const std::vector<int32_t>& seats);

    // The step budget of one hand.
    static constexpr int64_t STEP_BUDGET = 20000;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
