/*
 * Lets the betting turn and the declarations use the room's panels through one interface: the
 * caller opens a panel, polls its result, and then reads the choice. The adapter keeps no state,
 * so one shared object serves all callers and follows a change of room by itself.
 */
#include "tableroom/RoomTurnPanels.h"

#include "engine/DialogPanel.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TurnPanels.h"

namespace {

// Results pass through as plain numbers, so the turn's choices and the panel's must have equal
// values; if they drift apart, the build stops here.
static_assert(int(TURN_CHOICE_CHECK_CALL) == int(CHOICE_CHECK_CALL) &&
              int(TURN_CHOICE_BET_RAISE) == int(CHOICE_BET_RAISE) &&
              int(TURN_CHOICE_FOLD) == int(CHOICE_FOLD));

// The room's panels, reached through currentPokerRoom at each call: a panel the room lacks answers
// no result, so its poll never ends a state it did not open.
class RoomPanels final : public TurnPanels {
public:
    void openAction(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred, int32_t advice) override {
        if (ActionPanel* panel = room() ? room()->actionPanel : nullptr)
            panel->open(raiseAmount, firstRound, openingBarred, advice);
    }
    int32_t actionResult() override {
        ActionPanel* panel = room() ? room()->actionPanel : nullptr;
        // Zero means no answer yet, which is also what a missing room or panel gives.
        return panel ? panel->result() : 0;
    }
    void openBet(bool raiseMode, int32_t money, int32_t minimum, int32_t maximum,
                 int32_t initialBet) override {
        BetPanel* panel = room() ? room()->betPanel : nullptr;
        if (!panel)
            return;
        // The mode is set on each opening, before open is called, because the same panel serves
        // both a first bet and a raise and would otherwise keep its last mode.
        if (raiseMode)
            panel->setRaiseMode();
        else
            panel->setOpenMode();
        panel->open(money, minimum, maximum, initialBet);
    }
    int32_t betResult() override {
        BetPanel* panel = room() ? room()->betPanel : nullptr;
        return panel ? panel->result() : 0;
    }
    // Meaningful once betResult has answered; without a panel it is 0.
    int32_t chosenBet() override {
        BetPanel* panel = room() ? room()->betPanel : nullptr;
        return panel ? panel->getBet() : 0;
    }
    void openDeclare(int16_t advice, int16_t lineMode, int32_t showHands, int32_t seat, HandValue bestHigh,
                     HandValue bestLow, HandValue columnHigh, HandValue columnLow, HandValue rowHigh,
                     HandValue rowLow) override {
        if (DeclarePanel* panel = room() ? room()->declarePanel : nullptr)
            panel->open(advice, lineMode, showHands, seat, bestHigh, bestLow, columnHigh, columnLow, rowHigh,
                        rowLow);
    }
    int32_t declareResult() override {
        DeclarePanel* panel = room() ? room()->declarePanel : nullptr;
        return panel ? panel->result() : 0;
    }
    int16_t chosenDeclaration() override {
        DeclarePanel* panel = room() ? room()->declarePanel : nullptr;
        return panel ? panel->chosenDeclaration : 0;
    }
    int16_t chosenLine() override {
        DeclarePanel* panel = room() ? room()->declarePanel : nullptr;
        // The fallback line is 1, unlike the 0 of the other getters.
        return panel ? panel->chosenLine : 1;
    }

private:
    static RoomPoker* room() { return currentPokerRoom; }
};

} // namespace

// The object is built on the first call and lasts until the program ends; callers share it and
// must not delete it.
TurnPanels* roomTurnPanels() {
    static RoomPanels panels;
    return &panels;
}
