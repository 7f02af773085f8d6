/*
 * Checks an incoming network message stage by stage, and then the choice of how to connect. Raw
 * bytes go through readFrame, which judges type, length and chat text; NetGame::eligible decides
 * whether a message may be handled now; PokerZARN::acceptable judges its sender and values. Each
 * stage is called directly with made-up input, so no test opens a session or depends on another
 * stage's result. The last test works on process-wide environment variables, so it clears them
 * before its first check and again at its end.
 */
#include "net/NetMessage.h"
#include "net/NetConnect.h"
#include "net/NetGame.h"
#include "net/PokerZARN.h"
#include "support/TableFakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The length is passed on unchecked, so the tables can ask for payloads that the reader has to
// refuse. Every payload byte has the value of fill.
std::vector<uint8_t> frameOf(int type, size_t length, uint8_t fill = 0) {
    const std::vector<uint8_t> payload(length, fill);
    return buildFrame(type, payload.data(), length);
}

// Adds no terminator: the payload is exactly the string's bytes, so a case has to bring its own
// NUL and can also leave it out.
std::vector<uint8_t> chatFrame(const std::string& bytes) {
    return buildFrame(CHAT_MESSAGE, bytes.data(), bytes.size());
}

// Makes a message as if it had already been read, bypassing readFrame, so that the gate is tested
// alone. Each value takes four bytes in this machine's byte order: {2, 100} becomes the eight
// bytes of a bet.
NetMessage messageOf(int type, int sender, std::vector<int32_t> values) {
    NetMessage message;
    message.type = type;
    message.sender = sender;
    message.payload.resize(values.size() * 4);
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes. A
    // deal has no values and comes this way.
    if (!values.empty())
        std::memcpy(message.payload.data(), values.data(), message.payload.size());
    return message;
}

} // namespace

TEST(FrameReader, TakesOnlyTheGamesTypesAtTheirExactLengths) {
    struct Case {
        int type;
        size_t length;
        bool taken;
    };
    // Fixed-size types are tried at their exact length and, for several, at a neighbouring one: a
    // discard is taken with 20 bytes and refused with 16. The rows at the end use numbers that
    // must be refused as types whatever follows them.
    const Case cases[] = {
        {ANTE_MESSAGE, 4, true},
        {ANTE_MESSAGE, 3, false},
        {ANTE_MESSAGE, 8, false},
        {DEAL_MESSAGE, 0, true},
        {DEAL_MESSAGE, 4, false},
        {BET_MESSAGE, 8, true},
        {BET_MESSAGE, 4, false},
        {SYNC_DECKS, 4, true},
        {DISCARD_MESSAGE, 20, true},
        {DISCARD_MESSAGE, 16, false},
        {DEALER_MESSAGE, 4, true},
        {JIP_MESSAGE, 32, true},
        {JIP_MESSAGE, 28, false},
        {HAND_SEATS_MESSAGE, 36, true},
        {HAND_SEATS_MESSAGE, 32, false},
        {CHIPS_MESSAGE, 4, true},
        {SOUND_MESSAGE, 4, true},
        {SOUND_MESSAGE, 2, false},
        {REMOVE_PLAYER_MESSAGE, 4, true},
        // The menu and custom types never come from another machine, nor the roster marks.
        {MENU_MESSAGE, 4, false},
        {CUSTOM_MESSAGE, 4, false},
        {CUSTOM_MESSAGE, 0, false},
        {PLAYER_LEFT_MARK, 0, false},
        {PLAYER_JOINED_MARK, 0, false},
        {0, 0, false},
        {2, 4, false},
        {16, 4, false},
        {25, 4, false},
        {127, 4, false},
        {129, 4, false},
        {255, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.length << " bytes");
        const auto frame = frameOf(c.type, c.length);
        NetMessage message;
        EXPECT_EQ(readFrame(frame.data(), frame.size(), 3, message), c.taken);
        if (c.taken) {
            EXPECT_EQ(message.type, c.type);
            // The sender is the number handed to readFrame, here 3. The test puts no sender into
            // the frame, so a peer's bytes are not what names it.
            EXPECT_EQ(message.sender, 3);
            EXPECT_EQ(message.payload.size(), c.length);
        }
    }
}

