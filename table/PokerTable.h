#pragma once

#include "cards/Deck.h"
#include "engine/BaseObject.h"
#include "engine/ObjectList.h"
#include "table/BettingPot.h"
#include "table/DealersChoice.h"
#include "table/DisplayModel.h"
#include "table/PotChipLayout.h"
#include "table/TableGame.h"
#include "table/TableGlobals.h"
#include "table/TableLimits.h"
#include "table/TableServices.h"

#include <cstdint>

class Player;
class SavedTableRecord;
class Script;

enum DealResult : int32_t {
    DEALT_PLAIN = 0,
    DEALT_THREE = 1,
    DEALT_FOUR = 2,
    DEALT_OUT_OF_CARDS = 3, // a stud deck is used up; nothing was dealt
    DEALT_QUEEN_OF_SPADES = 4,
};

// Sounds the table plays.
constexpr int32_t SOUND_DEAL_CARD = 903;
constexpr int32_t SOUND_SHUFFLE = 913;

// Menu items the tournament changes.
constexpr int32_t CMD_START_TOURNAMENT = 40200;
constexpr int32_t CMD_QUIT_TOURNAMENT = 40201;
constexpr int32_t CMD_AWARD_TOURNAMENT = 42101;
constexpr int32_t CMD_HIGH_SCORES_BASE = 46011;
// The Mode menu.
constexpr int32_t CMD_MODE_NORMAL = 44141;
constexpr int32_t CMD_MODE_TUTORIAL = 44142;
constexpr int32_t CMD_TUTOR_BASE = 44143; // + 1..13: the tutorial character items
constexpr int32_t CMD_DISPLAY_HAND_VALUES = 48019;

// The one poker table: the eight seats and the board seat, the deck and the discards, the pot, the
// game with its rules and limits, the dealer, the tournament and the high scores. It is built by the
// table room (construction, then init) and reaches upward only through the two service interfaces.
class PokerTable : public BaseObject {
public:
    PokerTable(TableRoomServices& room, CasinoServices& casino);
    PokerTable(const PokerTable&) = delete;
    PokerTable& operator=(const PokerTable&) = delete;
    // Writes the table's settings and deletes what it owns.
    ~PokerTable() override;

    void init();

    TableRoomServices& room() { return room_; }
    CasinoServices& casino() { return casino_; }

    int isHandOver() const { return handOver; }
    void setHandOver() { handOver = 1; }
    void startDeal();
    void showHints();
    void hideHints();
    int getAutoAnte() const { return autoAnte; }

    // Games and rules.
    void selectGame(GameIndex newGame);
    void setRules(GameIndex game) { tableGame.setRules(game); }
    GameIndex getGame() const { return tableGame.getGame(); }
    GameIndex getRulesGame() const { return tableGame.getRulesGame(); }
    DealKind getDealKind() const { return tableGame.getDealKind(); }
    GameFamily getFamily() const { return tableGame.getFamily(); }
    HighLowMode getHighLowMode() const { return tableGame.getHighLowMode(); }
    HiLoVariant getHiLoVariant() const { return tableGame.getHiLoVariant(); }
    Venue getVenue() const { return tableGame.getVenue(); }
    WildRule getWildRule() const { return tableGame.getWildRule(); }
    FaceUpRule getFaceUpRule() const { return tableGame.getFaceUpRule(); }
    SplitRule getSplitRule() const { return tableGame.getSplitRule(); }
    OpenRule getOpenRule() const { return tableGame.getOpenRule(); }
    int chooseDealersChoiceGame();
    void showHandGameName();
    void placeSplitMarker(int32_t n);
    int32_t getSplitCard() const { return tableGame.getSplitCard(); }
    void getSplitSuit(SuitCode& suit) const;
    int isSplitHigh() const;

    // Limits.
    void setTableLevel(TableLevel level);
    void setStakesMultiplier(int32_t multiplier);
    TableLevel getTableLevel() const { return limits.getTableLevel(); }
    int32_t getStakesMultiplier() const { return limits.getStakesMultiplier(); }
    int32_t getChipUnit() const { return limits.getChipUnit(); }
    void setChipUnit(int32_t n) { limits.setChipUnit(n); }
    int32_t getAnte() const { return limits.getAnte(); }
    void setAnte(int32_t n) { limits.setAnte(n); }
    int32_t getSmallBlind() const { return limits.getSmallBlind(); }
    int32_t getSmallBet() const { return limits.getSmallBet(); }
    int32_t getBigBet() const { return limits.getBigBet(); }
    int32_t getSpreadMin() const { return limits.getSpreadMin(); }
    int32_t getSpreadMaxEarly() const { return limits.getSpreadMaxEarly(); }
    int32_t getSpreadMaxLate() const { return limits.getSpreadMaxLate(); }

    // The pot display.
    void updatePot(int32_t amountJustBet);
    void clearPotChips();
    void addPotChips(int32_t amount);
    void setPlainChips() { chipStyle = CHIP_STYLE_PLAIN; }
    void setCashChips() { chipStyle = CHIP_STYLE_CASH; }
    void playChipSound();

