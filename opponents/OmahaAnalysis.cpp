#include "opponents/OmahaAnalysis.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "opponents/BoardHoldingValues.h"
#include "opponents/HandAnalysis.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// Cards per rank, index 2..14 with the ace also at 1, so that windows and low ranks read one table.
struct RankCounts {
    int of[15] = {};

    RankCounts() = default;
    explicit RankCounts(const CardList& cards) {
        for (CardCode card : cards)
            add(card.rank().highRank(), 1);
    }
    void add(int rank, int cards) {
        if (rank == RANK_LOW_ACE || rank == RANK_ACE) {
            of[RANK_LOW_ACE] += cards;
            of[RANK_ACE] += cards;
        } else {
            of[rank] += cards;
        }
    }
    int operator[](int rank) const { return of[rank]; }
};

int16_t straightPotentialOf(const RankCounts& held);

// The potential depends on the ranks held alone, and the preflop decisions ask for it at every turn.
void straightPotential(const RankCounts& held, OmahaStartFeatures& features) {
    uint64_t key = 0;
    for (int r = RANK_TWO; r <= RANK_ACE; ++r)
        key = key << 4 | static_cast<uint64_t>(std::min(held[r], 15));
    thread_local std::unordered_map<uint64_t, int16_t> known;
    const auto found = known.find(key);
    features.straightPotential =
        found != known.end() ? found->second : known[key] = straightPotentialOf(held);
}

int16_t straightPotentialOf(const RankCounts& held) {
    // Every set of three ranks (the ace at both ends) and the first window, from the top, that holds
    // the set and whose other two ranks are in the hole: the set's unseen cards complete a straight.
    int total = 0;
    for (int i = 0; i < 13; ++i)
        for (int j = i + 1; j < 13; ++j)
            for (int k = j + 1; k < 13; ++k) {
                RankCounts set;
                set.add(i + 1, 1);
                set.add(j + 1, 1);
                set.add(k + 1, 1);
                for (int top = RANK_ACE; top >= RANK_FIVE; --top) {
                    int fromSet = 0;
                    bool fits = true;
                    for (int r = top; r > top - 5 && fits; --r) {
                        fromSet += set[r] > 0;
                        fits = set[r] > 0 || held[r] > 0;
                    }
                    if (!fits || fromSet < 3)
                        continue;
                    total += (4 - held[i + 1]) * (4 - held[j + 1]) * (4 - held[k + 1]);
                    break;
                }
            }
    return static_cast<int16_t>(total);
}

// Walks the outcomes of the board cards still to come by their ranks: each set of distinct ranks with
// the weight of the card combinations that give it and, with two cards to come, each rank twice. The
// visitor gets the ranks to come and whether they are a pair.
template <typename Visit>
void forEachRankOutcome(const RankCounts& hole, const RankCounts& board, int toCome, Visit&& visit) {
    auto unseen = [&](int rank) { return 4 - hole[rank] - board[rank]; };
    if (toCome == 0) {
        visit(RankCounts(), 1, false);
        return;
    }
    if (toCome == 1) {
        for (int r = RANK_LOW_ACE; r <= RANK_KING; ++r) {
            if (unseen(r) <= 0)
                continue;
            RankCounts next;
            next.add(r, 1);
            visit(next, unseen(r), false);
        }
        return;
    }
    for (int r1 = RANK_LOW_ACE; r1 <= RANK_KING; ++r1)
        for (int r2 = r1 + 1; r2 <= RANK_KING; ++r2) {
            const int weight = unseen(r1) * unseen(r2);
            if (weight <= 0)
                continue;
            RankCounts next;
            next.add(r1, 1);
            next.add(r2, 1);
            visit(next, weight, false);
        }
    for (int r = RANK_LOW_ACE; r <= RANK_KING; ++r) {
        const int weight = unseen(r) * (unseen(r) - 1) / 2;
        if (weight <= 0)
            continue;
        RankCounts next;
        next.add(r, 2);
        visit(next, weight, true);
    }
}

// The final board by ranks: what is on it and what comes.
struct FinalRanks {
    const RankCounts& hole;
    const RankCounts& board;
    const RankCounts& toCome;

    int onBoard(int rank) const { return board[rank] + toCome[rank]; }
};

