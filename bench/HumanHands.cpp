// The human mode of simulate_hands: each session is the whole program on the headless back end, in a
// scratch folder of its own, with the real table room, its panels and the real hand scripts. The user
// takes the player offered, then goes round a few tables as a player does, choosing the game, the bet
// level and the stakes from the menus between hands; at each table the human presses, by the
// session's random, any enabled button of whichever panel the hand opens. One table in six starts
// with a tournament from the menu, on whatever the human presses on the tournament panel. After every
// frame of a hand no seat holds negative money, the seats never hold more than the hand began with,
// and each of the 52 cards lies in one place; after the hand the seats hold what they began with (the
// pot paid out whole), but for the hand that settles a tournament. A session is fixed by the run's
// seed and its number alone, so a failure names the arguments that replay it.

#include "SimulationSessions.h"

#include "support/RandomHuman.h"
#include "support/TableInvariants.h"
#include "support/TableRoomGame.h"

#include "engine/DialogPanel.h"
#include "table/GameList.h"
#include "table/TableLimits.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/MatchPotPanel.h"
#include "tableroom/SitOutPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tablegame;

constexpr int TABLES_PER_SESSION = 4;
// Virtual time a hand may take: the computer players' turns and clips and the human's presses.
constexpr uint64_t A_HAND = 600000;
constexpr size_t FAULTS_KEPT = 8;

struct HumanTable {
    GameIndex game = 0;
    int32_t level = 1;
    int32_t multiplier = 1;
    int hands = 0;
    // The human enters a tournament from the menu first, on the tournament panel's choices, and quits
    // it on leaving the table if it is still going.
    bool tournament = false;
};

struct HumanSession {
    uint64_t number = 0;
    uint32_t seed = 0;
    int32_t cardSpeed = 0;
    int32_t attitude = 0;
    std::vector<HumanTable> tables;

    int hands() const {
        int n = 0;
        for (const HumanTable& t : tables)
            n += t.hands;
        return n;
    }
};

HumanSession describeHumanSession(uint32_t baseSeed, uint64_t number, int tableHands, int64_t handsLeft) {
    HumanSession s;
    s.number = number;
    s.seed = sessionSeed(baseSeed, number);
    SessionRandom r{s.seed * 0x9E3779B97F4A7C15ull + 5};
    // Mostly the fastest cards and quiet opponents; every fourth session at a pace of its own, with
    // the opponents' clips.
    const bool lively = r.below(4) == 0;
    s.cardSpeed = lively ? int32_t(r.below(10)) : 0;
    s.attitude = lively ? 1 + int32_t(r.below(9)) : 0;
    for (int t = 0; t < TABLES_PER_SESSION && handsLeft > 0; ++t) {
        HumanTable table;
        // Consecutive sessions go on round the games.
        table.game = SIMULATED_GAMES[(number * TABLES_PER_SESSION + uint64_t(t)) % 23];
        table.level = TABLE_LEVELS[r.below(6)];
        table.multiplier = 1 + int32_t(r.below(4));
        table.tournament = r.below(6) == 0;
        // A tournament lasts 16 hands at least.
        table.hands =
            int(std::min<int64_t>(table.tournament ? std::max(tableHands, 20) : tableHands, handsLeft));
        handsLeft -= table.hands;
        s.tables.push_back(table);
    }
    return s;
}

// The panels the presses are counted by; the last counts any other.
constexpr const char* PANEL_KINDS[8] = {"action",          "bet",    "match pot", "draw", "declare",
                                        "dealer's choice", "sit-in", "other"};

int panelKind(const RoomPoker& room, const DialogPanel* panel) {
    const DialogPanel* known[] = {room.actionPanel, room.betPanel,     room.matchPotPanel,
                                  room.drawPanel,   room.declarePanel, room.dealersChoicePanel};
    for (int k = 0; k < 6; ++k)
        if (panel == known[k])
            return k;
    return dynamic_cast<const SitOutPanel*>(panel) ? 6 : 7;
}

struct SessionOutcome {
    int hands = 0;
    // The buttons pressed, by the panel they were on (PANEL_KINDS).
    int64_t presses[8] = {};
    std::vector<std::string> faults;
    // Where the session is, for the faults that the test framework reports.
    std::string where = "the start";
};

SessionOutcome* current = nullptr;

class HumanSessionRun : public TableRoomGame {
public:
    HumanSessionRun(const HumanSession& plan, SessionOutcome& outcome) : plan(plan), outcome(outcome) {
        current = &outcome;
    }

