// The stud games in the shared hand simulation: every game at each venue, with the opponents' own
// decisions and with quick random ones, short stacks among deep ones.

#include "support/HandSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One simulation run. The brace lists in the tests below fill it by position, so a reordered field
// must be reordered in every row too.
struct SimulationCase {
    const char* name;
    GameIndex game;
    int seats;
    int32_t level;
    uint32_t seed;
    int hands;
    // True runs the opponents' own decisions, in 15 to 25 hands a case; false runs the quick
    // random ones, in 150 to 400.
    bool realDecisions;
};

// Short stacks next to deep ones: antes and bring-ins the seat cannot cover, all-ins, side pots.
std::vector<int32_t> stacks(int32_t smallBet) {
    std::vector<int32_t> money;
    // With the 50 that playCases passes, the stacks are 3000, 200, 9000, 450, 1500, 50, 4500 and
    // 100: eight amounts, as many as the fullest case has seats.
    for (int32_t bets : {60, 4, 180, 9, 30, 1, 90, 2})
        money.push_back(bets * smallBet);
    return money;
}

void playCases(const std::vector<SimulationCase>& cases) {
    for (const SimulationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = c.level;
        setup.seed = c.seed;
        // The stacks stay the same whatever the level, so a case's level changes without its money
        // following.
        setup.money = stacks(50);
        setup.realDecisions = c.realDecisions;
        HandSimulation simulation(setup);
        const SimulationResult result = simulation.play(c.hands);
        std::string faults;
        for (const std::string& fault : result.faults)
            faults += fault + "\n";
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the trace
        // names the one that failed.
        EXPECT_TRUE(result.faults.empty()) << faults;
        // Catches a run that stops early without reporting a fault.
        EXPECT_EQ(result.hands, c.hands);
        // If every hand ended in folds, the showdown would go untested while the checks above
        // still passed.
        EXPECT_GT(result.showdowns, 0);
    }
}

// Table sizes run from 2 seats to 8.
TEST(StudHandSimulation, SevenCardStudAndHiLoAtBothVenues) {
    playCases({
        {"7 Card Stud Casino", GAME_7_CARD_STUD, 7, 3, 41, 25, true},
        {"7 Card Stud Friday Night", GAME_FRIDAY_7_CARD_STUD, 8, 2, 42, 25, true},
        {"7 Card Stud Hi-Lo Casino", GAME_7_CARD_STUD_HI_LO, 5, 4, 43, 25, true},
        {"7 Card Stud Hi-Lo Friday Night", GAME_FRIDAY_7_CARD_STUD_HI_LO, 6, 1, 44, 25, true},
        {"7 Card Stud Casino quick", GAME_7_CARD_STUD, 8, 5, 45, 400, false},
        {"7 Card Stud Hi-Lo Casino quick", GAME_7_CARD_STUD_HI_LO, 3, 2, 46, 400, false},
        {"7 Card Stud Friday Night quick", GAME_FRIDAY_7_CARD_STUD, 2, 1, 47, 400, false},
    });
}

// Each game appears once with real decisions and once quick; Baseball has the fewest hands in both
// groups, 15 and 150.
TEST(StudHandSimulation, FiveCardStudBaseballAndTheSpadeGames) {
    playCases({
        {"5 Card Stud", GAME_5_CARD_STUD, 8, 3, 51, 25, true},
        {"Baseball", GAME_BASEBALL, 6, 2, 52, 15, true},
        {"High Chicago", GAME_HIGH_CHICAGO, 7, 4, 53, 25, true},
        {"Murder", GAME_MURDER, 5, 1, 54, 25, true},
        {"The Bitch", GAME_THE_BITCH, 6, 3, 55, 25, true},
        {"5 Card Stud quick", GAME_5_CARD_STUD, 5, 1, 56, 400, false},
        {"Baseball quick", GAME_BASEBALL, 7, 3, 57, 150, false},
        {"High Chicago quick", GAME_HIGH_CHICAGO, 4, 2, 58, 400, false},
        {"Murder quick", GAME_MURDER, 7, 5, 59, 300, false},
        {"The Bitch quick", GAME_THE_BITCH, 3, 1, 60, 400, false},
    });
}

} // namespace
