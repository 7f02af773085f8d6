/*
 * Drives real NetSession objects against one another over loopback TCP and checks what each of
 * them shows to its reader. Loopback opens a host as members[0] and the players after it, and its
 * until() keeps the sessions moving while a test waits for a condition. Frames built by chipsFrame
 * go out through send, show up in another member's peek for that sender, and are read back with
 * take and valueOf. RawPeer bypasses NetSession and writes records by hand, so that a test can
 * break the protocol. Joins and leaves are events in the same stream, and reading them is what
 * lets later frames appear.
 */
#include "Loopback.h"
#include "net/NetMessage.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The value is the whole payload, in the machine's own byte order, so valueOf can tell one frame
// from another after the trip.
std::vector<uint8_t> chipsFrame(int32_t value) {
    return buildFrame(CHIPS_MESSAGE, &value, sizeof value);
}

// The next frame from the player, empty when none is shown.
std::vector<uint8_t> take(NetSession& member, int player) {
    uint8_t head[256];
    // peek leaves the frame in place and returns its size, or a negative number when there is
    // nothing to show. The receive below must then be given exactly that size.
    const int size = member.peek(head, sizeof head, player);
    if (size < 0)
        return {};
    std::vector<uint8_t> frame(static_cast<size_t>(size));
    EXPECT_EQ(member.receive(frame.data(), size, player), size);
    return frame;
}

// The frame must hold the header and four more bytes, as the size is not checked here; the tests
// wait until peek shows a frame before they read one. memcpy avoids relying on the payload's
// alignment.
int32_t valueOf(const std::vector<uint8_t>& frame) {
    int32_t value = 0;
    std::memcpy(&value, frame.data() + NetSession::FRAME_HEADER, sizeof value);
    return value;
}

