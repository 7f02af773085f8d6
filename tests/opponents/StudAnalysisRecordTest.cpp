// Every stud analysis over many random deals, fingerprinted: the counts of each function for the
// deciding seat, for itself against its own up cards and against every opponent. The recorded figures
// are those of the enumerations as first built, one card set at a time; a faster analysis must leave
// them as they are. The long run is for the Release build:
//   tests_opponents --gtest_also_run_disabled_tests --gtest_filter='StudAnalysisRecordTest.*'
#include "opponents/StudAnalysis.h"

#include "support/Fingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

void addValue(Fingerprint& print, HandValue value) {
    print.add(int64_t(value.rankByte) << 16 | value.kickers);
}

template <typename T> void addAll(Fingerprint& print, const T* values, int count) {
    for (int i = 0; i < count; ++i)
        print.add(values[i]);
}

enum class Deal { Seven, Baseball, Murder, FiveStud };

// The seat's cards, the opponents' up cards and the unseen set of one random deal, as the decisions
// build them.
struct Situation {
    Deal deal = Deal::Seven;
    CardList own, ownHole, ownUp;
    std::vector<CardList> opponents;
    CardSet unseen;
    int16_t hidden = 0;
};

class Dealer {
public:
    explicit Dealer(uint32_t seed) : rng_(seed) {}

    Situation next() {
        Situation s;
        s.deal = static_cast<Deal>(below(4));
        const bool five = s.deal == Deal::FiveStud;
        std::vector<CardCode> deck;
        for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
            for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
                deck.push_back(CardCode::compose(rank, suit));
        for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
            std::swap(deck[i], deck[below(i + 1)]);
        size_t next = 0;
        auto take = [&] {
            CardCode card = deck[next++];
            if (s.deal == Deal::Baseball && (card.rank() == CARD_RANK_THREE || card.rank() == CARD_RANK_NINE))
                card = CARD_WILD;
            if (s.deal == Deal::Murder && card == QUEEN_OF_SPADES)
                card = CARD_WILD;
            return card;
        };
        // The street, the cards each seat holds so far; Baseball's fours bring extra up cards.
        const int street = five ? 2 + below(4) : 3 + below(5);
        const int upCount = five ? street - 1 : std::min(street - 2, 4);
        const int holeCount = street - upCount;
        const int extra = s.deal == Deal::Baseball && below(4) == 0 ? 1 + below(2) : 0;
        const int opponents = 1 + below(6);
        for (int i = 0; i < holeCount; ++i)
            s.ownHole.add(take());
        for (int i = 0; i < upCount + extra; ++i)
            s.ownUp.add(take());
        s.own = s.ownHole.unionWith(s.ownUp);
        for (int o = 0; o < opponents; ++o) {
            CardList up;
            const int theirExtra = s.deal == Deal::Baseball && below(4) == 0 ? 1 + below(2) : 0;
            for (int i = 0; i < upCount + theirExtra; ++i)
                up.add(take());
            s.opponents.push_back(up);
        }
        s.unseen.fill();
        if (s.deal == Deal::Baseball) {
            for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10) {
                s.unseen.remove(CardCode::compose(CARD_RANK_THREE, suit));
                s.unseen.remove(CardCode::compose(CARD_RANK_NINE, suit));
            }
            for (int i = 0; i < 8; ++i)
                s.unseen.add(CARD_WILD);
        } else if (s.deal == Deal::Murder) {
            s.unseen.remove(QUEEN_OF_SPADES);
            s.unseen.add(CARD_WILD);
        }
        s.unseen.removeHand(s.own);
        for (const CardList& up : s.opponents)
            s.unseen.removeHand(up);
        // Mostly the decisions' own hidden counts; now and then any other.
        s.hidden = static_cast<int16_t>(below(8) == 0 ? below(4) : five ? 1 : street >= 7 ? 3 : 2);
        return s;
    }

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    std::mt19937 rng_;
};

// Both strengths against one hand's known cards, completed from the pool.
void addStrengths(Fingerprint& print, const Situation& s, CardSet pool, const CardList& known) {
    int32_t losses, ties, wins;
    studHandStrength(s.own, pool, known, s.hidden, losses, ties, wins);
    print.add(losses);
    print.add(ties);
    print.add(wins);
    int32_t counts[STUD_SPLIT_COUNTS];
    studHiLoStrength(s.own, pool, known, s.hidden, counts);
    addAll(print, counts, STUD_SPLIT_COUNTS);
    murderStrength(s.own, pool, known, s.hidden, counts);
    addAll(print, counts, STUD_SPLIT_COUNTS);
    theBitchStrength(s.own, pool, known, s.hidden, counts);
    addAll(print, counts, STUD_SPLIT_COUNTS);
    highChicagoStrength(s.own, pool, s.ownHole, known, s.hidden, counts);
    addAll(print, counts, STUD_SPLIT_COUNTS);
}

uint64_t fingerprintOf(uint32_t seed, int situations) {
    Dealer dealer(seed);
    Fingerprint print;
    for (int i = 0; i < situations; ++i) {
        const Situation s = dealer.next();
        int16_t counts[STUD_CATEGORY_COUNTS];
        sevenStudPotential(s.own, s.unseen, counts);
        addAll(print, counts, STUD_CATEGORY_COUNTS);
        fiveStudPotential(s.own, s.unseen, counts);
        addAll(print, counts, STUD_CATEGORY_COUNTS);
        lowPotential(s.own, s.unseen, counts);
        addAll(print, counts, STUD_LOW_COUNTS);
        HandValue best;
        addValue(print, bestHandWithOneMore(s.own, best, s.unseen));
        // The seat against its own up cards, from the cards its opponents cannot see.
        CardSet hiddenFromOthers = s.unseen;
        hiddenFromOthers.addHand(s.own);
        hiddenFromOthers.removeHand(s.ownUp);
        addStrengths(print, s, hiddenFromOthers, s.ownUp);
        for (const CardList& up : s.opponents) {
            addValue(print, bestHandWithOneMore(up, best, s.unseen));
            addStrengths(print, s, s.unseen, up);
        }
    }
    return print.hash;
}

TEST(StudAnalysisRecordTest, RandomDealsCountAsRecorded) {
    const struct {
        uint32_t seed;
        int situations;
        uint64_t hash;
    } cases[] = {
        {1, 150, 0x8d4682b12ea7f5cdull},
        {2, 150, 0x22694437ea743ea8ull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fingerprintOf(c.seed, c.situations), c.hash) << "seed " << c.seed;
}

TEST(StudAnalysisRecordTest, DISABLED_HundredThousandDealsCountAsRecorded) {
    EXPECT_EQ(fingerprintOf(3, 100000), 0xaf40126a33fb511cull);
}

} // namespace