    void TestBody() override {
        backend().seed = plan.seed;
        backend().keepFrames = false;
        platform::setMessageBoxAutoAnswer(answerTheTablesNews);
        chooser.seed(plan.seed);
        atTheTable();
        step("the real hand scripts", [] { setHandScriptMakers(nullptr, nullptr); });
        int handInSession = 0;
        for (size_t t = 0; t < plan.tables.size(); ++t) {
            const HumanTable& at = plan.tables[t];
            step("table " + std::to_string(t), [this, t, at] {
                outcome.where = "table " + std::to_string(t) + " (game " + std::to_string(at.game) +
                                " level " + std::to_string(at.level) + " x" + std::to_string(at.multiplier) +
                                (at.tournament ? ", a tournament" : "") + ")";
                chooseTable(at);
                if (at.tournament)
                    enterTournament();
            });
            if (at.tournament)
                waitFor("the tournament panel answered", [this, opened = false]() mutable {
                    opened = opened || isModalUp();
                    return !pressOnOpenPanel() && opened;
                });
            for (int h = 0; h < at.hands; ++h) {
                ++handInSession;
                step("deal", [this, h, handInSession] { beginHand(h, handInSession); });
                step(
                    "the hand", [this] { return playFrame(); }, [this] { endHand(); }, A_HAND);
            }
            if (at.tournament)
                step("the tournament left", [] { leaveTournament(); });
        }
        char settings[80];
        std::snprintf(settings, sizeof settings, "CardSpeed=%d\nAttitude=%d\n", plan.cardSpeed,
                      plan.attitude);
        EXPECT_EQ(play(settings), 0);
    }

private:
    // The boxes a player meets at the table and can only acknowledge: out of cash (the human is given
    // money again before the next deal), a Hall of Fame or Shame milestone, a stud deck used up (the
    // hand is dealt again). Any other box is a fault.
    static std::optional<platform::MessageBoxAnswer>
    answerTheTablesNews(const platform::MessageBoxRequest& box) {
        for (const char* caption : {"No Cash", "Hall of Fame", "Hall of Shame", "Out of Cards"})
            if (box.caption == caption)
                return platform::MessageBoxAnswer::Ok;
        return std::nullopt;
    }

    // What a player does at the menus: the game, then the level and the stakes of its venue.
    static void chooseTable(const HumanTable& at) {
        handleMenuCommand(nullptr, gameMenuCommand(at.game));
        const bool friday = table()->getVenue() == VENUE_FRIDAY_NIGHT;
        // The change of tables is confirmed; Friday Night asks only for another level.
        if (!friday || table()->getTableLevel() != at.level)
            platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
        handleMenuCommand(nullptr, (friday ? CMD_FRIDAY_LIMIT_BASE : CMD_CASINO_LIMIT_BASE) + at.level);
        handleMenuCommand(nullptr, CMD_STAKES_1 + (at.multiplier - 1) + (friday ? 4 : 0));
    }

    // The tournament panel opens when the human has the entry; he has money enough for the first
    // three buy-ins.
    static void enterTournament() {
        if (Player* me = human())
            me->setMoney(std::max(me->getMoney(), 30000));
        handleMenuCommand(nullptr, CMD_START_TOURNAMENT);
    }

    // The games cannot be changed during a tournament; quitting it is confirmed.
    static void leaveTournament() {
        if (!table()->isTournament())
            return;
        platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
        handleMenuCommand(nullptr, CMD_QUIT_TOURNAMENT);
    }

    // The human presses a button of the panel that is open; answers whether one was.
    bool pressOnOpenPanel() {
        const DialogPanel* panel = openHandPanel(*room());
        if (!panel)
            return false;
        ++outcome.presses[panelKind(*room(), panel)];
        pressAnyButton(*room(), chooser);
        return true;
    }

    void beginHand(int hand, int handInSession) {
        handName = outcome.where + " hand " + std::to_string(hand) + " (--hands " +
                   std::to_string(handInSession) + ")";
        // A broke human goes to the bank, here in short: the table's own money rule again.
        Player* me = human();
        tournamentUnderWay = table()->isTournament();
        if (me && !tournamentUnderWay && me->getMoney() < table()->getChipUnit() * table()->getBigBet() * 2)
            me->setMoney(500 * table()->getTableLevel() * table()->getStakesMultiplier());
        startMoney = moneyAtSeats(*table());
        underWay = false;
        faulted = false;
        startHand();
    }

    bool playFrame() {
        // A Hall milestone makes a new table room, whose hand cycle builds the table again.
        if (!tableBuilt())
            return false;
        underWay = underWay || !table()->isHandOver();
        checkFrame();
        if (pressOnOpenPanel())
            return false;
        return waitingForTheDeal();
    }

    void endHand() {
        if (!underWay)
            fault("no hand was dealt");
        checkFrame();
        const int64_t money = moneyAtSeats(*table());
        if (money != startMoney && !tournamentSettled())
            fault("the hand ended with " + std::to_string(money) + " at the seats, begun with " +
                  std::to_string(startMoney));
        ++outcome.hands;
    }