OmahaOut quadsOut(const FinalRanks& f) {
    for (int r = RANK_ACE; r >= RANK_TWO; --r) {
        const int b = f.onBoard(r);
        if (b == 2 && f.hole[r] == 2)
            return OUT_QUADS_MADE;
        if (b == 3)
            return f.hole[r] == 1 ? OUT_QUADS_MADE : OUT_QUADS_THREAT;
    }
    return OUT_NO_QUADS;
}

OmahaOut fullHouseOut(const FinalRanks& f) {
    int bestTrips = 0, bestPair = 0;
    for (int t = RANK_ACE; t >= RANK_TWO; --t) {
        // No pair makes three with a rank the final board lacks.
        const int e = std::min(f.onBoard(t), 3);
        if (e == 0)
            continue;
        for (int p = RANK_ACE; p >= RANK_TWO; --p) {
            if (p == t)
                continue;
            const int d = std::min(f.onBoard(p), 2);
            if (e + d < 3)
                continue;
            if (!bestTrips) {
                bestTrips = t;
                bestPair = p;
            }
            if (e + f.hole[t] >= 3 && d + f.hole[p] >= 2 && f.hole[t] + f.hole[p] >= 2)
                return t == bestTrips && p == bestPair ? OUT_BEST_FULL_HOUSE : OUT_LESSER_FULL_HOUSE;
        }
    }
    return bestTrips ? OUT_FULL_HOUSE_THREAT : OUT_NO_FULL_HOUSE;
}

// With a pair to come the straight counts as made without every window rank being covered.
OmahaOut straightOut(const FinalRanks& f, bool pairToCome) {
    int bestTop = 0;
    for (int top = RANK_ACE; top >= RANK_FIVE; --top) {
        int onBoard = 0, covered = 0, held = 0;
        for (int r = top; r > top - 5; --r) {
            onBoard += f.onBoard(r) > 0;
            covered += f.onBoard(r) > 0 || f.hole[r] > 0;
            held += f.hole[r] > 0;
        }
        if (onBoard < 3)
            continue;
        if (!bestTop)
            bestTop = top;
        if (held >= 2 && (pairToCome || covered == 5))
            return top == bestTop ? OUT_BEST_STRAIGHT : OUT_LESSER_STRAIGHT;
    }
    return bestTop ? OUT_STRAIGHT_THREAT : OUT_NO_STRAIGHT;
}

OmahaLowOut lowOut(const FinalRanks& f) {
    int onBoard = 0, available = 0, held = 0;
    for (int r = RANK_LOW_ACE; r <= RANK_EIGHT; ++r) {
        onBoard += f.onBoard(r) > 0;
        available += f.onBoard(r) > 0 || f.hole[r] > 0;
        held += f.hole[r] > 0;
    }
    if (onBoard <= 2)
        return OUT_NO_LOW;
    if (available < 5 || held < 2)
        return OUT_LOW_THREAT;
    // The best low of this board: its low ranks from the ace up, and two more ranks from a hole.
    int taken = 0, fromHole = 0, ours = 0;
    for (int r = RANK_LOW_ACE; r <= RANK_EIGHT && taken < 5; ++r) {
        if (f.onBoard(r) == 0) {
            if (fromHole == 2)
                continue;
            ++fromHole;
        }
        ++taken;
        ours += f.hole[r] > 0;
    }
    return ours >= 2 ? OUT_BEST_LOW : OUT_LESSER_LOW;
}

// Cards in a suit mask; a table, as the flush outcomes count a thousand masks a decision and the
// portable build has no popcount instruction.
int cardsIn(uint16_t mask) {
    static const auto perByte = [] {
        std::array<uint8_t, 256> t{};
        for (int i = 1; i < 256; ++i)
            t[i] = static_cast<uint8_t>(t[i >> 1] + (i & 1));
        return t;
    }();
    return perByte[mask & 0xFF] + perByte[mask >> 8];
}

