/*
 * Plays whole network games inside one process: several PokerZARN peers talk over loopback, each
 * with a FakeSeats that records what the game does to its table. A test sends from one peer, polls
 * the peers through Peers, and then looks at the seats, the roster count or networkMailbox. Two
 * settings decide what a peer takes from its queue: awaitedPlayer names the player whose move is
 * due, with -1 for nobody, and holdMessages(0) opens the gate that a taken move closes. Much of
 * the checking is about order: moves, joins and leaves have to wait for the right moment without
 * being lost.
 */
#include "net/PokerZARN.h"
#include "Loopback.h"
#include "net/NetSeats.h"
#include "net/RoomPokerZarn.h"
#include "tableroom/NetworkMailbox.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The seats of a table that may not be built yet.
struct FakeSeats : NetSeats {
    // While this is false the table reports itself as not ready and without seats, which is how a
    // test keeps a join waiting.
    bool built = true;
    int32_t seatMoney[8] = {};
    int inHand[8] = {};
    int decided[8] = {};
    int left[8] = {};
    int newcomer[8] = {};
    int playing[8] = {};
    int dealerSeat = 0;
    int wakes = 0;

    bool ready() const override { return built; }
    bool hasSeat(int seat) const override { return built && seat >= 0 && seat < 8; }
    // Only hasSeat checks the range. The other methods index arrays of eight directly, so a seat
    // outside 0 to 7 must not reach them.
    int32_t money(int seat) const override { return seatMoney[seat]; }
    void setMoney(int seat, int32_t money, bool) override { seatMoney[seat] = money; }
    // Two flags are kept because an ante refused (decided 1, inHand 0) must differ from one not
    // yet answered (both 0).
    void anteChoice(int seat, bool in) override {
        inHand[seat] = in ? 1 : 0;
        decided[seat] = 1;
    }
    void markLeft(int seat) override { left[seat] = 1; }
    // A newcomer starts with nothing, so money seen on its seat later must have come from a
    // message.
    void seatNewcomer(int seat) override {
        newcomer[seat] = 1;
        seatMoney[seat] = 0;
    }
    int32_t dealer() const override { return dealerSeat; }
    bool playsThisHand(int seat) const override { return playing[seat] != 0; }
    void wakeTable() override { ++wakes; }
};

// Peers of one network game over loopback, each with its own seats, started as the waiting room
// starts them. The mailbox is one per process: the tests read it right after the peer concerned.
struct Peers {
    // Members are destroyed in reverse order, so the games go before the seats they hold plain
    // pointers to. The seats are held by unique_ptr so that those pointers survive the vector
    // growing.
    Loopback net;
    std::vector<std::unique_ptr<FakeSeats>> seats;
    std::vector<std::unique_ptr<PokerZARN>> games;

    bool open(int players, int32_t stake = PokerZARN::DEFAULT_CHIPS) {
        if (!net.open(players))
            return false;
        for (int i = 0; i < players; ++i)
            add(i, stake);
        return true;
    }
    PokerZARN& add(int index, int32_t stake) {
        seats.push_back(std::make_unique<FakeSeats>());
        // The session is handed over to the game, so from here on it is moved along by the game's
        // pollOnce and not by Loopback.
        games.push_back(std::make_unique<PokerZARN>(std::move(net.members[index]), seats.back().get()));
        PokerZARN& game = *games.back();
        // The stake goes into every seat and chip count before the session starts, so a test that
        // wants to see money arrive needs an amount that differs from it.
        for (auto& money : seats.back()->seatMoney)
            money = stake;
        game.myChips = stake;
        for (auto& chips : game.seatChips)
            chips = stake;
        game.startSession();
        // Opens the gate, so that the peer can take messages from its first poll.
        game.holdMessages(0);
        return game;
    }
    // A newcomer joining the running game, as the waiting room starts it; null when it is not let in.
    PokerZARN* join(int32_t stake) {
        NetConnectParams params;
        params.port = net.port;
        params.name = "Late";
        std::string error;
        net.members.push_back(NetSession::open(params, error));
        NetSession* session = net.members.back().get();
        // The newcomer has no game yet, so its session is pumped here by hand while until() polls
        // the peers that must let it in. Its player number stays negative until it has been
        // admitted.
        if (!session || !until([&] {
                session->pump();
                return session->myPlayerNumber() >= 0;
            }))
            return nullptr;
        return &add(int(net.members.size()) - 1, stake);
    }
    // Polls every peer in turn until the condition holds.
    bool until(const std::function<bool()>& done) {
        // The condition is tested before each round and once more after the last, so one that
        // already holds returns without any polling.
        for (int i = 0; i < Loopback::ROUNDS; ++i) {
            if (done())
                return true;
            for (auto& game : games)
                game->pollOnce();
        }
        return done();
    }
    // A fixed number of rounds for tests that expect nothing to happen: afterwards a message still
    // not applied is being held back, not on its way.
    void settle() {
        for (int i = 0; i < 2000; ++i)
            for (auto& game : games)
                game->pollOnce();
    }
};

} // namespace

