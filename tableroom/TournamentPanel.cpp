/*
 * Lets the player pick a tournament's buy-in and game, then starts it at the table. open() works
 * out which levels the human can pay and what to preselect, the radios and arrow buttons change
 * chosenLevel and tournamentGame, and onOK() acts on both. The last confirmed choice is kept in
 * static members, so it outlasts the panel until the globals are reset. Levels are identified by
 * their number, which isn't their index in the table, and 0 means that none is chosen.
 */
#include "tableroom/TournamentPanel.h"

#include "engine/Globals.h"
#include "engine/PanelHelpButton.h"
#include "engine/TextLabel.h"
#include "platform/Message.h"
#include "table/GameList.h"
#include "table/HighScoreTable.h"
#include "table/MenuMarks.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/BuyInButton.h"
#include "tableroom/NextGameButton.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PrevGameButton.h"

namespace {

constexpr int32_t BUY_IN_Y[TOURNAMENT_LEVELS] = {110, 145, 180, 215, 250};
// Wide enough to cover the amount printed beside each radio.
constexpr int32_t BUY_IN_HIT_WIDTH[TOURNAMENT_LEVELS] = {253, 267, 290, 306, 320};
constexpr int32_t BUY_IN_X = 20;
constexpr GameIndex LAST_GAME = GAME_DEALERS_CHOICE;

void resetTournamentChoice() {
    TournamentPanel::lastBuyInLevel = 1;
    TournamentPanel::lastTournamentGame = 1;
}

const bool registered = registerGlobalsReset(resetTournamentChoice);

// A Casino game's tournament is played as its Friday Night twin.
int32_t tournamentOfGame(GameIndex game) {
    if (game >= GAME_TEXAS_HOLDEM && game <= GAME_5_CARD_DRAW)
        game += GAME_FRIDAY_TEXAS_HOLDEM - GAME_TEXAS_HOLDEM;
    // A result of 0 tells open() that the game has no tournament.
    return highScoreGameNumber(game);
}

} // namespace

// The rows have to stay in ascending order of level and buy-in, because open() keeps the last one
// that fits. The fourth row is level 5; there is no level 4.
const TournamentLevel TOURNAMENT_LEVEL_TABLE[TOURNAMENT_LEVELS] = {
    {1, 1000, 3, 16}, {2, 5000, 5, 16}, {3, 25000, 7, 16}, {5, 100000, 9, 16}, {6, 500000, 10, 32},
};

int32_t TournamentPanel::lastBuyInLevel = 1;
int32_t TournamentPanel::lastTournamentGame = 1;

TournamentPanel::TournamentPanel(PokerTable& table) : DialogPanel(0, 1), table(table) {}

GameIndex TournamentPanel::gameOfTournament(int32_t number) {
    // The search starts at the Friday Night games, so a number shared with a Casino game gives the
    // Friday Night one. An unknown number falls back to Texas Hold'em.
    for (GameIndex game = GAME_FRIDAY_TEXAS_HOLDEM; game <= LAST_GAME; ++game)
        if (highScoreGameNumber(game) == number)
            return game;
    return GAME_FRIDAY_TEXAS_HOLDEM;
}

void TournamentPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    if (helpButton)
        helpButton->helpId = HELP_CONTEXT;
    for (int i = 0; i < TOURNAMENT_LEVELS; ++i) {
        BuyInButton* button = addControl(*this, new BuyInButton(*this, TOURNAMENT_LEVEL_TABLE[i].level),
                                         RADIO_PICTURE, BUY_IN_X, BUY_IN_Y[i]);
        buyInButtons[i] = button;
        if (button) {
            markRadio(*button, false, 1);
            button->setWidth(BUY_IN_HIT_WIDTH[i]);
        }
    }
    gameLabel = addLabel(*this, 2, 266, 18, ALIGN_HCENTER | ALIGN_VCENTER, 37, 35);
    previousButton = addKeyedControl(*this, new PrevGameButton(*this), PREVIOUS_PICTURE, 261, 56,
                                     char(platform::KEY_LEFT));
    nextButton =
        addKeyedControl(*this, new NextGameButton(*this), NEXT_PICTURE, 285, 56, char(platform::KEY_RIGHT));
}

