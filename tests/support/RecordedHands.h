#pragma once

#include "support/Fingerprint.h"
#include "support/HandSimulation.h"

#include "table/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// Whole hands with the opponents' own decisions, fingerprinted step by step: the state that ran and the
// money of every seat after each state of the scripts, then whatever alsoAdd adds, so any change of a
// decision, an amount or a random draw the decisions take shows.
struct RecordedHands {
    SimulationResult result;
    Fingerprint print;
};

inline RecordedHands playRecordedHands(GameIndex game, int seats, uint32_t seed, int hands,
                                       const std::function<void(Fingerprint&)>& alsoAdd = {}) {
    SimulationSetup setup;
    setup.game = game;
    setup.seats = seats;
    setup.level = 3;
    setup.seed = seed;
    setup.money = {2500, 1500, 600};
    RecordedHands recorded;
    Fingerprint& print = recorded.print;
    HandSimulation* running = nullptr;
    setup.afterStep = [&](int state, const BettingTurn*) {
        ++print.steps;
        print.add(state);
        for (int32_t s = 0; s < 8; ++s)
            if (const Player* seat = running->table().getSeat(s))
                print.add(seat->getMoney());
        if (alsoAdd)
            alsoAdd(print);
    };
    HandSimulation simulation(setup);
    running = &simulation;
    recorded.result = simulation.play(hands);
    return recorded;
}

// A table whose hands were recorded: its game, seats and seed, and the fingerprint they made.
struct RecordedCase {
    GameIndex game;
    int seats;
    uint32_t seed;
    uint64_t hash;
    int64_t steps;
};

// Plays the case's hands and expects them all played and fingerprinted as recorded; answers them.
inline RecordedHands expectPlaysAsRecorded(const RecordedCase& c, int hands,
                                           const std::function<void(Fingerprint&)>& alsoAdd = {}) {
    RecordedHands recorded = playRecordedHands(c.game, c.seats, c.seed, hands, alsoAdd);
    EXPECT_EQ(recorded.result.hands, hands) << c.game;
    EXPECT_EQ(recorded.print.hash, c.hash) << "game " << c.game;
    EXPECT_EQ(recorded.print.steps, c.steps) << "game " << c.game;
    return recorded;
}
