#include "opponents/decisions/DrawAi.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/decisions/LowballAi.h"
#include "support/DrawAiTable.h"
#include "support/FullDeck.h"
#include "support/PotActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Whole hands of 5 Card Draw, Jacks or Better and Lowball on random tables (2 to 8 seats, both
// venues, every personality and mood), every seat deciding with the real pool of random numbers:
// every decision must be an action the pot allows at that moment, and every draw at most three
// cards of the seat's own hand.

namespace {

enum DrawGame { FIVE_CARD_DRAW, JACKS_OR_BETTER, LOWBALL };

struct PlayLog {
    // Every action and every discard (as a mask of positions), in order.
    std::vector<int> moves;
    int actions[5] = {};
    int byInterval[2] = {};
    int thrown[4] = {};
    int redeals = 0;
    int openedAfterRedeal = 0;
};

class DrawHand {
public:
    DrawHand(std::mt19937& rng, PlayLog& log)
        : rng(rng), log(log), seats(static_cast<int16_t>(pick(2, 8))),
          game(static_cast<DrawGame>(pick(0, 2))),
          table(seats, 5, game == JACKS_OR_BETTER || pick(0, 1) ? VENUE_FRIDAY_NIGHT : VENUE_CASINO) {
        if (game == JACKS_OR_BETTER)
            table.view.openRule = OPEN_JACKS_OR_BETTER;
        for (int16_t s = 0; s < seats; ++s) {
            // 11 and 12 are human seats: the same decision is their advice.
            table.players[s].setPersonality(pick(1, 12));
            table.players[s].applyPersonality();
            table.players[s].setMood(static_cast<int16_t>(pick(0, 3)));
            money[s] = pick(30, 400);
        }
        stillIn = seats;
    }

    void play() {
        for (;;) {
            deal();
            if (!anteAndOpen())
                return;
            // Jacks or Better: nobody opened, the hand is dealt again with the ante doubled.
            if (game != JACKS_OR_BETTER || opened || log.redeals > 1000 || anteMultiplier >= 8)
                break;
            ++log.redeals;
            anteMultiplier *= 2;
            std::fill_n(DrawAiSeatMemory::intervalAnalysed, DRAW_AI_SEATS, int16_t(0));
            table.pot.resetHandCounters();
        }
        drawCards();
        if (::testing::Test::HasFatalFailure() || ended)
            return;
        if (table.pot.playersAbleToAct() >= 2)
            bettingRound(0);
    }

private:
    std::mt19937& rng;
    PlayLog& log;
    int16_t seats;
    DrawGame game;
    DrawAiTable table;
    int money[DRAW_AI_SEATS] = {};
    CardList hands[DRAW_AI_SEATS];
    std::vector<CardCode> stock;
    CardList discards;
    int16_t stillIn;
    int32_t anteMultiplier = 1;
    bool opened = false;
    bool ended = false;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    bool inHand(int16_t s) const { return table.view.active[s] || table.view.allIn[s]; }

    void deal() {
        stock = fullDeck();
        std::shuffle(stock.begin(), stock.end(), rng);
        discards.clear();
        for (int16_t s = 0; s < seats; ++s) {
            hands[s] = CardList();
            for (int i = 0; i < 5; ++i) {
                hands[s].add(stock.back());
                stock.pop_back();
            }
            table.view.cardsDrawn[s] = -1;
            table.view.openedPot[s] = false;
        }
    }

    // A blind or ante, all of the seat's money when it cannot cover it.
    void pay(int16_t s, int amount) { money[s] -= std::min(amount, money[s]); }

    // Friday Night: the antes (again at each redeal); Casino: the blinds. Then the first interval.
    bool anteAndOpen() {
        BettingPot& pot = table.pot;
        if (table.view.venue == VENUE_CASINO) {
            pot.postBlind(5, 0);
            const PotResult acting = pot.postBlind(10, 1);
            pay(0, 5);
            pay(1, 10);
            return bettingRound(1, acting);
        }
        const int ante = anteMultiplier;
        pot.beginAnteRound(ante, firstAble());
        for (PotResult next = firstAble(); next >= 0;) {
            const int16_t s = next;
            const bool short_ = money[s] <= ante;
            next = short_ ? pot.postAnteAllIn(money[s]) : pot.postAnte();
            pay(s, ante);
            if (short_)
                goAllIn(s);
        }
        if (pot.playersAbleToAct() < 2)
            return true;
        pot.beginRound(firstAble(), DrawAiTable::RAISE_CAP);
        return bettingRound(1, firstAble());
    }

    int16_t firstAble() const {
        for (int16_t s = 0; s < seats; ++s)
            if (table.view.active[s])
                return s;
        return 0;
    }

    void goAllIn(int16_t s) {
        table.view.active[s] = false;
        table.view.allIn[s] = true;
    }

