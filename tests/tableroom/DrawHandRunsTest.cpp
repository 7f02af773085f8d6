#include "support/HandSimulation.h"

#include "table/Player.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/PokerDrawPlayScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Long runs of computer hands of every draw game at both venues, with short stacks among them so
// that all-ins, side pots and the reshuffled discards come up, each pot layer checked against the
// winners an independent evaluation finds. Quick random decisions bet and raise where the
// opponents' own would not; at a Jacks or Better table only a pair of jacks or better opens.
TEST(DrawHandRuns, EveryDrawGameAtBothVenues) {
    const struct {
        const char* name;
        GameIndex game;
        int seats;
        uint32_t seed;
        std::vector<int32_t> money;
        bool realDecisions;
        int hands;
    } cases[] = {
        {"draw heads-up", GAME_5_CARD_DRAW, 2, 21, {400}, true, 80},
        {"draw 8", GAME_5_CARD_DRAW, 8, 22, {300, 40, 900}, true, 80},
        {"lowball 8", GAME_LOWBALL, 8, 23, {300, 40, 900}, true, 80},
        {"friday draw 8", GAME_FRIDAY_5_CARD_DRAW, 8, 24, {300, 15, 900}, true, 80},
        {"friday lowball 5", GAME_FRIDAY_LOWBALL, 5, 25, {300, 15, 900}, true, 80},
        {"jacks 8", GAME_JACKS_OR_BETTER, 8, 26, {300, 15, 900}, true, 80},
        {"jacks 3", GAME_JACKS_OR_BETTER, 3, 27, {200, 8}, true, 80},
        {"quick draw 6", GAME_5_CARD_DRAW, 6, 28, {300, 40, 900}, false, 300},
        {"quick friday lowball 8", GAME_FRIDAY_LOWBALL, 8, 29, {300, 15, 900}, false, 300},
        {"quick jacks 8", GAME_JACKS_OR_BETTER, 8, 30, {300, 15, 900}, false, 300},
    };
    int wonUncalled = 0, jacksOpenings = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = 3;
        setup.seed = c.seed;
        setup.money = c.money;
        setup.realDecisions = c.realDecisions;
        int openings = 0;
        setup.afterStep = [&openings](int state, const BettingTurn* playTurn) {
            if (!playTurn || state != PokerDrawPlayScript::INTERVAL_OVER || drawHand.afterDraw)
                return;
            for (int s = 0; s < 8; ++s) {
                const Player* seat = theTable->getSeat(s);
                // An opener that folded later holds no cards.
                if (seat && seat->openedPot && seat->isInHand() != IN_HAND_FOLDED) {
                    ++openings;
                    EXPECT_FALSE(seatBelowPairOfJacks(*seat)) << "seat " << s << " opened";
                }
            }
        };
        HandSimulation simulation(setup);
        const SimulationResult result = simulation.play(c.hands);
        std::string faults;
        for (const std::string& fault : result.faults)
            faults += fault + "\n";
        EXPECT_EQ(faults, "");
        EXPECT_EQ(result.hands, c.hands);
        EXPECT_GT(result.showdowns, 0);
        if (c.game != GAME_JACKS_OR_BETTER) {
            EXPECT_EQ(openings, 0) << "only a Jacks or Better pot is opened";
        }
        jacksOpenings += openings;
        wonUncalled += result.handsWonUncalled;
    }
    EXPECT_GT(wonUncalled, 0);
    EXPECT_GT(jacksOpenings, 0);
}

} // namespace
