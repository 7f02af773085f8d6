#pragma once

#include "engine/RandomPool.h"
#include "opponents/decisions/AiAction.h"
#include "support/BoardAiTable.h"
#include "support/FullDeck.h"
#include "support/PotActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Whole hands of a flop game (Hold'em, Omaha) on random tables, every seat deciding with the real
// pool of random numbers: every decision must be an action the pot allows at that moment.

struct BoardAiPlayLog {
    std::vector<int16_t> actions;
    int decisions[5] = {};
    // Before the flop, on the flop, the turn and the river.
    int byRound[4] = {};
};

// A game's decision for the seat of the view.
using BoardAiDecide = AiAction (*)(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);

inline void playBoardAiHand(std::mt19937& rng, BoardAiDecide decide, int holeCards, BoardAiPlayLog& log) {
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
    for (int16_t s = 0; s < seats; ++s)
        for (int c = 0; c < holeCards; ++c)
            holes[s].add(deck[static_cast<size_t>(holeCards * s + c)]);
    const auto boardStart = deck.begin() + 8 * holeCards;
    const std::vector<CardCode> board(boardStart, boardStart + 5);

    BettingPot& pot = table.pot;
    int16_t stillIn = seats;
    bool allIn[BOARD_AI_SEATS] = {};
    int money[BOARD_AI_SEATS];
    for (int& m : money)
        m = std::uniform_int_distribution<int>(15, 400)(rng);
    pot.postBlind(5, 0);
    PotResult acting = pot.postBlind(10, 1);
    money[0] -= 5;
    money[1] -= 10;
    for (int16_t round : {0, 3, 4, 5}) {
        if (round > 0) {
            if (pot.playersAbleToAct() < 2)
                return;
            // An all-in seat stays in the hand but acts no more.
            int16_t first = 0;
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
            table.players[seat].setBetStyle(0);

            const AiAction action = decide(table.view, round, seats, stillIn);
            ASSERT_TRUE(potAllows(pot, action))
                << "action " << action << " round " << round << " seat " << seat;
            if (action == AI_BET || action == AI_RAISE) {
                ASSERT_GE(table.players[seat].getBetStyle(), 1);
                ASSERT_LE(table.players[seat].getBetStyle(), 3);
            }
            log.actions.push_back(action);
            ++log.decisions[action];
            ++log.byRound[round == 0 ? 0 : round - 2];

            // A seat short of what the action costs goes all-in with what it has left.
            const PotPayment paid = payIntoPot(pot, action, bet, money[seat]);
            const PotResult result = paid.result;
            if (action == AI_FOLD) {
                table.view.inHand[seat] = false;
                --stillIn;
            }
            allIn[seat] = paid.allIn;
            ASSERT_NE(result, seat) << "the pot refused the action";
            if (result == POT_ONE_LEFT || result == POT_ALL_IN)
                return;
            acting = result;
        }
    }
}

// Hands played one after another from one seed (the pool and the deals).
inline BoardAiPlayLog playBoardAiHands(uint32_t seed, int hands, BoardAiDecide decide, int holeCards) {
    applicationRandomPool().reseed(seed);
    std::mt19937 rng(seed);
    BoardAiPlayLog log;
    for (int hand = 0; hand < hands && !::testing::Test::HasFatalFailure(); ++hand)
        playBoardAiHand(rng, decide, holeCards, log);
    return log;
}
