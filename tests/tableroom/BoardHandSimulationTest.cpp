/*
 * Plays long seeded runs of hands over many tables and expects the simulation to report no faults.
 * Each test is a table of cases that playCases turns into a setup, a fresh HandSimulation and one
 * call of play. Nothing is checked about single hands; the faults gathered in the result are what
 * the tests rely on.
 */
#include "support/HandSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows are filled by position, and seats, level, multiplier and seed are neighbouring numbers,
// so two swapped values would still compile.
struct SimulationCase {
    const char* name;
    GameIndex game;
    int seats;
    int32_t level;
    int32_t multiplier;
    uint32_t seed;
    std::vector<int32_t> money;
    int hands;
    bool realDecisions;
};

std::string describe(const SimulationResult& result) {
    std::string text;
    for (const std::string& fault : result.faults)
        text += fault + "\n";
    return text;
}

void playCases(const std::vector<SimulationCase>& cases) {
    for (const SimulationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = c.level;
        setup.multiplier = c.multiplier;
        setup.seed = c.seed;
        setup.money = c.money;
        // Rows with real decisions play at most 150 hands; the quick ones play 600 to 1500.
        setup.realDecisions = c.realDecisions;
        HandSimulation simulation(setup);
        const SimulationResult result = simulation.play(c.hands);
        EXPECT_TRUE(result.faults.empty()) << describe(result);
        EXPECT_EQ(result.hands, c.hands);
        // Without a showdown the run would have tested nothing of the awards, even with no faults.
        EXPECT_GT(result.showdowns, 0);
    }
}

// Short stacks next to deep ones, in small bets of the level: all-ins, side pots, blinds and antes
// the seat cannot cover.
std::vector<int32_t> stacks(int32_t smallBet) {
    std::vector<int32_t> money;
    // For a small bet of 25 this gives 1500, 100, 4500, 225, 750 and 25: the last seat holds a
    // single small bet.
    for (int32_t bets : {60, 4, 180, 9, 30, 1})
        money.push_back(bets * smallBet);
    return money;
}

TEST(BoardHandSimulation, TexasHoldem) {
    playCases({
        {"Casino heads-up", GAME_TEXAS_HOLDEM, 2, 1, 1, 11, {400}, 150, true},
        {"Casino six seats", GAME_TEXAS_HOLDEM, 6, 5, 2, 12, stacks(200), 120, true},
        {"Friday Night eight seats", GAME_FRIDAY_TEXAS_HOLDEM, 8, 3, 1, 13, stacks(25), 120, true},
        {"Casino quick, heads-up", GAME_TEXAS_HOLDEM, 2, 3, 1, 14, stacks(25), 1500, false},
        {"Casino quick, three seats", GAME_TEXAS_HOLDEM, 3, 10, 1, 15, stacks(10000), 1000, false},
        {"Casino quick, eight seats", GAME_TEXAS_HOLDEM, 8, 7, 5, 16, stacks(2500), 800, false},
        {"Friday Night quick, five seats", GAME_FRIDAY_TEXAS_HOLDEM, 5, 1, 1, 17, stacks(5), 1000, false},
    });
}

// The amount given to stacks includes the multiplier: level 3 uses 25 at multiplier 1 and 75 at
// multiplier 3.
TEST(BoardHandSimulation, OmahaAndOmahaHiLo) {
    playCases({
        {"Omaha Casino", GAME_OMAHA, 5, 3, 1, 21, stacks(25), 80, true},
        {"Omaha Hi-Lo Friday Night", GAME_FRIDAY_OMAHA_HI_LO, 6, 5, 1, 22, stacks(100), 80, true},
        {"Omaha Friday Night quick", GAME_FRIDAY_OMAHA, 7, 1, 2, 23, stacks(10), 800, false},
        {"Omaha Hi-Lo Casino quick", GAME_OMAHA_HI_LO, 4, 9, 1, 24, stacks(2000), 1000, false},
        {"Omaha Hi-Lo Friday Night quick", GAME_FRIDAY_OMAHA_HI_LO, 6, 3, 3, 25, stacks(75), 600, false},
    });
}

TEST(BoardHandSimulation, CincinnatiAndCrissCross) {
    playCases({
        {"Cincinnati", GAME_CINCINNATI, 6, 3, 1, 31, stacks(25), 80, true},
        {"Criss Cross", GAME_CRISS_CROSS, 4, 5, 1, 32, stacks(100), 50, true},
        {"Cincinnati quick", GAME_CINCINNATI, 8, 7, 2, 33, stacks(1000), 1300, false},
        {"Criss Cross quick", GAME_CRISS_CROSS, 5, 1, 1, 34, stacks(5), 1400, false},
    });
}

} // namespace
