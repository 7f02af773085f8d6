/*
 * Keeps the best five results for one game and buy-in level, and turns games and buy-ins into the
 * small numbers that name a table. Those numbers and the place form the settings keys that load
 * and save use. Between the two, clear and insert change just the arrays, so a new result is kept
 * on file once save follows.
 */
#include "table/HighScoreTable.h"

#include "engine/ProfileFile.h"

#include <cstdio>
#include <cstring>

namespace {

struct TournamentGame {
    GameIndex game;
    const char* name;
};

// The games that keep high scores, with the names the high-score panel shows.
constexpr TournamentGame TOURNAMENT_GAMES[HIGH_SCORE_GAMES] = {
    {GAME_FRIDAY_TEXAS_HOLDEM, "Texas Hold'em"},
    {GAME_FRIDAY_OMAHA, "Omaha Hold'em"},
    {GAME_FRIDAY_OMAHA_HI_LO, "Omaha Hold'em Hi-Lo"},
    {GAME_FRIDAY_7_CARD_STUD, "7 Card Stud"},
    {GAME_FRIDAY_7_CARD_STUD_HI_LO, "7 Card Stud Hi-Lo"},
    {GAME_FRIDAY_5_CARD_DRAW, "5 Card Draw"},
    {GAME_CINCINNATI, "Cincinnati"},
    {GAME_CRISS_CROSS, "Criss Cross"},
    {GAME_MURDER, "Murder"},
    {GAME_DEALERS_CHOICE, "Dealer's Choice"},
};

// The tournament buy-ins, one high-score table each.
constexpr int32_t BUY_INS[HIGH_SCORE_LEVELS] = {1000, 5000, 25000, 50000, 100000, 500000};
constexpr const char* EMPTY_NAME = "Empty";

void keyOf(char (&key)[48], const char* kind, int16_t game, int16_t level, int place) {
    std::snprintf(key, sizeof key, "%s_%d_%d_%d", kind, game, level, place);
}

} // namespace

// The number is the row in the table plus one and becomes part of the saved keys, so reordering
// the rows would attach stored scores to other games.
int16_t highScoreGameNumber(GameIndex game) {
    for (int i = 0; i < HIGH_SCORE_GAMES; ++i)
        if (TOURNAMENT_GAMES[i].game == game)
            return int16_t(i + 1);
    return 0;
}

const char* highScoreGameName(int16_t number) {
    return number >= 1 && number <= HIGH_SCORE_GAMES ? TOURNAMENT_GAMES[number - 1].name : "";
}

int16_t buyInLevelOf(int32_t buyIn) {
    for (int i = 0; i < HIGH_SCORE_LEVELS; ++i)
        if (BUY_INS[i] == buyIn)
            return int16_t(i + 1);
    return 0;
}

int32_t buyInOfLevel(int16_t level) {
    return level >= 1 && level <= 5 ? BUY_INS[level - 1] : BUY_INS[5];
}

void HighScoreTable::load(ProfileFile& settings) {
    for (int p = 0; p < HIGH_SCORE_PLACES; ++p) {
        char key[48];
        keyOf(key, "PokerHighScore", game, level, p + 1);
        scores[p] = settings.getInt(key, 0);
        keyOf(key, "PokerHighName", game, level, p + 1);
        settings.getString(key, EMPTY_NAME, names[p], NAME_SIZE);
    }
}

void HighScoreTable::save(ProfileFile& settings) const {
    for (int p = 0; p < HIGH_SCORE_PLACES; ++p) {
        char key[48];
        keyOf(key, "PokerHighScore", game, level, p + 1);
        settings.writeInt(key, scores[p]);
        keyOf(key, "PokerHighName", game, level, p + 1);
        settings.writeString(key, names[p]);
    }
}

void HighScoreTable::clear() {
    for (int p = 0; p < HIGH_SCORE_PLACES; ++p) {
        scores[p] = 0;
        std::snprintf(names[p], NAME_SIZE, "%s", EMPTY_NAME);
    }
}

int HighScoreTable::insert(int32_t score, const char* name) {
    int place = 0;
    // With 900, 700, 700, 300, 0, a new 700 stops at index 3 and takes place 4; 300 moves to fifth
    // and 0 drops out. A score of 0 cannot enter a cleared table.
    while (place < HIGH_SCORE_PLACES && scores[place] >= score)
        ++place;
    if (place == HIGH_SCORE_PLACES)
        return 0;
    // Works from the bottom up so that an entry is copied before it is overwritten.
    for (int p = HIGH_SCORE_PLACES - 1; p > place; --p) {
        scores[p] = scores[p - 1];
        std::memcpy(names[p], names[p - 1], NAME_SIZE);
    }
    scores[place] = score;
    // Longer names are cut to 11 characters, and a null name is stored as an empty one.
    std::snprintf(names[place], NAME_SIZE, "%s", name ? name : "");
    return place + 1;
}
