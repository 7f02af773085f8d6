/*
 * Pins down how each mood changes a stored opponent setting, and how a tournament standing selects
 * a mood. Each case queues fixed results in a ScriptedDraws object, calls the rule, and compares
 * the outcome with a hand-worked value. The rules do not receive that object as an argument, so it
 * has to exist before the call. Where the requested bounds are compared too, the number and order
 * of random draws become part of the tested behaviour. In the tables mood 0 is plain, 1 tight, 2
 * loose and 3 looser.
 */
#include "opponents/MoodRules.h"

#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// As a scripted draw this yields the largest result the bound allows, one less than the bound:
// with bound 3 a loose level goes from 7 to 9.
constexpr int16_t T = ScriptedDraws::TOP;

struct IntegerCase {
    const char* rule;
    // A std::function lets one table hold both plain two-argument rules and lambdas that fix a
    // rule's extra parameters.
    std::function<int16_t(int16_t, int16_t)> read;
    int16_t stored;
    int16_t mood;
    std::vector<int16_t> draws;
    // Bounds the rule is expected to request, in order; empty means that it must not draw at all.
    std::vector<int16_t> bounds;
    int16_t expected;
};

TEST(MoodRulesTest, IntegerRulesByMood) {
    // The extra numbers are draw bounds for tight, loose and looser. Tight subtracts its draw and
    // the others add theirs, so 7 with a tight draw of 2 gives 5.
    auto level = [](int16_t v, int16_t m) { return moodLevel(v, m, 5, 3, 6); };
    // Also bounds, but each is drawn twice and the direction is reversed: tight raises the
    // threshold, 40 + 14 + 3 = 57, and loose lowers it, 40 - 4 - 1 = 35.
    auto threshold = [](int16_t v, int16_t m) { return moodThreshold(v, m, 15, 5, 10); };
    // Fixed offsets here, with no draw: tight takes off 20, loose adds 15 and looser 30. The
    // result may exceed 100, as 90 + 30 = 120 shows.
    auto shift = [](int16_t v, int16_t m) { return moodShift(v, m, 20, 15, 30); };
    // An unrecognised mood has its own result per rule: 0 for a level, 100 for a threshold, 20 for
    // a spread. Halving is integer division, so 75 becomes 37 and a spread of 5 quartered becomes
    // 1. The cap of 96 applies to loosened continue values, while a plain 98 passes unchanged.
    const IntegerCase cases[] = {
        {"level plain", level, 7, 0, {}, {}, 7},
        {"level tight", level, 7, 1, {2}, {5}, 5},
        {"level tight floors at 0", level, 2, 1, {T}, {5}, 0},
        {"level loose", level, 7, 2, {T}, {3}, 9},
        {"level looser", level, 7, 3, {T}, {6}, 12},
        {"level looseness 0 stays 0 when tight", level, 0, 1, {T}, {5}, 0},
        {"level unknown mood", level, 7, 4, {}, {}, 0},
        {"continue plain may pass 96", moodContinue, 98, 0, {}, {}, 98},
        {"continue tight halves", moodContinue, 75, 1, {}, {}, 37},
        {"continue loose", moodContinue, 50, 2, {T}, {20}, 69},
        {"continue loose capped", moodContinue, 90, 2, {T}, {20}, 96},
        {"continue looser capped", moodContinue, 75, 3, {T}, {40}, 96},
        {"continue looser", moodContinue, 25, 3, {10}, {40}, 35},
        {"threshold plain", threshold, 40, 0, {}, {}, 40},
        {"threshold tight adds two draws", threshold, 40, 1, {T, 3}, {15, 15}, 57},
        {"threshold loose", threshold, 40, 2, {4, 1}, {5, 5}, 35},
        {"threshold loose floors at 1", threshold, 2, 2, {T, T}, {5, 5}, 1},
        {"threshold looser floors at 1", threshold, 2, 3, {T, T}, {10, 10}, 1},
        {"threshold unknown mood", threshold, 40, 7, {}, {}, 100},
        {"spread", moodSpread, 5, 0, {}, {}, 5},
        {"spread tight doubles", moodSpread, 5, 1, {}, {}, 10},
        {"spread loose halves", moodSpread, 5, 2, {}, {}, 2},
        {"spread looser quarters", moodSpread, 5, 3, {}, {}, 1},
        {"spread unknown mood", moodSpread, 5, -1, {}, {}, 20},
        {"halve tight", moodHalve, 3, 1, {}, {}, 1},
        {"halve loose", moodHalve, 3, 2, {1}, {2}, 4},
        {"halve looser", moodHalve, 3, 3, {T}, {3}, 5},
        {"tight double", moodTightDouble, 7, 1, {}, {}, 14},
        {"tight double loose", moodTightDouble, 7, 3, {}, {}, 7},
        {"tight half", moodTightHalf, 45, 1, {}, {}, 22},
        {"tight half looser", moodTightHalf, 45, 3, {}, {}, 45},
        {"shift plain", shift, 75, 0, {}, {}, 75},
        {"shift tight", shift, 50, 1, {}, {}, 30},
        {"shift loose", shift, 50, 2, {}, {}, 65},
        {"shift looser", shift, 90, 3, {}, {}, 120},
    };
    for (const IntegerCase& c : cases) {
        // A fresh object per case keeps leftover draws and recorded bounds from leaking into the
        // next one.
        ScriptedDraws draws;
        for (int16_t d : c.draws)
            draws.script({d});
        EXPECT_EQ(c.read(c.stored, c.mood), c.expected) << c.rule;
        EXPECT_EQ(draws.bounds, c.bounds) << c.rule;
        // Catches a rule that stops drawing early and so leaves scripted values unused.
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.rule;
    }
}

