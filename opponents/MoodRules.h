#pragma once

#include <cstdint>

// A seat's mood: it leaves 0 only while a tournament runs, and every personality value read
// through a mood rule shifts with it.
constexpr int16_t MOOD_PLAIN = 0;
constexpr int16_t MOOD_TIGHT = 1;
constexpr int16_t MOOD_LOOSE = 2;
constexpr int16_t MOOD_LOOSER = 3;

// The rules by which one kind of personality value reacts to the mood. Rules with random terms
// draw afresh through randomBelow at every read, left to right. A mood outside 0..3 (a damaged
// seat) reads a fixed neutral value: 100 for thresholds, 20 for spreads, 0 for the rest.

// v x 0.01 whatever the mood.
double moodPercent(int16_t v);
// v; mood 1 v - r(a), at least 0; mood 2 v + r(b); mood 3 v + r(c).
int16_t moodLevel(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c);
// v x scale; mood 1 weighs 1.25 times as much, mood 2 divides by 1.2, mood 3 by 1.4.
double moodChance(int16_t v, int16_t mood, double scale);
// v; mood 1 v / 2; mood 2 v + r(20) and mood 3 v + r(40), both at most 96.
int16_t moodContinue(int16_t v, int16_t mood);
// v; mood 1 v + r(a) + r(a); mood 2 v - r(b) - r(b) and mood 3 v - r(c) - r(c), both at least 1.
int16_t moodThreshold(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c);
// v, 2 v, v / 2, v / 4.
int16_t moodSpread(int16_t v, int16_t mood);
// v, v / 2, v + r(2), v + r(3).
int16_t moodHalve(int16_t v, int16_t mood);
// 2 v in mood 1, else v.
int16_t moodTightDouble(int16_t v, int16_t mood);
// v / 2 in mood 1, else v.
int16_t moodTightHalf(int16_t v, int16_t mood);
// v, v - a, v + b, v + c.
int16_t moodShift(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c);
// A pre-flop play chance as a fraction: mood 1 lowers it by r(30) + r(30) points (at least 0),
// mood 2 raises it by r(30) + r(30) and mood 3 by r(60) + r(60) (at most 1).
double moodPlayTable(int16_t v, int16_t mood);

// What the mood update reads of the table about one seat while a tournament runs.
struct TournamentStanding {
    // 1 + the occupied seats with more money.
    int16_t place = 1;
    // The richest other occupied seat's money less this seat's (0 or less for the leader).
    int32_t behind = 0;
    int32_t bigBet = 1;
    int16_t tournamentLength = 0;
    int16_t handsPlayed = 0;
};

// The mood for the coming hand of a tournament: a leader far ahead near the end turns tight, a seat
// far behind turns loose. (Outside tournaments the mood is always 0.)
int16_t tournamentMood(const TournamentStanding& standing);
