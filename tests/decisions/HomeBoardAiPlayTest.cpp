/*
 * Plays seeded random hands of two home games through a shared setup, which deals the cards,
 * collects antes and opens the betting. Each game then runs its betting rounds through the hand
 * helper, passing a callback that loads the seat's hole cards, asks that game's AI and checks the
 * estimates the decision left in the seat memory. Criss Cross goes on to the declarations when at
 * least two seats remain. Actions and declarations end up in one log, which the tests use for
 * coverage and for comparing repeated runs.
 */
#include "opponents/decisions/CincinnatiAi.h"
#include "opponents/decisions/CrissCrossAi.h"
#include "opponents/decisions/CrissCrossDeclare.h"

#include "engine/RandomPool.h"
#include "support/BoardAiHand.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

// Whole Cincinnati and Criss Cross hands on random Friday Night tables (the two games are played
// nowhere else), every seat deciding with the real pool of random numbers, in every personality and
// mood: every decision must be an action the pot allows, every estimate a finite number, and every
// Criss Cross declaration high, low or both with a line.

namespace {

using Memory = BoardAiSeatMemory;

enum Game { CINCINNATI, CRISS_CROSS };

// The arrays are indexed directly by action, round, declaration and line, where a round's number
// is the count of board cards dealt.
struct PlayLog {
    std::vector<int16_t> actions;
    int decisions[AI_RAISE + 1] = {};
    int byRound[6] = {};
    int declarations[4] = {};
    int lines[2] = {};
};

// Members are initialised in the order declared, so seats must stay before table and hand, and
// table before hand, because their constructors use them.
struct RandomHand {
    static constexpr int32_t ANTE = 5;

    int16_t seats;
    BoardAiTable table;
    BoardAiHand hand;
    CardList holes[BOARD_AI_SEATS];
    std::vector<CardCode> board;

    explicit RandomHand(std::mt19937& rng, int boardCards)
        : seats(static_cast<int16_t>(std::uniform_int_distribution<int>(2, 8)(rng))),
          table(seats, 5, VENUE_FRIDAY_NIGHT), hand(table, seats) {
        for (int16_t s = 0; s < seats; ++s) {
            // 11 and 12 are human seats: the same decision is their advice.
            table.players[s].setPersonality(std::uniform_int_distribution<int32_t>(1, 12)(rng));
            table.players[s].applyPersonality();
            table.players[s].setMood(static_cast<int16_t>(std::uniform_int_distribution<int>(0, 3)(rng)));
            // The least amount, 30, leaves 25 after the ante, so each seat enters the first
            // betting round with money.
            hand.money[s] = std::uniform_int_distribution<int32_t>(30, 600)(rng);
        }
        // Friday Night antes, then the first betting round from seat 0.
        BettingPot& pot = table.pot;
        pot.beginHand(seats);
        pot.beginAnteRound(ANTE, 0);
        for (int16_t s = 0; s < seats; ++s) {
            pot.postAnte();
            hand.money[s] -= ANTE;
        }
        pot.beginRound(0, BoardAiTable::RAISE_CAP);
        std::vector<CardCode> deck = fullDeck();
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int16_t s = 0; s < seats; ++s)
            for (int i = 0; i < 4; ++i)
                holes[s].add(deck[4 * s + i]);
        // Eight seats of four cards use at most cards 0 to 31, so the board can start at 32 for
        // any number of seats.
        board.assign(deck.begin() + 32, deck.begin() + 32 + boardCards);
    }

    // The action argument is evaluated before the body runs, so the memory read here is what the
    // decision has just written. EXPECT is used because a function returning a value cannot use
    // ASSERT; the callers look for the failure after the betting round.
    AiAction checked(int16_t seat, AiAction action) {
        EXPECT_TRUE(std::isfinite(Memory::winEstimate[seat])) << "seat " << seat;
        EXPECT_GE(Memory::standing[seat], 0.0);
        EXPECT_LE(Memory::standing[seat], 1.0);
        EXPECT_GE(Memory::splitChance[seat], 0.0);
        EXPECT_LE(Memory::splitChance[seat], 1.0);
        return action;
    }
};

void playCincinnati(std::mt19937& rng, PlayLog& log) {
    RandomHand h(rng, 4);
    CincinnatiSplit split;
    // The card number counts from 1: a 3 marks h.board[2]. The split is fixed before the first
    // round and passed to every decision, even while the marked card is not yet on the board.
    split.card = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 4)(rng));
    const CardCode marked = h.board[split.card - 1];
    split.suit = marked.suit();
    split.high = marked.rank() >= CARD_RANK_EIGHT;
    for (int16_t round = 0; round <= 4; ++round) {
        h.table.view.board = cardList(std::vector<CardCode>(h.board.begin(), h.board.begin() + round));
        const bool goesOn = h.hand.bettingRound(round, round > 1 ? 20 : 10, [&](int16_t seat) {
            h.table.view.hole = h.holes[seat];
            ++log.byRound[round];
            return h.checked(seat, cincinnatiAiDecide(h.table.view, split, round, h.seats, h.hand.stillIn));
        });
        // HasFailure also sees the non-fatal failures from checked(), which HasFatalFailure would
        // miss.
        if (!goesOn || ::testing::Test::HasFailure())
            break;
    }
    log.actions.insert(log.actions.end(), h.hand.actions.begin(), h.hand.actions.end());
    for (int a = AI_FOLD; a <= AI_RAISE; ++a)
        log.decisions[a] += h.hand.counts[a];
}

