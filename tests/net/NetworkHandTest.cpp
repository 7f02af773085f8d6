// The program at a network table against a game master this test plays over 127.0.0.1: the waiting
// room, the table with the remote seat, hands of 5 Card Draw dealt from the master's seed, the moves
// of both sides, and chat lines both ways.
#include "support/TableRoomGame.h"

#include "engine/IniFile.h"
#include "engine/PokerApp.h"
#include "net/ChatBox.h"
#include "net/NetMessage.h"
#include "net/NetPlay.h"
#include "net/NetSession.h"
#include "net/PokerZARN.h"
#include "platform/FormDialog.h"
#include "platform/MessageBox.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/Deal5CardDrawScript.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/Poker5CardDrawPlayScript.h"
#include "tableroom/TablePanelCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tablegame;

// A player this test plays: antes in, checks or calls every bet, stands pat. Player 0 also hosts and
// deals every hand from a fixed seed; another may leave when the program first waits for it in a
// given phase of the hand.
struct ScriptedMaster {
    std::unique_ptr<NetSession> session;
    int number = 0;
    int leaveInPhase = -1;
    bool gone = false;
    std::vector<NetMessage> received;
    bool started = false;
    bool movePending = false;
    bool antePending = false;
    int lastPhase = 0;
    int hands = 0;
    int32_t seed = 4242;

    void send(int type, std::vector<int32_t> values) {
        const auto frame = buildFrame(type, values.data(), values.size() * 4);
        session->send(frame.data(), frame.size());
    }
    void sendChat(const std::string& text) {
        const auto frame = buildFrame(CHAT_MESSAGE, text.c_str(), text.size() + 1);
        session->send(frame.data(), frame.size());
    }
    void sync() {
        send(SYNC_DECKS, {seed + hands});
        send(DEALER_MESSAGE, {TableRoomGame::table() ? TableRoomGame::table()->getDealer() : 0});
        ++hands;
    }
    // The seats of the deal as a game master sees them at the program's table: those still playing
    // and not gone, with their money.
    void sendSeats() {
        std::vector<int32_t> values(9, 0);
        for (int32_t seat = 0; seat < 8; ++seat) {
            const Player* player = TableRoomGame::table()->getSeat(seat);
            if (!player)
                continue;
            values[size_t(seat) + 1] = player->getMoney();
            if (player->getKind() != PLAYER_EMPTY && player->isInHand() == 1 && !player->departed)
                values[0] |= 1 << seat;
        }
        send(HAND_SEATS_MESSAGE, values);
    }

    // Called every step: takes the program's frames and answers what the program waits for.
    void serve() {
        if (gone)
            return;
        session->pump();
        uint8_t head[256];
        for (int player = 0; player < NetSession::MAX_PLAYERS; ++player) {
            int size;
            while ((size = session->peek(head, sizeof head, player)) >= 0) {
                std::vector<uint8_t> frame(static_cast<size_t>(size));
                session->receive(frame.data(), size, player);
                NetMessage message;
                if (player == 1 && readFrame(frame.data(), frame.size(), 1, message))
                    received.push_back(message);
            }
            session->playerConnectStatus(player);
        }
        const int status = session->gameConnectStatus();
        if (status == NetSession::STATUS_NEW_PLAYER)
            session->newPlayersIndex();
        if (status != NetSession::STATUS_RUNNING && status != NetSession::STATUS_NEW_PLAYER)
            return;
        if (!started) {
            started = true;
            send(CHIPS_MESSAGE, {50000});
            if (number == 0)
                sync();
        }
        auto* game = dynamic_cast<PokerZARN*>(theNetGame);
        PokerTable* table = TableRoomGame::table();
        if (!game || !table)
            return;
        Player* mine = table->getSeat(number);
        if (mine && mine->anteDecided)
            antePending = false;
        if (mine && !mine->anteDecided && !antePending && table->isHandOver()) {
            antePending = true;
            send(ANTE_MESSAGE, {1});
        }
        Script* hand = TableRoomGame::room()->script ? TableRoomGame::room()->script->subScript : nullptr;
        auto* play = dynamic_cast<Poker5CardDrawPlayScript*>(hand);
        // What the program waits for: the sync of its deal, a move in an interval, or the draw.
        const int phase = dynamic_cast<Deal5CardDrawScript*>(hand) ? 1
                          : !play                                  ? 0
                          : play->interval != 0                    ? 2
                                                                   : 3;
        if (game->isHeld() || phase != lastPhase)
            movePending = false;
        lastPhase = phase;
        if (leaveInPhase == 0 && mine) {
            session->gameClose();
            gone = true;
            return;
        }
        const int awaited = phase == 1 ? 0 : number;
        if (game->awaitedPlayer != awaited || game->isHeld() || movePending || phase == 0 ||
            (phase == 1 && number != 0))
            return;
        if (phase == leaveInPhase || leaveInPhase == 0) {
            session->gameClose();
            gone = true;
            return;
        }
        movePending = true;
        if (phase == 1) {
            sync();
            sendSeats();
        } else if (phase == 2)
            send(BET_MESSAGE, {1, 0});
        else
            send(DISCARD_MESSAGE, {0, 0, 0, 0, 0});
    }
    int count(int type) const {
        int n = 0;
        for (const auto& message : received)
            n += message.type == type ? 1 : 0;
        return n;
    }
};

