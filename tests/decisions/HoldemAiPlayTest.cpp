/*
 * Deals seeded random tables and plays each hand from the blinds to the river, or until betting
 * can go no further. The seat to act is loaded into the table's view, the AI decides, and the pot
 * is asked whether it allows the action before receiving it; the pot's result names the next seat.
 * The test keeps its own money, all-in flags and count of seats still in, and these must stay in
 * step with the pot. The tests read the log of actions afterwards.
 */
#include "opponents/decisions/HoldemAi.h"

#include "engine/RandomPool.h"
#include "support/BoardAiTable.h"
#include "support/FullDeck.h"
#include "support/PotAllows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

// Whole Hold'em hands on random tables, every seat deciding with the real pool of random numbers:
// every decision must be an action the pot allows at that moment.

namespace {

struct PlayLog {
    std::vector<int16_t> actions;
    int decisions[5] = {};
    int byRound[6] = {};
};

// Returns void because the ASSERT macros leave the function with a plain return; the caller must
// check for a fatal failure itself.
void playHand(std::mt19937& rng, PlayLog& log) {
    const auto seats = static_cast<int16_t>(std::uniform_int_distribution<int>(2, 8)(rng));
    const Venue venue = rng() % 2 ? VENUE_FRIDAY_NIGHT : VENUE_CASINO;
    BoardAiTable table(seats, 5, venue);
    for (int16_t s = 0; s < seats; ++s) {
        // 11 and 12 are human seats: the same decision is their advice.
        table.players[s].setPersonality(std::uniform_int_distribution<int32_t>(1, 12)(rng));
        table.players[s].applyPersonality();
    }
    std::vector<CardCode> deck = fullDeck();
    std::shuffle(deck.begin(), deck.end(), rng);
    CardList holes[BOARD_AI_SEATS];
    for (int16_t s = 0; s < seats; ++s) {
        holes[s].add(deck[2 * s]);
        holes[s].add(deck[2 * s + 1]);
    }
    // The board starts at card 16 whatever the number of seats, since eight seats of two cards use
    // at most cards 0 to 15.
    const std::vector<CardCode> board(deck.begin() + 16, deck.begin() + 21);

    BettingPot& pot = table.pot;
    int16_t stillIn = seats;
    bool allIn[BOARD_AI_SEATS] = {};
    int money[BOARD_AI_SEATS];
    // At least 15 each, so the big blind of 10 still leaves its seat 5 and nobody is all-in before
    // the first decision.
    for (int& m : money)
        m = std::uniform_int_distribution<int>(15, 400)(rng);
    pot.postBlind(5, 0);
    PotResult acting = pot.postBlind(10, 1);
    money[0] -= 5;
    money[1] -= 10;
    // A round is numbered by its board cards: none, then flop, turn and river.
    for (int16_t round : {0, 3, 4, 5}) {
        if (round > 0) {
            if (pot.playersAbleToAct() < 2)
                return;
            // An all-in seat stays in the hand but acts no more.
            int16_t first = 0;
            // Ends because at least two seats can still act, provided inHand and allIn agree with
            // the pot.
            while (!table.view.inHand[first] || allIn[first])
                ++first;
            pot.beginRound(first, BoardAiTable::RAISE_CAP);
            acting = first;
        }
        const int16_t bet = round < 4 ? 10 : 20;
        while (acting >= 0) {
            const int16_t seat = acting;
            table.view.seat = seat;
            table.view.player = &table.players[seat];
            table.view.hole = holes[seat];
            table.view.board = cardList(std::vector<CardCode>(board.begin(), board.begin() + round));
            // Cleared before each decision, so that a style of 1 to 3 after a bet or raise must
            // have been set by this decision.
            table.players[seat].setBetStyle(0);

            const AiAction action = holdemAiDecide(table.view, round, seats, stillIn);
            ASSERT_TRUE(potAllows(pot, action))
                << "action " << action << " round " << round << " seat " << seat;
            if (action == AI_BET || action == AI_RAISE) {
                ASSERT_GE(table.players[seat].getBetStyle(), 1);
                ASSERT_LE(table.players[seat].getBetStyle(), 3);
            }
            log.actions.push_back(action);
            ++log.decisions[action];
            // Maps rounds 0, 3, 4 and 5 to slots 0, 1, 2 and 3.
            ++log.byRound[round == 0 ? 0 : round - 2];

            // What the action costs; a seat short of it goes all-in with what it has left.
            const int owed = pot.amountToCall();
            const int cost = action == AI_CALL    ? owed
                             : action == AI_BET   ? bet
                             : action == AI_RAISE ? owed + bet
                                                  : 0;
            // A cost equal to the remaining money also counts as all-in: a bet of 10 with 10 left
            // goes through betAllIn.
            const bool short_ = cost >= money[seat];
            PotResult result = POT_ROUND_OVER;
            switch (action) {
            case AI_FOLD:
                result = pot.fold();
                table.view.inHand[seat] = false;
                --stillIn;
                break;
            case AI_CHECK:
                result = pot.check();
                break;
            case AI_CALL:
                result = short_ ? pot.callAllIn(money[seat]) : pot.call();
                break;
            case AI_BET:
                result = short_ ? pot.betAllIn(money[seat]) : pot.bet(bet);
                break;
            default:
                // With 10 owed and a raise of 10, a seat holding 15 raises all-in by 5, while one
                // holding 8 cannot cover the call and calls all-in for 8.
                result = !short_              ? pot.raise(bet)
                         : money[seat] > owed ? pot.raiseAllIn(money[seat] - owed)
                                              : pot.callAllIn(money[seat]);
                break;
            }
            allIn[seat] = short_ && action != AI_FOLD && action != AI_CHECK;
            money[seat] -= short_ ? money[seat] : cost;
            // Going on with the same seat would ask it again, possibly without end.
            ASSERT_NE(result, seat) << "the pot refused the action";
            if (result == POT_ONE_LEFT || result == POT_ALL_IN)
                return;
            acting = result;
        }
    }
}

PlayLog playHands(uint32_t seed, int hands) {
    // The decisions draw from the pool and the table from rng, so both need the seed for a hand to
    // repeat.
    applicationRandomPool().reseed(seed);
    std::mt19937 rng(seed);
    PlayLog log;
    for (int hand = 0; hand < hands && !::testing::Test::HasFatalFailure(); ++hand)
        playHand(rng, log);
    return log;
}

TEST(HoldemAiPlayTest, EveryDecisionOnRandomTablesIsLegal) {
    const PlayLog log = playHands(20261221u, 600);
    ASSERT_FALSE(HasFatalFailure());
    // Every action and every betting round came up, so the check covered them all.
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.decisions[action], 0) << action;
    for (int round : {0, 1, 2, 3})
        EXPECT_GT(log.byRound[round], 50) << round;
}

TEST(HoldemAiPlayTest, SameSeedSamePlay) {
    const PlayLog first = playHands(7u, 60);
    const PlayLog second = playHands(7u, 60);
    EXPECT_EQ(first.actions, second.actions);
}

} // namespace
