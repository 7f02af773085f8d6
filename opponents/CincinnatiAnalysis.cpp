#include "opponents/CincinnatiAnalysis.h"

#include "opponents/BoardHintClasses.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int RANKS = 13;

// Bit r set for each rank r (2..14) among the cards, the ace also at 1, and the cards of each rank.
struct HighRanks {
    int count[15] = {};
    uint16_t mask = 0;

    explicit HighRanks(const CardList& cards) {
        for (CardCode card : cards) {
            if (card.rank() > CARD_RANK_ACE)
                continue;
            const int rank = card.rank().highRank();
            ++count[rank];
            mask = static_cast<uint16_t>(mask | 1 << rank);
            if (rank == RANK_ACE) {
                ++count[RANK_LOW_ACE];
                mask |= 1 << RANK_LOW_ACE;
            }
        }
    }
};

bool holdsStraight(uint16_t mask) {
    // Windows from the one topped by the ace down to 5-4-3-2-ace.
    for (int top = RANK_ACE; top >= RANK_FIVE; --top) {
        const auto window = static_cast<uint16_t>(0x1F << (top - 4));
        if ((mask & window) == window)
            return true;
    }
    return false;
}

// Every set of up to four distinct rank indexes (index i the rank i + 1, index 0 the ace, which
// counts at 1 and at 14), in lexicographic order of their indexes: the indexes, padded with NO_RANK
// (which weighs 1), and the ranks as bits. One list for each number of cards to come.
constexpr int NO_RANK = RANKS;
struct RankCombination {
    uint8_t at[4];
    uint16_t bits;
};

struct RankCombinations {
    std::vector<RankCombination> of[5];

    RankCombinations() {
        for (int toCome = 1; toCome <= 4; ++toCome) {
            int at[4];
            for (int i = 0; i < toCome; ++i)
                at[i] = i;
            for (;;) {
                RankCombination c{{NO_RANK, NO_RANK, NO_RANK, NO_RANK}, 0};
                for (int i = 0; i < toCome; ++i) {
                    const int rank = at[i] + 1;
                    c.at[i] = static_cast<uint8_t>(at[i]);
                    c.bits = static_cast<uint16_t>(c.bits | 1 << rank |
                                                   (rank == RANK_LOW_ACE ? 1 << RANK_ACE : 0));
                }
                of[toCome].push_back(c);
                int i = toCome - 1;
                while (i >= 0 && at[i] == RANKS - toCome + i)
                    --i;
                if (i < 0)
                    break;
                ++at[i];
                for (int j = i + 1; j < toCome; ++j)
                    at[j] = at[j - 1] + 1;
            }
        }
    }
};

// holdsStraight of every mask of ranks 1..14 (bit 0 unused), looked up a million times a second.
struct StraightMasks {
    std::vector<uint8_t> holds = std::vector<uint8_t>(1u << 15);

    StraightMasks() {
        for (uint32_t mask = 0; mask < holds.size(); ++mask)
            holds[mask] = holdsStraight(static_cast<uint16_t>(mask));
    }
};

// Every set of toCome distinct ranks weighted by the cards of its ranks still out.
int32_t straightDraws(const CardList& cards, int toCome) {
    toCome = std::min(toCome, 4);
    if (toCome < 1)
        return 0;
    static const RankCombinations combinations;
    static const StraightMasks straights;
    const HighRanks held(cards);
    int32_t left[RANKS + 1];
    for (int i = 0; i < RANKS; ++i)
        left[i] = std::max(0, 4 - held.count[i + 1]);
    left[NO_RANK] = 1;
    int32_t total = 0;
    for (const RankCombination& c : combinations.of[toCome]) {
        const int32_t weight = left[c.at[0]] * left[c.at[1]] * left[c.at[2]] * left[c.at[3]];
        if (weight && straights.holds[held.mask | c.bits])
            total += weight;
    }
    return total;
}

