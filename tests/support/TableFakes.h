/*
 * Lets a PokerTable run in memory, against a room and a casino whose answers a test sets and whose
 * recorded calls it reads from public fields. TableFixture resets the globals, owns one FakeRoom
 * and one FakeCasino, and hands both to the table that build() makes. Scripts given to the room
 * are only stored, so a hand does not move on until the test cues them. MemoryRecordFile stands
 * apart from these: it keeps what is written to it in a vector, from which the same object can be
 * read back.
 */
#pragma once

// Small stand-ins for the table room and the casino shell, recording what the table asks of them.

#include "cards/PlayingCard.h"
#include "engine/Globals.h"
#include "engine/ProfileFile.h"
#include "table/DisplayModel.h"
#include "table/PokerTable.h"
#include "table/RecordFile.h"
#include "table/SavedTableRecord.h"
#include "table/TableServices.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Both overrides work on the map alone, so a test presets a setting by filling values and sees at
// once what was written. Keys are compared exactly, upper and lower case included.
class MemoryProfile : public ProfileFile {
public:
    MemoryProfile() : ProfileFile("POKER.INI", "Settings") {}
    void getString(const char* key, const char* defaultValue, char* buffer, int bufferSize) override {
        auto found = values.find(key);
        // A missing key gives the caller's default. Text too long for the buffer is cut to
        // bufferSize - 1 characters and still ends with a zero.
        std::snprintf(buffer, bufferSize, "%s", found == values.end() ? defaultValue : found->second.c_str());
    }
    void writeString(const char* key, const char* value) override { values[key] = value; }
    bool has(const char* key) const { return values.count(key) != 0; }
    std::map<std::string, std::string> values;
};

class MemoryRecordFile : public RecordFile {
public:
    // Appends as much as limit leaves room for and returns that count, so a full disk shows as a
    // short write. With limit 10 and 8 bytes held, a write of 4 stores 2 and returns 2; the next
    // one stores nothing and returns 0.
    int32_t writeBytes(const void* data, int32_t size) override {
        const int32_t room = limit < 0 ? size : std::min<int32_t>(size, limit - int32_t(bytes.size()));
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + std::max(room, 0));
        return std::max(room, 0);
    }
    // Reading has its own position, apart from the appending writes, so a file just written is
    // read from its start without a rewind. Near the end the count is short: with 10 bytes and
    // readPosition 8, asking for 4 gives 2, then 0.
    int32_t readBytes(void* data, int32_t size) override {
        const int32_t left = int32_t(bytes.size()) - readPosition;
        const int32_t n = std::min(size, std::max(left, 0));
        std::memcpy(data, bytes.data() + readPosition, n);
        readPosition += n;
        return n;
    }
    // Puts the number together low byte first, whatever the host's byte order: bytes 1, 2, 0, 0
    // give 513. The offset is not checked, so offset + 3 must lie within bytes.
    int32_t intAt(size_t offset) const {
        return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
                       uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24);
    }
    std::vector<uint8_t> bytes;
    int32_t readPosition = 0;
    int32_t limit = -1; // a full disk after this many bytes
};

class FakeCharacter : public SeatCharacter {
public:
    explicit FakeCharacter(int32_t personality) { std::snprintf(name_, sizeof name_, "Char%d", personality); }
    void start() override { running = true; }
    void stop() override { running = false; }
    const char* name() const override { return name_; }
    void cutShort() override { ++cutsShort; }
    bool running = false;
    int cutsShort = 0;

private:
    // Room for the longest case: "Char", the 11 characters of the lowest int32_t and the closing
    // zero make 16.
    char name_[16];
};

