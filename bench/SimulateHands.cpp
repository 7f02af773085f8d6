// Plays all-computer hands on the virtual clock over every table game, both venues, every level and
// stakes multiplier, Dealer's Choice and tournaments to their end, with seats joining and leaving
// between hands, and checks the hand simulation's invariants after every state. Prints the hands
// played, the hands per second and every failure with the seed that plays it again.
//
//   simulate_hands [--human] [--hands N] [--seed S] [--sessions-from K] [--session-hands H] [--quiet]
//
// A session is one table: its seed, game, level, multiplier and seats follow from the seed and the
// session number alone (a table plays H hands, 200 unless told, a tournament until it ends), so "--seed S
// --sessions-from K --hands 1" replays session K's first hand.
//
// With --human the hands are played by the whole program with the real table room and its panels
// (HumanHands.cpp): a session is one run of it, at four tables of H hands each (10 unless told), a
// human seat choosing at random among the enabled buttons; N is 20000 unless told.

#include "SimulationSessions.h"
#include "support/HandSimulation.h"

#include "engine/RandomPool.h"
#include "table/GameList.h"
#include "table/Player.h"
#include "table/TableLimits.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t TOURNAMENT_BUY_IN = 1000;

struct Session {
    uint32_t seed = 0;
    GameIndex game = 0;
    int32_t level = 1;
    int32_t multiplier = 1;
    int seats = 2;
    bool realDecisions = false;
    bool tournament = false;
};

Session describeSession(uint32_t baseSeed, uint64_t number) {
    Session s;
    s.seed = sessionSeed(baseSeed, number);
    SessionRandom r{s.seed * 0x9E3779B97F4A7C15ull + 3};
    s.game = SIMULATED_GAMES[number % 23];
    s.level = TABLE_LEVELS[r.below(6)];
    s.multiplier = 1 + int32_t(r.below(4));
    s.seats = 2 + int(r.below(7));
    // The opponents' own decisions are slow; a quarter of the tables play them.
    s.realDecisions = r.below(4) == 0;
    s.tournament = r.below(8) == 0;
    return s;
}

std::string describe(const Session& s, uint32_t baseSeed, uint64_t number) {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "session %llu (--seed %u --sessions-from %llu): game %d level %d x%d, %d seats, %s decisions%s",
        static_cast<unsigned long long>(number), baseSeed, static_cast<unsigned long long>(number), s.game,
        s.level, s.multiplier, s.seats, s.realDecisions ? "real" : "quick",
        s.tournament ? ", a tournament" : "");
    return text;
}

// Between hands: a broke seat leaves, now and then a seat leaves or an empty one is taken, and a
// tournament starts on the first hand and is settled once it is over.
struct Seating {
    Session session;
    SessionRandom random;
    bool started = false;
    bool tournamentDone = false;
    int32_t money = 500;

    void operator()(PokerTable& table) {
        if (session.tournament) {
            tournament(table);
            return;
        }
        for (int i = 0; i < 8; ++i) {
            Player& seat = *table.getSeat(i);
            if (seat.getKind() != PLAYER_COMPUTER)
                continue;
            if (seat.getMoney() < table.getChipUnit() * table.getBigBet() * 2 || random.below(40) == 0)
                leave(table, i);
        }
        for (int i = 0; i < 8; ++i)
            if (table.getSeat(i)->getKind() == PLAYER_EMPTY && (occupied(table) < 2 || random.below(30) == 0))
                join(table, i);
    }

    void tournament(PokerTable& table) {
        if (!started) {
            started = true;
            // As the tournament panel starts it: a seven-card stud deal or Dealer's Choice leaves a seat
            // empty.
            const bool leaveEmpty =
                table.getDealKind() == DEAL_SEVEN_STUD || table.getGame() == GAME_DEALERS_CHOICE;
            table.startTournament(16, TOURNAMENT_BUY_IN, leaveEmpty ? 1 : 0);
            return;
        }
        if (tournamentDone || !table.isTournament())
            return;
        int16_t place = 0;
        int32_t winnerMoney = 0;
        const int32_t winner = table.checkTournamentEnd(place, winnerMoney);
        if (winner == -1)
            return;
        // What the tournament winner panel's OK does; a tie ends it without a winner.
        if (winner >= 0)
            table.awardTournament();
        else
            table.endTournament();
        tournamentDone = true;
        for (int i = 0; i < 8; ++i)
            if (table.getSeat(i)->getKind() == PLAYER_COMPUTER && table.getSeat(i)->getMoney() < money)
                table.getSeat(i)->setMoney(money);
    }