class NetworkHandTest : public TableRoomGame {
protected:
    void SetUp() override {
        TableRoomGame::SetUp();
        setHandScriptMakers(nullptr, nullptr);
        installNetworkPlay();
    }
    void host(int players) {
        NetConnectParams params;
        params.host = true;
        params.name = "Master";
        params.players = players;
        params.money = 4;
        std::string error;
        master.session = NetSession::open(params, error);
        ASSERT_TRUE(master.session) << error;
    }
    // A third player, joining once the program has.
    void thirdPlayerLeavingIn(int phase) {
        third.number = 2;
        third.leaveInPhase = phase;
        waitServing("the program joins", [this] { return master.session->numberOfPlayers() == 2; });
        step("the third player joins", [this] {
            NetConnectParams params;
            params.port = master.session->port();
            params.name = "Leaver";
            std::string error;
            third.session = NetSession::open(params, error);
            ASSERT_TRUE(third.session) << error;
        });
    }
    void TearDown() override {
        delete theNetGame;
        TableRoomGame::TearDown();
    }

    // A step that serves the master while it waits.
    void waitServing(const std::string& name, std::function<bool()> ready, uint64_t within = 120000) {
        step(
            name,
            [this, ready] {
                master.serve();
                if (third.session)
                    third.serve();
                return ready();
            },
            [] {}, within);
    }
    // The human's keys as the panels ask for them, while the master serves.
    void playTheHuman(const std::string& name, std::function<bool()> done) {
        waitServing(name, [this, done] {
            if (done())
                return true;
            RoomPoker* poker = room();
            if (!poker || !table())
                return false;
            Player* me = table()->getSeat(1);
            if (poker->actionPanel && poker->actionPanel->visible)
                backend().character(backend().now, 'c');
            else if (poker->drawPanel && poker->drawPanel->visible)
                backend().character(backend().now, ' ');
            else if (me && !me->anteDecided && table()->isHandOver())
                backend().character(backend().now, 'a');
            return false;
        });
    }

    static std::string readSetting(const char* key) {
        char text[128] = {};
        if (theApp && theApp->settings)
            theApp->settings->getString(key, "", text, sizeof text);
        return text;
    }
    std::string settings() const {
        return "Room=9020\nNetMode=Join\nNetAddress=127.0.0.1\nNetPort=" +
               std::to_string(master.session->port()) + "\nNetName=Tester\nNetAsk=0\n";
    }

    void playWithAPlayerLeavingIn(int phase);

    ScriptedMaster master;
    ScriptedMaster third;
};

} // namespace

TEST_F(NetworkHandTest, HandsOfFiveCardDrawAgainstTheMasterWithChatBothWays) {
    host(2);
    waitServing("the player is asked for", [] { return room() && (isModalUp() || tableBuilt()); });
    step("the player offered is taken", [this] { chooseThePlayerOffered(); });
    waitServing("the network table", [] { return tableBuilt() && table()->getSeat(0) && theChatBox; });
    step("the table", [] {
        ASSERT_TRUE(theNetGame);
        EXPECT_EQ(theNetGame->myPlayer, 1);
        EXPECT_EQ(table()->getSeat(0)->getKind(), PLAYER_REMOTE);
        EXPECT_EQ(table()->getSeat(1)->getKind(), PLAYER_HUMAN);
        EXPECT_EQ(table()->getSeat(1)->getMoney(), 50000) << "the Money option sets the local stack too";
    });
    int handsDone = 0;
    for (int hand = 1; hand <= 3; ++hand) {
        playTheHuman("hand " + std::to_string(hand) + " dealt",
                     [] { return table() && !table()->isHandOver(); });
        playTheHuman("hand " + std::to_string(hand) + " played", [] { return table()->isHandOver(); });
        step("after hand " + std::to_string(hand), [&handsDone] {
            ++handsDone;
            const int32_t total = table()->getSeat(0)->getMoney() + table()->getSeat(1)->getMoney();
            EXPECT_EQ(total, 100000) << "no chip is lost or made";
            EXPECT_EQ(table()->getAnte(), 2500) << "a tenth of the stake between two players";
        });
    }
    step("the master chats", [this] { master.sendChat("Master: good luck"); });
    waitServing("the line arrives", [] { return theChatBox && theChatBox->lineCount() == 1; });
    step("the human chats and plays a sound", [this] {
        EXPECT_STREQ(theChatBox->line(0), "Master: good luck");
        for (char key : std::string("\rhi there\r"))
            backend().character(backend().now, key);
        backend().systemKey(backend().now, '5');
    });
    waitServing("the line and the sound go out",
                [this] { return master.count(CHAT_MESSAGE) == 1 && master.count(SOUND_MESSAGE) == 1; });
    step("both lines", [this] {
        EXPECT_STREQ(theChatBox->line(1), "Tester: hi there");
        for (const NetMessage& message : master.received) {
            if (message.type == CHAT_MESSAGE) {
                EXPECT_STREQ(reinterpret_cast<const char*>(message.payload.data()), "Tester: hi there");
            } else if (message.type == SOUND_MESSAGE) {
                EXPECT_EQ(message.intAt(0), 9207);
            }
        }
        EXPECT_GE(master.count(BET_MESSAGE), 3) << "the human's moves reach the master";
        EXPECT_EQ(master.count(DISCARD_MESSAGE), 3);
        EXPECT_EQ(master.count(ANTE_MESSAGE), 3);
        saveFrame("network-table.png");
    });
    // The game ending under the table (the master gone) leaves the chat box to the table's plane.
    step("the network game ends first", [] { delete theNetGame; });
    EXPECT_EQ(play(settings()), 0);
    EXPECT_EQ(handsDone, 3);
}

