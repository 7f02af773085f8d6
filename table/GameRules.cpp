/*
 * Turns a game index into the rules record of a hand. setForGame picks a constant row, from the
 * Casino table for games 0 to 13 and from the Friday Night table for 14 to 21, and copies over the
 * fields that the row sets. setNetwork writes its values directly, without a row. Both change the
 * record in place and leave some fields alone, so what a field holds can depend on the game set
 * before.
 */
#include "table/GameRules.h"

#include <optional>

namespace {

// One game's row of the rules. A field left out keeps its previous value: no part reads it for
// that game.
struct RulesRow {
    // An empty optional stands for a field left out. No plain number could do so: 0 is a real
    // value in these enums, and -1 is one in some of them.
    std::optional<DealKind> dealKind = std::nullopt;
    std::optional<GameFamily> family = std::nullopt;
    std::optional<HighLowMode> highLow = std::nullopt;
    std::optional<HiLoVariant> hiLoVariant = std::nullopt;
    std::optional<Venue> venue = std::nullopt;
    std::optional<WildRule> wildRule = std::nullopt;
    std::optional<FaceUpRule> faceUpRule = std::nullopt;
    std::optional<SplitRule> splitRule = std::nullopt;
    std::optional<OpenRule> openRule = std::nullopt;
};

// The rules of the Casino games 0..6; their Friday Night copies 7..13 differ only in the venue.
constexpr RulesRow CASINO_ROWS[7] = {
    // 0 Texas Hold'em
    {.dealKind = DEAL_HOLDEM,
     .family = FAMILY_BOARD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 1 Omaha Hold'em
    {.dealKind = DEAL_OMAHA,
     .family = FAMILY_BOARD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 2 Omaha Hold'em Hi-Lo
    {.dealKind = DEAL_OMAHA,
     .family = FAMILY_BOARD,
     .highLow = HIGH_LOW,
     .hiLoVariant = HILO_EIGHT_OR_BETTER,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 3 7 Card Stud
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .faceUpRule = FACEUP_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 4 7 Card Stud Hi-Lo
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_LOW,
     .hiLoVariant = HILO_PLAIN,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .faceUpRule = FACEUP_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 5 5 Card Draw
    {.dealKind = DEAL_DRAW,
     .family = FAMILY_DRAW,
     .highLow = HIGH_ONLY,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 6 5 Card Draw Lowball
    {.dealKind = DEAL_DRAW,
     .family = FAMILY_DRAW,
     .highLow = LOW_ONLY,
     .venue = VENUE_CASINO,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
};

// The rules of the Friday Night games 14..21.
constexpr RulesRow FRIDAY_ROWS[8] = {
    // 14 5 Card Draw Jacks or Better
    {.dealKind = DEAL_DRAW,
     .family = FAMILY_DRAW,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_JACKS_OR_BETTER},
    // 15 5 Card Stud
    {.dealKind = DEAL_FIVE_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .faceUpRule = FACEUP_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 16 Baseball
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_THREES_NINES,
     .faceUpRule = FACEUP_BASEBALL,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
    // 17 High Chicago
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .faceUpRule = FACEUP_NONE,
     .splitRule = SPLIT_HIGH_SPADE,
     .openRule = OPEN_ANY},
    // 18 Murder
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_QUEEN_OF_SPADES,
     .faceUpRule = FACEUP_QUEEN_REDEAL,
     .splitRule = SPLIT_MURDER,
     .openRule = OPEN_ANY},
    // 19 The Bitch
    {.dealKind = DEAL_SEVEN_STUD,
     .family = FAMILY_STUD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .faceUpRule = FACEUP_QUEEN_REDEAL,
     .splitRule = SPLIT_QUEEN_OF_SPADES,
     .openRule = OPEN_ANY},
    // 20 Cincinnati
    {.dealKind = DEAL_CINCINNATI,
     .family = FAMILY_BOARD,
     .highLow = HIGH_ONLY,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_BOARD_SUIT,
     .openRule = OPEN_ANY},
    // 21 Criss Cross
    {.dealKind = DEAL_CRISS_CROSS,
     .family = FAMILY_BOARD,
     .highLow = HIGH_LOW,
     .hiLoVariant = HILO_DECLARE,
     .venue = VENUE_FRIDAY_NIGHT,
     .wildRule = WILD_NONE,
     .splitRule = SPLIT_NONE,
     .openRule = OPEN_ANY},
};

// Both arguments must agree on the enum type, so pairing a field with the wrong kind of value does
// not compile.
template <typename Field> void setUnlessKept(Field& field, const std::optional<Field>& value) {
    if (value)
        field = *value;
}

} // namespace

void GameRules::setForGame(GameIndex game) {
    // Keeps the table indexes below in range. Dealer's Choice also leaves here, so the record
    // still holds the rules of the earlier game until a game has been picked and set.
    if (game < 0 || game > GAME_CRISS_CROSS)
        return;
    // Games 7 to 13 have no rows of their own; this flag selects both the shifted index and the
    // replaced venue.
    const bool fridayCopy = game >= GAME_FRIDAY_TEXAS_HOLDEM && game <= GAME_FRIDAY_LOWBALL;
    // Each range is shifted to start at 0. Game 9 reads Casino row 2, Omaha Hold'em Hi-Lo, and
    // game 16 reads Friday Night row 2, Baseball. The order of the rows must therefore follow the
    // game numbers.
    const RulesRow& row = game <= GAME_LOWBALL ? CASINO_ROWS[game]
                          : fridayCopy         ? CASINO_ROWS[game - GAME_FRIDAY_TEXAS_HOLDEM]
                                               : FRIDAY_ROWS[game - GAME_JACKS_OR_BETTER];
    setUnlessKept(dealKind, row.dealKind);
    setUnlessKept(family, row.family);
    setUnlessKept(highLow, row.highLow);
    // Rows that are not high-low leave this empty. Going from Criss Cross to Texas Hold'em keeps
    // HILO_DECLARE in the record, so the variant means something only after highLow has been
    // checked.
    setUnlessKept(hiLoVariant, row.hiLoVariant);
    // The Casino row names its own venue, so a Friday Night copy has to replace it here; otherwise
    // game 7 would be played with the Casino's structured limits.
    setUnlessKept(venue, fridayCopy ? std::optional(VENUE_FRIDAY_NIGHT) : row.venue);
    setUnlessKept(wildRule, row.wildRule);
    // Set by the stud rows alone. After Baseball, a draw or board game still holds
    // FACEUP_BASEBALL, so the family has to be checked before this field is read.
    setUnlessKept(faceUpRule, row.faceUpRule);
    setUnlessKept(splitRule, row.splitRule);
    setUnlessKept(openRule, row.openRule);
}

// Leaves hiLoVariant and faceUpRule as they were: the mode is high only and the family is not
// stud, so neither applies. Every other field is overwritten, whatever game came before.
void GameRules::setNetwork() {
    dealKind = DEAL_NETWORK;
    family = FAMILY_NETWORK_DRAW;
    highLow = HIGH_ONLY;
    venue = VENUE_NETWORK;
    wildRule = WILD_NONE;
    splitRule = SPLIT_NONE;
    openRule = OPEN_ANY;
}