TEST(PokerZarn, EveryPeerLearnsEveryOthersChipsAndTheRosterIsCounted) {
    for (int players : {2, 5, 8}) {
        SCOPED_TRACE(players);
        Peers peers;
        ASSERT_TRUE(peers.open(players, 50000));
        ASSERT_TRUE(peers.until([&] {
            for (auto& game : peers.games)
                for (int p = 0; p < players; ++p)
                    if (game->seatChips[p] != 50000)
                        return false;
            return true;
        }));
        for (auto& game : peers.games) {
            EXPECT_EQ(game->presentCount(), players);
            EXPECT_EQ(game->gameMasterIndex(), 0);
        }
    }
}

TEST(PokerZarn, AMoveWaitsForItsSendersTurnWhileChatGoesAhead) {
    Peers peers;
    ASSERT_TRUE(peers.open(3));
    PokerZARN& reader = *peers.games[0];
    peers.settle();
    reader.awaitedPlayer = 2;
    // Peer 2 waits for its own move and so keeps player 1's bet queued too. Otherwise it could put
    // the bet into the mailbox that the test reads for peer 0.
    peers.games[2]->awaitedPlayer = 2;
    networkMailbox = {};
    peers.games[1]->sendBet(2, 300);
    peers.games[1]->sendChat("Player 1: hello");
    ASSERT_TRUE(peers.until([&] { return reader.queuedCount() == 1; }));
    EXPECT_EQ(networkMailbox.betArrived, 0) << "player 1's move waits for its turn";
    EXPECT_EQ(reader.isHeld(), 0);
    reader.awaitedPlayer = 1;
    // The bet is already in the queue, so one dispatch without polling is enough once the turn is
    // player 1's.
    reader.dispatchOne();
    EXPECT_EQ(networkMailbox.betArrived, 1);
    EXPECT_EQ(networkMailbox.betAction, 2);
    EXPECT_EQ(networkMailbox.betAmount, 300);
    EXPECT_EQ(reader.isHeld(), 1) << "one move per opening of the gate";
}

TEST(PokerZarn, TheDeckSyncOfTheGameMasterReachesEveryPeerAndAnothersIsRefused) {
    Peers peers;
    ASSERT_TRUE(peers.open(3));
    peers.settle();
    // The sync carries two things, the seed and the dealer as the sender's own seats give it,
    // hence the 2 expected in the mailbox.
    peers.seats[0]->dealerSeat = 2;
    peers.games[0]->sendDeckSync(777);
    PokerZARN& reader = *peers.games[2];
    networkMailbox = {};
    ASSERT_TRUE(peers.until([&] { return networkMailbox.seedArrived && networkMailbox.dealerArrived; }));
    EXPECT_EQ(networkMailbox.deckSeed, 777);
    EXPECT_EQ(networkMailbox.dealerSeat, 2);
    peers.games[1]->sendDeckSync(999);
    // Clears the 777 of the first sync, so that a seed found afterwards could only come from
    // player 1.
    networkMailbox = {};
    ASSERT_TRUE(peers.until([&] { return reader.presentCount() == 2; })) << "the host drops the sender";
    EXPECT_EQ(networkMailbox.seedArrived, 0) << "only the game master syncs the decks";
}

