#include "opponents/HandAnalysis.h"

#include "cards/HandEvaluator.h"

#include <array>

namespace {

// Cards of each low rank 1 (ace) .. 13 (king); index 0 unused.
struct LowRankCounts {
    int of[14] = {};

    explicit LowRankCounts(const CardList& cards) {
        for (CardCode card : cards)
            ++of[card.rank().lowRank()];
    }
};

// The low value of five distinct ranks given in rising order: the highest on top, then downwards.
constexpr HandValue lowValueOfRanks(const int ranks[5]) {
    return HandValue::make(HAND_HIGH_CARD, HandRank(static_cast<uint8_t>(ranks[4])),
                           HandRank(static_cast<uint8_t>(ranks[3])), HandRank(static_cast<uint8_t>(ranks[2])),
                           HandRank(static_cast<uint8_t>(ranks[1])),
                           HandRank(static_cast<uint8_t>(ranks[0])));
}

// The low of every set of the thirteen ranks, the worst value where fewer than five are present.
constexpr std::array<HandValue, 1u << 13> lowsOfRankSets() {
    std::array<HandValue, 1u << 13> table{};
    for (uint32_t set = 0; set < table.size(); ++set) {
        int lowest[5];
        int found = 0;
        for (int rank = 1; rank <= 13 && found < 5; ++rank)
            if (set & (1u << (rank - 1)))
                lowest[found++] = rank;
        table[set] = found == 5 ? lowValueOfRanks(lowest) : WORST_SPLIT_VALUE;
    }
    return table;
}

HandValue splitValueOfTop(int top) {
    return HandValue::make(HAND_HIGH_CARD, HandRank(static_cast<uint8_t>(top)));
}

// The highest ace-high rank and the lowest ace-low rank of one suit among the cards, 0 when none.
struct SuitExtremes {
    int highest = 0;
    int lowest = 0;

    SuitExtremes(const CardCode* cards, int count, SuitCode suit) {
        for (int i = 0; i < count; ++i) {
            const CardCode card = cards[i];
            if (card.suit() != suit || card.rank() == CARD_RANK_WILD)
                continue;
            const int high = card.rank().highRank();
            const int low = card.rank().lowRank();
            if (high > highest)
                highest = high;
            if (lowest == 0 || low < lowest)
                lowest = low;
        }
    }
};

// The highest card of a suit as a split value: the ace gives 1, the best, down to the deuce 13.
HandValue highCardOfSuitValue(const CardCode* cards, int count, SuitCode suit) {
    const SuitExtremes extremes(cards, count, suit);
    return extremes.highest ? splitValueOfTop(15 - extremes.highest) : WORST_SPLIT_VALUE;
}

} // namespace

extern constexpr std::array<HandValue, 1u << 13> LOW_OF_RANK_SET = lowsOfRankSets();

CardList bestOmahaHand(const CardList& hole, const CardList& board, int high, int acesHigh, int acesLow,
                       int straightsAndFlushes) {
    HandValue best = high ? HandValue::make(HAND_HIGH_CARD, RANK_NONE) : WORST_SPLIT_VALUE;
    // The chosen hole and board positions; -1 while nothing was chosen.
    int bestHole[2] = {-1, -1};
    int bestBoard[3] = {-1, -1, -1};
    const bool triples = board.count > 3;
    CardCode cards[5];

    auto consider = [&](int h1, int h2, const int* at, int boardCards) {
        cards[0] = hole[h1];
        cards[1] = hole[h2];
        for (int i = 0; i < boardCards; ++i)
            cards[2 + i] = board[at[i]];
        const HandValue v =
            evaluateCards(cards, 2 + boardCards, high, acesHigh, acesLow, straightsAndFlushes);
        if (high ? v > best : v < best) {
            best = v;
            bestHole[0] = h1;
            bestHole[1] = h2;
            for (int i = 0; i < 3; ++i)
                bestBoard[i] = i < boardCards ? at[i] : -1;
        }
    };

    for (int h1 = 0; h1 < hole.count; ++h1) {
        for (int h2 = h1 + 1; h2 < hole.count; ++h2) {
            if (!triples) {
                const int whole[3] = {0, 1, 2};
                consider(h1, h2, whole, board.count);
                continue;
            }
            for (int b1 = 0; b1 < board.count; ++b1)
                for (int b2 = b1 + 1; b2 < board.count; ++b2)
                    for (int b3 = b2 + 1; b3 < board.count; ++b3) {
                        const int at[3] = {b1, b2, b3};
                        consider(h1, h2, at, 3);
                    }
        }
    }

    CardList chosen;
    if (bestHole[0] < 0)
        return chosen;
    chosen.add(hole[bestHole[0]]);
    chosen.add(hole[bestHole[1]]);
    for (int at : bestBoard)
        if (at >= 0)
            chosen.add(board[at]);
    return chosen;
}