// Has no list of bounds, so these cases check the result and the number of draws used, but not the
// ranges requested.
struct FractionCase {
    const char* rule;
    std::function<double(int16_t, int16_t)> read;
    int16_t stored;
    int16_t mood;
    std::vector<int16_t> draws;
    double expected;
};

TEST(MoodRulesTest, FractionRulesByMood) {
    // The last argument is the value of one stored unit. Tight multiplies the product by 1.25,
    // loose divides it by 1.2 and looser by 1.4: 300 * 0.0005 = 0.15 becomes 0.1875 when tight,
    // and 28 * 0.01 becomes 0.2 when looser.
    auto chance = [](int16_t v, int16_t m) { return moodChance(v, m, 0.01); };
    auto omahaThisRound = [](int16_t v, int16_t m) { return moodChance(v, m, 0.0005); };
    auto lowballWeight = [](int16_t v, int16_t m) { return moodChance(v, m, 0.01 * 0.875); };
    auto percent = [](int16_t v, int16_t) { return moodPercent(v); };
    // The play table works in whole percent with two draws: a loose 0 with draws 3 and 4 gives
    // 0.07. Results are held between 0 and 1, whereas the plain percent rule lets 130 through as
    // 1.3.
    const FractionCase cases[] = {
        {"percent ignores the mood", percent, 130, 3, {}, 1.3},
        {"chance plain", chance, 20, 0, {}, 0.2},
        {"chance tight", chance, 20, 1, {}, 0.25},
        {"chance loose", chance, 24, 2, {}, 0.2},
        {"chance looser", chance, 28, 3, {}, 0.2},
        {"chance unknown mood", chance, 28, 9, {}, 0.0},
        {"chance on the finer scale", omahaThisRound, 300, 1, {}, 0.1875},
        {"lowball weight", lowballWeight, 80, 0, {}, 0.7},
        {"lowball weight looser", lowballWeight, 140, 3, {}, 0.875},
        {"play table plain", moodPlayTable, 97, 0, {}, 0.97},
        {"play table tight lowers 100 to 42", moodPlayTable, 100, 1, {T, T}, 0.42},
        {"play table tight floors at 0", moodPlayTable, 7, 1, {T, 2}, 0.0},
        {"play table loose", moodPlayTable, 0, 2, {3, 4}, 0.07},
        {"play table loose capped at 1", moodPlayTable, 95, 2, {T, T}, 1.0},
        {"play table looser", moodPlayTable, 1, 3, {T, T}, 1.0},
        {"play table looser lifts a 0", moodPlayTable, 0, 3, {10, 20}, 0.30},
    };
    for (const FractionCase& c : cases) {
        ScriptedDraws draws;
        for (int16_t d : c.draws)
            draws.script({d});
        // The scales are not exact in binary floating point, so results are compared with a tiny
        // tolerance.
        EXPECT_NEAR(c.read(c.stored, c.mood), c.expected, 1e-12) << c.rule;
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.rule;
    }
}