TEST(FrameReader, RefusesFramesWhoseLengthFieldDisagrees) {
    auto frame = frameOf(CHIPS_MESSAGE, 4);
    NetMessage message;
    // Tries every proper prefix, from no bytes at all to one byte short of the whole frame.
    for (size_t cut = 0; cut < frame.size(); ++cut)
        EXPECT_FALSE(readFrame(frame.data(), cut, 0, message)) << cut;
    // One byte too many is refused as well: a frame has to fill its buffer exactly.
    frame.push_back(0);
    EXPECT_FALSE(readFrame(frame.data(), frame.size(), 0, message));
    auto lying = frameOf(CHIPS_MESSAGE, 4);
    // The buffer keeps its true size and only this byte changes, so the refusal has to come from
    // what the frame says and not from missing or surplus bytes.
    lying[3] = 0x80;
    EXPECT_FALSE(readFrame(lying.data(), lying.size(), 0, message));
    const auto oversized = frameOf(CHAT_MESSAGE, NetSession::MAX_PAYLOAD + 1, 'a');
    EXPECT_FALSE(readFrame(oversized.data(), oversized.size(), 0, message));
}

TEST(FrameReader, AChatLineHoldsItsNulIsCappedAndLosesControlCharacters) {
    struct Case {
        std::string bytes;
        bool taken;
        std::string text;
    };
    // The explicit lengths keep NULs inside the strings, which a plain literal would cut off. Text
    // ends at the first NUL, so "a", NUL, "after" reads as "a". In the 13-byte row the bytes 0x07,
    // 0x1b, tab and 0x7f vanish while the percent signs and "[2J" stay as ordinary characters.
    const Case cases[] = {
        {std::string("Hi all\0", 7), true, "Hi all"},
        {std::string("", 0), false, ""},
        {std::string("no end"), false, ""},
        {std::string("\0", 1), true, ""},
        {std::string("a\0after", 7), true, "a"},
        {std::string("%s%n\x07\x1b[2J\tx\x7f\0", 13), true, "%s%n[2Jx"},
        {std::string(120, 'z') + std::string("\0", 1), true, std::string(CHAT_TEXT_MAX, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto frame = chatFrame(c.bytes);
        NetMessage message;
        ASSERT_EQ(readFrame(frame.data(), frame.size(), 1, message), c.taken);
        if (c.taken) {
            // Stops the test on an empty payload, because back() on an empty vector is undefined.
            ASSERT_FALSE(message.payload.empty());
            EXPECT_EQ(message.payload.back(), 0);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(message.payload.data())), c.text);
        }
    }
}

TEST(DispatchRule, ByTypeHoldAndAwaitedPlayer) {
    struct Case {
        int type;
        int sender;
        // Nonzero closes the gate. Chat, sound, removal and custom messages still pass; a bet, a
        // menu message or a leave mark does not.
        int hold;
        // With 0 here even the awaited player's bet is refused, although the gate is open.
        int present;
        // The player whose move is due, or -1 when nobody's is.
        int awaited;
        // False holds back join and leave marks even with an open gate and nobody awaited.
        bool seatsReady;
        bool eligible;
        // Left out by most rows, which then get false. It lets through a bet from 3 when nobody is
        // awaited, but not when player 5 is.
        bool catchingUp = false;
    };
    const Case cases[] = {
        // Chat, sound and the game master's removal are never held back.
        {CHAT_MESSAGE, 3, 1, 2, 5, false, true},
        {SOUND_MESSAGE, 3, 1, 2, 5, false, true},
        {REMOVE_PLAYER_MESSAGE, 0, 1, 2, 5, false, true},
        {CUSTOM_MESSAGE, 1, 1, 2, -1, true, true},
        // The game's messages wait for the gate, and for their sender's turn when one is awaited.
        {BET_MESSAGE, 3, 1, 2, -1, true, false},
        // A move only at its sender's turn; while joined in progress it is taken to be dropped.
        {BET_MESSAGE, 3, 0, 2, -1, true, false},
        {DISCARD_MESSAGE, 3, 0, 2, -1, true, false},
        {BET_MESSAGE, 3, 0, 2, -1, true, true, true},
        {DISCARD_MESSAGE, 3, 0, 2, -1, true, true, true},
        {BET_MESSAGE, 3, 0, 2, 5, true, false},
        {BET_MESSAGE, 3, 0, 2, 5, true, false, true},
        {BET_MESSAGE, 5, 0, 2, 5, true, true},
        {DISCARD_MESSAGE, 5, 0, 2, 5, true, true},
        {BET_MESSAGE, 5, 0, 0, 5, true, false},
        {HAND_SEATS_MESSAGE, 0, 0, 2, 0, true, true},
        {HAND_SEATS_MESSAGE, 0, 0, 2, 3, true, false},
        {ANTE_MESSAGE, 2, 0, 3, -1, true, true},
        {MENU_MESSAGE, 2, 0, 3, 4, true, true},
        {MENU_MESSAGE, 2, 1, 3, 4, true, false},
        // A leave keeps its place among its player's moves; a join waits for the gate between moves.
        {PLAYER_LEFT_MARK, 4, 0, 3, 4, true, true},
        {PLAYER_LEFT_MARK, 4, 0, 3, 2, true, false},
        {PLAYER_LEFT_MARK, 4, 1, 3, -1, true, false},
        {PLAYER_LEFT_MARK, 4, 0, 3, -1, false, false},
        {PLAYER_JOINED_MARK, 4, 0, 3, -1, true, true},
        {PLAYER_JOINED_MARK, 4, 0, 3, 4, true, false},
        {PLAYER_JOINED_MARK, 4, 0, 3, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " from " << c.sender << ", hold " << c.hold
                                        << ", awaited " << c.awaited);
        EXPECT_EQ(
            NetGame::eligible(c.type, c.sender, c.hold, c.present, c.awaited, c.seatsReady, c.catchingUp),
            c.eligible);
    }
}

