#pragma once

// The table with the panels of hand play made as the table room makes them, over the generated
// archive: the human's seat has the turn, and the pot is set up as a betting round would leave it.

#include "support/TablePanelRoom.h"

#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "table/Player.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/MakePanel.h"
#include "tableroom/MatchPotPanel.h"

#include <string>

class PlayPanelsTest : public TablePanelsTest {
protected:
    static constexpr int HUMAN_SEAT = 5;
    // No bet in the round: the seat may check.
    static constexpr int32_t NOTHING_OWED = 0;
    // No round under way: the seat may neither check nor raise.
    static constexpr int32_t ROUND_CLOSED = -1;

    void SetUp() override {
        TablePanelsTest::SetUp();
        buildTable();
        table->setChipUnit(1);
        table->setCurrentSeat(HUMAN_SEAT);
        PanelServices* services = &room.services;
        actionPanel = makePanel<ActionPanel>(ActionPanel::PANEL_X, ActionPanel::PANEL_Y, *table, services);
        matchPotPanel = makePanel<MatchPotPanel>(MatchPotPanel::PANEL_X, MatchPotPanel::PANEL_Y);
        betPanel = makePanel<BetPanel>(BetPanel::PANEL_X, BetPanel::PANEL_Y, *table, services);
        drawPanel = makePanel<DrawPanel>(DrawPanel::PANEL_X, DrawPanel::PANEL_Y, *table);
        dealersChoicePanel =
            makePanel<DealersChoicePanel>(DealersChoicePanel::PANEL_X, DealersChoicePanel::PANEL_Y, *table);
        declarePanel = makePanel<DeclarePanel>(DeclarePanel::PANEL_X, DeclarePanel::PANEL_Y, *table);
    }

    // Three players; the human, second to act, owes that many chips after the first one's bet
    // (NOTHING_OWED: the round is open and unbet; ROUND_CLOSED: no round). raiseCap 0 lets nobody
    // raise the bet.
    void setPot(int32_t owed, int16_t raiseCap, int32_t money) {
        seat(HUMAN_SEAT).setMoney(money);
        table->pot.beginHand(3);
        if (owed == ROUND_CLOSED)
            return;
        table->pot.beginRound(0, raiseCap);
        if (owed > 0)
            table->pot.bet(owed);
        else
            table->pot.check();
    }

    // Keys typed one by one, as the room hands them to its panels.
    void typeKeys(const std::string& keys) {
        for (char key : keys)
            typeKey(key);
    }

    static std::string labelText(const TextLabel* label) { return label ? label->text() : "?"; }

    ActionPanel* actionPanel = nullptr;
    MatchPotPanel* matchPotPanel = nullptr;
    BetPanel* betPanel = nullptr;
    DrawPanel* drawPanel = nullptr;
    DealersChoicePanel* dealersChoicePanel = nullptr;
    DeclarePanel* declarePanel = nullptr;
};