// The flush outcomes, card by card: the suit of three or more on the final board, and whether we hold
// two of it with the best card of the suit that is not on the board.
void flushOuts(const CardList& hole, const CardList& board, int toCome, int32_t (&outs)[OMAHA_OUTS]) {
    uint16_t onBoard[4] = {};
    uint16_t inHole[4] = {};
    for (CardCode card : board)
        onBoard[CardSet::maskIndex(card.suit())] |= static_cast<uint16_t>(1u << card.rank());
    for (CardCode card : hole)
        inHole[CardSet::maskIndex(card.suit())] |= static_cast<uint16_t>(1u << card.rank());

    auto judge = [&](const uint16_t(&suits)[4]) {
        for (int suit = 0; suit < 4; ++suit) {
            if (cardsIn(suits[suit]) < 3)
                continue;
            if (cardsIn(inHole[suit]) < 2)
                return OUT_FLUSH_THREAT;
            int nut = CARD_RANK_NINE;
            for (int rank = CARD_RANK_ACE; rank >= CARD_RANK_TEN; --rank)
                if (!(suits[suit] >> rank & 1)) {
                    nut = rank;
                    break;
                }
            return (inHole[suit] >> nut & 1) ? OUT_NUT_FLUSH : OUT_LESSER_FLUSH;
        }
        return OUT_NO_FLUSH;
    };
    auto addCard = [](uint16_t(&suits)[4], CardCode card) {
        suits[CardSet::maskIndex(card.suit())] |= static_cast<uint16_t>(1u << card.rank());
    };

    if (toCome == 0) {
        ++outs[judge(onBoard)];
        return;
    }
    // One card to come is judged as that card taken twice: the masks hold it once.
    auto judgeWith = [&](CardCode first, CardCode second) {
        uint16_t suits[4] = {onBoard[0], onBoard[1], onBoard[2], onBoard[3]};
        addCard(suits, first);
        addCard(suits, second);
        ++outs[judge(suits)];
    };
    CardSet unseen = unseenCards(hole, board);
    if (toCome == 1) {
        CardCode card;
        while (unseen.takeNext(card))
            judgeWith(card, card);
        return;
    }
    forEachPairOf(unseen, judgeWith);
}

bool countableBoard(const CardList& board) {
    return board.count >= 3 && board.count <= 5;
}

// The best high hand of a holding of two cards with every choice of three board cards, without
// building a list per holding.
struct BoardTriples {
    CardCode cards[10][5];
    int count = 0;
    int size = 5;

    explicit BoardTriples(const CardList& board) {
        if (board.count <= 3) {
            size = 2 + board.count;
            for (int i = 0; i < board.count; ++i)
                cards[0][2 + i] = board[i];
            count = 1;
            return;
        }
        for (int a = 0; a < board.count; ++a)
            for (int b = a + 1; b < board.count; ++b)
                for (int c = b + 1; c < board.count; ++c) {
                    cards[count][2] = board[a];
                    cards[count][3] = board[b];
                    cards[count][4] = board[c];
                    ++count;
                }
    }

    HandValue bestWith(CardCode first, CardCode second) {
        HandValue best = evaluateWith(0, first, second);
        for (int i = 1; i < count; ++i)
            best = std::max(best, evaluateWith(i, first, second));
        return best;
    }

private:
    HandValue evaluateWith(int i, CardCode first, CardCode second) {
        cards[i][0] = first;
        cards[i][1] = second;
        return evaluateHighHand(cards[i], size);
    }
};

HandValue cappedLow(HandValue low) {
    return low < EIGHT_OR_BETTER_QUALIFIER ? low : EIGHT_OR_BETTER_QUALIFIER;
}

} // namespace

void omahaStartFeatures(const CardList& hole, OmahaStartFeatures& features) {
    features = OmahaStartFeatures();
    int perSuit[4] = {};
    int topOfSuit[4] = {};
    for (CardCode card : hole) {
        const int suit = CardSet::maskIndex(card.suit());
        ++perSuit[suit];
        topOfSuit[suit] = std::max<int>(topOfSuit[suit], card.rank().highRank());
    }
    for (int suit = 0; suit < 4; ++suit) {
        if (perSuit[suit] < 2)
            continue;
        features.extraSuitedCards = static_cast<int16_t>(perSuit[suit] - 2);
        int16_t& top = features.firstSuitTop ? features.secondSuitTop : features.firstSuitTop;
        top = static_cast<int16_t>(topOfSuit[suit]);
    }

    const RankCounts held(hole);
    for (int r = RANK_TWO; r <= RANK_ACE; ++r) {
        if (held[r] >= 2) {
            features.extraPairedCards = static_cast<int16_t>(held[r] - 2);
            features.secondPair = features.highPair;
            features.highPair = static_cast<int16_t>(r);
        }
        if (held[r] > 0) {
            features.secondRank = features.highRank;
            features.highRank = static_cast<int16_t>(r);
        }
    }
    straightPotential(held, features);
}

