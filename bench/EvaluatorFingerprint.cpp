// Fingerprints of the evaluator's answers over every hand of up to seven different cards and over
// seeded random hands of eight and nine cards and with wild cards, for the three settings the
// games use. The fingerprints below were taken from the evaluator as it stood before its tables
// were last laid out anew; a change to the evaluator's insides must leave them all as they are.
//   evaluator_fingerprint [--quick]
// --quick skips the 133,784,560 seven-card hands. Exits 1 should a fingerprint differ.
#include "cards/HandEvaluator.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Setting {
    const char* name;
    int high, acesHigh, acesLow, straightsAndFlushes;
};
constexpr Setting SETTINGS[] = {
    {"high", 1, 1, 1, 1}, {"eight-or-better low", 0, 1, 1, 0}, {"lowball", 0, 0, 1, 0}};

// FNV-1a over the values in the order they come, each as rank byte above kickers.
struct Fingerprint {
    uint64_t hash = 14695981039346656037ull;
    int64_t hands = 0;

    void add(HandValue v) {
        const uint32_t word = uint32_t(v.rankByte) << 16 | v.kickers;
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFF;
            hash *= 1099511628211ull;
        }
        ++hands;
    }
};

std::vector<CardCode> deck() {
    std::vector<CardCode> cards;
    for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
            cards.push_back(CardCode::compose(rank, suit));
    return cards;
}

// Every hand of `size` different cards, in lexicographic order of deck positions.
Fingerprint everyHand(int size, const Setting& s) {
    const std::vector<CardCode> cards = deck();
    Fingerprint print;
    CardCode hand[9];
    auto walk = [&](auto&& self, int depth, int from) -> void {
        if (depth == size) {
            print.add(evaluateCards(hand, size, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes));
            return;
        }
        for (int i = from; i <= 52 - (size - depth); ++i) {
            hand[depth] = cards[static_cast<size_t>(i)];
            self(self, depth + 1, i + 1);
        }
    };
    walk(walk, 0, 0);
    return print;
}

// Seeded random hands of `size` cards, up to `maxWild` of them wild, in random order.
Fingerprint randomHands(int size, int maxWild, int hands, const Setting& s, unsigned seed) {
    std::vector<CardCode> cards = deck();
    std::mt19937 rng(seed);
    Fingerprint print;
    CardCode hand[9];
    for (int h = 0; h < hands; ++h) {
        const int wild = maxWild == 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(maxWild + 1));
        for (int i = 0; i < size; ++i) {
            const size_t pick = static_cast<size_t>(i) + rng() % (cards.size() - static_cast<size_t>(i));
            std::swap(cards[static_cast<size_t>(i)], cards[pick]);
            hand[i] = cards[static_cast<size_t>(i)];
        }
        for (int w = 0; w < wild; ++w)
            hand[rng() % static_cast<unsigned>(size)] = CARD_WILD;
        print.add(evaluateCards(hand, size, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes));
    }
    return print;
}

struct Expected {
    const char* group;
    int setting;
    uint64_t hash;
};

// Taken from the evaluator before its tables were laid out anew.
constexpr Expected EXPECTED[] = {
#include "EvaluatorFingerprints.inc"
};

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    int differ = 0;
    auto report = [&](const char* group, int setting, const Fingerprint& print) {
        const Expected* expected = nullptr;
        for (const Expected& e : EXPECTED)
            if (e.setting == setting && std::strcmp(e.group, group) == 0)
                expected = &e;
        const char* verdict = !expected                      ? "no fingerprint kept"
                              : expected->hash == print.hash ? "same"
                                                             : "DIFFERS";
        if (expected && expected->hash != print.hash)
            ++differ;
        std::printf("{\"%s\", %d, 0x%016" PRIx64 "u}, // %s, %" PRId64 " hands: %s\n", group, setting,
                    print.hash, SETTINGS[setting].name, print.hands, verdict);
        std::fflush(stdout);
    };
    for (int s = 0; s < 3; ++s) {
        const Setting& setting = SETTINGS[s];
        for (int size = 0; size <= (quick ? 6 : 7); ++size) {
            char group[16];
            std::snprintf(group, sizeof group, "every %d", size);
            report(group, s, everyHand(size, setting));
        }
        report("random 6 wild", s, randomHands(6, 3, 4000000, setting, 61u + s));
        report("random 7 wild", s, randomHands(7, 4, 4000000, setting, 71u + s));
        report("random 8", s, randomHands(8, 0, 4000000, setting, 80u + s));
        report("random 8 wild", s, randomHands(8, 4, 2000000, setting, 81u + s));
        report("random 9", s, randomHands(9, 0, 2000000, setting, 90u + s));
        report("random 9 wild", s, randomHands(9, 4, 1000000, setting, 91u + s));
    }
    return differ ? 1 : 0;
}