// Bit r set for each low rank r (ace 1 .. king 13) among the cards.
uint16_t lowRankMask(const CardList& cards) {
    uint16_t mask = 0;
    for (CardCode card : cards)
        if (card.rank() <= CARD_RANK_ACE)
            mask = static_cast<uint16_t>(mask | 1 << card.rank().lowRank());
    return mask;
}

// The fifth lowest rank of a mask of low ranks, 0 with fewer than five.
int fifthLowest(uint16_t mask) {
    int found = 0;
    for (int rank = RANK_LOW_ACE; rank <= RANK_KING; ++rank)
        if (mask & 1 << rank && ++found == 5)
            return rank;
    return 0;
}

// The low of the five lowest ranks of a mask, the highest on top; with fewer than five ranks a value
// that loses to every five-rank low.
HandValue lowOfRanks(uint16_t mask) {
    uint8_t ranks[5];
    int found = 0;
    for (int rank = RANK_LOW_ACE; rank <= RANK_KING && found < 5; ++rank)
        if (mask & 1 << rank)
            ranks[found++] = static_cast<uint8_t>(rank);
    if (found < 5)
        return HandValue::make(HAND_HIGH_CARD, RANK_ACE);
    return HandValue::make(HAND_HIGH_CARD, ranks[4], ranks[3], ranks[2], ranks[1], ranks[0]);
}

// C(u, t) for the at most four cards of a rank: no way to take more cards than are left.
int32_t ways(int left, int taken) {
    static const int32_t binomial[5][5] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    if (left < 0 || taken > left)
        return 0;
    return binomial[left][taken];
}

// Every multiset of four of the thirteen low ranks, as crissCrossLowOdds weighs them: for each
// distinct rank the slot of its weight (rank index times 5 plus the times taken; NO_PICK weighs 1)
// and the ranks as low-rank bits. Built once, in the order of the four nested rank loops.
constexpr int NO_PICK = RANKS * 5;
struct RankMultiset {
    uint8_t slot[4];
    uint16_t mask;
};
constexpr int RANK_MULTISETS = 1820; // C(16, 4)

constexpr std::array<RankMultiset, RANK_MULTISETS> rankMultisets() {
    std::array<RankMultiset, RANK_MULTISETS> table{};
    int n = 0;
    for (int c1 = 0; c1 < RANKS; ++c1)
        for (int c2 = c1; c2 < RANKS; ++c2)
            for (int c3 = c2; c3 < RANKS; ++c3)
                for (int c4 = c3; c4 < RANKS; ++c4) {
                    const int picks[4] = {c1, c2, c3, c4};
                    RankMultiset& entry = table[n++];
                    int slots = 0;
                    for (int i = 0; i < 4; ++i) {
                        if (i > 0 && picks[i] == picks[i - 1])
                            continue;
                        int taken = 1;
                        while (i + taken < 4 && picks[i + taken] == picks[i])
                            ++taken;
                        entry.slot[slots++] = static_cast<uint8_t>(picks[i] * 5 + taken);
                        entry.mask = static_cast<uint16_t>(entry.mask | 1 << (picks[i] + 1));
                    }
                    while (slots < 4)
                        entry.slot[slots++] = NO_PICK;
                }
    return table;
}
constexpr std::array<RankMultiset, RANK_MULTISETS> RANK_MULTISET_TABLE = rankMultisets();

// lowOfRanks of every mask of low ranks (bit 0 unused), for the enumerations' millions of lows.
const std::array<HandValue, 1u << 13>& lowOfRankMasks() {
    static const std::array<HandValue, 1u << 13> table = [] {
        std::array<HandValue, 1u << 13> t{};
        for (uint32_t set = 0; set < t.size(); ++set)
            t[set] = lowOfRanks(static_cast<uint16_t>(set << 1));
        return t;
    }();
    return table;
}

void countAgainst(HandValue modelled, HandValue reference, int32_t weight, int32_t* counters) {
    counters[modelled < reference ? 0 : modelled == reference ? 1 : 2] += weight;
}

} // namespace