TEST(MessageGate, GameMasterOnlyMessagesAndRanges) {
    // Seats 0, 1 and 3 are taken. Rows sent from seat 2 therefore test an absent sender, and rows
    // from seat 9 one beyond the table.
    const int present[8] = {1, 1, 0, 1, 0, 0, 0, 0};
    struct Case {
        const char* what;
        NetMessage message;
        // Upper limit for a bet's amount: with 100, bets of 1 and 100 pass while 0, -5 and 101 are
        // refused.
        int32_t senderMoney;
        bool accepted;
    };
    // The first value of a seats message is a bit mask: 0x0B is binary 1011, seats 0, 1 and 3,
    // whereas 0x100 sets a ninth bit and is refused. The eight values after it are amounts, none
    // of which may be negative.
    const Case cases[] = {
        {"deck sync from the game master", messageOf(SYNC_DECKS, 0, {12345}), 0, true},
        {"deck sync from another", messageOf(SYNC_DECKS, 1, {12345}), 0, false},
        {"deal from another", messageOf(DEAL_MESSAGE, 3, {}), 0, false},
        {"dealer at a present seat", messageOf(DEALER_MESSAGE, 0, {3}), 0, true},
        // The button passes from the last hand's dealer, who may have left since.
        {"dealer at an empty seat", messageOf(DEALER_MESSAGE, 0, {2}), 0, true},
        {"dealer past the seats", messageOf(DEALER_MESSAGE, 0, {8}), 0, false},
        {"dealer from another", messageOf(DEALER_MESSAGE, 1, {0}), 0, false},
        {"join state", messageOf(JIP_MESSAGE, 0, {1, 2, 3, 4, 5, 6, 7, 8}), 0, true},
        {"join state with a debt", messageOf(JIP_MESSAGE, 0, {1, 2, -3, 4, 5, 6, 7, 8}), 0, false},
        {"join state from another", messageOf(JIP_MESSAGE, 3, {0, 0, 0, 0, 0, 0, 0, 0}), 0, false},
        {"seats of the deal", messageOf(HAND_SEATS_MESSAGE, 0, {0x0B, 9, 8, 0, 6, 0, 0, 0, 0}), 0, true},
        {"no seat dealt in", messageOf(HAND_SEATS_MESSAGE, 0, {0, 9, 8, 0, 6, 0, 0, 0, 0}), 0, true},
        {"seats past the eighth", messageOf(HAND_SEATS_MESSAGE, 0, {0x100, 9, 8, 0, 6, 0, 0, 0, 0}), 0,
         false},
        {"seats below nothing", messageOf(HAND_SEATS_MESSAGE, 0, {-1, 9, 8, 0, 6, 0, 0, 0, 0}), 0, false},
        {"seats with a debt", messageOf(HAND_SEATS_MESSAGE, 0, {3, 9, -8, 0, 6, 0, 0, 0, 0}), 0, false},
        {"seats from another", messageOf(HAND_SEATS_MESSAGE, 1, {3, 9, 8, 0, 6, 0, 0, 0, 0}), 0, false},
        {"removal", messageOf(REMOVE_PLAYER_MESSAGE, 0, {3}), 0, true},
        {"removal from another", messageOf(REMOVE_PLAYER_MESSAGE, 1, {0}), 0, false},
        {"removal past the seats", messageOf(REMOVE_PLAYER_MESSAGE, 0, {9}), 0, false},
        {"sit in", messageOf(ANTE_MESSAGE, 1, {1}), 100, true},
        {"sit out", messageOf(ANTE_MESSAGE, 1, {0}), 100, true},
        {"ante flag 2", messageOf(ANTE_MESSAGE, 1, {2}), 100, false},
        {"from a player not present", messageOf(ANTE_MESSAGE, 2, {1}), 100, false},
        {"from past the seats", messageOf(ANTE_MESSAGE, 9, {1}), 100, false},
        {"call", messageOf(BET_MESSAGE, 3, {1, 0}), 100, true},
        {"fold", messageOf(BET_MESSAGE, 3, {3, 0}), 100, true},
        {"bet all the money", messageOf(BET_MESSAGE, 3, {2, 100}), 100, true},
        {"bet one", messageOf(BET_MESSAGE, 3, {2, 1}), 100, true},
        {"bet more than the money", messageOf(BET_MESSAGE, 3, {2, 101}), 100, false},
        {"bet nothing", messageOf(BET_MESSAGE, 3, {2, 0}), 100, false},
        {"bet below nothing", messageOf(BET_MESSAGE, 3, {2, -5}), 100, false},
        {"unknown action", messageOf(BET_MESSAGE, 3, {4, 0}), 100, false},
        {"discard flags", messageOf(DISCARD_MESSAGE, 1, {1, 0, 0, 1, 1}), 0, true},
        {"discard flag 2", messageOf(DISCARD_MESSAGE, 1, {1, 0, 2, 1, 1}), 0, false},
        {"chips", messageOf(CHIPS_MESSAGE, 3, {0}), 0, true},
        {"chips below nothing", messageOf(CHIPS_MESSAGE, 3, {-1}), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument, 0, is the game master's number, which is why the same deck sync
        // passes from sender 0 and fails from sender 1.
        EXPECT_EQ(PokerZARN::acceptable(c.message, 0, present, c.senderMoney), c.accepted);
    }
}

TEST(ConnectStep, AnswersComeFromTheEnvironmentBeforeTheSettingsAndAreRemembered) {
    MemoryProfile settings;
    NetConnectParams params;
    // A value inherited from the shell would take precedence over the settings and spoil the first
    // two checks.
    unsetenv("YARLO_NET");
    EXPECT_FALSE(connectParamsFrom(&settings, params)) << "nothing set up";

    settings.values = {
        {"NetMode", "Join"}, {"NetAddress", "10.0.0.5"}, {"NetPort", "5150"}, {"NetName", "Bob"}};
    ASSERT_TRUE(connectParamsFrom(&settings, params));
    EXPECT_FALSE(params.host);
    EXPECT_EQ(params.address, "10.0.0.5");
    EXPECT_EQ(params.port, 5150);
    EXPECT_EQ(params.name, "Bob");

    // The settings still say Join on port 5150, so getting a host on port 6000 shows that the
    // environment wins.
    setenv("YARLO_NET", "host:6000", 1);
    setenv("YARLO_NET_PLAYERS", "4", 1);
    setenv("YARLO_NET_MONEY", "5", 1);
    // A fresh object, so nothing from the join above can pass for an answer.
    NetConnectParams hosting;
    ASSERT_TRUE(connectParamsFrom(&settings, hosting));
    EXPECT_TRUE(hosting.host);
    EXPECT_EQ(hosting.port, 6000);
    EXPECT_EQ(hosting.players, 4);
    EXPECT_EQ(hosting.money, 5);
    // Writes the answers over the old settings as text: NetMode turns from "Join" to "Host" and
    // NetPort from "5150" to "6000".
    rememberConnectParams(&settings, hosting);
    EXPECT_EQ(settings.values["NetMode"], "Host");
    EXPECT_EQ(settings.values["NetPort"], "6000");
    EXPECT_EQ(settings.values["NetPlayers"], "4");

    // A join with nothing after the colon, a join with only one part there, and an unknown mode.
    // Null settings leave no saved answer to fall back on.
    for (const char* bad : {"join:", "join:6000", "serve:1"}) {
        setenv("YARLO_NET", bad, 1);
        NetConnectParams refused;
        EXPECT_FALSE(connectParamsFrom(nullptr, refused)) << bad;
    }
    // The environment outlives the test, so whatever runs later in this process would otherwise
    // see these values.
    unsetenv("YARLO_NET");
    unsetenv("YARLO_NET_PLAYERS");
    unsetenv("YARLO_NET_MONEY");
}
