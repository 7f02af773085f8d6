#include "support/HandSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Long runs of computer hands of every draw game at both venues, with short stacks among them so
// that all-ins, side pots and the reshuffled discards come up, each pot layer checked against the
// winners an independent evaluation finds.
TEST(DrawHandRuns, EveryDrawGameAtBothVenues) {
    const struct {
        const char* name;
        GameIndex game;
        int seats;
        uint32_t seed;
        std::vector<int32_t> money;
        int hands;
    } cases[] = {
        {"draw heads-up", GAME_5_CARD_DRAW, 2, 21, {400}, 80},
        {"draw 8", GAME_5_CARD_DRAW, 8, 22, {300, 40, 900}, 80},
        {"lowball 8", GAME_LOWBALL, 8, 23, {300, 40, 900}, 80},
        {"friday draw 8", GAME_FRIDAY_5_CARD_DRAW, 8, 24, {300, 15, 900}, 80},
        {"friday lowball 5", GAME_FRIDAY_LOWBALL, 5, 25, {300, 15, 900}, 80},
        {"jacks 8", GAME_JACKS_OR_BETTER, 8, 26, {300, 15, 900}, 80},
        {"jacks 3", GAME_JACKS_OR_BETTER, 3, 27, {200, 8}, 80},
    };
    int wonUncalled = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = 3;
        setup.seed = c.seed;
        setup.money = c.money;
        HandSimulation simulation(setup);
        const SimulationResult result = simulation.play(c.hands);
        std::string faults;
        for (const std::string& fault : result.faults)
            faults += fault + "\n";
        EXPECT_EQ(faults, "");
        EXPECT_EQ(result.hands, c.hands);
        EXPECT_GT(result.showdowns, 0);
        wonUncalled += result.handsWonUncalled;
    }
    EXPECT_GT(wonUncalled, 0);
}

} // namespace
