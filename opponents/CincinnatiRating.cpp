#include "opponents/CincinnatiRating.h"

#include "cards/HandEvaluator.h"
#include "opponents/BoardCategoryWeight.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/CincinnatiAnalysis.h"

#include <algorithm>

namespace {

constexpr uint8_t A = RANK_ACE, K = RANK_KING, Q = RANK_QUEEN, J = RANK_JACK;

HandValue highValue(const CardList& cards) {
    HandValue value;
    return evaluateHand(cards, value, 1, 1, 1, 1);
}

// The four-card sets of the cards an opponent cannot see, as the straight discount counts them.
double boardStraightDivisor(int16_t round) {
    switch (round) {
    case 0:
    case 1:
        return 194580;
    case 2:
        return 211876;
    case 3:
        return 230300;
    default:
        return 249900;
    }
}

// A flush, judged by how the hand's own cards in it compare with the board's cards in it.
double flushWeight(HandValue best, HandValue own, HandValue boardPart, HandValue leftover, int16_t boardSuit,
                   int16_t shape) {
    if (boardSuit >= 3) {
        if (own.topRank() > boardPart.topRank())
            return flushLadder(own.topRank(), A);
        if (own.kicker1() > boardPart.kicker1())
            return flushLadder(own.topRank(), K);
        if (own.kicker2() > boardPart.kicker2())
            return flushLadder(own.topRank(), Q);
        if (boardSuit == 3)
            return flushLadder(own.topRank(), J);
        if (own.kicker3() > boardPart.kicker3())
            return flushLadder(own.topRank(), J);
        return flushLadder(own.topRank(), 9);
    }
    if (boardSuit == 2) {
        // Two suits of two each: the board cards left out of the flush could make another.
        if (shape == 14 || shape == 20 || shape == 24) {
            if (own.topRank() > boardPart.topRank() && own.topRank() > leftover.topRank())
                return flushLadder(own.topRank(), A);
            if (own.kicker1() > boardPart.kicker1() && own.kicker1() > leftover.kicker1())
                return flushLadder(own.topRank(), K);
            return flushLadder(own.topRank(), Q);
        }
        if (own.topRank() > boardPart.topRank())
            return flushLadder(own.topRank(), A);
        if (own.kicker1() > boardPart.kicker1())
            return flushLadder(own.topRank(), K);
        return flushLadder(own.topRank(), Q);
    }
    return rankLadder(best.topRank(), {{A, 0.95}, {K, 0.7}, {Q, 0.4}}, 0.1);
}

// The chance that one opponent's four cards hold none of the cards of the suit that beat the seat's
// best one on a side; and whether that card is the best of the side outright.
struct SideChance {
    bool held = false;
    double chance = 0;
    bool best = false;
};

// Position 13 is the best card of the side, 1 the worst: the ace, king, ... deuce on the high side;
// the ace, deuce, ... king on the low side.
int sidePosition(CardCode card, bool high) {
    return high ? card.rank().highRank() - 1 : 14 - card.rank().lowRank();
}

SideChance sideChance(const CardList& hand, const CardList& board, SuitCode suit, bool high, int16_t round) {
    SideChance side;
    int p = 0;
    for (CardCode card : hand)
        if (card.suit() == suit && card.rank() <= CARD_RANK_ACE)
            p = std::max(p, sidePosition(card, high));
    if (p == 0)
        return side;
    // A better card already on the board no longer threatens: walked from the worst up.
    uint16_t shown = 0;
    for (CardCode card : board)
        if (card.suit() == suit && card.rank() <= CARD_RANK_ACE)
            shown = static_cast<uint16_t>(shown | 1 << sidePosition(card, high));
    for (int position = 1; position <= 13; ++position)
        if (shown & 1 << position && p < position)
            ++p;
    const int y = p - 13;
    const int n = round;
    side.held = true;
    side.best = p == 13;
    if (high) {
        side.chance = 1;
        for (int i = 0; i < 4; ++i)
            side.chance *= static_cast<double>(48 + y - n - i) / (48 - n - i);
    } else {
        const double single = static_cast<double>(48 + y - n) / (48 - n);
        side.chance = single * single * single * single;
    }
    return side;
}

} // namespace

CincinnatiRating cincinnatiRateHand(const CardList& hand, const CardList& board, int16_t round,
                                    const CincinnatiSplit& split) {
    CincinnatiRating rating;
    CardList all(hand);
    all.appendAll(board);
    CardList five;
    bestFiveOf(all, five, 1, 1, 1, 1);
    CardList own, boardPart;
    for (CardCode card : five)
        (hand.contains(card) ? own : boardPart).add(card);
    const HandValue best = highValue(five);
    const HandValue boardValue = highValue(board);

    int32_t allDraws = 0, boardDraws = 0;
    int16_t allSuit = 0, boardSuit = 0;
    cincinnatiStraightDraws(all, allDraws, allSuit);
    cincinnatiStraightDraws(board, boardDraws, boardSuit);
    const int16_t shape = crissCrossBoardShapeClass(board);

    // Standing.
    const int16_t k = categoryIndex(best);
    double w;
    if (k == INDEX_STRAIGHT || k == INDEX_STRAIGHT_FLUSH)
        w = straightTopWeight(best.topRank()) * (1 - boardDraws / boardStraightDivisor(round));
    else if (k == INDEX_FLUSH)
        w = flushWeight(best, highValue(own), highValue(boardPart), highValue(board.without(five)), boardSuit,
                        shape);
    else
        w = boardCategoryWeight(best, boardValue, round);
    rating.standing = categoryStanding(finalCategoryCounts[shape - 1], k, w);

    // The split half: before the split card shows, any suit and either side may turn out to count.
    const bool splitShown = split.turned(round);
    int tops = 0;
    for (uint8_t suit : {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS}) {
        if (splitShown && suit != split.suit)
            continue;
        for (bool high : {true, false}) {
            if (splitShown && high != split.high)
                continue;
            const SideChance side = sideChance(hand, board, SuitCode(suit), high, round);
            if (!side.held)
                continue;
            if (splitShown) {
                rating.splitChance = side.chance;
            } else {
                rating.splitChance += side.chance * 0.125;
                tops += side.best;
            }
        }
    }

    // What the cards to come may bring: a split card held outright, a straight, a flush.
    double potential = tops * 0.125;
    if (k < INDEX_STRAIGHT) {
        if (round == 0) {
            potential += allDraws / 194580.0;
        } else if (round == 1) {
            const double straights = allDraws / 16215.0 - boardDraws / 249900.0;
            if (straights > 0)
                potential += straights;
        } else if (round == 2 && shape == 3) {
            potential += allDraws / 1035.0;
        } else if (round == 3 && shape == 6) {
            potential += allDraws / 45.0;
        }
        if (round == 0) {
            if (allSuit == 4)
                potential += 0.574992207295982;
            else if (allSuit == 3)
                potential += 0.09994603761948814;
        } else if (round == 1) {
            if (allSuit == 4)
                potential += 0.4909343200740056;
        } else if (round == 2) {
            if (shape == 3 && allSuit == 4)
                potential += 0.3652173913043478;
            else if (shape == 4 && allSuit == 4)
                potential += 0.1826086956521739;
        } else if (round == 3) {
            if (shape == 6)
                potential += 0.2;
            else if (shape == 7)
                potential += 0.14;
        }
    }
    rating.drawPotential = potential;
    return rating;
}
