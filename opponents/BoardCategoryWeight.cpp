/*
 * Rates how good a hand is among hands of its own category, given what the board already shows.
 * boardCategoryWeight picks a rule by the category of the best hand; the rules compare it with the
 * board's own value, because cards on the board serve everyone and only what goes beyond them sets
 * a player apart. rankLadder turns the deciding rank into a weight. flushLadder and
 * straightTopWeight do the same for flushes and straights, and categoryStanding combines a weight
 * with the hand counts per category into one fraction.
 */
#include "opponents/BoardCategoryWeight.h"

namespace {

constexpr uint8_t A = RANK_ACE, K = RANK_KING, Q = RANK_QUEEN, J = RANK_JACK, T = RANK_TEN;

// What no rule rates.
constexpr double UNRATED = -0.02;

// From the ace 25/26 down to the deuce 1/26.
double byTopOf26(HandRank top) {
    // Ranks run from 2 to 14, so a ten gives 17/26, about 0.65.
    return (2.0 * top - 3) / 26;
}

// From the ace 1 down to the deuce 0.
double byTopOf12(HandRank top) {
    return (top - 2) / 12.0;
}

// In these rules h is the player's best hand and b the value of the board alone. In round 0 the
// top card counts without a look at the board.
double highCardWeight(HandValue h, HandValue b, int16_t round) {
    if (round == 0)
        return rankLadder(h.topRank(), {{A, 0.9}, {K, 0.7}, {Q, 0.6}, {J, 0.4}}, 0.1);
    if (round == 1) {
        // An equal top card is the board's, so the first kicker decides. The ladder starts at the
        // king, as a kicker ranks below the top card.
        if (h.topRank() == b.topRank())
            return rankLadder(h.kicker1(), {{K, 0.9}, {Q, 0.7}, {J, 0.6}, {T, 0.4}}, 0.1);
        return rankLadder(h.topRank(), {{A, 0.9}, {K, 0.7}, {Q, 0.4}}, 0.2);
    }
    if (h.topRank() == b.topRank()) {
        // The first two cards are both shared here, so the second kicker decides, and the best it
        // can be is a queen.
        if (h.kicker1() == b.kicker1())
            return rankLadder(h.kicker2(), {{Q, 0.9}, {J, 0.5}, {T, 0.2}}, 0.05);
        return rankLadder(h.kicker1(), {{K, 0.9}, {Q, 0.6}, {J, 0.4}, {T, 0.2}}, 0.05);
    }
    return rankLadder(h.topRank(), {{A, 0.9}, {K, 0.6}, {Q, 0.3}}, 0.1);
}

double pairWeight(HandValue h, HandValue b, int16_t round) {
    if (b.category() == HAND_PAIR) {
        // The board's pair: the kickers decide.
        if (h.kicker1() == b.kicker1()) {
            // Each kicker that matches the board's passes the decision to the next one, and the
            // ladder starts one rank lower each time.
            if (h.kicker2() == b.kicker2())
                return rankLadder(h.kicker3(), {{Q, 0.9}, {J, 0.7}, {T, 0.6}, {9, 0.4}}, 0.1);
            return rankLadder(h.kicker2(), {{K, 0.9}, {Q, 0.7}, {J, 0.6}, {T, 0.4}}, 0.1);
        }
        return rankLadder(h.kicker1(), {{A, 0.9}, {K, 0.7}, {Q, 0.6}, {J, 0.4}}, 0.1);
    }
    if (round == 0)
        return byTopOf26(h.topRank());
    // The board has no pair here. Queens over a nine-high board give 0.85, a pair of nines there
    // 0.5 and a lower pair 0.2.
    if (h.topRank() > b.topRank())
        return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.9}, {Q, 0.85}, {J, 0.8}}, 0.75);
    return h.topRank() == b.topRank() ? 0.5 : 0.2;
}