void cincinnatiStraightDraws(const CardList& cards, int32_t& straights, int16_t& longestSuit) {
    longestSuit = cards.longestSuit();
    straights = straightDraws(cards, 8 - cards.count);
}

void crissCrossStraightDraws(const CardList& cards, int32_t& straights, int16_t& longestSuit) {
    longestSuit = cards.longestSuit();
    straights = straightDraws(cards, 7 - cards.count);
}

int16_t crissCrossBoardShapeClass(const CardList& cards) {
    return boardShapeClass(cards);
}

void crissCrossLowPotential(const CardList& cards, int16_t counters[CRISS_CROSS_LOW_COUNTERS]) {
    std::fill_n(counters, CRISS_CROSS_LOW_COUNTERS, int16_t{0});
    const uint16_t held = lowRankMask(cards);
    auto count = [&](uint16_t mask, int ways) {
        const int top = fifthLowest(mask);
        counters[top ? top - RANK_FIVE : CRISS_CROSS_LOW_COUNTERS - 1] += static_cast<int16_t>(ways);
    };
    const int toCome = cards.count <= 5 ? 2 : cards.count == 6 ? 1 : 0;
    if (toCome == 0) {
        count(held, 1);
        return;
    }
    // Only the ranks of the cards to come matter, so they are counted by rank, not card by card.
    int unseen[RANK_KING + 1] = {};
    for (uint8_t suit : {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS})
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank) {
            const CardCode card = CardCode::compose(rank, suit);
            if (!cards.contains(card))
                ++unseen[card.rank().lowRank()];
        }
    for (int r = RANK_LOW_ACE; r <= RANK_KING; ++r) {
        if (unseen[r] == 0)
            continue;
        const auto withR = static_cast<uint16_t>(held | 1 << r);
        if (toCome == 1) {
            count(withR, unseen[r]);
            continue;
        }
        count(withR, unseen[r] * (unseen[r] - 1) / 2);
        for (int s = r + 1; s <= RANK_KING; ++s)
            if (unseen[s])
                count(static_cast<uint16_t>(withR | 1 << s), unseen[r] * unseen[s]);
    }
}

void crissCrossLowOdds(const CardList& known, HandValue first, HandValue second, const CardList& shown,
                       const CardList& otherKnown, int32_t counters[CRISS_CROSS_LOW_ODDS_COUNTERS]) {
    std::fill_n(counters, CRISS_CROSS_LOW_ODDS_COUNTERS, 0);
    // The cards of each low rank outside the opponent's reach, every card once: the column and the
    // row share the centre.
    bool seen[256] = {};
    int held[RANK_KING + 1] = {};
    for (const CardList* list : {&known, &shown, &otherKnown})
        for (CardCode card : *list) {
            if (seen[card] || card.rank() > CARD_RANK_ACE)
                continue;
            seen[card] = true;
            ++held[card.rank().lowRank()];
        }
    const uint16_t shownMask = lowRankMask(shown);

    // The weight of taking t of a rank's cards still out, C(left, t), in the multisets' slots.
    int32_t weightOf[NO_PICK + 1];
    for (int i = 0; i < RANKS; ++i)
        for (int taken = 0; taken < 5; ++taken)
            weightOf[i * 5 + taken] = ways(4 - held[i + 1], taken);
    weightOf[NO_PICK] = 1;
    const std::array<HandValue, 1u << 13>& lows = lowOfRankMasks();
    for (const RankMultiset& m : RANK_MULTISET_TABLE) {
        const int32_t weight =
            weightOf[m.slot[0]] * weightOf[m.slot[1]] * weightOf[m.slot[2]] * weightOf[m.slot[3]];
        if (weight == 0)
            continue;
        const HandValue modelled = lows[(shownMask | m.mask) >> 1];
        countAgainst(modelled, first, weight, counters);
        countAgainst(modelled, second, weight, counters + 3);
    }
}