// The board is dealt top, left, bottom, right, centre; the column is top, bottom and centre, the row
// left, right and centre, turned in the order dealt.
CrissCrossLines linesAt(const std::vector<CardCode>& board, int16_t round) {
    // After three cards the column holds cards 0 and 2 and the row only card 1. Card 4, the
    // centre, joins both lines in round 5.
    CrissCrossLines lines;
    const int column[3] = {0, 2, 4}, row[3] = {1, 3, 4};
    for (int i : column)
        if (round > i)
            lines.column.add(board[i]);
    for (int i : row)
        if (round > i)
            lines.row.add(board[i]);
    return lines;
}

void playCrissCross(std::mt19937& rng, PlayLog& log) {
    RandomHand h(rng, 5);
    for (int16_t round = 0; round <= 5; ++round) {
        const CrissCrossLines lines = linesAt(h.board, round);
        // The bet doubles from the third board card on, one card later than in Cincinnati.
        const bool goesOn = h.hand.bettingRound(round, round > 2 ? 20 : 10, [&](int16_t seat) {
            h.table.view.hole = h.holes[seat];
            ++log.byRound[round];
            return h.checked(seat, crissCrossAiDecide(h.table.view, lines, round, h.seats, h.hand.stillIn));
        });
        if (::testing::Test::HasFailure())
            return;
        // Only leaves the betting: when it stops early with two or more seats in, the hand still
        // goes to the declarations.
        if (!goesOn)
            break;
    }
    log.actions.insert(log.actions.end(), h.hand.actions.begin(), h.hand.actions.end());
    for (int a = AI_FOLD; a <= AI_RAISE; ++a)
        log.decisions[a] += h.hand.counts[a];
    if (h.table.pot.playersInHand() < 2)
        return;
    // The showdown's declarations, every seat still in (all-in ones too), in seat order.
    const CrissCrossLines lines = linesAt(h.board, 5);
    for (int16_t seat = 0; seat < h.seats; ++seat) {
        if (!h.table.view.inHand[seat])
            continue;
        h.table.view.seat = seat;
        h.table.view.player = &h.table.players[seat];
        h.table.view.hole = h.holes[seat];
        // Both outputs start at values the checks reject, so a declaration left unset, or a line
        // left unset when declaring both ways, fails the test.
        HiLoDeclaration declaration = DECLARE_NONE;
        CrissCrossLine line = static_cast<CrissCrossLine>(-1);
        crissCrossAiDeclare(h.table.view, lines, declaration, line);
        ASSERT_TRUE(declaration == DECLARE_HIGH || declaration == DECLARE_LOW || declaration == DECLARE_BOTH);
        ++log.declarations[declaration];
        // The offsets of 10 and 20 keep declarations and lines distinct from each other and from
        // the betting actions in the one log.
        log.actions.push_back(static_cast<int16_t>(10 + declaration));
        if (declaration == DECLARE_BOTH) {
            // Checked before line is used as an index into the two counters.
            ASSERT_TRUE(line == CRISS_CROSS_COLUMN || line == CRISS_CROSS_ROW);
            ++log.lines[line];
            log.actions.push_back(static_cast<int16_t>(20 + line));
        }
    }
}

// Reseeds both sources of chance, the pool for the decisions and rng for the table, so a call does
// not depend on hands played earlier. It stops at the first failed hand and returns the log so
// far.
PlayLog playHands(Game game, uint32_t seed, int hands) {
    applicationRandomPool().reseed(seed);
    std::mt19937 rng(seed);
    PlayLog log;
    for (int hand = 0; hand < hands && !::testing::Test::HasFailure(); ++hand)
        game == CINCINNATI ? playCincinnati(rng, log) : playCrissCross(rng, log);
    return log;
}

TEST(HomeBoardAiPlayTest, EveryCincinnatiDecisionOnRandomTablesIsLegal) {
    const PlayLog log = playHands(CINCINNATI, 20261222u, 400);
    ASSERT_FALSE(HasFailure());
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.decisions[action], 0) << action;
    for (int round = 0; round <= 4; ++round)
        EXPECT_GT(log.byRound[round], 50) << round;
}

TEST(HomeBoardAiPlayTest, EveryCrissCrossDecisionAndDeclarationOnRandomTablesIsLegal) {
    // The counts checked below depend on this seed and number of hands; an added or reordered rng
    // draw changes the hands dealt and may leave a case uncovered.
    const PlayLog log = playHands(CRISS_CROSS, 20261223u, 150);
    ASSERT_FALSE(HasFailure());
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.decisions[action], 0) << action;
    for (int round = 0; round <= 5; ++round)
        EXPECT_GT(log.byRound[round], 50) << round;
    // Every declaration and both lines came up.
    for (int declaration = DECLARE_HIGH; declaration <= DECLARE_BOTH; ++declaration)
        EXPECT_GT(log.declarations[declaration], 0) << declaration;
    EXPECT_GT(log.lines[CRISS_CROSS_COLUMN], 0);
    EXPECT_GT(log.lines[CRISS_CROSS_ROW], 0);
}

TEST(HomeBoardAiPlayTest, SameSeedSamePlay) {
    for (Game game : {CINCINNATI, CRISS_CROSS}) {
        const PlayLog first = playHands(game, 7u, 20);
        const PlayLog second = playHands(game, 7u, 20);
        EXPECT_EQ(first.actions, second.actions) << game;
        // Two empty logs would compare equal, so the match only means something if actions were
        // recorded.
        EXPECT_FALSE(first.actions.empty());
    }
}

} // namespace
