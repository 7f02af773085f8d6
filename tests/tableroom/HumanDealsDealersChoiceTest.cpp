#include "support/TableRoomGame.h"

#include "table/GameList.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/DealersChoicePanel.h"

#include <gtest/gtest.h>

namespace {

using namespace tablegame;

// Long enough for the computer players' turns and clips and a whole hand.
constexpr uint64_t A_HAND = 600000;

class HumanDealsDealersChoiceTest : public TableRoomGame {
protected:
    void waitLong(const std::string& name, std::function<bool()> ready) {
        step(
            name, std::move(ready), [] {}, A_HAND);
    }
    static int32_t humanSeat() {
        for (int32_t seat = 0; seat < 8; ++seat)
            if (table()->getSeat(seat)->getKind() == PLAYER_HUMAN)
                return seat;
        return -1;
    }
    static int64_t moneyOnTheTable() {
        int64_t sum = 0;
        for (int32_t seat = 0; seat < 8; ++seat)
            sum += table()->getSeat(seat)->getMoney();
        return sum;
    }
};

// At a Dealer's Choice table the deal passes to the human: the Deal button opens the dealer's
// choice panel, the game marked there is dealt and played whole by its own scripts (the human
// checking or calling through the action panel), and the table stays at Dealer's Choice.
TEST_F(HumanDealsDealersChoiceTest, TheHumanDealerPicksTheGameAndItsHandIsPlayed) {
    struct Choice {
        int16_t button;
        GameIndex game;
        int cards; // the human's when the hand goes to the showdown
    };
    static const Choice choices[] = {{5, 15, 5}, {3, 20, 4}, {6, 10, 7}};
    static int64_t money = 0;
    static int turns = 0;
    atTheTable();
    step("Dealer's Choice, the real scripts", [] {
        handleMenuCommand(nullptr, CMD_FRIDAY_DEALERS_CHOICE);
        setHandScriptMakers(nullptr, nullptr);
        ASSERT_EQ(table()->getGame(), GAME_DEALERS_CHOICE);
        // Keeps the human in every hand, whatever it loses.
        human()->setMoney(100000);
    });
    for (const Choice& choice : choices) {
        const std::string name = "game " + std::to_string(choice.game);
        step(name + ": the deal passes to the human", [] {
            const int32_t seat = humanSeat();
            table()->rotations.mainRotationSeat = seat == 0 ? 7 : seat - 1;
            money = moneyOnTheTable();
            turns = 0;
            startHand();
        });
        waitFor(name + ": the dealer's choice panel",
                [] { return room()->dealersChoicePanel->visible != 0; });
        step(name + ": the human marks the game and deals", [this, choice] {
            EXPECT_EQ(table()->getDealer(), humanSeat());
            room()->dealersChoicePanel->mark(choice.button);
            backend().character(backend().now, 13);
        });
        waitFor(name + ": the hand under way", [] { return !table()->isHandOver(); });
        step(name + ": its rules", [choice] {
            EXPECT_EQ(table()->getRulesGame(), choice.game);
            EXPECT_EQ(table()->getGame(), GAME_DEALERS_CHOICE);
            EXPECT_FALSE(room()->dealersChoicePanel->visible);
        });
        // The human checks or calls at every turn until the hand is over.
        waitLong(name + ": the hand played", [this] {
            if (room()->actionPanel->visible) {
                ++turns;
                backend().character(backend().now, 'c');
                return false;
            }
            return waitingForTheDeal();
        });
        step(name + ": the showdown", [choice] {
            EXPECT_GE(turns, 1);
            EXPECT_EQ(table()->getRulesGame(), choice.game);
            // Everybody else may fold before the last card.
            EXPECT_GE(human()->handCards().count, 2);
            EXPECT_LE(human()->handCards().count, choice.cards);
            EXPECT_EQ(moneyOnTheTable(), money);
        });
    }
    EXPECT_EQ(play(), 0);
}

} // namespace