void omahaHiLoStartFeatures(const CardList& hole, OmahaHiLoStartFeatures& features) {
    features = OmahaHiLoStartFeatures();
    omahaStartFeatures(hole, features);
    const uint16_t low = lowRankMask(hole);
    for (int r = RANK_LOW_ACE; r <= RANK_EIGHT; ++r) {
        if (!(low >> r & 1))
            continue;
        ++features.lowCount;
        int16_t& slot = features.lowest ? features.secondLowest : features.lowest;
        if (!slot)
            slot = static_cast<int16_t>(r);
    }
    if (features.lowCount < 2) {
        features.lowCount = 0;
        features.lowest = 0;
    }
}

void omahaHandStrength(const CardList& hole, const CardList& board, int32_t& better, int32_t& equal,
                       int32_t& worse, int16_t high) {
    better = equal = worse = 0;
    const HandValue own = high ? bestOmahaHandValue(hole, board, 1, 1, 1, 1)
                               : cappedLow(bestOmahaHandValue(hole, board, 0, 0, 1, 0));
    thread_local BoardHoldingValues highs, lows;
    const BoardHoldingValues& holdings =
        high ? highs.on(board,
                        [triples = BoardTriples(board)](CardCode first, CardCode second,
                                                        BoardHoldingValues::Holding& h) mutable {
                            h.value = triples.bestWith(first, second);
                        })
             : lows.on(board, [boardLowRanks = lowRankMask(board)](CardCode first, CardCode second,
                                                                   BoardHoldingValues::Holding& h) {
                   const auto holding =
                       static_cast<uint16_t>(1u << first.rank().lowRank() | 1u << second.rank().lowRank());
                   h.value = cappedLow(bestOmahaLowOfRanks(holding, boardLowRanks));
               });
    const uint64_t unseen = BoardHoldingValues::cardBits(unseenCards(hole, board));
    for (int i = 0; i < holdings.count(); ++i) {
        const BoardHoldingValues::Holding& h = holdings[i];
        if ((h.bits & unseen) != h.bits)
            continue;
        // Smaller wins for a low.
        const HandValue theirs = h.value;
        if (high ? theirs > own : theirs < own)
            ++better;
        else if (theirs == own)
            ++equal;
        else
            ++worse;
    }
}

void omahaOuts(const CardList& hole, const CardList& board, int32_t (&outs)[OMAHA_OUTS]) {
    std::fill_n(outs, OMAHA_OUTS, 0);
    if (!countableBoard(board))
        return;
    const RankCounts inHole(hole);
    const RankCounts onBoard(board);
    const int toCome = 5 - board.count;
    forEachRankOutcome(inHole, onBoard, toCome, [&](const RankCounts& next, int weight, bool pair) {
        const FinalRanks ranks{inHole, onBoard, next};
        outs[quadsOut(ranks)] += weight;
        outs[fullHouseOut(ranks)] += weight;
        outs[straightOut(ranks, pair)] += weight;
    });
    flushOuts(hole, board, toCome, outs);
}

void omahaHiLoOuts(const CardList& hole, const CardList& board, int32_t (&lowOuts)[OMAHA_LOW_OUTS],
                   int32_t (&outs)[OMAHA_OUTS]) {
    omahaOuts(hole, board, outs);
    std::fill_n(lowOuts, OMAHA_LOW_OUTS, 0);
    if (!countableBoard(board))
        return;
    const RankCounts inHole(hole);
    const RankCounts onBoard(board);
    forEachRankOutcome(inHole, onBoard, 5 - board.count, [&](const RankCounts& next, int weight, bool) {
        lowOuts[lowOut(FinalRanks{inHole, onBoard, next})] += weight;
    });
}
