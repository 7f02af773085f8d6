#pragma once

#include "engine/DialogPanel.h"
#include "table/GameRules.h"

#include <cstdint>

class BuyInButton;
class NextGameButton;
class PokerTable;
class PrevGameButton;
class TextLabel;

// A buy-in level the tournament panel offers: the buy-in, the table level it is played at and its
// length in hands. Level 4 has high-score tables but is never offered.
struct TournamentLevel {
    int32_t level;
    int32_t buyIn;
    int32_t tableLevel;
    int32_t hands;
};
constexpr int TOURNAMENT_LEVELS = 5;
extern const TournamentLevel TOURNAMENT_LEVEL_TABLE[TOURNAMENT_LEVELS];

// Starts a tournament: the human picks a buy-in level his table money reaches and one of the ten
// tournament games; OK switches the table to that game at Friday Night stakes and the level's
// table level and starts the tournament. Modal; its OK does the work.
class TournamentPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3335;
    static constexpr int HELP_CONTEXT = 51;
    static constexpr int PREVIOUS_PICTURE = 8316;
    static constexpr int NEXT_PICTURE = 8315;
    static constexpr int GAMES = 10;

    explicit TournamentPanel(PokerTable& table);
    ~TournamentPanel() override = default;

    void onOK() override;

    void build();
    void open();
    void showGameName();
    // Removes every game's check mark, checks the tournament game and selects it at the table.
    void selectGameMenuItem();

    // The buy-in radios' action: that level is marked, the others not.
    void chooseLevel(int32_t level);
    // The arrows' action: the next tournament game, wrapping round.
    void stepGame(int delta);

    // The table game that a tournament game (1..10) is played as.
    static GameIndex gameOfTournament(int32_t tournamentGame);

    // Kept for the rest of the run, never stored: the buy-in level and the tournament game of the
    // last tournament started; 1 at program start.
    static int32_t lastBuyInLevel;
    static int32_t lastTournamentGame;

    PokerTable& table;
    BuyInButton* buyInButtons[TOURNAMENT_LEVELS] = {};
    TextLabel* gameLabel = nullptr;
    PrevGameButton* previousButton = nullptr;
    NextGameButton* nextButton = nullptr;
    int32_t hands = 0;
    int32_t chosenLevel = 0;
    int32_t tournamentGame = 1;
    int32_t humanMoney = 0;

private:
    const TournamentLevel* chosen() const;
};