TEST(MoodRulesTest, MoodZeroDrawsNothing) {
    // Nothing is scripted and the return values are ignored; only the absence of requested bounds
    // matters. An extra draw in plain mood would shift every later random result.
    ScriptedDraws draws;
    moodLevel(5, 0, 5, 3, 6);
    moodContinue(75, 0);
    moodThreshold(40, 0, 15, 5, 10);
    moodHalve(3, 0);
    moodPlayTable(50, 0);
    moodChance(10, 0, 0.01);
    EXPECT_TRUE(draws.bounds.empty());
}

struct StandingCase {
    const char* name;
    TournamentStanding standing;
    std::vector<int16_t> draws;
    std::vector<int16_t> bounds;
    int16_t expected;
};

TEST(MoodRulesTest, TournamentMood) {
    // Leader 500 ahead, big bet 50, 2 hands left: gap -10 big bets, span 2, lead 5.
    const TournamentStanding leader{1, -500, 50, 10, 8};
    // 600 behind, big bet 50, 4 hands left: 12 big bets over span 3, t = 4.
    const TournamentStanding behind{3, 600, 50, 10, 6};
    // The leader turns tight only if two draws sum to less than the lead: 4 + 0 is below 5, but 4
    // + 1 is not. A player behind compares 1 + 2 = 3 with t = 4, passes, and a third draw picks
    // loose on 0 or looser otherwise. If that first test fails, two draws with bound 3 get a
    // second chance, where the final draw picks plain or loose.
    const StandingCase cases[] = {
        {"leader turns tight", leader, {T, 0}, {5, 5}, MOOD_TIGHT},
        {"leader stays plain when the draws reach the lead", leader, {T, 1}, {5, 5}, MOOD_PLAIN},
        {"tie for the lead stays plain", {1, 0, 50, 10, 8}, {0, 0}, {5, 5}, MOOD_PLAIN},
        {"far behind turns looser", behind, {1, 2, 1}, {5, 7, 3}, MOOD_LOOSER},
        {"far behind turns loose on a 0", behind, {1, 2, 0}, {5, 7, 3}, MOOD_LOOSE},
        {"behind, second test loose", behind, {T, T, 1, 2, 1}, {5, 7, 3, 3, 3}, MOOD_LOOSE},
        {"behind, second test plain on a 0", behind, {T, T, 1, 2, 0}, {5, 7, 3, 3, 3}, MOOD_PLAIN},
        {"behind, both tests fail", behind, {T, T, 2, 2}, {5, 7, 3, 3}, MOOD_PLAIN},
        {"hands left below 1 count as 1", {2, 200, 50, 10, 12}, {0, 1, 1}, {5, 7, 3}, MOOD_LOOSER},
    };
    for (const StandingCase& c : cases) {
        ScriptedDraws draws;
        for (int16_t d : c.draws)
            draws.script({d});
        EXPECT_EQ(tournamentMood(c.standing), c.expected) << c.name;
        // Since each draw records its bound, this also proves which branch ran: four bounds mean
        // both tests failed, five that the second one passed.
        EXPECT_EQ(draws.bounds, c.bounds) << c.name;
    }
}

} // namespace