    void checkFrame() {
        PokerTable& t = *table();
        for (int32_t seat = 0; seat < 8; ++seat)
            if (t.getSeat(seat)->getMoney() < 0)
                fault("seat " + std::to_string(seat) + " holds " +
                      std::to_string(t.getSeat(seat)->getMoney()));
        const int64_t money = moneyAtSeats(t);
        if (money > startMoney && !tournamentSettled())
            fault("the seats hold " + std::to_string(money) + ", more than the " +
                  std::to_string(startMoney) + " the hand began with");
        checkTableCards(t, [this](const std::string& what) { fault(what); });
    }

    // The first fault of a hand is kept; what follows from it is not.
    void fault(const std::string& what) {
        if (faulted || outcome.faults.size() >= FAULTS_KEPT)
            return;
        faulted = true;
        outcome.faults.push_back(handName + ": " + what);
    }

    const HumanSession& plan;
    SessionOutcome& outcome;
    std::mt19937 chooser;
    std::string handName;
    // A tournament that ends with the hand pays its prize and gives the seats their own money back:
    // that hand's money is not the table's alone.
    bool tournamentSettled() const { return tournamentUnderWay && !table()->isTournament(); }

    int64_t startMoney = 0;
    bool tournamentUnderWay = false;
    bool underWay = false;
    bool faulted = false;
};

std::string describe(const HumanSession& s, const HumanRunOptions& options) {
    std::ostringstream text;
    text << "human session " << s.number << " (--human --seed " << options.seed << " --session-hands "
         << options.tableHands << " --sessions-from " << s.number << "): card speed " << s.cardSpeed
         << ", attitude " << s.attitude << ", games";
    for (const HumanTable& t : s.tables)
        text << ' ' << t.game;
    return text.str();
}

// What the test framework finds wrong (a box nobody answered, a hand that never ended) goes to the
// session under way; each session's failures are printed as it ends.
class SessionReporter : public ::testing::EmptyTestEventListener {
public:
    SessionReporter(const std::deque<HumanSession>& plans, const std::deque<SessionOutcome>& outcomes,
                    const HumanRunOptions& options)
        : plans(plans), outcomes(outcomes), options(options) {}

    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || !current || current->faults.size() >= FAULTS_KEPT)
            return;
        std::string where = result.file_name() ? std::string(result.file_name()) + ":" +
                                                     std::to_string(result.line_number()) + ": "
                                               : std::string();
        current->faults.push_back(current->where + ": " + where + result.message());
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        const HumanSession& plan = plans[finished];
        const SessionOutcome& outcome = outcomes[finished];
        ++finished;
        if (!outcome.faults.empty()) {
            ++failures;
            std::printf("FAIL %s\n", describe(plan, options).c_str());
            for (const std::string& fault : outcome.faults)
                std::printf("  %s\n", fault.c_str());
            std::fflush(stdout);
        }
        if (!options.quiet && finished % 10 == 0)
            std::fprintf(stderr, "%zu sessions\n", finished);
    }

    size_t finished = 0;
    int failures = 0;

private:
    const std::deque<HumanSession>& plans;
    const std::deque<SessionOutcome>& outcomes;
    const HumanRunOptions& options;
};

} // namespace

int simulateHumanHands(const HumanRunOptions& options) {
    int argc = 1;
    char name[] = "simulate_hands";
    char* argv[] = {name, nullptr};
    ::testing::InitGoogleTest(&argc, argv);
    // Stable addresses: each session's run holds its plan and outcome.
    std::deque<HumanSession> plans;
    std::deque<SessionOutcome> outcomes;
    int64_t left = options.hands;
    for (uint64_t number = options.firstSession; left > 0; ++number) {
        plans.push_back(describeHumanSession(options.seed, number, options.tableHands, left));
        left -= plans.back().hands();
        outcomes.emplace_back();
        HumanSession& plan = plans.back();
        SessionOutcome& outcome = outcomes.back();
        ::testing::RegisterTest(
            "HumanHands", ("session" + std::to_string(number)).c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [&plan, &outcome]() -> HumanSessionRun* { return new HumanSessionRun(plan, outcome); });
    }
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    auto* reporter = new SessionReporter(plans, outcomes, options);
    listeners.Append(reporter);
    const auto start = std::chrono::steady_clock::now();
    const int testsFailed = RUN_ALL_TESTS();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int64_t hands = 0, presses[8] = {};
    for (const SessionOutcome& outcome : outcomes) {
        hands += outcome.hands;
        for (int k = 0; k < 8; ++k)
            presses[k] += outcome.presses[k];
    }
    const int failures = reporter->failures;
    current = nullptr;
    std::printf("presses by panel:");
    for (int k = 0; k < 8; ++k)
        std::printf(" %s %lld", PANEL_KINDS[k], static_cast<long long>(presses[k]));
    std::printf("\n%lld human hands in %zu sessions in %.1f s: %.1f hands per second; %d failures\n",
                static_cast<long long>(hands), plans.size(), seconds,
                seconds > 0 ? double(hands) / seconds : 0.0, failures);
    return failures == 0 && testsFailed == 0 && hands > 0 ? 0 : 1;
}