class FakeRoom : public TableRoomServices {
public:
    bool isOnline() const override { return online; }
    int16_t colorScheme() const override { return scheme; }
    void startDealScript(GameFamily family) override { dealScripts.push_back(family); }
    // Marks are appended per item, so the whole history stays in order and lastMark() can take the
    // newest.
    void applyMenuMarks(const MenuMarks& marks) override {
        for (int i = 0; i < marks.count(); ++i)
            menu[marks.at(i).item].push_back(marks.at(i).kind);
    }
    void playSound(int32_t sound) override { sounds.push_back(sound); }
    void setWaitCursor(bool) override {}
    void updateText(DisplayText&) override {}
    void updatePicture(DisplayPicture&) override {}
    void updateCard(PlayingCard&) override {}
    void pictureSize(int32_t, int32_t& width, int32_t& height) override {
        width = 20;
        height = 10;
    }
    // The script is kept but not cued here, and no motion object exists; moveCard() therefore
    // ignores its first argument.
    CardMotion* beginCardMotion(Script* script) override {
        motionScripts.push_back(script);
        return nullptr;
    }
    // Each moved card is listed in order, but start point and interval are those of the latest
    // move only; the destination is dropped.
    void moveCard(CardMotion*, PlayingCard& card, int32_t fromX, int32_t fromY, int32_t, int32_t,
                  int32_t stepInterval) override {
        moved.push_back(&card);
        lastFromX = fromX;
        lastFromY = fromY;
        lastStep = stepInterval;
    }
    // The fake keeps no pointer to the character, so deleting it falls to the caller.
    SeatCharacter* makeCharacter(int32_t, int32_t personality) override {
        return new FakeCharacter(personality);
    }
    void openSitOutPanel(int32_t seat, Script* script) override {
        sitOutSeat = seat;
        sitOutScript = script;
    }
    void makeSeatButton(int32_t seat, int32_t x, int32_t y) override {
        buttonX[seat] = x;
        buttonY[seat] = y;
    }
    void setSeatButtonCels(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void showSeatButton(int32_t) override {}
    void buildPanels() override { ++panelsBuilt; }
    void openDealPanel() override { dealPanelShown = true; }
    void hideDealPanel() override { dealPanelShown = false; }
    void setDealPanelTitle(const char* title) override { dealTitle = title; }
    void setDealPanelVenue(const char* venue) override { dealVenue = venue; }
    void setDealPanelLimits(const char* limits) override { dealLimits = limits; }
    void setDealPanelAtm(bool enabled) override { atmEnabled = enabled; }
    void openDealersChoicePanel() override { ++dealersChoicePanels; }
    void showHighScorePanel(const HighScoreRows& rows) override { highScores = rows; }

    // The last change made to a menu item.
    int lastMark(int32_t item) const {
        // An entry comes into being only together with its first mark, so back() never meets an
        // empty list. An item never marked gives -1.
        auto found = menu.find(item);
        return found == menu.end() ? -1 : found->second.back();
    }

    bool online = false;
    int16_t scheme = 0;
    std::vector<GameFamily> dealScripts;
    std::map<int32_t, std::vector<MenuMarkKind>> menu;
    std::vector<int32_t> sounds;
    std::vector<Script*> motionScripts;
    std::vector<PlayingCard*> moved;
    int32_t lastFromX = 0, lastFromY = 0, lastStep = 0;
    int32_t sitOutSeat = -1;
    Script* sitOutScript = nullptr;
    int32_t buttonX[8] = {}, buttonY[8] = {};
    int panelsBuilt = 0;
    bool dealPanelShown = false;
    std::string dealTitle, dealVenue, dealLimits;
    bool atmEnabled = true;
    int dealersChoicePanels = 0;
    HighScoreRows highScores;
};

class FakeCasino : public CasinoServices {
public:
    // Releases the records no one took. The two take functions clear their field, so a record
    // handed over is not released here a second time; for the same reason both fields must not
    // hold one record.
    ~FakeCasino() override {
        releaseSavedTable(savedGame);
        releaseSavedTable(resumeTable);
    }
    ProfileFile* settings() override { return &profile; }
    int16_t currentPlayer() const override { return 0; }
    const char* currentPlayerName() const override { return name.c_str(); }
    SavedTableRecord* takeResumeTable() override {
        SavedTableRecord* record = resumeTable;
        resumeTable = nullptr;
        return record;
    }
    // Answers true once for each time a test sets the flag, since reading it clears it.
    bool takeBackFromAtm() override {
        const bool flag = backFromAtm;
        backFromAtm = false;
        return flag;
    }
    int32_t cardSpeed() const override { return speed; }
    int32_t attitude() const override { return attitudeSetting; }
    int32_t getCash(int16_t) override { return cash; }
    // The amount replaces the balance, it is not added. cashWrites tells a write of an unchanged
    // amount from no write at all.
    void setCash(int16_t, int32_t cents, int32_t category) override {
        cash = cents;
        lastCategory = category;
        ++cashWrites;
    }
    void addTournamentWinnings(int16_t, int32_t dollars, int32_t) override { tournamentWinnings += dollars; }
    void countTournamentResult(int16_t, int32_t won, int32_t) override {
        ++(won ? tournamentsWon : tournamentsLost);
    }
    int16_t saveAll() override {
        ++saves;
        return 0;
    }
    SavedTableRecord* takeSavedGame(int16_t) override {
        SavedTableRecord* record = savedGame;
        savedGame = nullptr;
        return record;
    }
    void savedTableAccepted(const SavedTableRecord& record) override { acceptedSerial = record.serial; }
    bool netGameExists() const override { return net; }
    int32_t netMyPlayer() const override { return myPlace; }
    const char* netPlayerName(int32_t place) const override { return place == myPlace ? "Me" : "Peer"; }
    int32_t networkStartingStake() const override { return 5000; }
    int32_t myChips() const override { return chips; }
    void setMyChips(int32_t n) override { chips = n; }