TEST(PokerZarn, AnOutOfRangeBetDropsItsSenderAtTheHostAndEveryoneSeesItLeave) {
    Peers peers;
    ASSERT_TRUE(peers.open(3));
    peers.settle();
    // Both remaining peers wait for player 2, so its leave is not held back by a turn that belongs
    // to somebody else.
    peers.games[0]->awaitedPlayer = 2;
    peers.games[1]->awaitedPlayer = 2;
    peers.games[2]->sendBet(2, 999999);
    ASSERT_TRUE(peers.until(
        [&] { return peers.games[0]->presentCount() == 2 && peers.games[1]->presentCount() == 2; }));
    EXPECT_EQ(peers.seats[1]->left[2], 1);
    EXPECT_EQ(peers.seats[0]->left[2], 1);
    // The others go on.
    peers.games[0]->awaitedPlayer = -1;
    // The ante must still pass from player 1 to the host after the drop, which shows that the
    // connection between them was not affected.
    peers.games[1]->sendAnte(true);
    ASSERT_TRUE(peers.until([&] { return peers.seats[0]->decided[1] == 1; }));
}

TEST(PokerZarn, ALeaveIsAppliedAfterTheLeaversMovesAtItsTurn) {
    Peers peers;
    ASSERT_TRUE(peers.open(3));
    peers.settle();
    PokerZARN& reader = *peers.games[0];
    // With player 1 due, player 2's bet cannot be taken, and the leave sent after it has to stay
    // behind it.
    reader.awaitedPlayer = 1;
    peers.games[2]->sendBet(1, 0);
    peers.net.members.clear();
    peers.games[2]->gameClose();
    peers.settle();
    EXPECT_EQ(reader.presentCount(), 3) << "player 2's move and leave wait for its turn";
    EXPECT_EQ(peers.seats[0]->left[2], 0);
    // Discards whatever another peer may have put into the shared mailbox while settling, so the
    // bet seen next is the one released here.
    networkMailbox = {};
    reader.awaitedPlayer = 2;
    // One opening lets the bet through and the gate closes again. That is why the leave is still
    // not applied afterwards and needs a second opening.
    reader.holdMessages(0);
    ASSERT_TRUE(peers.until([&] { return networkMailbox.betArrived == 1; }));
    EXPECT_EQ(peers.seats[0]->left[2], 0);
    reader.holdMessages(0);
    ASSERT_TRUE(peers.until([&] { return peers.seats[0]->left[2] == 1; }));
    EXPECT_EQ(reader.presentCount(), 2);
}

TEST(PokerZarn, AJoinWaitsForTheTableAndTheGateBetweenMoves) {
    Peers peers;
    ASSERT_TRUE(peers.open(2));
    peers.settle();
    FakeSeats& table = *peers.seats[0];
    // Three stages follow: without a table the join is kept, with a table but a move due it still
    // waits, and with nobody due it is applied.
    table.built = false;
    PokerZARN* joined = peers.join(PokerZARN::DEFAULT_CHIPS);
    ASSERT_TRUE(joined);
    PokerZARN& late = *joined;
    const int index = int(peers.games.size()) - 1;
    EXPECT_EQ(late.joinedInProgress, 1);
    EXPECT_EQ(late.myPlayer, 2);
    peers.settle();
    EXPECT_EQ(peers.games[0]->presentCount(), 2) << "no table: the join is kept";
    table.built = true;
    peers.games[0]->awaitedPlayer = 1;
    peers.settle();
    EXPECT_EQ(peers.games[0]->presentCount(), 2) << "a move is awaited: the join waits";
    peers.games[0]->awaitedPlayer = -1;
    ASSERT_TRUE(peers.until([&] { return peers.games[0]->presentCount() == 3; }));
    EXPECT_EQ(table.newcomer[2], 1);
    EXPECT_EQ(peers.games[0]->lateJoiner[2], 1);
    EXPECT_EQ(peers.games[0]->someoneJoined, 1);
    EXPECT_EQ(peers.games[0]->gameMasterIndex(), 0);
    ASSERT_TRUE(peers.until([&] { return table.seatMoney[2] == PokerZARN::DEFAULT_CHIPS; }))
        << "the newcomer's chips, sent behind its join, are not lost with the wait";

    // The game master's join state seats the newcomer's money; its own stack stays its own.
    table.seatMoney[0] = 4200;
    // The two seats get different amounts, so finding 4200 and 6100 at the newcomer's table shows
    // that the join state carried each seat's money to the right place.
    table.seatMoney[1] = 6100;
    networkMailbox = {};
    peers.games[0]->sendJoinState();
    peers.games[1]->sendAnte(true);
    ASSERT_TRUE(peers.until([&] { return late.joinedInProgress == 0; }));
    FakeSeats& lateTable = *peers.seats[index];
    EXPECT_EQ(lateTable.seatMoney[0], 4200);
    EXPECT_EQ(lateTable.seatMoney[1], 6100);
    EXPECT_EQ(lateTable.seatMoney[2], PokerZARN::DEFAULT_CHIPS);
    // The table is woken once for the join state, not once for each seat filled.
    EXPECT_EQ(lateTable.wakes, 1);
}