HandValue bestOmahaHandValue(const CardList& hole, const CardList& board, int high, int acesHigh, int acesLow,
                             int straightsAndFlushes) {
    const CardList chosen = bestOmahaHand(hole, board, high, acesHigh, acesLow, straightsAndFlushes);
    HandValue value;
    return evaluateHand(chosen, value, high, acesHigh, acesLow, straightsAndFlushes);
}

HandValue bestOmahaLowHand(const CardList& hole, const CardList& board) {
    return bestOmahaLowOfRanks(lowRankMask(hole), lowRankMask(board));
}

uint16_t lowRankMask(const CardList& cards) {
    uint16_t mask = 0;
    for (CardCode card : cards)
        mask = static_cast<uint16_t>(mask | 1u << card.rank().lowRank());
    return mask;
}

HandValue bestOmahaLowOfRanks(uint16_t holeRanks, uint16_t boardRanks) {
    auto inHole = [&](int rank) { return (holeRanks >> rank & 1) != 0; };
    auto onBoard = [&](int rank) { return (boardRanks >> rank & 1) != 0; };
    int holeCount = 0, boardCount = 0, eitherCount = 0;
    for (int rank = 1; rank <= 8; ++rank) {
        holeCount += inHole(rank);
        boardCount += onBoard(rank);
        eitherCount += inHole(rank) || onBoard(rank);
    }
    if (holeCount < 2 || boardCount < 3 || eitherCount < 5)
        return EIGHT_OR_BETTER_QUALIFIER;

    // One upward pass: a rank on both sides stays open until the other ranks force it to a side.
    int ranks[5];
    int taken = 0, holeOnly = 0, boardOnly = 0, either = 0;
    for (int rank = 1; rank <= 8 && taken < 5; ++rank) {
        const bool h = inHole(rank);
        const bool b = onBoard(rank);
        if (h && b) {
            ++either;
        } else if (h && holeOnly < 2) {
            ++holeOnly;
            while (either + holeOnly > 2) {
                --either;
                ++boardOnly;
            }
        } else if (b && boardOnly < 3) {
            ++boardOnly;
            while (either + boardOnly > 3) {
                --either;
                ++holeOnly;
            }
        } else {
            continue;
        }
        ranks[taken++] = rank;
    }
    return lowValueOfRanks(ranks);
}

CardSet unseenCards(const CardList& hole, const CardList& board) {
    CardSet unseen;
    unseen.fill();
    unseen.removeHand(hole);
    unseen.removeHand(board);
    return unseen;
}

HandValue lowHandValue(const CardList& cards) {
    return lowHandValue(cards.cards, cards.count);
}

HandValue lowHandValue(const CardCode* cards, int count) {
    uint32_t present = 0;
    for (int i = 0; i < count; ++i)
        present |= lowRankBit(cards[i]);
    const HandValue low = lowOfRankBits(present);
    return low != WORST_SPLIT_VALUE ? low : evaluateCards(cards, count, 0, 0, 1, 0);
}

HandValue highSpadeValue(const CardList& cards) {
    return highSpadeValue(cards.cards, cards.count);
}

HandValue highSpadeValue(const CardCode* cards, int count) {
    return highCardOfSuitValue(cards, count, SUIT_SPADES);
}

HandValue queenOfSpadesValue(const CardList& cards) {
    return queenOfSpadesValue(cards.cards, cards.count);
}

HandValue queenOfSpadesValue(const CardCode* cards, int count) {
    constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);
    for (int i = 0; i < count; ++i)
        if (cards[i] == QUEEN_OF_SPADES)
            return splitValueOfTop(RANK_LOW_ACE);
    return WORST_SPLIT_VALUE;
}

HandValue suitSplitValue(const CardList& cards, SuitCode suit, int high) {
    if (high)
        return highCardOfSuitValue(cards.cards, cards.count, suit);
    const SuitExtremes extremes(cards.cards, cards.count, suit);
    return extremes.lowest ? splitValueOfTop(extremes.lowest) : WORST_SPLIT_VALUE;
}
