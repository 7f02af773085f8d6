#pragma once

#include <cstdint>

// The game of the table: 0..6 the Casino games, 7..13 the same seven at Friday Night, 14..21 the
// other Friday Night games, 23 Dealer's Choice, -1 network 5 Card Draw. 22 is never offered.
using GameIndex = int32_t;

constexpr GameIndex GAME_NETWORK_5_CARD_DRAW = -1;
constexpr GameIndex GAME_TEXAS_HOLDEM = 0;
constexpr GameIndex GAME_OMAHA = 1;
constexpr GameIndex GAME_OMAHA_HI_LO = 2;
constexpr GameIndex GAME_7_CARD_STUD = 3;
constexpr GameIndex GAME_7_CARD_STUD_HI_LO = 4;
constexpr GameIndex GAME_5_CARD_DRAW = 5;
constexpr GameIndex GAME_LOWBALL = 6;
constexpr GameIndex GAME_FRIDAY_TEXAS_HOLDEM = 7;
constexpr GameIndex GAME_FRIDAY_OMAHA = 8;
constexpr GameIndex GAME_FRIDAY_OMAHA_HI_LO = 9;
constexpr GameIndex GAME_FRIDAY_7_CARD_STUD = 10;
constexpr GameIndex GAME_FRIDAY_7_CARD_STUD_HI_LO = 11;
constexpr GameIndex GAME_FRIDAY_5_CARD_DRAW = 12;
constexpr GameIndex GAME_FRIDAY_LOWBALL = 13;
constexpr GameIndex GAME_JACKS_OR_BETTER = 14;
constexpr GameIndex GAME_5_CARD_STUD = 15;
constexpr GameIndex GAME_BASEBALL = 16;
constexpr GameIndex GAME_HIGH_CHICAGO = 17;
constexpr GameIndex GAME_MURDER = 18;
constexpr GameIndex GAME_THE_BITCH = 19;
constexpr GameIndex GAME_CINCINNATI = 20;
constexpr GameIndex GAME_CRISS_CROSS = 21;
constexpr GameIndex GAME_RESERVED = 22;
constexpr GameIndex GAME_DEALERS_CHOICE = 23;

enum DealKind : int32_t {
    DEAL_NETWORK = -1,
    DEAL_DRAW = 0, // five cards each
    DEAL_SEVEN_STUD = 1,
    DEAL_FIVE_STUD = 2,
    DEAL_HOLDEM = 3,      // two hole cards, five on the board
    DEAL_OMAHA = 4,       // four hole cards
    DEAL_CINCINNATI = 5,  // four cards each, a row of four board cards turned one by one
    DEAL_CRISS_CROSS = 6, // four cards each, five board cards in a cross
};

// Chooses the deal and the play script of a hand.
enum GameFamily : int32_t {
    FAMILY_NETWORK_DRAW = -1,
    FAMILY_DRAW = 0,
    FAMILY_STUD = 1,
    FAMILY_BOARD = 2,
};

enum HighLowMode : int32_t {
    HIGH_ONLY = 0,
    LOW_ONLY = 1,
    HIGH_LOW = 2, // the pot is split between the best high and the best low hand
};

// Read only when the mode is HIGH_LOW.
enum HiLoVariant : int32_t {
    HILO_PLAIN = 0,
    HILO_EIGHT_OR_BETTER = 1, // a low must be lower than a nine-high
    HILO_DECLARE = 2,         // each player declares high, low or both
};

enum Venue : int32_t {
    VENUE_NETWORK = -1,
    VENUE_CASINO = 0,       // structured limits
    VENUE_FRIDAY_NIGHT = 1, // antes and spread limits
};

enum WildRule : int32_t {
    WILD_NONE = 0,
    WILD_THREES_NINES = 1,
    WILD_QUEEN_OF_SPADES = 2, // the queen of spades, held face down, is wild
};

// Stud games only; also the special-card check of the deal.
enum FaceUpRule : int32_t {
    FACEUP_NONE = 0,
    FACEUP_BASEBALL = 1,     // a three showing requires a match of the pot, a four showing gets another card
    FACEUP_QUEEN_REDEAL = 2, // the queen of spades showing forces a redeal
};

enum SplitRule : int32_t {
    SPLIT_NONE = 0,
    SPLIT_BOARD_SUIT = 1, // a board card's suit splits the pot (Cincinnati's split card)
    SPLIT_QUEEN_OF_SPADES = 2,
    SPLIT_MURDER = 3,
    SPLIT_HIGH_SPADE = 4, // the high spade in the hole splits the pot
};

enum OpenRule : int32_t {
    OPEN_ANY = 0,
    OPEN_JACKS_OR_BETTER = 1, // a pair of jacks or better is needed to open
};

// The rules record every part of a hand consults. The table only stores it; the play scripts, the
// pot and the decisions give the rules their effect.
struct GameRules {
    DealKind dealKind = DEAL_DRAW;
    GameFamily family = FAMILY_DRAW;
    HighLowMode highLow = HIGH_ONLY;
    HiLoVariant hiLoVariant = HILO_PLAIN;
    Venue venue = VENUE_CASINO;
    WildRule wildRule = WILD_NONE;
    FaceUpRule faceUpRule = FACEUP_NONE;
    SplitRule splitRule = SPLIT_NONE;
    OpenRule openRule = OPEN_ANY;

    // The rules of one of the games 0..21. A field that no part reads for that game keeps its
    // previous value; Dealer's Choice (23), network play (-1) and any other value change nothing.
    void setForGame(GameIndex game);
    // The rules of network 5 Card Draw, which only the selection of game -1 sets.
    void setNetwork();
};