    MemoryProfile profile;
    std::string name = "Alice";
    int32_t cash = 100000; // $1,000.00
    int32_t lastCategory = -9;
    int cashWrites = 0;
    int saves = 0;
    int32_t tournamentWinnings = 0;
    int tournamentsWon = 0;
    int tournamentsLost = 0;
    SavedTableRecord* savedGame = nullptr;
    SavedTableRecord* resumeTable = nullptr;
    int32_t acceptedSerial = 0;
    bool backFromAtm = false;
    bool net = false;
    int32_t myPlace = 0;
    int32_t chips = 5000;
    int32_t speed = 2;
    int32_t attitudeSetting = 4;
};

// A record of a table whose seat 5 holds the human with $1,000 and the other seats computers.
inline SavedTableRecord* makeRecord(const char* name = "Alice") {
    // The caller owns the record; stored in a FakeCasino's savedGame or resumeTable, it is
    // released by that casino unless taken first.
    SavedTableRecord* record = new SavedTableRecord;
    std::snprintf(record->playerName, sizeof record->playerName, "%s", name);
    record->game = GAME_FRIDAY_TEXAS_HOLDEM;
    record->tableLevel = 5;
    record->stakesMultiplier = 2;
    for (int i = 0; i < 8; ++i) {
        record->kind[i] = i == 5 ? PLAYER_HUMAN : PLAYER_COMPUTER;
        record->personality[i] = i == 5 ? 12 : i + 1;
        // Each seat gets a different sum, 3000 at seat 0 up to 3007 at seat 7, so money restored
        // to the wrong seat shows.
        record->money[i] = i == 5 ? 1000 : 3000 + i;
    }
    record->dealer = 3;
    record->fridayRotationSeat = 2;
    record->mainRotationSeat = -1;
    record->startSeat = 6;
    return record;
}

// A script that tells whether it was cued.
struct WatchedScript : Script {
    // The mark is set on construction, and any other value in wakeTick later counts as a cue.
    WatchedScript() { wakeTick = NOT_CUED; }
    bool cued() const { return wakeTick != NOT_CUED; }
    static constexpr int NOT_CUED = 123456789;
};

// A table over the fakes, built on demand, in a program whose globals are as they were at its start.
struct TableFixture {
    TableFixture() { resetGlobals(); }

    FakeRoom room;
    FakeCasino casino;
    PokerTable* table = nullptr;

    // Set the fakes' fields that init() should see before this call. To build again, call
    // destroy() first, because the pointer is overwritten.
    PokerTable& build() {
        table = new PokerTable(room, casino);
        table->init();
        return *table;
    }
    void destroy() {
        delete table;
        table = nullptr;
    }
    // Runs before the members are destroyed, so the table goes while the room and casino it was
    // given still exist.
    ~TableFixture() { destroy(); }
    Player& seat(int i) { return *table->getSeat(i); }
};
