#include "support/TableRoomGame.h"

#include "engine/Button.h"
#include "engine/DialogPanel.h"
#include "engine/PanelHelpButton.h"
#include "table/GameList.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/MatchPotPanel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using namespace tablegame;

// Long enough for the computer players' turns and clips and a whole hand.
constexpr uint64_t A_HAND = 600000;

std::mt19937 chooser;

// The hand-play panel that is up, or null.
DialogPanel* openPanel() {
    RoomPoker* r = TableRoomGame::room();
    DialogPanel* panels[] = {r->actionPanel, r->betPanel,           r->matchPotPanel,
                             r->drawPanel,   r->dealersChoicePanel, r->declarePanel};
    for (DialogPanel* panel : panels)
        if (panel && panel->visible)
            return panel;
    return nullptr;
}

// One of the open panel's enabled buttons, chosen at random, acts as if clicked; help is left
// alone. Answers whether a panel was open.
bool pressAnyButton() {
    DialogPanel* panel = openPanel();
    if (!panel)
        return false;
    std::vector<Button*> buttons;
    for (ObjectListNode* node = panel->views.head; node; node = node->next) {
        auto* button = dynamic_cast<Button*>(static_cast<BaseObject*>(node->item));
        if (button && button->isVisible() && button->isEnabled() && !dynamic_cast<PanelHelpButton*>(button))
            buttons.push_back(button);
    }
    if (!buttons.empty())
        buttons[chooser() % buttons.size()]->primaryAction(0);
    return true;
}

int64_t moneyOnTheTable() {
    int64_t sum = 0;
    for (int32_t seat = 0; seat < 8; ++seat)
        sum += TableRoomGame::table()->getSeat(seat)->getMoney();
    return sum;
}

class RandomHumanPlaysTest : public TableRoomGame {};

// A human who presses any enabled button of whatever hand-play panel is up, at tables of the games
// with panels of their own and at Dealer's Choice, where the human deals in turn: every hand comes
// to its end with the money on the table what it was.
TEST_F(RandomHumanPlaysTest, EveryHandEndsWithTheMoneyKept) {
    struct Table {
        int32_t command;
        int hands;
    };
    static const Table tables[] = {{CMD_FRIDAY_DEALERS_CHOICE, 8},
                                   {CMD_FRIDAY_BASEBALL, 2},
                                   {CMD_FRIDAY_CRISS_CROSS, 2},
                                   {CMD_FRIDAY_JACKS_OR_BETTER, 2},
                                   {CMD_GAME_7_CARD_STUD, 2}};
    static int64_t money = 0;
    static int presses = 0;
    static bool underWay = false;
    chooser.seed(11);
    presses = 0;
    atTheTable();
    for (const Table& t : tables) {
        const std::string name = "table " + std::to_string(t.command);
        step(name + ": the game, its own scripts", [t] {
            handleMenuCommand(nullptr, t.command);
            setHandScriptMakers(nullptr, nullptr);
        });
        for (int hand = 0; hand < t.hands; ++hand) {
            const std::string handName = name + " hand " + std::to_string(hand);
            step(handName + ": dealt", [] {
                human()->setMoney(100000);
                money = moneyOnTheTable();
                underWay = false;
                startHand();
            });
            step(
                handName + ": played to its end",
                [] {
                    underWay = underWay || !table()->isHandOver();
                    if (pressAnyButton()) {
                        ++presses;
                        return false;
                    }
                    return waitingForTheDeal();
                },
                [] {
                    EXPECT_TRUE(underWay) << "no hand was dealt";
                    EXPECT_EQ(moneyOnTheTable(), money);
                },
                A_HAND);
        }
    }
    step("the human played", [] { EXPECT_GT(presses, 10); });
    EXPECT_EQ(play(), 0);
}

} // namespace
