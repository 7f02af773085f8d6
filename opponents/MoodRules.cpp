/*
 * Bends a seat's personality values to its mood, and picks that mood from the seat's tournament
 * standing. tournamentMood yields one of the four moods; the other functions take a mood with a
 * stored value and return the shifted value. Nothing is kept here between calls, but the random
 * rules use up the shared pool, so two reads of one value can differ and an added or dropped draw
 * changes what later readers get.
 */
#include "opponents/MoodRules.h"

#include "engine/RandomPool.h"

namespace {

int16_t r(int16_t n) {
    return randomBelow(n);
}

int16_t narrow(int32_t v) {
    return static_cast<int16_t>(v);
}

// The sum of a draw below a and then one below b, sequenced so the pool is read in that order.
int32_t twoDraws(int16_t a, int16_t b) {
    int32_t first = r(a);
    return first + r(b);
}

} // namespace

double moodPercent(int16_t v) {
    return v * 0.01;
}

int16_t moodLevel(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c) {
    switch (mood) {
    case MOOD_PLAIN:
        return v;
    case MOOD_TIGHT: {
        int16_t lowered = narrow(v - r(a));
        return lowered < 0 ? 0 : lowered;
    }
    case MOOD_LOOSE:
        return narrow(v + r(b));
    case MOOD_LOOSER:
        return narrow(v + r(c));
    default:
        return 0;
    }
}

double moodChance(int16_t v, int16_t mood, double scale) {
    switch (mood) {
    case MOOD_PLAIN:
        return v * scale;
    case MOOD_TIGHT:
        return v * (scale * 1.25);
    case MOOD_LOOSE:
        return v * scale / 1.2;
    case MOOD_LOOSER:
        return v * scale / 1.4;
    default:
        return 0.0;
    }
}

int16_t moodContinue(int16_t v, int16_t mood) {
    constexpr int16_t CEILING = 96;
    switch (mood) {
    case MOOD_PLAIN:
        return v;
    case MOOD_TIGHT:
        return narrow(v / 2);
    case MOOD_LOOSE:
    case MOOD_LOOSER: {
        // The cap also binds values that start above it: 98 reads as 96 in either loose mood, yet
        // stays 98 in the plain one. 90 with a draw of 15 gives 105, so 96.
        int16_t raised = narrow(v + r(mood == MOOD_LOOSE ? 20 : 40));
        return raised > CEILING ? CEILING : raised;
    }
    default:
        return 0;
    }
}

int16_t moodThreshold(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c) {
    switch (mood) {
    case MOOD_PLAIN:
        return v;
    case MOOD_TIGHT:
        return narrow(v + twoDraws(a, a));
    case MOOD_LOOSE:
    case MOOD_LOOSER: {
        int16_t bound = mood == MOOD_LOOSE ? b : c;
        // Two draws make middling shifts likelier than extreme ones; a bound of 5 lowers the value
        // by 0 to 8.
        int16_t lowered = narrow(v - twoDraws(bound, bound));
        return lowered < 1 ? 1 : lowered;
    }
    default:
        return 100;
    }
}

int16_t moodSpread(int16_t v, int16_t mood) {
    switch (mood) {
    case MOOD_PLAIN:
        return v;
    case MOOD_TIGHT:
        return narrow(2 * v);
    case MOOD_LOOSE:
        return narrow(v / 2);
    case MOOD_LOOSER:
        // Integer division drops the fraction: 35 becomes 8 and 3 becomes 0.
        return narrow(v / 4);
    default:
        return 20;
    }
}

int16_t moodHalve(int16_t v, int16_t mood) {
    switch (mood) {
    case MOOD_PLAIN:
        return v;
    case MOOD_TIGHT:
        return narrow(v / 2);
    case MOOD_LOOSE:
        return narrow(v + r(2));
    case MOOD_LOOSER:
        return narrow(v + r(3));
    default:
        return 0;
    }
}

int16_t moodTightDouble(int16_t v, int16_t mood) {
    return mood == MOOD_TIGHT ? narrow(2 * v) : v;
}

int16_t moodTightHalf(int16_t v, int16_t mood) {
    return mood == MOOD_TIGHT ? narrow(v / 2) : v;
}

int16_t moodShift(int16_t v, int16_t mood, int16_t a, int16_t b, int16_t c) {
    switch (mood) {
    case MOOD_TIGHT:
        return narrow(v - a);
    case MOOD_LOOSE:
        return narrow(v + b);
    case MOOD_LOOSER:
        return narrow(v + c);
    default:
        return v;
    }
}

double moodPlayTable(int16_t v, int16_t mood) {
    switch (mood) {
    case MOOD_PLAIN:
        return v * 0.01;
    case MOOD_TIGHT: {
        int16_t lowered = narrow(v - twoDraws(30, 30));
        return (lowered < 0 ? 0 : lowered) * 0.01;
    }
    case MOOD_LOOSE:
    case MOOD_LOOSER: {
        int16_t bound = mood == MOOD_LOOSE ? 30 : 60;
        double raised = narrow(v + twoDraws(bound, bound)) * 0.01;
        return raised > 1.0 ? 1.0 : raised;
    }
    default:
        return 0.0;
    }
}

int16_t tournamentMood(const TournamentStanding& standing) {
    if (standing.bigBet <= 0)
        return MOOD_PLAIN;
    int32_t gapInBigBets = standing.behind / standing.bigBet;
    int16_t left = narrow(standing.tournamentLength - standing.handsPlayed);
    if (left < 1)
        left = 1;
    // Fewer hands left give a smaller divisor, so the same gap weighs more near the end; the added
    // 1 keeps it above zero. With 10 hands left the span is 6, and a gap of 36 big bets counts as
    // 6.
    int32_t span = left / 2 + 1;

    if (standing.place == 1) {
        int32_t lead = -gapInBigBets / span;
        // The sum runs from 0 to 8, so a lead of 0 stays plain and one of 9 or more is certain to
        // turn tight.
        return twoDraws(5, 5) < lead ? MOOD_TIGHT : MOOD_PLAIN;
    }
    int32_t trailing = gapInBigBets / span;
    if (twoDraws(5, 7) < trailing)
        return r(3) == 0 ? MOOD_LOOSE : MOOD_LOOSER;
    // Reached only when the first test fails, with fresh draws summing to at most 4, so a gap of 5
    // or more is sure to pass here.
    if (twoDraws(3, 3) < trailing)
        return r(3) == 0 ? MOOD_PLAIN : MOOD_LOOSE;
    return MOOD_PLAIN;
}
