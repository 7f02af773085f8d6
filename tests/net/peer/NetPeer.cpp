// One peer of a network game of 5 Card Draw, the whole program on the headless back end: a scripted
// human presses, by a seeded random, one of the enabled buttons of whichever panel is open, and after
// every hand it saw from its start a line of the table's state goes to a file: each seat dealt in,
// its money, its cards dealt and drawn, what it won and its net from its first card on. The driver
// (run-peers.sh) starts several of these and compares their files.
//
// Environment: YARLO_NET and its companions choose host or join; PEER_OUT the file of lines;
// PEER_HANDS the hands to play; PEER_SEED the human's random; PEER_LEAVE "hand:phase" leaves the
// game there (phase 0 between hands, 1 the deal, 2 a betting turn, 3 the draw); PEER_PORT_FILE the
// file the host writes its port to; PEER_WAIT_FOR the files that tell the peers playing to the end
// have played their hands (each writes PEER_OUT.done). PEER_ROLE=rogue makes a raw
// session member instead, which sends frames the game must refuse.
#include "support/TableRoomGame.h"

#include "cards/PlayingCard.h"
#include "net/NetMessage.h"
#include "net/NetPlay.h"
#include "net/NetSession.h"
#include "net/PokerZARN.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/CallButton.h"
#include "tableroom/CancelBetButton.h"
#include "tableroom/ChipButton.h"
#include "tableroom/Deal5CardDrawScript.h"
#include "tableroom/DrawCardButton.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/FoldButton.h"
#include "tableroom/PlaceBetButton.h"
#include "tableroom/Poker5CardDrawPlayScript.h"
#include "tableroom/RaiseButton.h"
#include "tableroom/SitOutPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tablegame;

