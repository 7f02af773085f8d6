#include "support/EngineTest.h"
#include "support/ScriptedDraws.h"
#include "support/TableCards.h"
#include "support/TableFakes.h"

#include "engine/DialogPanel.h"
#include "engine/Game.h"
#include "opponents/DrawHandClasses.h"
#include "tableroom/DealDrawScript.h"
#include "tableroom/DrawChoice.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/HandScripts.h"
#include "tableroom/PokerDrawPlayScript.h"
#include "tableroom/TurnPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The human checks or calls whatever is bet. Before the draw at a Jacks or Better table, while
// nothing is to call, the panel must bar opening exactly when the hand is below a pair of jacks.
class CallingPanels : public TurnPanels {
public:
    void openAction(int32_t, int32_t, int32_t openingBarred, int32_t) override {
        const PokerTable& table = *theTable;
        if (table.getOpenRule() == OPEN_JACKS_OR_BETTER && !drawHand.afterDraw && table.pot.canCheck()) {
            const Player& seat = *table.getSeat(table.getCurrentSeat());
            EXPECT_EQ(openingBarred, seatBelowPairOfJacks(seat) ? 1 : 0);
            ++jacksPanels;
        } else {
            EXPECT_EQ(openingBarred, 0);
        }
        choice = TURN_CHOICE_CHECK_CALL;
    }
    int32_t actionResult() override { return choice; }
    void openBet(bool, int32_t, int32_t, int32_t, int32_t) override {
        ADD_FAILURE() << "the human never bets";
    }
    int32_t betResult() override { return PANEL_CANCEL; }
    int32_t chosenBet() override { return 0; }
    void openDeclare(int16_t, int16_t, int32_t, int32_t, HandValue, HandValue, HandValue, HandValue,
                     HandValue, HandValue) override {
        ADD_FAILURE() << "no declarations in the draw games";
    }
    int32_t declareResult() override { return 0; }
    int16_t chosenDeclaration() override { return 0; }
    int16_t chosenLine() override { return 0; }

    int32_t choice = 0;
    int jacksPanels = 0;
};

// The human takes the hint (in tutorial mode) and presses OK at once.
class HintDraw : public DrawChoice {
public:
    bool open(int32_t drawLimit, const int32_t* advice) override {
        EXPECT_EQ(drawLimit, 3);
        for (int k = 0; k < DRAW_HAND_SIZE; ++k)
            marks[k] = advice ? advice[DRAW_HAND_SIZE - 1 - k] : 0;
        ++draws;
        return true;
    }
    int32_t result() override { return PANEL_OK; }
    int32_t discardFlag(int position) override { return marks[position]; }
    void clearResult() override {}

    int32_t marks[DRAW_HAND_SIZE] = {};
    int draws = 0;
};

// Runs hand after hand: the family's deal script, then its play script, as the hand cycle does.
class HandCycle : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        if (newState == 0) {
            theTable->handOver = 0;
            setSubScript(makeDealScript(FAMILY_DRAW));
        } else if (newState == 1 && dealOnly) {
            ++handsPlayed;
        } else if (newState == 1) {
            auto* play = static_cast<PokerDrawPlayScript*>(makePlayScript(FAMILY_DRAW));
            play->betting.setPanels(&panels);
            play->drawChoice = &draw;
            setSubScript(play);
        } else {
            ++handsPlayed;
        }
    }
    void nextHand() {
        setState(-1);
        waitTicks(0);
    }
    PokerDrawPlayScript* play() const { return dynamic_cast<PokerDrawPlayScript*>(subScript); }
    DealDrawScript* deal() const { return dynamic_cast<DealDrawScript*>(subScript); }

    CallingPanels panels;
    HintDraw draw;
    int handsPlayed = 0;
    // The hand stops after the deal.
    bool dealOnly = false;
};

struct TableSetup {
    GameIndex game;
    int seats;      // seats 0 .. seats - 1 sit at the table, the human among them
    int shortMoney; // one seat holds only this many dollars, so that all-ins and side pots come up
    int tutorial;
};

struct RunLog {
    int hands = 0;
    int showdowns = 0;
    int uncalled = 0;
    int redeals = 0;
    int allIns = 0;
    int humanDraws = 0;
    int jacksPanels = 0;
};

class DrawHandSimulationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game = new Game;
        theGame = game;
        game->frameTick = 1000;
    }
    void TearDown() override {
        cycle.reset();
        fixture.reset();
        theGame = nullptr;
        delete game;
        EngineTest::TearDown();
    }

    PokerTable& buildTable(const TableSetup& setup) {
        fixture = std::make_unique<TableFixture>();
        {
            ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1}); // the start seat, then seven characters
            fixture->build();
        }
        theGame = game;
        PokerTable& table = *fixture->table;
        table.selectGame(setup.game);
        table.tutorialMode = setup.tutorial;
        for (int s = 0; s < 8; ++s) {
            Player& seat = fixture->seat(s);
            if (s >= setup.seats && seat.getKind() != PLAYER_HUMAN)
                seat.setKind(PLAYER_EMPTY);
            seat.setMoney(s == 1 ? setup.shortMoney : 400 + 50 * s);
        }
        return table;
    }

    int32_t tableMoney(const PokerTable& table) const {
        int32_t sum = 0;
        for (int s = 0; s < 8; ++s)
            if (const Player* seat = table.getSeat(s); seat && seat->getKind() != PLAYER_EMPTY) {
                sum += seat->getMoney();
            }
        return sum;
    }

    // Plays the hands frame by frame and checks after every frame that the money stays on the
    // table, every card is in one place, and no betting round passes its raise cap.
    RunLog play(const TableSetup& setup, int hands, bool dealOnly = false) {
        PokerTable& table = fixture && fixture->table ? *fixture->table : buildTable(setup);
        const int32_t money = tableMoney(table);
        cycle = std::make_unique<HandCycle>();
        cycle->dealOnly = dealOnly;
        cycle->attach(nullptr);
        RunLog log;
        // The state each script runs next (its state + 1), and the one before.
        int lastNext = -1;
        bool paid = false;
        int32_t multiplierBefore = 1;
        for (int frames = 0; log.hands < hands; ++frames) {
            if (frames > 400000) {
                ADD_FAILURE() << "the hands never ended";
                break;
            }
            ++game->frameTick;
            cycle->update();
            // A card lands at once.
            for (Script* waiting : fixture->room.motionScripts)
                if (waiting == cycle->subScript)
                    waiting->waitTicks(0);
            fixture->room.motionScripts.clear();

            if (cycle->handsPlayed > log.hands) {
                ++log.hands;
                if (!dealOnly) {
                    EXPECT_EQ(tableMoney(table), money) << "after hand " << log.hands;
                }
                cycle->nextHand();
                paid = false;
                lastNext = -1;
                continue;
            }
            if (const DealDrawScript* deal = cycle->deal()) {
                const int next = deal->state() + 1;
                if (next > DealDrawScript::SHUFFLE)
                    checkCards(table, "deal");
                if (next >= DealDrawScript::DEAL) {
                    EXPECT_EQ(drawHand.anteMultiplier, 1) << "a new hand antes once";
                }
                continue;
            }
            const PokerDrawPlayScript* play = cycle->play();
            if (!play)
                continue;
            const int next = play->state() + 1;
            if (next != lastNext)
                noteStep(table, lastNext, next, log, multiplierBefore);
            if (lastNext == PokerDrawPlayScript::AWARD || lastNext == PokerDrawPlayScript::UNCALLED_WIN)
                paid = true;
            lastNext = next;
            // The redeal clears the cards a step before it shuffles.
            if (next != PokerDrawPlayScript::REDEAL_SHUFFLE)
                checkCards(table, "before state " + std::to_string(next));
            if (!paid) {
                EXPECT_EQ(tableMoney(table) + table.pot.potTotal() * table.getChipUnit(), money)
                    << "before state " << next;
            }
            EXPECT_LE(play->betting.cappedRaises, RAISE_CAP);
            if (::testing::Test::HasFailure())
                break;
        }
        log.humanDraws = cycle->draw.draws;
        log.jacksPanels = cycle->panels.jacksPanels;
        return log;
    }

    // What the step that just ran (from the state "from" on to "next") must have left.
    void noteStep(const PokerTable& table, int from, int next, RunLog& log, int32_t& multiplierBefore) {
        using S = PokerDrawPlayScript;
        if (from == S::INTERVAL_OVER && next == S::DRAW_START) {
            // Only a pair of jacks or better opens a Jacks or Better pot.
            for (int s = 0; s < 8; ++s)
                if (const Player* seat = table.getSeat(s);
                    seat && seat->openedPot && seat->isInHand() != IN_HAND_FOLDED) {
                    EXPECT_FALSE(seatBelowPairOfJacks(*seat)) << "seat " << s << " opened";
                }
        }
        if (from == S::INTERVAL_OVER && next == S::REDEAL_CLEAR) {
            ++log.redeals;
            EXPECT_EQ(table.getOpenRule(), OPEN_JACKS_OR_BETTER);
            EXPECT_FALSE(drawHand.afterDraw);
            multiplierBefore = drawHand.anteMultiplier;
        }
        if (from == S::REDEAL_ANTES) {
            EXPECT_EQ(drawHand.anteMultiplier, 2 * multiplierBefore);
        }
        if (from == S::INTERVAL_OVER && next == S::SHOWDOWN)
            ++log.showdowns;
        if (from == S::UNCALLED_WIN) {
            ++log.uncalled;
            // At a Jacks or Better table only the opener shows the hand it won with uncalled.
            const Player* winner = table.getSeat(table.seatOfPotIndex(table.pot.firstLiveSeat()));
            if (table.getOpenRule() == OPEN_JACKS_OR_BETTER && winner->getKind() == PLAYER_COMPUTER) {
                for (int i = 0; i < winner->cardCount(); ++i)
                    EXPECT_EQ(winner->cardAt(i)->showsBack(), !winner->openedPot)
                        << "seat " << winner->getSeat();
            }
        }
        if (from == S::DRAW_START) {
            for (int s = 0; s < 8; ++s)
                if (const Player* seat = table.getSeat(s); seat && seat->isInHand() == IN_HAND_ALL_IN) {
                    ++log.allIns;
                    break;
                }
        }
        if (from == S::REPLACEMENTS && next == S::DRAW_DONE) {
            const Player* seat = table.getSeat(table.getCurrentSeat());
            EXPECT_EQ(seat->cardCount(), 5) << "the seat that drew holds five cards again";
            EXPECT_GE(seat->cardsDrawn, 0);
            EXPECT_LE(seat->cardsDrawn, 3);
        }
    }

    void checkCards(const PokerTable& table, const std::string& when) {
        const TableCards cards(table);
        EXPECT_EQ(cards.places, DECK_SIZE) << when;
        EXPECT_EQ(cards.twice, "") << when;
        for (int s = 0; s < 8; ++s) {
            const Player* seat = table.getSeat(s);
            if (seat && seat->isInHand() == IN_HAND_FOLDED) {
                EXPECT_EQ(seat->cardCount(), 0) << "a folded seat keeps no cards; " << when;
            }
        }
    }

    Game* game = nullptr;
    std::unique_ptr<TableFixture> fixture;
    std::unique_ptr<HandCycle> cycle;
};

