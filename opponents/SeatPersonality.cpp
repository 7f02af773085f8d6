/*
 * Connects a seat's personality number to its loaded constants and passes the seat's own values on
 * to the observation estimates. The central step is applyPersonality: number to style, then that
 * one style to each set. The three table questions get plain defaults here, which a derived seat
 * overrides.
 */
#include "opponents/SeatPersonality.h"

SeatPersonality::SeatPersonality() {
    // Virtual calls made here reach this class's versions, not a derived seat's. The number starts
    // at 1, so the table isn't asked and style 2 is loaded.
    applyPersonality();
}

int32_t SeatPersonality::tableTutorialCharacter() const {
    return DEFAULT_TUTORIAL_CHARACTER;
}

bool SeatPersonality::tableTournamentRunning() const {
    return false;
}

TournamentStanding SeatPersonality::tableTournamentStanding() const {
    return TournamentStanding();
}

void SeatPersonality::applyPersonality() {
    // The table is asked just for numbers of 11 and up; below that the second argument has no
    // effect.
    style = styleForPersonality(personality,
                                personality >= 11 ? tableTutorialCharacter() : DEFAULT_TUTORIAL_CHARACTER);
    setBetAmountStyle(style);
    setHoldemStyle(style);
    setOmahaStyle(style);
    setOmahaHiLoStyle(style);
    setSevenStudStyle(style);
    setSevenStudSplitStyle(style);
    setDrawStyle(style);
    setLowballStyle(style);
    setFiveStudStyle(style);
    setCincinnatiStyle(style);
    setCrissCrossStyle(style);
}

double SeatPersonality::holdemPreflopPlayChance(int16_t startClass, int16_t players) const {
    if (startClass < 1 || startClass > 6 || players < 2 || players > 8)
        return 0.0;
    // Seven sizes per class: class 3 with six players reads offset 7 * 2 + 4 = 18.
    return moodPlayTable(holdem[static_cast<int16_t>(HoldemPersonality::PREFLOP_PLAY_CHANCE +
                                                     7 * (startClass - 1) + (players - 2))],
                         mood);
}

int16_t SeatPersonality::drawClassChance(int16_t drawClass) const {
    if (drawClass < 0 || drawClass >= 32)
        return 0;
    return draw[static_cast<int16_t>(DrawPersonality::CLASS_CHANCE + drawClass)];
}

int16_t SeatPersonality::lowballClassChance(int16_t lowballClass) const {
    if (lowballClass < 0 || lowballClass >= 69)
        return 0;
    return lowball[static_cast<int16_t>(LowballPersonality::CLASS_CHANCE + lowballClass)];
}

double SeatPersonality::uncalledRate(ObservedFamily family, int16_t seat, int16_t n, int16_t prior,
                                     int16_t weight) const {
    return observations.estimateUncalledRate(family, seat, n, prior, weight, tableTournamentRunning());
}

double SeatPersonality::estimateHoldemStartClass(int16_t seat, int16_t startClass, int16_t n) const {
    if (n < 2 || n > 8)
        return 0.0;
    int16_t playChanceAtSize[6];
    // Gathers the raw chances of the six classes at size n, without the mood.
    for (int16_t k = 0; k < 6; ++k)
        playChanceAtSize[k] =
            holdem[static_cast<int16_t>(HoldemPersonality::PREFLOP_PLAY_CHANCE + 7 * k + (n - 2))];
    return observations.estimateHoldemStartClass(seat, startClass, n, playChanceAtSize,
                                                 holdem[HoldemPersonality::PLAY_CHANCE_BASE],
                                                 holdem[HoldemPersonality::CLASS_WEIGHT]);
}
