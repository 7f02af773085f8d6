#pragma once

// The table room as far as the table's own panels reach: the real panels made where the table room
// makes them, the table's texts, pictures and cards on real views, and stand-ins for the game
// object's settings, the network game and the confirmation question.

#include "support/PokerScreenTest.h"
#include "support/RoomInput.h"
#include "support/ScreenRoom.h"

#include "engine/InputEvent.h"
#include "platform/Window.h"
#include "table/SeatText.h"
#include "tableroom/AttitudeLessButton.h"
#include "tableroom/AttitudeMoreButton.h"
#include "tableroom/BuyInButton.h"
#include "tableroom/CardBackButton.h"
#include "tableroom/CardBackCloseButton.h"
#include "tableroom/CardBackPanel.h"
#include "tableroom/CardSpeedLessButton.h"
#include "tableroom/CardSpeedMoreButton.h"
#include "tableroom/ConfirmQuestion.h"
#include "tableroom/ControlsPanel.h"
#include "tableroom/DealButton.h"
#include "tableroom/DealPanel.h"
#include "tableroom/HighScorePanel.h"
#include "tableroom/NextBackSetButton.h"
#include "tableroom/NextGameButton.h"
#include "tableroom/PanelServices.h"
#include "tableroom/PrevGameButton.h"
#include "tableroom/PreviousBackSetButton.h"
#include "tableroom/SeatButton.h"
#include "tableroom/SeatButtons.h"
#include "tableroom/SeatChoiceButton.h"
#include "tableroom/SeatSelectPanel.h"
#include "tableroom/SitInButton.h"
#include "tableroom/SitOutButton.h"
#include "tableroom/SitOutPanel.h"
#include "tableroom/SliderKnob.h"
#include "tableroom/SoundToggleButton.h"
#include "tableroom/TournamentPanel.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

class FakePanelServices : public PanelServices {
public:
    explicit FakePanelServices(ProfileFile& file) : file(file) {}
    ProfileFile* settings() override { return &file; }
    int32_t sex() const override { return sexValue; }
    void setCardSpeed(int32_t speed) override { cardSpeed = speed; }
    void setAttitude(int32_t value) override { attitude = value; }
    int32_t netGameMaster() const override { return master; }
    void sendAnteChoice(int32_t sitIn) override { antes.push_back(sitIn); }
    void sendRemovePlayer(int32_t player) override { removed.push_back(player); }
    void sendBet(int32_t choice, int32_t amount) override { bets.push_back({choice, amount}); }

    ProfileFile& file;
    int32_t sexValue = 1;
    int32_t cardSpeed = -1; // -1: never set
    int32_t attitude = -1;
    int32_t master = 0;
    std::vector<int32_t> antes;
    std::vector<int32_t> removed;
    std::vector<std::pair<int32_t, int32_t>> bets;
};

struct Question {
    std::string text;
    int32_t mode;
    std::string caption;
};

class FakeConfirm : public ConfirmAsker {
public:
    void ask(ConfirmQuestion& question) override {
        asked.push_back({question.lines[0], question.mode, question.title});
        questions.push_back(&question);
    }
    std::vector<Question> asked;
    std::vector<ConfirmQuestion*> questions;
};

// What the table room does for the table's panels: each made once, placed, hidden and built; the
// table's calls handed on.
class PanelRoom : public ScreenRoom {
public:
    explicit PanelRoom(FakePanelServices& services) : services(services) {}

    void buildPanels() override {
        FakeRoom::buildPanels();
        dealPanel = place(new DealPanel(*table, seatButtons), 267, 193);
        dealPanel->build();
        tournamentPanel = place(new TournamentPanel(*table), 147, 56);
        tournamentPanel->build();
        seatSelectPanel = place(new SeatSelectPanel(*table, &services, seatButtons), 130, 30);
        seatSelectPanel->build();
        for (SitOutPanel*& panel : sitOutPanels) {
            panel = place(new SitOutPanel(*table, &services), 268, 191);
            panel->build();
        }
    }
    // What the table room makes once the table stands, and the controls panel of the casino rooms.
    void buildRoomPanels() {
        cardBackPanel = place(new CardBackPanel(*table), 140, 140);
        cardBackPanel->build();
        highScorePanel = place(new HighScorePanel(&confirm), 155, 130);
        highScorePanel->build();
        controlsPanel = place(new ControlsPanel(services), 211, 95);
        controlsPanel->build();
    }