    // Seats.
    void createSeats();
    Player* getSeat(int32_t seat) const;
    void emptySeat(int32_t seat);
    void showSeatLabels(int32_t seat);
    void clearTableCards(int withChips);
    void recordHumanResult();
    int32_t seatOfPotIndex(int32_t n) const;
    void setCurrentSeat(int32_t seat) { currentSeat = seat; }
    int32_t getCurrentSeat() const { return currentSeat; }
    int32_t nextSeat() const { return currentSeat >= 7 ? 0 : currentSeat + 1; }
    // The winnings category the human's results count under now.
    int32_t winningsCategory() const;

    // Dealer.
    void setDealer(int32_t seat);
    int32_t getDealer() const { return dealer; }
    void advanceDealer();
    void moveDealerToOccupiedSeat();
    // The deal scripts' dealer step: the Friday Night draw and board games move the Friday Night
    // rotation, the Casino draw and board games and every stud game the main one; the rotation
    // moves to the next seat in the hand and the dealer is advanced until it sits there.
    int32_t moveDealerForHand();
    void placeDealerButton();

    // Dealing.
    DealResult dealCard(Player* seat, int count, int faceUp, Script* script, int raisedBack, int specialCheck,
                        int toSecondList);
    void dealCrissCrossCard(Player* board, Script* script);
    void reshuffleDiscards();
    void restartDeck() { dealIndex = 0; }

    // Tournaments and high scores.
    int isTournament() const { return tournamentOn; }
    void startTournament(int32_t hands, int32_t buyIn, int32_t leaveEmpty);
    void reseatOpponents(int32_t leaveEmpty);
    void countTournamentHand() { ++tournamentHandsPlayed; }
    int32_t getTournamentHandsPlayed() const { return tournamentHandsPlayed; }
    int32_t getTournamentLength() const { return tournamentLength; }
    int32_t getBuyIn() const { return tournamentBuyIn; }
    void updateTournamentLabel();
    void getSeatStanding(int32_t seat, int16_t& place, int32_t& behind) const;
    int32_t checkTournamentEnd(int16_t& place, int32_t& winnerMoney);
    void awardTournament();
    void endTournament();
    void showHighScores(int16_t gameNumber, int16_t buyInLevel);
    void refreshHighScores();
    void clearHighScores();
    int insertHighScore(int32_t seat);

    // The saved table.
    SavedTableRecord* buildSavedTable() const;

    // Fields, in the order the table keeps them.
    SavedTableRecord* savedRecord = nullptr;
    Player* seats[8] = {};
    Player* boardSeat = nullptr;
    ObjectList* seatList = nullptr;
    Deck* deck = nullptr;
    ObjectList* discards = nullptr;
    BettingPot pot;
    int32_t tutorialMode = 0;
    int32_t tutorialCharacter = 5;
    int32_t showHandsMode = 1;
    DealerRotations rotations; // fridayRotationSeat, mainRotationSeat, startSeat
    DisplayText hintLabel1;
    DisplayText hintLabel2;
    int32_t dealIndex = 0;
    TableLimits limits;
    int32_t savedLevel = 0;
    int32_t savedMultiplier = 1;
    int32_t currentSeat = 0;
    TableGame tableGame;
    int32_t dealer = 0;
    int32_t dealOriginX = 0;
    int32_t dealOriginY = 0;
    int32_t autoAnte = 1;
    DisplayText potLabel;
    DisplayText tournamentLabel;
    DisplayText gameLabel;
    DisplayPicture dealerButton;
    DisplayPicture splitMarker;
    int32_t tournamentWinner = 0;
    int32_t discardIndex = 0;
    int32_t discardEnd = 0;
    int16_t highScoreGame = 1;
    int16_t highScoreLevel = 1;
    int32_t tournamentOn = 0;
    int32_t tournamentHandsPlayed = 0;
    int32_t tournamentLength = 0;
    int32_t tournamentBuyIn = 0;
    DisplayPicture potChips[POT_CHIP_LIMIT];
    int16_t potChipCount = 0;
    int32_t handOver = 1;
    int32_t chipStyle = 0;

private:
    TableRoomServices& room_;
    CasinoServices& casino_;

    void takeSavedTable();
    void applyModeMarks();
    void makeLabel(DisplayText& label, int32_t y, int32_t priority, const char* text);
    Player* makeSeat(int32_t seat);
    void newHandsByPersonality(int32_t highest, bool showSeats);
    void drawCharacters(int32_t (&drawn)[8], int count);
    void restoreTournament(const SavedTableRecord& record);
    void writeDealPanelGame();
    void applyMarks(MenuMarks& marks) { room_.applyMenuMarks(marks); }
    PlayingCard* takeNextCard();
    void moveCardUnder(CardMotion* motion, PlayingCard& card, int32_t toX, int32_t toY);
    ProfileFile* settings() { return casino_.settings(); }
};