void TournamentPanel::open() {
    // Stays 0 when no human is seated, which puts all the buy-ins out of reach.
    humanMoney = 0;
    for (Player* seat : table.seats)
        if (seat && seat->getKind() == PLAYER_HUMAN) {
            humanMoney = seat->getMoney();
            break;
        }
    // Picks the highest level that is no higher than the last one and still affordable. With level
    // 5 played last and $30,000 in hand, levels 1, 2 and 3 pass and 5 fails at $100,000, so 3 is
    // preselected.
    chosenLevel = 0;
    for (const TournamentLevel& level : TOURNAMENT_LEVEL_TABLE)
        if (level.level <= lastBuyInLevel && humanMoney >= level.buyIn)
            chosenLevel = level.level;
    for (int i = 0; i < TOURNAMENT_LEVELS; ++i) {
        BuyInButton* button = buyInButtons[i];
        if (!button)
            continue;
        markRadio(*button, false, 1);
        if (humanMoney >= TOURNAMENT_LEVEL_TABLE[i].buyIn)
            button->enable();
        else
            button->disable();
    }
    // Goes through the button's own action. When chosenLevel is 0 no button matches, and the
    // radios stay unmarked.
    for (BuyInButton* button : buyInButtons)
        if (button && button->level == chosenLevel)
            button->primaryAction(0);
    setResult(0);
    // The table's current game comes first; the last tournament's game is used when the current
    // one has no tournament.
    if (const int32_t game = tournamentOfGame(table.getGame()))
        tournamentGame = game;
    else
        tournamentGame = lastTournamentGame;
    showGameName();
    show();
}

void TournamentPanel::showGameName() {
    if (gameLabel)
        gameLabel->setText(highScoreGameName(int16_t(tournamentGame)));
}

void TournamentPanel::chooseLevel(int32_t level) {
    chosenLevel = level;
    for (BuyInButton* button : buyInButtons)
        if (button)
            markRadio(*button, button->level == level, 1);
}

void TournamentPanel::stepGame(int delta) {
    // Game numbers run from 1 to GAMES, so the sum is done from 0 and shifted back. Adding GAMES
    // keeps it from going negative: from game 1 a step of -1 gives (0 - 1 + GAMES) % GAMES + 1 =
    // GAMES, and a step of 1 from there returns to 1.
    tournamentGame = (tournamentGame - 1 + delta + GAMES) % GAMES + 1;
    showGameName();
}

const TournamentLevel* TournamentPanel::chosen() const {
    for (const TournamentLevel& level : TOURNAMENT_LEVEL_TABLE)
        if (level.level == chosenLevel)
            return &level;
    return nullptr;
}

void TournamentPanel::selectGameMenuItem() {
    MenuMarks marks;
    // Clears the marks of the Casino and Friday Night games alike, since the table may have been
    // playing either. Games without a menu command are passed over.
    for (GameIndex game = GAME_TEXAS_HOLDEM; game <= LAST_GAME; ++game)
        if (const int32_t item = gameMenuCommand(game))
            marks.add(item, MENU_MARK_UNCHECK);
    const GameIndex game = gameOfTournament(tournamentGame);
    // The chosen game was unchecked in the loop too, so its check is added after that.
    marks.add(gameMenuCommand(game), MENU_MARK_CHECK);
    table.room().applyMenuMarks(marks);
    table.selectGame(game);
}

void TournamentPanel::onOK() {
    const TournamentLevel* level = chosen();
    // Null when no level is chosen; the panel then closes without starting anything.
    if (level) {
        hands = level->hands;
        lastBuyInLevel = level->level;
        // The game is selected before the table's deal kind and game are read below, so that the
        // number of empty seats is decided by the tournament's game and not by the one played
        // before.
        selectGameMenuItem();
        lastTournamentGame = tournamentGame;
        MenuMarks marks;
        marks.add(CMD_START_TOURNAMENT, MENU_MARK_GREY);
        marks.add(CMD_QUIT_TOURNAMENT, MENU_MARK_ENABLE);
        table.room().applyMenuMarks(marks);
        // Seven cards to each of eight seats would take more than the deck: the seven-card stud
        // games, and Dealer's Choice that may deal one, leave a seat empty.
        const int32_t leaveEmpty =
            table.getDealKind() == DEAL_SEVEN_STUD || table.getGame() == GAME_DEALERS_CHOICE ? 1 : 0;
        // Eight hands of seven cards would need 56 of the 52 cards; with one seat empty, seven
        // hands need 49.
        table.startTournament(hands, level->buyIn, leaveEmpty);
        table.setStakesMultiplier(1);
        table.setTableLevel(level->tableLevel);
    }
    DialogPanel::onOK();
}
