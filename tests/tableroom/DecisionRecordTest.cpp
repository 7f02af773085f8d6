// Whole hands of every board game with the opponents' own decisions, fingerprinted step by step:
// the money of every seat after each state of the scripts, so any change of a decision, an amount
// or a random draw the decisions take shows. The recorded figures are those of the decisions as
// first built; a faster analysis must leave them as they are.
#include "support/HandSimulation.h"

#include "table/Player.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Fingerprint {
    uint64_t hash = 1469598103934665603ull;
    int64_t steps = 0;

    void add(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<uint8_t>(value >> (8 * i));
            hash *= 1099511628211ull;
        }
    }
};

TEST(DecisionRecordTest, WholeHandsPlayAsRecorded) {
    const struct {
        GameIndex game;
        int seats;
        uint32_t seed;
        uint64_t hash;
        int64_t steps;
    } cases[] = {
        {GAME_TEXAS_HOLDEM, 4, 11, 0xa7f9ffc8a03600caull, 5499},
        {GAME_FRIDAY_TEXAS_HOLDEM, 8, 12, 0x8bd274e2d26409d2ull, 10370},
        {GAME_OMAHA, 4, 13, 0xf00437f7a6bc155aull, 5999},
        {GAME_FRIDAY_OMAHA_HI_LO, 6, 14, 0xc771fad0b905bcf7ull, 10452},
        {GAME_CINCINNATI, 5, 15, 0x3c205d046d991e0cull, 9367},
        {GAME_CRISS_CROSS, 5, 16, 0x3db1fa051d184ab1ull, 16460},
    };
    for (const auto& c : cases) {
        SimulationSetup setup;
        setup.game = c.game;
        setup.seats = c.seats;
        setup.level = 3;
        setup.seed = c.seed;
        setup.money = {2500, 1500, 600};
        Fingerprint print;
        HandSimulation* running = nullptr;
        setup.afterStep = [&](int state, const BettingTurn*) {
            ++print.steps;
            print.add(state);
            for (int32_t s = 0; s < 8; ++s)
                if (const Player* seat = running->table().getSeat(s))
                    print.add(seat->getMoney());
        };
        HandSimulation simulation(setup);
        running = &simulation;
        const SimulationResult result = simulation.play(60);
        EXPECT_EQ(result.hands, 60) << c.game;
        EXPECT_EQ(print.hash, c.hash) << "game " << c.game;
        EXPECT_EQ(print.steps, c.steps) << "game " << c.game;
    }
}

} // namespace
