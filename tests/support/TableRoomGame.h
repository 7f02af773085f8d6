#pragma once

// The whole program on the headless platform, over the generated archive and help file, with the
// table room's menus: a test lists steps (a condition and an action), which run in turn from within
// the main loop as input is read; after the last one the program quits. The hands are played by
// small stand-in scripts: the deal gives every seat two cards, the play takes an ante from every
// seat, waits while a test holds the hand, and gives the pot to the first seat dealt in.

#include "support/EngineTest.h"

#include "casino/PokerGame.h"
#include "engine/Script.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/HandScripts.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/RoomPokerScript.h"
#include "tableroom/TableMenus.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

#include "platform/Menu.h"
#include "platform/Window.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tablegame {

// While set, the stand-in play script keeps the hand under way.
inline bool holdHand = false;
// The hands the stand-in scripts dealt, took the antes of, and ended.
inline int handsDealt = 0;
inline int handsAnted = 0;
inline int handsEnded = 0;

class StandInDeal : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        PokerTable* table = theTable;
        if (newState == 0 && table) {
            for (int32_t seat = 0; seat < 8; ++seat) {
                Player* player = table->getSeat(seat);
                if (player && player->getKind() != PLAYER_EMPTY && player->isInHand())
                    table->dealCard(player, 2, player->getKind() == PLAYER_HUMAN, nullptr, 0, 0, 0);
            }
            ++handsDealt;
            waitTicks(20);
            return;
        }
        auto* parent = static_cast<Script*>(client);
        parent->waitTicks(0);
        parent->setSubScript(nullptr);
    }
};

class StandInPlay : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        PokerTable* table = theTable;
        if (!table)
            return;
        if (newState == 0) {
            int16_t count = 0;
            for (int32_t seat = 0; seat < 8; ++seat) {
                Player* player = table->getSeat(seat);
                const bool playing = player && player->getKind() != PLAYER_EMPTY && player->canAffordAnte();
                if (player)
                    player->setPotIndex(playing ? count++ : -1);
            }
            table->pot.beginHand(count);
            table->pot.beginAnteRound(table->getAnte(), 0);
            for (int16_t n = 0; n < count; ++n) {
                Player* player = table->getSeat(table->seatOfPotIndex(n));
                player->subtractMoney(table->getAnte());
                table->pot.postAnte();
                table->updatePot(table->getAnte());
            }
            ++handsAnted;
            waitTicks(1);
            return;
        }
        if (holdHand) {
            setNextState(1);
            waitTicks(1);
            return;
        }
        if (Player* winner = table->getSeat(table->seatOfPotIndex(0)))
            winner->addMoney(table->pot.potTotal() * table->getChipUnit());
        table->clearTableCards(1);
        table->setHandOver();
        table->recordHumanResult();
        ++handsEnded;
        auto* parent = static_cast<Script*>(client);
        parent->waitTicks(0);
        parent->setSubScript(nullptr);
    }
};

inline Script* makeStandInDeal(GameFamily) {
    return new StandInDeal;
}

inline Script* makeStandInPlay(GameFamily) {
    return new StandInPlay;
}

class TableRoomGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path archive(YARLO_POKER_ARCHIVE);
        std::filesystem::copy_file(archive, path("poker.prf"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(archive.parent_path() / "poker.hlp", path("poker.hlp"),
                                   std::filesystem::copy_options::overwrite_existing);
        prepareProgram();
    }

    // The program starts again on a fresh platform with the files the last run left, as a user starts
    // it again; the steps are the new run's.
    void restartProgram() {
        restartPlatform();
        resetGlobals();
        prepareProgram();
        steps.clear();
        restarted = true;
        handsPlanned = 0;
    }

    // The step under way gets its whole time again: for a step that waits on others and is seen to
    // move on, so that only a step that stops moving runs out.
    void restartStepBudget() { stepStart = backend().now; }

    // A step runs its action once its condition holds, within the virtual time given.
    void step(const std::string& name, std::function<bool()> ready, std::function<void()> act,
              uint64_t withinMilliseconds = 60000) {
        steps.push_back({name, std::move(ready), std::move(act), withinMilliseconds});
    }
    void step(const std::string& name, std::function<void()> act) {
        step(
            name, [] { return true; }, std::move(act));
    }
    // Frames go by until the condition holds.
    void waitFor(const std::string& name, std::function<bool()> ready) {
        step(name, std::move(ready), [] {});
    }
    // Frames go by for a while: what changed is drawn.
    void letFramesPass(const std::string& name, uint64_t milliseconds = 200) {
        waitFor(name, [this, milliseconds, start = uint64_t(0)]() mutable {
            if (!start)
                start = backend().now;
            return backend().now > start + milliseconds;
        });
    }

    // Runs the program over the settings (a restarted one over those it left) until the last step, then
    // quits; answers the exit code.
    int play(const std::string& settings = "") {
        if (!restarted)
            writeFile("POKER.INI", "[Settings]\nSkipMovie=Yes\n" + settings);
        next = 0;
        stepStart = backend().now;
        schedule();
        const int code = WinMain("", PokerGame::create);
        EXPECT_EQ(next, steps.size()) << "steps left undone";
        return code;
    }

public:
    // The table room and its table once built.
    static RoomPoker* room() { return currentPokerRoom; }
    static PokerTable* table() { return currentPokerRoom ? currentPokerRoom->table : nullptr; }
    static PokerGame* game() { return currentPokerGame(); }
    static bool tableBuilt() { return table() != nullptr; }
    static bool betweenHands() { return table() && table()->isHandOver() && !isModalUp(); }
    static bool isModalUp() { return theGame && theGame->currentRoom && theGame->currentRoom->modal(); }
    // Between hands, the hand cycle waiting for the Deal button.
    static bool waitingForTheDeal() {
        return betweenHands() && room()->script->state() == RoomPokerScript::PLAY_HAND - 1 &&
               !room()->script->subScript;
    }
    // The first seat that holds the human.
    static Player* human() {
        for (int32_t seat = 0; seat < 8; ++seat)
            if (Player* player = table()->getSeat(seat))
                if (player->getKind() == PLAYER_HUMAN)
                    return player;
        return nullptr;
    }

    // The Deal button's action: the deal panel's own, or what its Deal button does where the panel
    // is not part of the build.
    static void startHand() {
        if (room()->dealPanel) {
            pressDealButton(room()->dealPanel);
            return;
        }
        for (int32_t seat = 0; seat < 8; ++seat)
            hideSeatButton(room()->tablePanels, seat);
        if (table()->chooseDealersChoiceGame())
            table()->startDeal();
    }

    // The last box's text and caption, as "caption: text"; empty when none was shown.
    static std::string lastBox() {
        const auto& boxes = platform::shownMessageBoxes();
        return boxes.empty() ? std::string() : boxes.back().caption + ": " + boxes.back().text;
    }

protected:
    // The user takes the player offered (the player selection's OK) and comes to the table.
    void atTheTable() {
        waitFor("the player is asked for", [] { return room() && (isModalUp() || tableBuilt()); });
        step("the player offered is taken", [this] { chooseThePlayerOffered(); });
        waitFor("the table", waitingForTheDeal);
    }
    void chooseThePlayerOffered() {
        if (isModalUp())
            backend().character(backend().now, 13);
    }
    // The next hand dealt and held under way, its antes in the pot.
    void dealAndHold() {
        const int hand = ++handsPlanned;
        step("deal", [] {
            holdHand = true;
            startHand();
        });
        waitFor("the hand under way", [hand] { return handsAnted == hand && !table()->isHandOver(); });
    }

    // Saves the frame shown last, beside the test program.
    bool saveFrame(const std::string& name) {
        return backend().saveFramePng(std::string(YARLO_TEST_OUTPUT) + "/" + name);
    }

private:
    // What the program's main sets up before the game starts, and the stand-in hand scripts.
    void prepareProgram() {
        registerTableMenus();
        platform::setClassMenu(MENU_TABLE);
        platform::setCommandHandler(handleMenuCommand);
        session.backend.onUnansweredBox = [](const platform::MessageBoxRequest& box) {
            ADD_FAILURE() << "Unanswered message box \"" << box.caption << "\": " << box.text;
        };
        holdHand = false;
        handsDealt = 0;
        handsAnted = 0;
        handsEnded = 0;
        setHandScriptMakers(makeStandInDeal, makeStandInPlay);
    }

    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        uint64_t within;
    };

    void schedule() {
        backend().scheduleCall(backend().now + 10, [this] { tick(); });
    }

    void tick() {
        if (!theGame)
            return;
        if (next >= steps.size()) {
            theGame->requestQuit(1);
            return;
        }
        Step& current = steps[next];
        if (current.ready()) {
            ++next;
            stepStart = backend().now;
            current.act();
        } else if (backend().now - stepStart > current.within) {
            ADD_FAILURE() << "step \"" << current.name << "\" never became ready";
            next = steps.size();
            theGame->requestQuit(1);
            return;
        }
        schedule();
    }

    std::vector<Step> steps;
    // A program started again keeps the settings its last run wrote.
    bool restarted = false;
    int handsPlanned = 0;
    size_t next = 0;
    uint64_t stepStart = 0;
};

} // namespace tablegame