double twoPairWeight(HandValue h, HandValue b, int16_t round) {
    if (b.category() == HAND_TWO_PAIR) {
        if (h.topRank() > b.topRank())
            return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.85}, {Q, 0.75}, {J, 0.65}}, 0.55);
        if (h.kicker1() > b.kicker1())
            return rankLadder(h.topRank(), {{K, 0.95}, {Q, 0.85}, {J, 0.75}, {T, 0.65}}, 0.55);
        // Both pairs are the board's, which leaves only the fifth card to tell hands apart.
        return rankLadder(h.kicker2(), {{A, 0.5}}, 0.2);
    }
    if (b.category() == HAND_PAIR) {
        // The board's pair is the higher of the two, so the second pair is measured against the
        // board's best side card.
        if (h.topRank() == b.topRank()) {
            if (h.kicker1() > b.kicker1())
                return rankLadder(h.topRank(), {{K, 0.95}, {Q, 0.85}, {J, 0.75}}, 0.65);
            return h.kicker1() == b.kicker1() ? 0.5 : 0.25;
        }
        // The board's pair is the lower one; the other pair is on top and is measured against the
        // best side card.
        if (h.kicker1() == b.topRank()) {
            if (h.topRank() > b.kicker1())
                return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.85}, {Q, 0.75}, {J, 0.65}}, 0.55);
            if (h.topRank() == b.kicker1())
                return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.8}, {Q, 0.65}, {J, 0.5}}, 0.35);
            return 0.35;
        }
        return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.9}, {Q, 0.85}, {J, 0.8}}, 0.75);
    }
    if (round == 0)
        return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.85}, {Q, 0.75}, {J, 0.5}}, 0.2);
    if (h.topRank() > b.topRank())
        return rankLadder(h.topRank(), {{A, 0.95}, {K, 0.8}, {Q, 0.7}, {J, 0.6}}, 0.35);
    return 0.2;
}

double threeOfAKindWeight(HandValue h, HandValue b) {
    if (b.category() == HAND_THREE_OF_A_KIND) {
        // All three cards are on the board, so the side cards decide: a better first one gives 0.6
        // or more, a better second one alone 0.5.
        if (h.kicker1() > b.kicker1())
            return rankLadder(h.kicker1(), {{A, 0.95}, {K, 0.7}}, 0.6);
        return h.kicker2() > b.kicker2() ? 0.5 : 0.35;
    }
    if (b.category() == HAND_PAIR) {
        if (h.kicker1() > b.kicker1())
            return rankLadder(h.kicker1(), {{A, 0.95}, {K, 0.75}}, 0.65);
        return h.kicker2() > b.kicker2() ? 0.5 : 0.35;
    }
    // With no pair or three on the board the rank of the three decides alone: nines give 15/26,
    // about 0.58.
    return byTopOf26(h.topRank());
}

// The rank of the three is compared first, and kicker1 counts only when that has not settled the
// weight.
double fullHouseWeight(HandValue h, HandValue b) {
    if (b.category() == HAND_THREE_OF_A_KIND) {
        if (h.topRank() > b.topRank())
            return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.95}}, 0.9);
        if (h.kicker1() > b.kicker1())
            return rankLadder(h.kicker1(), {{A, 0.8}, {K, 0.7}}, 0.5);
        return 0.2;
    }
    if (b.category() == HAND_TWO_PAIR) {
        if (h.topRank() > b.topRank())
            return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.95}}, 0.9);
        if (h.topRank() == b.topRank())
            return h.kicker1() > b.kicker1() ? 0.8 : 0.5;
        return 0.2;
    }
    if (b.category() == HAND_PAIR) {
        if (h.topRank() > b.topRank()) {
            // With a pair of nines and a king on the board, a full house of aces gives 1.0, of
            // kings 0.8 and of queens 0.75.
            if (h.topRank() > b.kicker1())
                return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.95}, {Q, 0.9}}, 0.85);
            return h.topRank() == b.kicker1() ? 0.8 : 0.75;
        }
        if (h.topRank() == b.topRank())
            return h.kicker1() > b.kicker1() ? 0.65 : h.kicker1() == b.kicker1() ? 0.5 : 0.35;
        return 0.25;
    }
    return byTopOf12(h.topRank());
}

double fourOfAKindWeight(HandValue h, HandValue b) {
    if (b.category() == HAND_FOUR_OF_A_KIND) {
        // The board's four: only the fifth card counts.
        if (h.topRank() > b.topRank())
            return 1.0;
        // Beside four aces the best fifth card is a king, otherwise it is an ace. That card gives
        // 0.98 and the next one down only 0.3.
        if (b.topRank() == A)
            return rankLadder(h.kicker1(), {{K, 0.98}, {Q, 0.3}}, 0.1);
        return rankLadder(h.kicker1(), {{A, 0.98}, {K, 0.3}}, 0.1);
    }
    if (b.category() == HAND_THREE_OF_A_KIND)
        return h.topRank() > b.topRank() ? 1.0 : h.topRank() == b.topRank() ? 0.99 : 0.05;
    if (b.category() == HAND_TWO_PAIR) {
        // With kings and nines on the board, four aces give 1.0, kings 0.95, a rank between the
        // pairs 0.6, nines 0.3 and anything lower 0.02.
        if (h.topRank() > b.topRank())
            return 1.0;
        if (h.topRank() == b.topRank())
            return 0.95;
        if (h.topRank() > b.kicker1())
            return 0.6;
        return h.topRank() == b.kicker1() ? 0.3 : 0.02;
    }
    if (b.category() == HAND_PAIR) {
        if (h.topRank() > b.topRank())
            return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.95}, {Q, 0.9}, {J, 0.85}}, 0.8);
        if (h.topRank() == b.topRank())
            return rankLadder(h.topRank(), {{A, 1.0}, {K, 0.9}, {Q, 0.8}}, 0.7);
        return 0.2;
    }
    return byTopOf12(h.topRank());
}

} // namespace