TEST_F(DrawHandSimulationTest, EveryDrawGameAtBothVenuesKeepsTheMoneyAndTheCards) {
    const TableSetup setups[] = {
        {GAME_5_CARD_DRAW, 8, 7, 0},
        {GAME_5_CARD_DRAW, 3, 400, 1},
        {GAME_LOWBALL, 8, 7, 1},
        {GAME_LOWBALL, 2, 30, 0},
        {GAME_FRIDAY_5_CARD_DRAW, 8, 3, 1},
        {GAME_FRIDAY_5_CARD_DRAW, 4, 400, 0},
        {GAME_FRIDAY_LOWBALL, 8, 3, 0},
        {GAME_FRIDAY_LOWBALL, 3, 12, 1},
        {GAME_JACKS_OR_BETTER, 8, 3, 1},
        {GAME_JACKS_OR_BETTER, 5, 400, 0},
    };
    RunLog all;
    for (const TableSetup& setup : setups) {
        SCOPED_TRACE("game " + std::to_string(setup.game) + ", " + std::to_string(setup.seats) + " seats");
        fixture.reset();
        const RunLog log = play(setup, 12);
        EXPECT_EQ(log.hands, 12);
        EXPECT_GT(log.showdowns + log.uncalled, 0);
        all.showdowns += log.showdowns;
        all.uncalled += log.uncalled;
        all.redeals += log.redeals;
        all.allIns += log.allIns;
        all.humanDraws += log.humanDraws;
        all.jacksPanels += log.jacksPanels;
        if (::testing::Test::HasFailure())
            return;
    }
    // The runs reach every road of a hand.
    EXPECT_GT(all.showdowns, 0);
    EXPECT_GT(all.uncalled, 0);
    EXPECT_GT(all.redeals, 0);
    EXPECT_GT(all.allIns, 0);
    EXPECT_GT(all.humanDraws, 0);
    EXPECT_GT(all.jacksPanels, 0);
}