    // One betting interval from the seat to act; false when the hand ended without a showdown.
    bool bettingRound(int16_t firstInterval, int16_t first = -1) {
        BettingPot& pot = table.pot;
        if (first < 0) {
            first = firstAble();
            pot.beginRound(first, DrawAiTable::RAISE_CAP);
        }
        const int bet = firstInterval ? 10 : 20;
        for (PotResult acting = first; acting >= 0;) {
            const int16_t seat = acting;
            table.decideFor(seat);
            table.view.hand = hands[seat];
            SeatPersonality& player = table.players[seat];
            player.setBetStyle(0);
            const AiAction action =
                game == LOWBALL ? lowballAiDecide(table.view, firstInterval, seats, stillIn)
                                : drawAiDecide(table.view, firstInterval, seats, stillIn, anteMultiplier);
            EXPECT_TRUE(potAllows(pot, action)) << "action " << action << " seat " << seat;
            if (!potAllows(pot, action))
                return false;
            if (action == AI_BET || action == AI_RAISE) {
                EXPECT_GE(player.getBetStyle(), 1);
                EXPECT_LE(player.getBetStyle(), 3);
            }
            if (action == AI_BET && firstInterval && game == JACKS_OR_BETTER) {
                EXPECT_FALSE(evaluateHighHand(hands[seat].cards, 5) < HandValue::make(HAND_PAIR, RANK_JACK))
                    << "opened below jacks";
                table.view.openedPot[seat] = !opened;
                log.openedAfterRedeal += anteMultiplier > 1 && !opened;
                opened = true;
            }
            log.moves.push_back(action);
            ++log.actions[action];
            ++log.byInterval[firstInterval ? 0 : 1];
            acting = perform(seat, action, bet);
            if (acting == POT_ONE_LEFT) {
                ended = true;
                return false;
            }
        }
        return true;
    }

    PotResult perform(int16_t seat, AiAction action, int bet) {
        const int amount =
            table.view.venue == VENUE_FRIDAY_NIGHT ? table.players[seat].chooseBet(bet / 2, bet * 3) : bet;
        const PotPayment paid = payIntoPot(table.pot, action, amount, money[seat]);
        if (action == AI_FOLD) {
            table.view.active[seat] = false;
            --stillIn;
        }
        if (paid.allIn)
            goAllIn(seat);
        EXPECT_NE(paid.result, seat) << "the pot refused the action";
        return paid.result == seat ? POT_ONE_LEFT : paid.result;
    }

    // Every seat in the hand draws, all-in seats too; the replacements come from the stock.
    void drawCards() {
        for (int16_t s = 0; s < seats; ++s) {
            if (!inHand(s))
                continue;
            table.decideFor(s);
            table.view.hand = hands[s];
            int flags[DRAW_HAND_SIZE] = {9, 9, 9, 9, 9};
            if (game == LOWBALL)
                lowballAiChooseDiscards(table.view, flags, stillIn);
            else
                drawAiChooseDiscards(table.view, flags, stillIn);
            int mask = 0, thrown = 0;
            for (int i = 0; i < DRAW_HAND_SIZE; ++i) {
                ASSERT_TRUE(flags[i] == 0 || flags[i] == 1) << flags[i];
                mask |= flags[i] << i;
                thrown += flags[i];
            }
            ASSERT_LE(thrown, 3) << "seat " << s;
            log.moves.push_back(100 + mask);
            ++log.thrown[thrown];
            CardList kept;
            for (int i = 0; i < DRAW_HAND_SIZE; ++i)
                (flags[i] ? discards : kept).add(hands[s][i]);
            for (int i = 0; i < thrown; ++i) {
                // A stock used up is made again of the cards thrown before.
                if (stock.empty()) {
                    stock.assign(discards.begin(), discards.end());
                    std::shuffle(stock.begin(), stock.end(), rng);
                    discards.clear();
                }
                kept.add(stock.back());
                stock.pop_back();
            }
            hands[s] = kept;
            table.view.cardsDrawn[s] = thrown;
        }
    }
};

PlayLog playHands(uint32_t seed, int hands) {
    applicationRandomPool().reseed(seed);
    std::mt19937 rng(seed);
    PlayLog log;
    for (int hand = 0; hand < hands && !::testing::Test::HasFailure(); ++hand) {
        DrawHand(rng, log).play();
    }
    return log;
}

TEST(DrawAiPlayTest, EveryDecisionAndDrawOnRandomTablesIsLegal) {
    const PlayLog log = playHands(20261224u, 900);
    ASSERT_FALSE(HasFailure());
    // Every action, both intervals, every size of draw and the redeals came up, so the checks
    // covered them all.
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.actions[action], 0) << action;
    EXPECT_GT(log.byInterval[0], 500);
    EXPECT_GT(log.byInterval[1], 200);
    for (int thrown = 0; thrown <= 3; ++thrown)
        EXPECT_GT(log.thrown[thrown], 0) << thrown;
    EXPECT_GT(log.redeals, 0);
    EXPECT_GT(log.openedAfterRedeal, 0);
}

TEST(DrawAiPlayTest, SameSeedSamePlay) {
    const PlayLog first = playHands(11u, 80);
    const PlayLog second = playHands(11u, 80);
    EXPECT_EQ(first.moves, second.moves);
    EXPECT_FALSE(first.moves.empty());
}

} // namespace
