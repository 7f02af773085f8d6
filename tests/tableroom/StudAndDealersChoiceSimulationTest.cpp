#include "support/HandSimulation.h"

#include "table/DealersChoice.h"
#include "table/GameList.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string describe(const SimulationResult& result) {
    std::string text;
    for (const std::string& fault : result.faults)
        text += fault + "\n";
    return text;
}

// Every stud game at both venues, short stacks beside deep ones: bring-ins, completions, all-ins,
// side pots, Baseball's matches and extra cards, Murder's redeals, the split games' halves.
TEST(StudAndDealersChoiceSimulation, EveryStudGame) {
    struct Case {
        GameIndex game;
        int seats;
        int32_t level;
        uint32_t seed;
        int hands;
    };
    static const Case cases[] = {
        {GAME_7_CARD_STUD, 8, 3, 41, 50},        {GAME_7_CARD_STUD_HI_LO, 5, 1, 42, 50},
        {GAME_FRIDAY_7_CARD_STUD, 6, 5, 43, 40}, {GAME_FRIDAY_7_CARD_STUD_HI_LO, 4, 3, 44, 40},
        {GAME_5_CARD_STUD, 7, 1, 45, 50},        {GAME_BASEBALL, 6, 3, 46, 40},
        {GAME_HIGH_CHICAGO, 5, 7, 47, 40},       {GAME_MURDER, 6, 1, 48, 40},
        {GAME_THE_BITCH, 3, 9, 49, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = c.level;
        setup.seed = c.seed;
        setup.money = {40 * 5 * c.level, 3 * 5 * c.level, 120 * 5 * c.level};
        HandSimulation simulation(setup);
        const SimulationResult result = simulation.play(c.hands);
        EXPECT_TRUE(result.faults.empty()) << describe(result);
        EXPECT_EQ(result.hands, c.hands);
        EXPECT_GT(result.showdowns, 0);
    }
}

// At a Dealer's Choice table the deal goes round the seats in the hand, each computer dealer picks
// one of its character's three games, and the hand is played by that game's scripts; the table
// stays at Dealer's Choice.
TEST(StudAndDealersChoiceSimulation, TheComputerDealersChooseInTurn) {
    SimulationSetup setup;
    setup.game = GAME_DEALERS_CHOICE;
    setup.seats = 6;
    setup.level = 3;
    setup.seed = 5;
    setup.realDecisions = false;
    HandSimulation simulation(setup);
    PokerTable& table = simulation.table();
    std::set<GameIndex> games;
    int32_t lastDealer = -1;
    for (int hand = 0; hand < 120; ++hand) {
        SCOPED_TRACE(hand);
        const SimulationResult result = simulation.play(1);
        ASSERT_TRUE(result.faults.empty()) << describe(result);
        const int32_t dealer = table.getDealer();
        if (lastDealer >= 0) {
            EXPECT_EQ(dealer, (lastDealer + 1) % 6);
        }
        lastDealer = dealer;
        const int32_t personality = table.getSeat(dealer)->getPersonality();
        const GameIndex game = table.getRulesGame();
        const std::set<GameIndex> offered = {dealersChoiceGameFor(personality, 0),
                                             dealersChoiceGameFor(personality, 5),
                                             dealersChoiceGameFor(personality, 8)};
        EXPECT_TRUE(offered.count(game)) << "personality " << personality << " dealt game " << game;
        EXPECT_EQ(table.getGame(), GAME_DEALERS_CHOICE);
        games.insert(game);
    }
    // Six characters between them offer more than a handful of games.
    EXPECT_GE(games.size(), 8u);
}

} // namespace