// A player who leaves between hands, at its betting turn or at its draw: the hand goes on without
// it (its turns fold), nothing is lost from the stacks, and the next hand is dealt to the two left.
void NetworkHandTest::playWithAPlayerLeavingIn(int phase) {
    host(3);
    thirdPlayerLeavingIn(phase);
    waitServing("the player is asked for", [] { return room() && (isModalUp() || tableBuilt()); });
    step("the player offered is taken", [this] { chooseThePlayerOffered(); });
    waitServing("the network table", [] { return tableBuilt() && table()->getSeat(2); });
    for (int hand = 1; hand <= 2; ++hand) {
        playTheHuman("dealt", [] { return table() && !table()->isHandOver(); });
        playTheHuman("played", [] { return table()->isHandOver(); });
    }
    step("after two hands", [this] {
        EXPECT_TRUE(third.gone) << "the third player left where the test asked";
        EXPECT_EQ(theNetGame->presentCount(), 2);
        EXPECT_EQ(table()->getSeat(0)->getMoney() + table()->getSeat(1)->getMoney() +
                      (table()->getSeat(2) ? table()->getSeat(2)->getMoney() : 0),
                  150000)
            << "every chip is on a seat";
    });
    EXPECT_EQ(play(settings()), 0);
}

TEST_F(NetworkHandTest, APlayerLeavingBetweenHandsLeavesTheOthersPlaying) {
    playWithAPlayerLeavingIn(0);
}

TEST_F(NetworkHandTest, APlayerLeavingAtItsBettingTurnLeavesTheOthersPlaying) {
    playWithAPlayerLeavingIn(2);
}

TEST_F(NetworkHandTest, APlayerLeavingAtItsDrawLeavesTheOthersPlaying) {
    playWithAPlayerLeavingIn(3);
}

// No host at the port: the user is told, the network game goes and the table plays offline.
TEST_F(NetworkHandTest, AHostThatCannotBeReachedLeadsToTheTableOffline) {
    host(2);
    const std::string port = std::to_string(master.session->port());
    master.session.reset();
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    waitFor("the table", [] { return room() && (isModalUp() || tableBuilt()); });
    step("offline", [] {
        EXPECT_EQ(theNetGame, nullptr);
        EXPECT_EQ(room()->networkMode, 0);
        EXPECT_EQ(lastBox().rfind("Network Error: Cannot reach 127.0.0.1:", 0), 0u) << lastBox();
    });
    EXPECT_EQ(play("Room=9020\nNetMode=Join\nNetAddress=127.0.0.1\nNetPort=" + port + "\nNetAsk=0\n"), 0);
}

// Without answers from the environment the form asks, filled with the last ones; what the user types
// is used and remembered.
TEST_F(NetworkHandTest, TheConnectionFormAsksAndRemembersTheAnswers) {
    waitFor("the form", [] { return platform::isFormDialogUp(); });
    step("the user hosts a game for one as Ann", [this] {
        saveFrame("connection-form.png");
        const std::string keys = std::string("\bH\t\t\b\b\b\b\b0\tAnn\t\b1\r");
        for (char key : keys)
            backend().character(backend().now, key);
    });
    waitFor("the network table", [] { return tableBuilt() || (room() && isModalUp()); });
    step("the answers", [this] {
        ASSERT_TRUE(theNetGame);
        EXPECT_STREQ(theNetGame->playerName(0), "Ann");
        EXPECT_EQ(readSetting("NetMode"), "Host");
        EXPECT_EQ(readSetting("NetName"), "Ann");
        EXPECT_EQ(readSetting("NetPlayers"), "1");
    });
    EXPECT_EQ(play("Room=9020\nNetMode=Join\nNetAddress=10.1.1.1\nNetPort=77\n"), 0);
}