std::string env(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

// Virtual time a peer may wait for the others at one step, or while playing its hands without any
// move of the game (see playFrame); each frame of waiting also yields the processor for a moment so
// the other processes get on. On a loaded machine another peer may not run for a long while, so the
// budget is far longer than any hand: only a peer that has truly stopped runs out.
constexpr uint64_t PEER_STEP_BUDGET = 60 * 60 * 1000;

void yieldToOthers() {
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

class NetPeer : public TableRoomGame {
protected:
    void SetUp() override {
        TableRoomGame::SetUp();
        setHandScriptMakers(nullptr, nullptr);
        installNetworkPlay();
        hands = std::atoi(env("PEER_HANDS", "10").c_str());
        random.seed(std::stoul(env("PEER_SEED", "1")));
        const std::string leave = env("PEER_LEAVE");
        if (!leave.empty()) {
            leaveHand = std::atoi(leave.c_str());
            leavePhase = std::atoi(leave.substr(leave.find(':') + 1).c_str());
        }
        out.open(env("PEER_OUT"), std::ios::trunc);
    }
    void TearDown() override {
        delete theNetGame;
        TableRoomGame::TearDown();
    }

    // What the program waits for now: 0 between hands, 1 the deal, 2 a betting turn, 3 the draw.
    static int phase() {
        Script* hand = room() && room()->script ? room()->script->subScript : nullptr;
        auto* play = dynamic_cast<Poker5CardDrawPlayScript*>(hand);
        return dynamic_cast<Deal5CardDrawScript*>(hand) ? 1 : !play ? 0 : play->interval != 0 ? 2 : 3;
    }

    template <class ButtonType> static bool usable(ButtonType* button) {
        return button && button->isEnabled();
    }
    void key(char c) { backend().character(backend().now, c); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // The human's choice among the open panel's enabled buttons.
    void press() {
        RoomPoker* poker = room();
        if (poker->betPanel && poker->betPanel->visible) {
            BetPanel& bet = *poker->betPanel;
            std::vector<char> keys;
            if (usable(bet.betButton))
                keys.push_back('\r');
            if (usable(bet.cancelBetButton) && !usable(bet.betButton))
                keys.push_back(27);
            for (ChipButton* chip : bet.chips)
                if (usable(chip) && !usable(bet.betButton))
                    keys.push_back(0);
            if (keys.empty())
                return;
            const char chosen = keys[size_t(pick(int(keys.size())))];
            if (chosen == 0) {
                std::vector<ChipButton*> chips;
                for (ChipButton* chip : bet.chips)
                    if (usable(chip))
                        chips.push_back(chip);
                chips[size_t(pick(int(chips.size())))]->primaryAction(0);
            } else if (chosen == 27) {
                bet.cancelBetButton->primaryAction(0);
            } else {
                bet.betButton->primaryAction(0);
            }
        } else if (poker->actionPanel && poker->actionPanel->visible) {
            ActionPanel& action = *poker->actionPanel;
            std::vector<Button*> buttons;
            // Calls weigh more so that most hands reach the draw and the showdown.
            for (int k = 0; k < 3; ++k)
                if (usable(action.callButton))
                    buttons.push_back(action.callButton);
            if (usable(action.raiseButton))
                buttons.push_back(action.raiseButton);
            // A player meant to leave at its draw stays in the hand until then.
            if (usable(action.foldButton) && !(leaving() && leavePhase == 3))
                buttons.push_back(action.foldButton);
            if (!buttons.empty())
                buttons[size_t(pick(int(buttons.size())))]->primaryAction(0);
        } else if (poker->drawPanel && poker->drawPanel->visible) {
            for (DrawCardButton* card : poker->drawPanel->cardButtons)
                if (usable(card) && pick(3) == 0)
                    card->primaryAction(0);
            key(' ');
        } else if (Player* me = table()->getSeat(theNetGame->myPlayer);
                   me && !me->anteDecided && table()->isHandOver()) {
            key('a');
        }
    }

    // The cards each seat held while the hand went on, in the order they were first seen: the last
    // hand's stay on the felt until the deal takes them, so a seat's are noted once it held fewer.
    void noteCards() {
        for (int32_t seat = 0; seat < 8; ++seat) {
            Player* player = table()->getSeat(seat);
            if (!player)
                continue;
            fresh[seat] = fresh[seat] || player->cardCount() < 5;
            if (!fresh[seat])
                continue;
            // The money a seat plays the hand with is known once its first card comes, after the
            // antes: a newcomer's is the game master's, which reaches a peer only with the deal.
            if (!moneyNoted[seat] && player->cardCount() > 0) {
                moneyNoted[seat] = true;
                moneyAtStart[seat] = player->getMoney();
            }
            for (int i = 0; i < player->cardCount(); ++i) {
                const PlayingCard* card = player->cardAt(i);
                if (!card)
                    continue;
                std::vector<int32_t>& held = seen[size_t(seat)];
                if (std::find(held.begin(), held.end(), card->facePicture()) == held.end())
                    held.push_back(card->facePicture());
            }
        }
    }

    void writeHand() {
        std::ostringstream line;
        line << "hand " << ++handsWritten;
        for (int32_t seat = 0; seat < 8; ++seat) {
            Player* player = table()->getSeat(seat);
            // Only the seats dealt in: each peer shows a player who came or went when it learnt of
            // it, which may be a hand sooner or later than another.
            if (!player || player->getKind() == PLAYER_EMPTY || player->getPotIndex() < 0)
                continue;
            // The first five seen are those dealt; a peer may show a hand sorted another way.
            std::vector<int32_t> cards = seen[size_t(seat)];
            const auto dealt = cards.begin() + std::min<std::ptrdiff_t>(5, std::ssize(cards));
            std::sort(cards.begin(), dealt);
            std::sort(dealt, cards.end());
            line << " | seat " << seat << " $" << player->getMoney() << " dealt";
            for (auto card = cards.begin(); card != cards.end(); ++card)
                line << (card == dealt ? " drew " : " ") << *card;
            const int32_t index = player->getPotIndex();
            line << " won " << (index >= 0 ? table()->pot.amountWon(int16_t(index)) : 0) << " net "
                 << player->getMoney() - moneyAtStart[seat];
        }
        out << line.str() << '\n' << std::flush;
    }

    // Every frame: the human plays, the hand's state is noted, and the hand's end writes its line.
    bool playFrame() {
        yieldToOthers();
        if (!tableBuilt() || !theNetGame)
            return false;
        const bool over = table()->isHandOver() != 0;
        if (!over && wasOver) {
            ++handsStarted;
            for (int32_t seat = 0; seat < 8; ++seat) {
                seen[seat].clear();
                fresh[seat] = false;
                moneyNoted[seat] = false;
                moneyAtStart[seat] = 0;
            }
            watching = true;
        }
        if (!over)
            noteCards();
        // Any move of the game gives the step its whole budget again.
        const std::array<int, 5> progress = {handsStarted, phase(), theNetGame->awaitedPlayer,
                                             table()->pot.potTotal(), over ? 1 : 0};
        if (progress != lastProgress) {
            lastProgress = progress;
            restartStepBudget();
        }
        // Once every peer has played its hands they start to leave: no hand after that is compared.
        const bool finished = othersDone();
        if (over && !wasOver && watching && !finished)
            writeHand();
        wasOver = over;
        if (handsWritten >= hands) {
            if (!done) {
                done = true;
                std::ofstream(env("PEER_OUT") + ".done") << handsWritten << '\n';
            }
            if (finished)
                return true;
        } else if (leaving() && leavingNow(over)) {
            left = true;
            return true;
        }
        press();
        return false;
    }
    // From the hand it leaves in on, until the phase it leaves in comes: a hand may end before it.
    bool leaving() const {
        const bool over = table()->isHandOver() != 0;
        return leaveHand > 0 && handsStarted + (over ? 1 : 0) >= leaveHand;
    }
    // The phase to leave in: between hands, during the deal, or at this player's own turn to bet or
    // to draw.
    bool leavingNow(bool over) const {
        RoomPoker* poker = room();
        switch (leavePhase) {
        case 0:
            return over && phase() == 0;
        case 1:
            return phase() == 1;
        case 2:
            return poker->actionPanel && poker->actionPanel->visible;
        default:
            return poker->drawPanel && poker->drawPanel->visible;
        }
    }

    // A peer stays, playing on, until every peer that plays to the end has played its hands, so that
    // no leave reaches another before its last hand is over.
    static bool othersDone() {
        std::istringstream files(env("PEER_WAIT_FOR"));
        std::string file;
        while (files >> file)
            if (!std::filesystem::exists(file))
                return false;
        return true;
    }

    int hands = 10;
    int leaveHand = 0;
    int leavePhase = 0;
    std::mt19937 random;
    std::ofstream out;
    std::vector<int32_t> seen[8];
    bool fresh[8] = {};
    bool moneyNoted[8] = {};
    int32_t moneyAtStart[8] = {};
    bool wasOver = true;
    std::array<int, 5> lastProgress{};
    bool watching = false;
    bool left = false;
    bool done = false;
    int handsStarted = 0;
    int handsWritten = 0;
};

// A member that breaks the protocol: frames of unknown types, of wrong lengths, the game master's
// messages from a player who is not it, moves out of turn, and a flood past the host's queue. The
// host drops it; the others go on.
int playTheRogue() {
    NetConnectParams params;
    params.port = uint16_t(std::atoi(env("PEER_PORT").c_str()));
    params.name = "Rogue";
    std::string error;
    std::unique_ptr<NetSession> session = NetSession::open(params, error);
    if (!session) {
        std::fprintf(stderr, "rogue: %s\n", error.c_str());
        return 1;
    }
    const auto sendFrame = [&](int type, std::vector<uint8_t> payload) {
        const auto frame = buildFrame(type, payload.data(), payload.size());
        session->send(frame.data(), frame.size());
    };
    const auto ints = [](std::vector<int32_t> values) {
        std::vector<uint8_t> bytes(values.size() * 4);
        std::memcpy(bytes.data(), values.data(), bytes.size());
        return bytes;
    };
    bool sent = false;
    for (int round = 0; round < 2000000; ++round) {
        session->pump();
        uint8_t frame[NetSession::MAX_FRAME];
        for (int player = 0; player < NetSession::MAX_PLAYERS; ++player) {
            while (session->peek(frame, sizeof frame, player) >= 0)
                session->receive(frame, sizeof frame, player);
            session->playerConnectStatus(player);
        }
        const int status = session->gameConnectStatus();
        if (status == NetSession::STATUS_NEW_PLAYER)
            session->newPlayersIndex();
        if (status == NetSession::STATUS_LOST)
            return 0;
        if (status == NetSession::STATUS_RUNNING && !sent) {
            sent = true;
            sendFrame(77, ints({1, 2}));                        // unknown type
            sendFrame(BET_MESSAGE, ints({1}));                  // short
            sendFrame(ANTE_MESSAGE, ints({1, 2, 3}));           // long
            sendFrame(CHAT_MESSAGE, {'n', 'o', 'N', 'U', 'L'}); // no terminator
            sendFrame(SYNC_DECKS, ints({99}));                  // only the master deals
            sendFrame(DEALER_MESSAGE, ints({5}));
            sendFrame(CHIPS_MESSAGE, ints({-5}));       // money out of range
            sendFrame(BET_MESSAGE, ints({1, 1 << 30})); // out of turn and unaffordable
            sendFrame(REMOVE_PLAYER_MESSAGE, ints({0}));
            const std::vector<uint8_t> big(NetSession::MAX_PAYLOAD, 'x');
            for (size_t i = 0; i < NetSession::QUEUE_CAP * 4; ++i)
                sendFrame(CHAT_MESSAGE, big);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fprintf(stderr, "rogue: never dropped\n");
    return 1;
}

} // namespace

TEST_F(NetPeer, PlaysItsHands) {
    step(
        "the session",
        [] {
            yieldToOthers();
            return theNetGame && theNetGame->netSession();
        },
        [] {
            const std::string portFile = env("PEER_PORT_FILE");
            if (portFile.empty())
                return;
            const std::string temporary = portFile + ".part";
            std::ofstream(temporary) << theNetGame->netSession()->port() << '\n';
            std::filesystem::rename(temporary, portFile);
        },
        PEER_STEP_BUDGET);
    step(
        "the player is asked for",
        [] {
            yieldToOthers();
            return room() && (isModalUp() || tableBuilt());
        },
        [this] { chooseThePlayerOffered(); }, PEER_STEP_BUDGET);
    step(
        "the hands", [this] { return playFrame(); },
        [this] {
            if (left)
                theNetGame->gameClose();
        },
        PEER_STEP_BUDGET);
    EXPECT_EQ(play("Room=9020\nNetAsk=0\n"), 0);
    if (!left) {
        EXPECT_GE(handsWritten, hands);
    }
}

int main(int argc, char** argv) {
    if (env("PEER_ROLE") == "rogue")
        return playTheRogue();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
