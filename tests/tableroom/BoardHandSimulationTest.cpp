#include "support/HandSimulation.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <ctime>

#include <string>
#include <vector>

namespace {

struct SimulationCase {
    const char* name;
    GameIndex game;
    int seats;
    int32_t level;
    int32_t multiplier;
    uint32_t seed;
    std::vector<int32_t> money;
    int hands;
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
        const auto t0 = std::clock();
        HandSimulation simulation({c.game, c.seats, c.level, c.multiplier, c.seed, c.money});
        const SimulationResult result = simulation.play(c.hands);
        EXPECT_TRUE(result.faults.empty()) << describe(result);
        EXPECT_EQ(result.hands, c.hands);
        std::printf("%.2fs %s: %d hands %d showdowns %d layers %d uncalled %lld steps\n", double(std::clock() - t0) / CLOCKS_PER_SEC, c.name, result.hands, result.showdowns, result.layers, result.handsWonUncalled, (long long)result.steps);
    }
}

TEST(BoardHandSimulation, TexasHoldemAtBothVenues) {
    playCases({
        {"casino heads-up", GAME_TEXAS_HOLDEM, 2, 1, 1, 11, {400}, 200},
        {"casino 6", GAME_TEXAS_HOLDEM, 6, 3, 1, 12, {400}, 200},
        {"friday 8", GAME_FRIDAY_TEXAS_HOLDEM, 8, 3, 1, 13, {300, 50, 900}, 200},
        {"omaha 8", GAME_OMAHA, 8, 3, 1, 13, {300, 50, 900}, 100},
        {"omaha hilo 8", GAME_FRIDAY_OMAHA_HI_LO, 8, 3, 1, 13, {300, 50, 900}, 100},
        {"cinci 8", GAME_CINCINNATI, 7, 3, 1, 13, {300, 50, 900}, 100},
        {"cc 8", GAME_CRISS_CROSS, 7, 3, 1, 13, {300, 50, 900}, 100},
    });
}

} // namespace
