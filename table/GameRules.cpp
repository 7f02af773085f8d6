#include "table/GameRules.h"

namespace {

// Marks a field that keeps its previous value for a game.
constexpr int32_t KEEP = -100;

struct RulesRow {
    int32_t dealKind, family, highLow, hiLoVariant, venue, wildRule, faceUpRule, splitRule, openRule;
};

// The rows of the Casino games 0..6; their Friday Night copies 7..13 differ only in the venue.
constexpr RulesRow CASINO_ROWS[7] = {
    // deal family highLow hiLo   venue wild faceUp split open
    {3, 2, 0, KEEP, 0, 0, KEEP, 0, 0}, // 0 Texas Hold'em
    {4, 2, 0, KEEP, 0, 0, KEEP, 0, 0}, // 1 Omaha Hold'em
    {4, 2, 2, 1, 0, 0, KEEP, 0, 0},    // 2 Omaha Hold'em Hi-Lo
    {1, 1, 0, KEEP, 0, 0, 0, 0, 0},    // 3 7 Card Stud
    {1, 1, 2, 0, 0, 0, 0, 0, 0},       // 4 7 Card Stud Hi-Lo
    {0, 0, 0, KEEP, 0, 0, KEEP, 0, 0}, // 5 5 Card Draw
    {0, 0, 1, KEEP, 0, 0, KEEP, 0, 0}, // 6 5 Card Draw Lowball
};

// The rows of the Friday Night games 14..21.
constexpr RulesRow FRIDAY_ROWS[8] = {
    // deal family highLow hiLo   venue wild faceUp split open
    {0, 0, 0, KEEP, 1, 0, KEEP, 0, 1}, // 14 5 Card Draw Jacks or Better
    {2, 1, 0, KEEP, 1, 0, 0, 0, 0},    // 15 5 Card Stud
    {1, 1, 0, KEEP, 1, 1, 1, 0, 0},    // 16 Baseball
    {1, 1, 0, KEEP, 1, 0, 0, 4, 0},    // 17 High Chicago
    {1, 1, 0, KEEP, 1, 2, 2, 3, 0},    // 18 Murder
    {1, 1, 0, KEEP, 1, 0, 2, 2, 0},    // 19 The Bitch
    {5, 2, 0, KEEP, 1, 0, KEEP, 1, 0}, // 20 Cincinnati
    {6, 2, 2, 2, 1, 0, KEEP, 0, 0},    // 21 Criss Cross
};

template <typename Field> void setUnlessKept(Field& field, int32_t value) {
    if (value != KEEP)
        field = static_cast<Field>(value);
}

} // namespace

void GameRules::setForGame(GameIndex game) {
    if (game < 0 || game > GAME_CRISS_CROSS)
        return;
    const bool fridayCopy = game >= GAME_FRIDAY_TEXAS_HOLDEM && game <= GAME_FRIDAY_LOWBALL;
    const RulesRow& row = game <= GAME_LOWBALL ? CASINO_ROWS[game]
                          : fridayCopy         ? CASINO_ROWS[game - GAME_FRIDAY_TEXAS_HOLDEM]
                                               : FRIDAY_ROWS[game - GAME_JACKS_OR_BETTER];
    setUnlessKept(dealKind, row.dealKind);
    setUnlessKept(family, row.family);
    setUnlessKept(highLow, row.highLow);
    setUnlessKept(hiLoVariant, row.hiLoVariant);
    setUnlessKept(venue, fridayCopy ? int32_t(VENUE_FRIDAY_NIGHT) : row.venue);
    setUnlessKept(wildRule, row.wildRule);
    setUnlessKept(faceUpRule, row.faceUpRule);
    setUnlessKept(splitRule, row.splitRule);
    setUnlessKept(openRule, row.openRule);
}

void GameRules::setNetwork() {
    dealKind = DEAL_NETWORK;
    family = FAMILY_NETWORK_DRAW;
    highLow = HIGH_ONLY;
    venue = VENUE_NETWORK;
    wildRule = WILD_NONE;
    splitRule = SPLIT_NONE;
    openRule = OPEN_ANY;
}