// Casino tables take no ante; at Friday Night every seat in the hand antes from the seat after the
// dealer, a seat short of the ante all-in. A seat with one dollar is dealt in, one with none sits
// out; five passes give every seat five cards, the first to the seat after the dealer, and the
// dealer moves on to the next seat in the hand.
TEST_F(DrawHandSimulationTest, TheDealSeatsAntesAndDealsFivePasses) {
    for (GameIndex game : {GAME_5_CARD_DRAW, GAME_FRIDAY_LOWBALL, GAME_JACKS_OR_BETTER}) {
        SCOPED_TRACE(game);
        fixture.reset();
        PokerTable& table = buildTable({game, 5, 1, 0});
        fixture->seat(3).setMoney(0);
        table.setDealer(2);
        table.rotations.mainRotationSeat = table.rotations.fridayRotationSeat = 2;
        play({game, 5, 1, 0}, 1, true);
        EXPECT_EQ(table.getDealer(), 4) << "seat 3 sits out";
        const bool friday = table.getVenue() == VENUE_FRIDAY_NIGHT;
        int dealtIn = 0;
        for (int s = 0; s < 8; ++s) {
            const Player& seat = fixture->seat(s);
            if (seat.getKind() == PLAYER_EMPTY || s == 3) {
                EXPECT_EQ(seat.isInHand(), IN_HAND_OUT) << s;
                EXPECT_EQ(seat.getPotIndex(), -1) << s;
                EXPECT_EQ(seat.cardCount(), 0) << s;
                continue;
            }
            EXPECT_EQ(seat.getPotIndex(), dealtIn++) << s;
            EXPECT_EQ(seat.cardCount(), 5) << s;
            EXPECT_EQ(seat.cardsDrawn, -1);
        }
        EXPECT_EQ(dealtIn, drawTurn.dealtIn);
        EXPECT_EQ(table.pot.potTotal(), friday ? table.getAnte() * (dealtIn - 1) + 1 : 0);
        EXPECT_EQ(fixture->seat(1).isInHand(), friday ? IN_HAND_ALL_IN : IN_HAND_ACTIVE);
        // The seat after the dealer took the deck's first card, which lies last in its hand.
        int afterDealer = table.getDealer();
        do
            afterDealer = (afterDealer + 1) % 8;
        while (fixture->seat(afterDealer).isInHand() == IN_HAND_OUT);
        EXPECT_EQ(fixture->seat(afterDealer).cardAt(4), table.deck->cardAt(0));
    }
}

// A tournament of four hands: each deal counts a hand, and after the fourth the richest seat is the
// winner, with every seat's money still on the table.
TEST_F(DrawHandSimulationTest, ATournamentEndsWithItsRichestSeat) {
    PokerTable& table = buildTable({GAME_FRIDAY_5_CARD_DRAW, 8, 400, 0});
    table.startTournament(4, 200, 0);
    ASSERT_TRUE(table.isTournament());
    const RunLog log = play({GAME_FRIDAY_5_CARD_DRAW, 8, 400, 0}, 4);
    EXPECT_EQ(log.hands, 4);
    EXPECT_EQ(table.getTournamentHandsPlayed(), 4);
    const int32_t winner = drawTurn.tournamentWinner;
    ASSERT_GE(winner, 0);
    for (int s = 0; s < 8; ++s) {
        if (s != winner && fixture->seat(s).getKind() != PLAYER_EMPTY) {
            EXPECT_LT(fixture->seat(s).getMoney(), fixture->seat(winner).getMoney()) << s;
        }
    }
}

// The tutorial's two hint lines at the human's turn, by game, venue and interval.
TEST_F(DrawHandSimulationTest, TheTutorialHintsOfEachDrawGame) {
    const struct {
        GameIndex game;
        int afterDraw;
        const char* line1;
        const char* line2;
    } cases[] = {
        {GAME_5_CARD_DRAW, 0, "Maximum Draw of 3 Cards", "Blind Open and Raise in First Round"},
        {GAME_FRIDAY_5_CARD_DRAW, 0, "Maximum Draw of 3 Cards", ""},
        {GAME_JACKS_OR_BETTER, 0, "Maximum Draw of 3 Cards", "Pair of Jacks or Better To Open"},
        {GAME_LOWBALL, 0, "Maximum Draw of 3 Cards", "Blind Open and Raise in First Round"},
        {GAME_FRIDAY_LOWBALL, 0, "Maximum Draw of 3 Cards", "5-4-3-2-A Best Low Hand"},
        {GAME_JACKS_OR_BETTER, 1, "", ""},
        {GAME_LOWBALL, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        fixture.reset();
        PokerTable& table = buildTable({c.game, 3, 400, 1});
        for (int s = 0; s < 8; ++s)
            if (fixture->seat(s).getKind() == PLAYER_HUMAN)
                table.setCurrentSeat(s);
        table.clearTableCards(1);
        table.dealCard(table.getSeat(table.getCurrentSeat()), 5, 1, nullptr, 0, 0, 0);
        drawHand.afterDraw = c.afterDraw;
        PokerDrawPlayScript play;
        play.run(PokerDrawPlayScript::HAND_VALUE);
        EXPECT_STREQ(table.hintLabel1.text, c.line1);
        EXPECT_STREQ(table.hintLabel2.text, c.line2);
        EXPECT_TRUE(table.hintLabel1.shown);
        EXPECT_EQ(play.state() + 1, DRAW_TURN_STATES.humanChoice);
    }
}

} // namespace
