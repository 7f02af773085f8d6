#pragma once

#include "table/GameRules.h"

#include <cstdint>

class ProfileFile;

// The tournament games that keep high scores, numbered 1..10, and the buy-in levels 1..6.
constexpr int HIGH_SCORE_GAMES = 10;
constexpr int HIGH_SCORE_LEVELS = 6;
constexpr int HIGH_SCORE_PLACES = 5;

// The number of the high-score table of a game, 0 for a game that keeps none.
int16_t highScoreGameNumber(GameIndex game);
// "Texas Hold'em" .. "Dealer's Choice" for 1..10; empty otherwise.
const char* highScoreGameName(int16_t number);
// The buy-in level 1..6 of a tournament's buy-in, 0 for any other amount.
int16_t buyInLevelOf(int32_t buyIn);
// The buy-in of a level; any level outside 1..5 is the $500,000 one.
int32_t buyInOfLevel(int16_t level);

// One high-score table (a game and a buy-in level) as the settings file keeps it: five places, the
// highest score first, under "PokerHighScore_%d_%d_%d" and "PokerHighName_%d_%d_%d".
class HighScoreTable {
public:
    static constexpr int NAME_SIZE = 12; // up to 11 characters

    HighScoreTable(int16_t gameNumber, int16_t buyInLevel) : game(gameNumber), level(buyInLevel) {}

    void load(ProfileFile& settings);
    void save(ProfileFile& settings) const;
    // Score 0 and "Empty" in every place.
    void clear();
    // Enters the score at the first place whose score is below it; an equal score stays above.
    // The lower places move down, the fifth drops out. Answers the place 1..5, 0 when it is no high
    // score.
    int insert(int32_t score, const char* name);

    int16_t game;
    int16_t level;
    int32_t scores[HIGH_SCORE_PLACES] = {};
    char names[HIGH_SCORE_PLACES][NAME_SIZE] = {};
};