int16_t categoryIndex(HandValue value) {
    switch (value.category()) {
    case HAND_PAIR:
        return INDEX_PAIR;
    case HAND_TWO_PAIR:
        return INDEX_TWO_PAIR;
    case HAND_THREE_OF_A_KIND:
        return INDEX_THREE_OF_A_KIND;
    case HAND_STRAIGHT:
        return INDEX_STRAIGHT;
    case HAND_FLUSH:
        return INDEX_FLUSH;
    case HAND_FULL_HOUSE:
        return INDEX_FULL_HOUSE;
    case HAND_FOUR_OF_A_KIND:
        return INDEX_FOUR_OF_A_KIND;
    case HAND_STRAIGHT_FLUSH:
    case HAND_FIVE_OF_A_KIND:
        // Five of a kind has no index of its own and counts with the straight flushes.
        return INDEX_STRAIGHT_FLUSH;
    default:
        return INDEX_HIGH_CARD;
    }
}

// Only an equal rank matches a rung: a nine on a ladder from ace to jack gets other, not the
// lowest rung's weight.
double rankLadder(HandRank rank, std::initializer_list<RankRung> rungs, double other) {
    for (const RankRung& rung : rungs)
        if (rank == rung.rank)
            return rung.weight;
    return other;
}

double boardCategoryWeight(HandValue best, HandValue board, int16_t round) {
    switch (categoryIndex(best)) {
    case INDEX_HIGH_CARD:
        return highCardWeight(best, board, round);
    case INDEX_PAIR:
        return pairWeight(best, board, round);
    case INDEX_TWO_PAIR:
        return twoPairWeight(best, board, round);
    case INDEX_THREE_OF_A_KIND:
        return threeOfAKindWeight(best, board);
    case INDEX_FULL_HOUSE:
        return fullHouseWeight(best, board);
    case INDEX_FOUR_OF_A_KIND:
        return fourOfAKindWeight(best, board);
    default:
        // Straights, flushes and straight flushes end here. The value is negative, so it cannot be
        // mistaken for a weight from the rules, which give 0 or more.
        return UNRATED;
    }
}

// The ladder starts at head, not at a fixed rank: with head a king, a king gives 1.0, a queen 0.7,
// a jack 0.4 and any other rank 0.2.
double flushLadder(HandRank top, uint8_t head) {
    return rankLadder(
        top, {{head, 1.0}, {static_cast<uint8_t>(head - 1), 0.7}, {static_cast<uint8_t>(head - 2), 0.4}},
        0.2);
}

// Falls by 0.1 a rank from the ace to the six, so a five-high straight gets the remaining 0.05.
double straightTopWeight(HandRank top) {
    return rankLadder(
        top,
        {{A, 0.95}, {K, 0.85}, {Q, 0.75}, {J, 0.65}, {T, 0.55}, {9, 0.45}, {8, 0.35}, {7, 0.25}, {6, 0.15}},
        0.05);
}

// The share of all hands in the row that lie below this one: every hand of the lower categories
// plus the part w of its own. With counts 50, 30 and 20 and zeros after them, k 1 and w 0.5 give
// 50 + 15 of 100, so 0.65.
double categoryStanding(const int32_t (&row)[CATEGORY_INDEXES], int16_t k, double w) {
    // Sums of 64 bits, because the counts added together could overflow 32.
    int64_t total = 0, below = 0;
    for (int16_t j = 0; j < CATEGORY_INDEXES; ++j) {
        total += row[j];
        if (j < k)
            below += row[j];
    }
    // Truncated toward zero, as whole hands.
    below += static_cast<int64_t>(w * row[k]);
    // A row without hands gives 0 instead of a division by zero.
    return total > 0 ? static_cast<double>(below) / static_cast<double>(total) : 0.0;
}
