#include "support/RandomHuman.h"
#include "support/TableInvariants.h"
#include "support/TableRoomGame.h"

#include "table/GameList.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace tablegame;

// Long enough for the computer players' turns and clips and a whole hand.
constexpr uint64_t A_HAND = 600000;

std::mt19937 chooser;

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
                money = moneyAtSeats(*table());
                underWay = false;
                startHand();
            });
            step(
                handName + ": played to its end",
                [] {
                    underWay = underWay || !table()->isHandOver();
                    if (pressAnyButton(*room(), chooser)) {
                        ++presses;
                        return false;
                    }
                    return waitingForTheDeal();
                },
                [] {
                    EXPECT_TRUE(underWay) << "no hand was dealt";
                    EXPECT_EQ(moneyAtSeats(*table()), money);
                },
                A_HAND);
        }
    }
    step("the human played", [] { EXPECT_GT(presses, 10); });
    EXPECT_EQ(play(), 0);
}

} // namespace
