#pragma once

#include "engine/BaseObject.h"
#include "engine/Script.h"
#include "table/GameRules.h"
#include "table/MenuMarks.h"

#include <cstdint>

class PlayingCard;
class ProfileFile;
class SavedTableRecord;
struct DisplayPicture;
struct DisplayText;

// What the table model asks of the table room, its panels, seat buttons and animated characters,
// and of the casino shell with its player database and network game. The table room and the game
// object implement these; the table only calls them.

// The animated character of a seat, as the seat sees it; owned by the seat.
class SeatCharacter : public BaseObject {
public:
    ~SeatCharacter() override = default;
    // Shown at the seat and fidgeting; stop hides it and ends what it plays.
    virtual void start() = 0;
    virtual void stop() = 0;
    // The character's name, as its record in the character archive gives it.
    virtual const char* name() const = 0;
    // Ends the reaction clip under way at once (a click on the table), waking the script that
    // waits for it.
    virtual void cutShort() = 0;
};

// The movement of the cards of one deal call; the script it was made with is woken when the last
// card arrives. Each card's view owns the motion it moves under; the room keeps one that no card
// took.
class CardMotion;

// The rows of the high-score panel.
struct HighScoreRows {
    char title[40] = {};
    char buyInText[80] = {};
    char names[5][12] = {};
    char amounts[5][64] = {};
};

class TableRoomServices {
public:
    virtual ~TableRoomServices() = default;

    // The room.
    virtual bool isOnline() const = 0;
    virtual int16_t colorScheme() const = 0;
    // The deal script of the family becomes the sub-script of the room's script.
    virtual void startDealScript(GameFamily family) = 0;
    virtual void applyMenuMarks(const MenuMarks& marks) = 0;
    virtual void playSound(int32_t sound) = 0;
    virtual void setWaitCursor(bool on) = 0;

    // The screen: a text or picture was changed (or is new, made still false).
    virtual void updateText(DisplayText& text) = 0;
    virtual void updatePicture(DisplayPicture& picture) = 0;
    // A card's look changed (face, back, priority, shown) or it was placed.
    virtual void updateCard(PlayingCard& card) = 0;
    // The size of a picture of the resource archives (0 by 0 when none holds it).
    virtual void pictureSize(int32_t picture, int32_t& width, int32_t& height) = 0;
    virtual CardMotion* beginCardMotion(Script* script) = 0;
    // The card slides from the deal origin to its target at the CardSpeed step interval.
    virtual void moveCard(CardMotion* motion, PlayingCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                          int32_t toY, int32_t stepInterval) = 0;

    // Seats.
    virtual SeatCharacter* makeCharacter(int32_t seat, int32_t personality) = 0;
    // The seat's sit-in panel (the room makes one per seat at (268, 191), hidden) opens; its buttons
    // set the seat in or out and cue the script.
    virtual void openSitOutPanel(int32_t seat, Script* script) = 0;
    // A seat button at (x, y), priority 100.
    virtual void makeSeatButton(int32_t seat, int32_t x, int32_t y) = 0;
    virtual void setSeatButtonCels(int32_t seat, int32_t up, int32_t down, int32_t over,
                                   int32_t disabled) = 0;
    virtual void showSeatButton(int32_t seat) = 0;

    // Panels. buildPanels makes the deal panel (267, 193), the tournament panel (147, 56), the seat
    // selection panel (130, 30) and the tournament winner panel, all hidden.
    virtual void buildPanels() = 0;
    virtual void openDealPanel() = 0;
    virtual void hideDealPanel() = 0;
    virtual void setDealPanelTitle(const char* title) = 0;
    virtual void setDealPanelVenue(const char* venue) = 0;
    virtual void setDealPanelLimits(const char* limits) = 0;
    // The ATM button: enabled with cels (0, 1, 1, 0), disabled with (2, 2, 2, 2).
    virtual void setDealPanelAtm(bool enabled) = 0;
    virtual void openDealersChoicePanel() = 0;
    virtual void showHighScorePanel(const HighScoreRows& rows) = 0;
};

class CasinoServices {
public:
    virtual ~CasinoServices() = default;

    // The "Settings" section of "POKER.INI"; null when there is none.
    virtual ProfileFile* settings() = 0;

    // The game object.
    virtual int16_t currentPlayer() const = 0;
    virtual const char* currentPlayerName() const = 0;
    // The snapshot kept for the next table, handed over and cleared; null when none.
    virtual SavedTableRecord* takeResumeTable() = 0;
    // Reads and clears the flag set with a snapshot taken for the ATM.
    virtual bool takeBackFromAtm() = 0;
    virtual int32_t cardSpeed() const = 0;
    // How much the opponents react, 0 (not at all) to 9.
    virtual int32_t attitude() const = 0;

    // The player database.
    virtual int32_t getCash(int16_t slot) = 0;
    virtual void setCash(int16_t slot, int32_t cents, int32_t category) = 0;
    // The end of a tournament: the human's prize and the tournament counted won (1) or lost (0).
    virtual void addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index) = 0;
    virtual void countTournamentResult(int16_t slot, int32_t won, int32_t index) = 0;
    virtual int16_t saveAll() = 0;
    virtual SavedTableRecord* takeSavedGame(int16_t slot) = 0;
    // The table keeps the record it was handed, a saved game or a snapshot; a saved game leaves the
    // disk only then.
    virtual void savedTableAccepted(const SavedTableRecord& record) = 0;

    // Network play.
    virtual bool netGameExists() const = 0;
    virtual int32_t netMyPlayer() const = 0;
    virtual const char* netPlayerName(int32_t place) const = 0;
    virtual int32_t networkStartingStake() const = 0;
    virtual int32_t myChips() const = 0;
    virtual void setMyChips(int32_t chips) = 0;
};

// To cue a script is to wake it on the next frame; null does nothing.
inline void cueScript(Script* script) {
    if (script)
        script->waitTicks(0);
}

// Winnings categories of the player database.
constexpr int32_t WINNINGS_NONE = -1;
constexpr int32_t WINNINGS_TOURNAMENT = 0;
constexpr int32_t WINNINGS_CASINO = 1;
constexpr int32_t WINNINGS_FRIDAY_NIGHT = 2;