// A raw connection to the host, speaking whatever bytes a test gives it.
struct RawPeer {
    int fd = -1;
    explicit RawPeer(uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connection leaves fd at -1, which keeps the destructor from closing the
        // descriptor twice and lets a test assert on it.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawPeer() {
        if (fd >= 0)
            ::close(fd);
    }
    // Whether the host has closed the connection (what it sent before is skipped).
    bool closedByHost() {
        uint8_t bytes[512];
        for (;;) {
            // MSG_DONTWAIT gives control back at once, so a waiting loop can go on pumping the
            // host between calls. A result of 0 is an orderly end of the stream.
            const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0)
                return true;
            // EAGAIN or EWOULDBLOCK means that the connection is open with nothing to read;
            // another error, such as a reset, counts as closed.
            if (got < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }
    // A record is six bytes of header and then the body: the body's length in four bytes, lowest
    // first, the kind and the player number. The length leaves out the header, so a body of 300
    // bytes starts with 44, 1, 0, 0.
    void record(uint8_t kind, uint8_t player, const std::vector<uint8_t>& body) {
        std::vector<uint8_t> bytes = {uint8_t(body.size()),
                                      uint8_t(body.size() >> 8),
                                      uint8_t(body.size() >> 16),
                                      uint8_t(body.size() >> 24),
                                      kind,
                                      player};
        bytes.insert(bytes.end(), body.begin(), body.end());
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion; without it
        // SIGPIPE could end the test program.
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
};

} // namespace

TEST(NetSession, EveryFrameReachesEveryOtherMemberInOrderTaggedWithItsSender) {
    for (int players = 2; players <= NetSession::MAX_PLAYERS; ++players) {
        SCOPED_TRACE(players);
        Loopback net;
        ASSERT_TRUE(net.open(players));
        constexpr int FRAMES = 5;
        for (int i = 0; i < FRAMES; ++i)
            for (int p = 0; p < players; ++p) {
                // The value names both sender and position: player 3's last frame carries 304.
                // With five frames per player the ranges of two senders cannot overlap.
                const auto frame = chipsFrame(100 * p + i);
                ASSERT_TRUE(net.members[p]->send(frame.data(), frame.size()));
            }
        for (int reader = 0; reader < players; ++reader) {
            NetSession& member = *net.members[reader];
            EXPECT_EQ(member.myPlayerNumber(), reader);
            EXPECT_EQ(member.numberOfPlayers(), players);
            for (int sender = 0; sender < players; ++sender) {
                for (int i = 0; i < FRAMES; ++i) {
                    // A member's own frames are not waited for; the peek after this loop checks
                    // that none came back to it, and for other senders that no extra frame follows
                    // the five.
                    if (sender == reader)
                        break;
                    ASSERT_TRUE(net.until([&] { return member.peek(nullptr, 0, sender) >= 0; }));
                    EXPECT_EQ(valueOf(take(member, sender)), 100 * sender + i);
                }
                EXPECT_LT(member.peek(nullptr, 0, sender), 0) << "from " << sender << " to " << reader;
            }
        }
    }
}

TEST(NetSession, TheHostKeepsTheNamesAndTheMoneyOption) {
    Loopback net;
    // The second argument is the money option, which members read back as the text "4". Three
    // players take the numbers 0 to 2, so asking for the name of player 3 must fail.
    ASSERT_TRUE(net.open(3, 4));
    char record[64];
    for (auto& member : net.members) {
        ASSERT_TRUE(member->playerName(2, record));
        EXPECT_STREQ(record, "Player 2");
        ASSERT_TRUE(member->playerName(0, record));
        EXPECT_STREQ(record, "Host");
        EXPECT_FALSE(member->playerName(3, record));
        char option[256];
        ASSERT_TRUE(member->gameOption("Money", option, sizeof option));
        EXPECT_STREQ(option, "4");
        EXPECT_FALSE(member->gameOption("Limit", option, sizeof option));
        EXPECT_EQ(member->wasGameRunning(), 0);
    }
}

TEST(NetSession, ALeaveIsShownAfterTheFramesSentBeforeItAndBeforeThoseAfter) {
    Loopback net;
    ASSERT_TRUE(net.open(3));
    const auto before = chipsFrame(1);
    ASSERT_TRUE(net.members[2]->send(before.data(), before.size()));
    // The frame has to be at the host before player 2 closes, so that it comes ahead of the leave
    // in what the host passes on.
    net.until([&] { return net.members[0]->peek(nullptr, 0, 2) >= 0; });
    net.members[2]->gameClose();
    const auto after = chipsFrame(2);
    ASSERT_TRUE(net.members[0]->send(after.data(), after.size()));
    NetSession& reader = *net.members[1];
    ASSERT_TRUE(net.until([&] { return reader.peek(nullptr, 0, 2) >= 0; }));
    // The host's later frame waits behind the leave, which waits for player 2's frame to be read.
    for (int i = 0; i < 1000; ++i)
        net.pumpAll();
    // Status 0 means that there is nothing to report about the player and -1 that it has left. The
    // pumping above gave the leave time to arrive, so 0 here shows it being held back.
    EXPECT_EQ(reader.playerConnectStatus(2), 0);
    EXPECT_LT(reader.peek(nullptr, 0, 0), 0);
    // Reading player 2's last frame is what uncovers the leave, and taking the leave in turn
    // uncovers the host's frame.
    EXPECT_EQ(valueOf(take(reader, 2)), 1);
    EXPECT_EQ(reader.playerConnectStatus(2), -1);
    EXPECT_EQ(reader.playerConnectStatus(2), 0) << "a leave is taken once";
    ASSERT_TRUE(net.until([&] { return reader.peek(nullptr, 0, 0) >= 0; }));
    EXPECT_EQ(valueOf(take(reader, 0)), 2);
    EXPECT_EQ(reader.numberOfPlayers(), 2);
}

TEST(NetSession, AJoinDuringTheGameIsShownAsANewPlayer) {
    Loopback net;
    ASSERT_TRUE(net.open(2));
    const int index = net.join("Late");
    ASSERT_GE(index, 0);
    NetSession& late = *net.members[index];
    EXPECT_EQ(late.myPlayerNumber(), 2);
    EXPECT_EQ(late.wasGameRunning(), 1);
    EXPECT_EQ(late.gameConnectStatus(), NetSession::STATUS_RUNNING);
    for (int i = 0; i < 2; ++i) {
        NetSession& member = *net.members[i];
        ASSERT_TRUE(net.until([&] { return member.gameConnectStatus() == NetSession::STATUS_NEW_PLAYER; }));
        // newPlayersIndex hands out the newcomer's number once. Taking it also puts the status
        // back to running, so the status has to be checked before this call.
        EXPECT_EQ(member.newPlayersIndex(), 2);
        EXPECT_EQ(member.newPlayersIndex(), -1);
        EXPECT_EQ(member.gameConnectStatus(), NetSession::STATUS_RUNNING);
    }
}

// The frame read just before a join shows the join; the newcomer's first frame, right behind it,
// stays unshown until the join is taken, so that nobody reads the newcomer before seating it.
TEST(NetSession, ANewcomersFramesWaitForItsJoinToBeTaken) {
    Loopback net;
    ASSERT_TRUE(net.open(2));
    NetSession& reader = *net.members[1];
    const auto before = chipsFrame(7);
    ASSERT_TRUE(net.members[0]->send(before.data(), before.size()));
    ASSERT_TRUE(net.until([&] { return reader.peek(nullptr, 0, 0) >= 0; }));
    const int index = net.join("Late");
    ASSERT_GE(index, 0);
    const auto first = chipsFrame(9);
    ASSERT_TRUE(net.members[size_t(index)]->send(first.data(), first.size()));
    // The condition is never true, so until() runs to its limit. That gives the join and the
    // newcomer's frame time to arrive, and what stays unshown afterwards is being withheld.
    net.until([] { return false; }, 5000);
    EXPECT_EQ(reader.gameConnectStatus(), NetSession::STATUS_RUNNING)
        << "the frame before the join is unread";
    // Taking this frame moves the reader on to the join; the newcomer's 9 stays hidden until
    // newPlayersIndex is called.
    EXPECT_EQ(take(reader, 0), before);
    EXPECT_EQ(reader.peek(nullptr, 0, 2), -1) << "the newcomer's frame waits for its join";
    EXPECT_EQ(reader.gameConnectStatus(), NetSession::STATUS_NEW_PLAYER);
    EXPECT_EQ(reader.newPlayersIndex(), 2);
    EXPECT_EQ(take(reader, 2), first);
}

TEST(NetSession, ANinthMemberIsTurnedAway) {
    Loopback net;
    // The table is filled to the limit, so the next join gets no number, and the members already
    // seated must not notice the attempt.
    ASSERT_TRUE(net.open(NetSession::MAX_PLAYERS));
    EXPECT_EQ(net.join("Ninth"), -1);
    for (int i = 0; i < NetSession::MAX_PLAYERS; ++i)
        EXPECT_EQ(net.members[i]->gameConnectStatus(), NetSession::STATUS_RUNNING);
}

TEST(NetSession, TheHostLeavingEndsTheSessionForTheMembers) {
    Loopback net;
    ASSERT_TRUE(net.open(3));
    net.members[0]->gameClose();
    for (int i = 1; i < 3; ++i) {
        NetSession& member = *net.members[i];
        // Losing the host differs from losing a player: the session itself ends with STATUS_LOST,
        // and send reports failure from then on.
        EXPECT_TRUE(net.until([&] { return member.gameConnectStatus() == NetSession::STATUS_LOST; }));
        const auto frame = chipsFrame(1);
        EXPECT_FALSE(member.send(frame.data(), frame.size()));
    }
}

// Records a member may not send: each drops that member, and the others play on.
TEST(NetSession, AMemberSendingMalformedRecordsIsDroppedAndTheOthersGoOn) {
    struct Case {
        const char* what;
        uint8_t kind;
        std::vector<uint8_t> body;
    };
    const std::vector<uint8_t> frame = chipsFrame(7);
    std::vector<uint8_t> shortLength = frame;
    // The first byte belongs to the frame's own length field. The record around it stays correct,
    // so it is the check inside the frame that must catch the mismatch.
    shortLength[0] = 3;
    const std::vector<Case> cases = {
        {"a frame whose length field lies", 6, shortLength},
        {"a frame larger than any the game sends", 6,
         buildFrame(CHAT_MESSAGE, std::vector<uint8_t>(200, 'a').data(), 200)},
        {"a frame too short for its header", 6, {1, 0}},
        {"a record of the host's own", 3, {'x'}},
        {"an unknown record", 99, {}},
        {"a second hello", 1, {'y'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loopback net;
        ASSERT_TRUE(net.open(2));
        RawPeer raw(net.port);
        ASSERT_GE(raw.fd, 0);
        // Kind 1 is the hello, with the name as its body. Numbers 0 and 1 are in use, so this
        // connection becomes player 2.
        raw.record(1, 0, {'R', 'a', 'w'});
        NetSession& host = *net.members[0];
        ASSERT_TRUE(net.until([&] { return host.gameConnectStatus() == NetSession::STATUS_NEW_PLAYER; }));
        EXPECT_EQ(host.newPlayersIndex(), 2);
        // The record claims to come from player 5, and the checks below make sure that nothing
        // appears under 2 or 5.
        raw.record(c.kind, 5, c.body);
        ASSERT_TRUE(net.until([&] { return host.playerConnectStatus(2) == -1; }));
        NetSession& member = *net.members[1];
        ASSERT_TRUE(net.until([&] { return member.gameConnectStatus() == NetSession::STATUS_NEW_PLAYER; }));
        // The join has to be taken first, as the leave that follows it in the member's stream
        // stays hidden until then.
        member.newPlayersIndex();
        ASSERT_TRUE(net.until([&] { return member.playerConnectStatus(2) == -1; }));
        EXPECT_LT(member.peek(nullptr, 0, 2), 0);
        EXPECT_LT(member.peek(nullptr, 0, 5), 0);
        ASSERT_TRUE(member.send(frame.data(), frame.size()));
        ASSERT_TRUE(net.until([&] { return host.peek(nullptr, 0, 1) >= 0; }));
        EXPECT_EQ(valueOf(take(host, 1)), 7);
    }
}

TEST(NetSession, AFrameTheSenderClaimsForAnotherPlayerComesTaggedWithTheRealSender) {
    Loopback net;
    ASSERT_TRUE(net.open(2));
    RawPeer raw(net.port);
    raw.record(1, 0, {'R'});
    NetSession& member = *net.members[1];
    ASSERT_TRUE(net.until([&] { return member.gameConnectStatus() == NetSession::STATUS_NEW_PLAYER; }));
    member.newPlayersIndex();
    // The header says player 0, the host's number, while the connection belongs to player 2; the
    // number of the connection must win.
    raw.record(6, 0, chipsFrame(9));
    ASSERT_TRUE(net.until([&] { return member.peek(nullptr, 0, 2) >= 0; }));
    EXPECT_LT(member.peek(nullptr, 0, 0), 0);
    EXPECT_EQ(valueOf(take(member, 2)), 9);
}

TEST(NetSession, AMemberSendingFasterThanTheGameReadsIsDropped) {
    Loopback net;
    ASSERT_TRUE(net.open(2));
    RawPeer raw(net.port);
    raw.record(1, 0, {'F'});
    NetSession& host = *net.members[0];
    ASSERT_TRUE(net.until([&] { return host.gameConnectStatus() == NetSession::STATUS_NEW_PLAYER; }));
    host.newPlayersIndex();
    // A thousand small records are written without a read in between, and the loop itself does not
    // pump the host.
    for (int i = 0; i < 1000; ++i)
        raw.record(6, 2, chipsFrame(i));
    // Nothing is read here: the backlog grows until the host drops the sender.
    ASSERT_TRUE(net.until([&] { return raw.closedByHost(); }));
    int kept = 0;
    // The condition does the reading itself: it empties what the host kept of player 2's frames,
    // since the leave shows only behind them. A count under 1000 proves that the backlog was cut
    // off.
    ASSERT_TRUE(net.until([&] {
        while (host.peek(nullptr, 0, 2) >= 0 && take(host, 2).size())
            ++kept;
        return host.playerConnectStatus(2) == -1;
    }));
    EXPECT_LT(kept, 1000);
    EXPECT_EQ(host.numberOfPlayers(), 2);
}