TEST(PokerZarn, TheMoneyOptionGivesTheStake) {
    struct Case {
        const char* text;
        int32_t stake;
    };
    // Texts "3", "4" and "5" select 25000, 50000 and 100000; one that is not a known choice, such
    // as "7" or "x", falls back to 5000.
    const Case cases[] = {{"3", 25000}, {"4", 50000}, {"5", 100000}, {"7", 5000}, {"", 5000}, {"x", 5000}};
    for (const Case& c : cases)
        EXPECT_EQ(RoomPokerZarnScript::stakeOfOption(c.text), c.stake) << c.text;
}

// A join the stream put before the game master's seats of a deal is taken before them, though the
// peer at its deal waits for the master alone; the newcomer's chips read once it is dealt in leave
// the money the master dealt it with.
TEST(PokerZarn, TheRosterChangesBeforeTheMastersSeatsAreTakenFirst) {
    Peers peers;
    ASSERT_TRUE(peers.open(2, 50000));
    peers.settle();
    PokerZARN& reader = *peers.games[1];
    FakeSeats& readerSeats = *peers.seats[1];
    reader.awaitedPlayer = 0;
    // Marks seat 2 as playing the hand at the reader's table, which decides below whether a chips
    // message may still change its money.
    readerSeats.playing[2] = 1;
    ASSERT_TRUE(peers.join(7000));
    ASSERT_TRUE(peers.until([&] { return peers.games[0]->presentCount() == 3; }));
    peers.settle();
    EXPECT_EQ(reader.presentCount(), 2) << "at its deal the reader waits for the master alone";

    const int32_t money[8] = {50000, 50000, 7000};
    // The mask has one bit per seat: 0x7 is 1 + 2 + 4, so seats 0, 1 and 2 are dealt in. Reading
    // this message makes the reader apply the waiting join first.
    peers.games[0]->sendHandSeats(0x7, money);
    networkMailbox = {};
    ASSERT_TRUE(peers.until([&] { return networkMailbox.seatsArrived == 1; }));
    EXPECT_EQ(readerSeats.newcomer[2], 1) << "seated before the master's seats were read";
    EXPECT_EQ(reader.presentCount(), 3);
    EXPECT_EQ(networkMailbox.handSeats, 0x7);
    EXPECT_EQ(networkMailbox.handMoney[2], 7000);

    // With nobody due, the newcomer's own chips message can be read. It updates seatChips from
    // 50000 to 7000, while the money on the seat stays at the 0 that seatNewcomer set.
    reader.awaitedPlayer = -1;
    ASSERT_TRUE(peers.until([&] { return reader.seatChips[2] == 7000; }));
    EXPECT_EQ(readerSeats.seatMoney[2], 0) << "a seat in the hand keeps the money it was dealt in with";
}

// A move out of turn from a player the game master deals out can never be taken; the master's seats
// drop it, at the master and at every peer, so that the player's leave behind it is taken.
TEST(PokerZarn, MovesOfAPlayerDealtOutGoWithTheMastersSeats) {
    Peers peers;
    ASSERT_TRUE(peers.open(3));
    peers.settle();
    // Nobody is waiting for player 2, so this bet stays queued at both peers and blocks the leave
    // behind it.
    peers.games[2]->sendBet(1, 0);
    peers.games[2]->gameClose();
    peers.settle();
    for (int peer : {0, 1})
        EXPECT_EQ(peers.games[size_t(peer)]->presentCount(), 3)
            << peer << ": the leave waits behind the move";
    const int32_t money[8] = {5000, 5000, 5000};
    // 0x3 is 1 + 2, seats 0 and 1, so player 2 is out of the hand. Its queued bet is discarded at
    // the sender of this message as well, and the count can fall from 3 to 2.
    peers.games[0]->sendHandSeats(0x3, money);
    ASSERT_TRUE(peers.until(
        [&] { return peers.games[0]->presentCount() == 2 && peers.games[1]->presentCount() == 2; }));
    EXPECT_EQ(peers.seats[0]->left[2], 1);
    EXPECT_EQ(peers.seats[1]->left[2], 1);
}