    void openDealPanel() override {
        FakeRoom::openDealPanel();
        dealPanel->open();
    }
    void hideDealPanel() override {
        FakeRoom::hideDealPanel();
        dealPanel->hide();
    }
    void setDealPanelTitle(const char* text) override {
        FakeRoom::setDealPanelTitle(text);
        dealPanel->setTitle(text);
    }
    void setDealPanelVenue(const char* text) override {
        FakeRoom::setDealPanelVenue(text);
        dealPanel->setVenue(text);
    }
    void setDealPanelLimits(const char* text) override {
        FakeRoom::setDealPanelLimits(text);
        dealPanel->setLimits(text);
    }
    void setDealPanelAtm(bool enabled) override {
        FakeRoom::setDealPanelAtm(enabled);
        dealPanel->setAtmEnabled(enabled);
    }
    void makeSeatButton(int32_t seat, int32_t x, int32_t y) override {
        FakeRoom::makeSeatButton(seat, x, y);
        seatButtons.make(seat, x, y, *table, *seatSelectPanel, &services);
    }
    void setSeatButtonCels(int32_t seat, int32_t up, int32_t down, int32_t over, int32_t disabled) override {
        seatButtons.setCels(seat, up, down, over, disabled);
    }
    void showSeatButton(int32_t seat) override { seatButtons.show(seat); }
    void openSitOutPanel(int32_t seat, Script* script) override {
        FakeRoom::openSitOutPanel(seat, script);
        sitOutPanels[seat]->open(script);
    }
    void showHighScorePanel(const HighScoreRows& rows) override {
        FakeRoom::showHighScorePanel(rows);
        if (highScorePanel)
            highScorePanel->showRows(rows);
    }

    template <typename P> P* place(P* panel, int x, int y) {
        panel->placeAt(x, y);
        panel->hide();
        return panel;
    }

    FakePanelServices& services;
    FakeConfirm confirm;
    PokerTable* table = nullptr;
    SeatButtons seatButtons;
    DealPanel* dealPanel = nullptr;
    TournamentPanel* tournamentPanel = nullptr;
    SeatSelectPanel* seatSelectPanel = nullptr;
    SitOutPanel* sitOutPanels[8] = {};
    CardBackPanel* cardBackPanel = nullptr;
    HighScorePanel* highScorePanel = nullptr;
    ControlsPanel* controlsPanel = nullptr;
};

// A table on the green felt with its panels, and the input a player gives them.
class TablePanelsTest : public pokerscreen::PokerScreenTest {
protected:
    void TearDown() override {
        platform::setCommandHandler(nullptr);
        // The table's cards own their views: the table goes before the room and its plane.
        delete table;
        table = nullptr;
        pokerscreen::PokerScreenTest::TearDown();
    }

    PokerTable& buildTable() {
        feltRoom = openTable();
        room.table = table = new PokerTable(room, casino);
        table->init();
        room.buildRoomPanels();
        return *table;
    }

    Player& seat(int i) { return *table->getSeat(i); }

    // A mouse event offered to the room as a window procedure would, at (x, y) of the target's window.
    int send(int type, int x, int y, int modifiers, Plane* target = nullptr) {
        return sendMouse(*feltRoom, target, type, x, y, modifiers);
    }
    // A click of the left or right button at (x, y).
    void click(int x, int y, Plane* target = nullptr, int button = MOD_LEFT_BUTTON) {
        send(EVENT_MOUSE_DOWN, x, y, button, target);
        send(EVENT_MOUSE_UP, x, y, button, target);
    }
    // A click in the middle of a view of a panel (or of the room).
    void clickOn(const DisplayObject& view, int button = MOD_LEFT_BUTTON) {
        click(view.x() + view.width() / 2, view.y() + view.height() / 2, view.plane, button);
    }
    int typeKey(int key) { return sendKey(*feltRoom, nullptr, key); }

    // Every menu command posted since the last call.
    std::vector<int> postedCommands() {
        static std::vector<int>* into = nullptr;
        std::vector<int> commands;
        into = &commands;
        platform::setCommandHandler([](platform::Window*, int command) { into->push_back(command); });
        pump();
        platform::setCommandHandler(nullptr);
        into = nullptr;
        return commands;
    }

    FakeCasino casino;
    FakePanelServices services{casino.profile};
    PanelRoom room{services};
    pokerscreen::FeltRoom* feltRoom = nullptr;
    PokerTable* table = nullptr;
};

// The same with one case of a table of cases, each in a fresh program.
template <typename Case>
class TablePanelsCaseTest : public TablePanelsTest, public ::testing::WithParamInterface<Case> {};

// A case's name for its test, from its name field.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};