    static int occupied(PokerTable& table) {
        int n = 0;
        for (int i = 0; i < 8; ++i)
            n += table.getSeat(i)->getKind() != PLAYER_EMPTY;
        return n;
    }

    void leave(PokerTable& table, int i) {
        table.emptySeat(i);
        Player& seat = *table.getSeat(i);
        seat.setKind(PLAYER_EMPTY);
        seat.setPersonality(-1);
        seat.setMoney(0);
    }

    void join(PokerTable& table, int i) {
        Player& seat = *table.getSeat(i);
        seat.setKind(PLAYER_COMPUTER);
        seat.setPersonality(1 + int32_t(random.below(11)));
        seat.applyPersonality();
        seat.setMoney(money * (1 + int32_t(random.below(4))));
    }
};

} // namespace

int main(int argc, char** argv) {
    int64_t hands = -1;
    uint32_t seed = 1;
    uint64_t firstSession = 0;
    int sessionLength = -1;
    bool quiet = false;
    bool human = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--hands") && more)
            hands = std::atoll(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && more)
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--sessions-from") && more)
            firstSession = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--session-hands") && more)
            sessionLength = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--quiet"))
            quiet = true;
        else if (!std::strcmp(argv[i], "--human"))
            human = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--human] [--hands N] [--seed S] [--sessions-from K] [--session-hands H] "
                         "[--quiet]\n",
                         argv[0]);
            return 2;
        }
    }
    if (human) {
        HumanRunOptions options;
        options.hands = hands >= 0 ? hands : options.hands;
        options.seed = seed;
        options.firstSession = firstSession;
        options.tableHands = sessionLength > 0 ? sessionLength : options.tableHands;
        options.quiet = quiet;
        return simulateHumanHands(options);
    }
    if (hands < 0)
        hands = 1000000;
    if (sessionLength < 0)
        sessionLength = 200;
    const auto start = std::chrono::steady_clock::now();
    int64_t played = 0, steps = 0, showdowns = 0, tournaments = 0;
    int failures = 0;
    for (uint64_t number = firstSession; played < hands; ++number) {
        const Session session = describeSession(seed, number);
        SimulationSetup setup;
        setup.game = session.game;
        setup.seats = session.seats;
        setup.level = session.level;
        setup.multiplier = session.multiplier;
        setup.seed = session.seed;
        setup.realDecisions = session.realDecisions;
        setup.refill = false;
        // The table's own money rule: every seat can pay the late spread maximum a few times.
        setup.money = {500 * session.level * session.multiplier};
        Seating seating{session, SessionRandom{uint64_t(session.seed) * 31 + 7}};
        seating.money = setup.money.front();
        setup.betweenHands = [&seating](PokerTable& table) { seating(table); };
        HandSimulation simulation(setup);
        const int want = int(std::min<int64_t>(session.tournament ? 10000 : sessionLength, hands - played));
        int sessionHands = 0;
        SimulationResult result;
        // A tournament runs until it is settled; every other table for its share of hands.
        do {
            result = simulation.play(session.tournament ? 1 : want - sessionHands);
            sessionHands += result.hands;
            steps += result.steps;
            showdowns += result.showdowns;
        } while (session.tournament && !seating.tournamentDone && result.faults.empty() && result.hands > 0 &&
                 sessionHands < want);
        played += sessionHands;
        tournaments += session.tournament && seating.tournamentDone;
        if (session.tournament && !seating.tournamentDone && result.faults.empty() && sessionHands < want) {
            ++failures;
            std::printf("FAIL %s: the tournament stopped after %d hands without an end\n",
                        describe(session, seed, number).c_str(), sessionHands);
        }
        if (!result.faults.empty()) {
            ++failures;
            std::printf("FAIL %s\n", describe(session, seed, number).c_str());
            for (const std::string& fault : result.faults)
                std::printf("  %s\n", fault.c_str());
        }
        if (sessionHands == 0 && result.faults.empty()) {
            ++failures;
            std::printf("FAIL %s: no hand was played\n", describe(session, seed, number).c_str());
            break;
        }
        if (!quiet && number % 500 == 499)
            std::fprintf(stderr, "%lld hands\n", static_cast<long long>(played));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld hands, %lld showdowns, %lld tournaments finished, %lld steps in %.1f s: %.0f hands per "
                "second; %d failures\n",
                static_cast<long long>(played), static_cast<long long>(showdowns),
                static_cast<long long>(tournaments), static_cast<long long>(steps), seconds,
                seconds > 0 ? double(played) / seconds : 0.0, failures);
    return failures == 0 ? 0 : 1;
}
