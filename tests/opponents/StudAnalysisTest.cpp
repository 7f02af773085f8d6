#include "opponents/StudAnalysis.h"

#include "cards/HandEvaluator.h"
#include "opponents/HandAnalysis.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

HandValue high(const CardList& cards) {
    HandValue v;
    return evaluateHand(cards, v, 1, 1, 1, 1);
}

CardSet unseenWithout(std::initializer_list<const char*> shown, int wildCards = 0) {
    CardSet set;
    set.fill();
    for (const char* cards : shown)
        set.removeHand(cardList(cards));
    for (int i = 0; i < wildCards; ++i)
        set.add(CARD_WILD);
    return set;
}

int setSize(CardSet set) {
    int n = 0;
    CardCode card;
    while (set.takeNext(card))
        ++n;
    return n;
}

int choose(int n, int k) {
    int c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

// The enumeration as the rules say it, on card lists: nested takeNext loops over copies of the set,
// each card appended before the visit and taken off after.
void referenceSets(CardSet unseen, int k, CardList& hand, const std::function<void()>& visit) {
    if (k == 0) {
        visit();
        return;
    }
    CardCode card;
    while (unseen.takeNext(card)) {
        hand.add(card);
        referenceSets(unseen, k - 1, hand, visit);
        hand.remove(card);
    }
}

int16_t referenceCategory(HandValue v) {
    const uint8_t order[] = {HAND_FIVE_OF_A_KIND,  HAND_STRAIGHT_FLUSH, HAND_FOUR_OF_A_KIND,
                             HAND_FULL_HOUSE,      HAND_FLUSH,          HAND_STRAIGHT,
                             HAND_THREE_OF_A_KIND, HAND_TWO_PAIR,       HAND_PAIR};
    for (int16_t i = 0; i < 9; ++i)
        if (v.category() == order[i])
            return i;
    return STUD_COUNT_HIGH_CARD;
}

// The second half as each split game judges it, smaller wins; High Chicago looks only at the
// face-down cards.
enum class Split { HiLo, Murder, Bitch, HighChicago };

HandValue referenceSplitValue(Split game, const CardList& cards, const CardList& faceDown) {
    switch (game) {
    case Split::HiLo:
        return lowHandValue(cards);
    case Split::Bitch:
        return queenOfSpadesValue(cards);
    case Split::HighChicago:
        return highSpadeValue(faceDown);
    case Split::Murder: {
        CardList plain;
        bool replaced = false;
        for (CardCode c : cards) {
            if (c == CARD_WILD && !replaced) {
                plain.add(QUEEN_OF_SPADES);
                replaced = true;
            } else {
                plain.add(c);
            }
        }
        return highSpadeValue(plain);
    }
    }
    return WORST_SPLIT_VALUE;
}

std::vector<int32_t> referenceSplitCounts(Split game, const CardList& own, CardSet unseen,
                                          const CardList& ownHole, const CardList& known, int hidden) {
    std::vector<int32_t> counts(STUD_SPLIT_COUNTS);
    const HandValue ownHigh = high(own);
    const HandValue ownSplit = referenceSplitValue(game, own, ownHole);
    CardList hand = known;
    referenceSets(unseen, hidden, hand, [&] {
        CardList hiddenOnly;
        for (int i = known.count; i < hand.count; ++i)
            hiddenOnly.add(hand[i]);
        const HandValue theirHigh = high(hand);
        const HandValue theirSplit = referenceSplitValue(game, hand, hiddenOnly);
        const int h = theirHigh > ownHigh ? 0 : theirHigh == ownHigh ? 1 : 2;
        int s = theirSplit < ownSplit ? 0 : theirSplit == ownSplit ? 1 : 2;
        if (game != Split::HiLo && h == 0 && s == 1)
            s = 0;
        ++counts[3 * s + h];
    });
    return counts;
}

std::vector<int32_t> splitCounts(Split game, const CardList& own, CardSet unseen, const CardList& ownHole,
                                 const CardList& known, int16_t hidden) {
    std::vector<int32_t> counts(STUD_SPLIT_COUNTS);
    switch (game) {
    case Split::HiLo:
        studHiLoStrength(own, unseen, known, hidden, counts.data());
        break;
    case Split::Murder:
        murderStrength(own, unseen, known, hidden, counts.data());
        break;
    case Split::Bitch:
        theBitchStrength(own, unseen, known, hidden, counts.data());
        break;
    case Split::HighChicago:
        highChicagoStrength(own, unseen, ownHole, known, hidden, counts.data());
        break;
    }
    return counts;
}

TEST(StudAnalysisTest, PotentialCountsEveryCompletionOnce) {
    // Seven cards are valued as they are; six get each unseen card; five or fewer every pair; 5 Card
    // Stud completes to exactly five.
    const struct {
        const char* own;
        bool fiveStud;
        int cardsToCome;
    } cases[] = {
        {"As Ad Kc Kd 7h 2s 3c", false, 0},
        {"As Ad Kc Kd 7h 2s", false, 1},
        {"As Ad Kc Kd 7h", false, 2},
        {"As Ad", false, 2},
        {"Qh Jh Th 9h 2c", true, 0},
        {"Qh Jh Th 9h", true, 1},
        {"Qh Jh Th", true, 2},
        {"Qh Jh", true, 3},
        {"Qh", true, 3},
    };
    for (const auto& c : cases) {
        const CardList own = cardList(c.own);
        const CardSet unseen = unseenWithout({c.own, "5d 6d 7d 8d"});
        int16_t counts[STUD_CATEGORY_COUNTS];
        if (c.fiveStud)
            fiveStudPotential(own, unseen, counts);
        else
            sevenStudPotential(own, unseen, counts);
        EXPECT_EQ(std::accumulate(counts, counts + STUD_CATEGORY_COUNTS, 0),
                  choose(setSize(unseen), c.cardsToCome))
            << c.own;
    }
    // The made hand alone: two pair stays two pair.
    int16_t counts[STUD_CATEGORY_COUNTS];
    sevenStudPotential(cardList("As Ad Kc Kd 7h 2s 3c"), unseenWithout({}), counts);
    EXPECT_EQ(counts[STUD_COUNT_TWO_PAIR], 1);
}

TEST(StudAnalysisTest, PotentialAndLowsMatchTheEnumerationByTheRules) {
    std::mt19937 rng(31);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 12; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int held = 3 + deal % 5; // 3 to 7 cards
        const CardList own = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + held));
        CardSet unseen;
        unseen.fill();
        unseen.removeHand(own);
        // Other seats' up cards; the Baseball-like deals leave wild cards among the unseen.
        for (int i = held; i < held + 9; ++i)
            unseen.remove(deck[i]);
        for (int w = 0; w < deal % 3; ++w)
            unseen.add(CARD_WILD);

        std::vector<int16_t> categories(STUD_CATEGORY_COUNTS), lows(STUD_LOW_COUNTS);
        CardList hand = own;
        referenceSets(unseen,
                      held <= 5   ? 2
                      : held == 6 ? 1
                                  : 0,
                      hand, [&] {
                          ++categories[referenceCategory(high(hand))];
                          const HandValue low = lowHandValue(hand);
                          ++lows[low.category() == HAND_HIGH_CARD ? low.topRank() - 5 : STUD_LOW_COUNT_NONE];
                      });
        int16_t counts[STUD_CATEGORY_COUNTS], lowCounts[STUD_LOW_COUNTS];
        sevenStudPotential(own, unseen, counts);
        lowPotential(own, unseen, lowCounts);
        EXPECT_EQ(std::vector<int16_t>(counts, counts + STUD_CATEGORY_COUNTS), categories) << deal;
        EXPECT_EQ(std::vector<int16_t>(lowCounts, lowCounts + STUD_LOW_COUNTS), lows) << deal;
    }
}

TEST(StudAnalysisTest, LowPotentialOfMadeHands) {
    const struct {
        const char* own;
        int16_t counter;
    } cases[] = {
        {"As 2d 3c 4h 5s Kd Kc", 0},                   // a wheel among seven cards: a five-low
        {"As Ad 2c 2d 3h 3s 4c", STUD_LOW_COUNT_NONE}, // four distinct ranks: no low
        {"Ks Qd Jc 9h 8s 8d 8c", 8},                   // king-low
    };
    for (const auto& c : cases) {
        int16_t counts[STUD_LOW_COUNTS];
        lowPotential(cardList(c.own), unseenWithout({c.own}), counts);
        for (int16_t i = 0; i < STUD_LOW_COUNTS; ++i)
            EXPECT_EQ(counts[i], i == c.counter ? 1 : 0) << c.own << " counter " << i;
    }
}

TEST(StudAnalysisTest, BestHandWithOneMoreAddsExactlyOneCard) {
    HandValue best;
    // A pair of kings and a king unseen make three kings.
    EXPECT_EQ(bestHandWithOneMore(cardList("Kc Kd"), best, unseenWithout({"Kc Kd"})).category(),
              HandCategory(HAND_THREE_OF_A_KIND));
    // With nothing unseen the cards alone are not valued, pair or not.
    EXPECT_EQ(bestHandWithOneMore(cardList("Kc Kd"), best, CardSet()),
              HandValue::make(HAND_HIGH_CARD, RANK_NONE));
    // Only the kings of hearts and spades left: the best one card is the king, not an ace.
    CardSet two;
    two.add(CardCode::compose(CARD_RANK_KING, SUIT_HEARTS));
    two.add(CardCode::compose(CARD_RANK_TWO, SUIT_CLUBS));
    EXPECT_EQ(bestHandWithOneMore(cardList("Kc Kd"), best, two), high(cardList("Kc Kd Kh")));
}

TEST(StudAnalysisTest, HandStrengthCountsTheOpponentsCompletions) {
    int32_t losses, ties, wins;
    // Hidden 0: one comparison with the up cards alone.
    studHandStrength(cardList("Ac Ad 7h"), unseenWithout({"Ac Ad 7h", "Kc Kd"}), cardList("Kc Kd"), 0, losses,
                     ties, wins);
    EXPECT_EQ(losses + ties + wins, 1);
    EXPECT_EQ(wins, 1);

    // One hidden card against an open pair of kings: only the two kings left lose our aces.
    const CardSet unseen = unseenWithout({"Ac Ad 7h", "Kc Kd"});
    studHandStrength(cardList("Ac Ad 7h"), unseen, cardList("Kc Kd"), 1, losses, ties, wins);
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(ties, 0);
    EXPECT_EQ(losses + ties + wins, setSize(unseen));

    // Three hidden cards: every triple once.
    studHandStrength(cardList("Ac Ad 7h"), unseen, cardList("Kc Kd"), 3, losses, ties, wins);
    EXPECT_EQ(losses + ties + wins, choose(setSize(unseen), 3));

    // Ties: the same straight in other suits.
    studHandStrength(cardList("9c Tc Jd Qd Kh"), unseenWithout({"9c Tc Jd Qd Kh"}),
                     cardList("9d Th Js Qs Kc"), 0, losses, ties, wins);
    EXPECT_EQ(ties, 1);
}

TEST(StudAnalysisTest, SplitStrengthCountsBothHalvesTogether) {
    // Each row fixes the opponent's whole hand (hidden 0) and names the one counter it adds to.
    const struct {
        Split game;
        const char* own;
        const char* ownHole;
        const char* theirs;
        int16_t counter; // 3 x second + high
    } cases[] = {
        // The better high and the better low: both lost.
        {Split::HiLo, "9c 9d 9h Ks Qd", "", "Ac Ad Ah 2s 3d 4c 5h", 0},
        // Equal in both halves.
        {Split::HiLo, "Ac 2d 3h 4s 6c", "", "Ad 2h 3s 4c 6d", 4},
        // An equal low under a better high: the hi-lo count keeps the low tie.
        {Split::HiLo, "Ac 2d 3h 4s 6c Kd", "", "Ad 2h 3s 4c 6d Kh Kc", studSplitIndex(1, 0)},
        // The Bitch: nobody holds the queen of spades, the opponent's high is better: both lost.
        {Split::Bitch, "7c 7d 2h", "", "Kc Kd 3h", 0},
        // Nobody holds it and our high is better: an equal second half, the high won.
        {Split::Bitch, "Kc Kd 3h", "", "7c 7d 2h", studSplitIndex(1, 2)},
        {Split::Bitch, "Kc Kd 3h", "", "7c 7d Qs", studSplitIndex(0, 2)},
        // Murder: our wild card is the queen of spades and beats the opponent's jack of spades.
        {Split::Murder, "W 5d 2h", "", "Js 8d 3c", studSplitIndex(2, 2)},
        // High Chicago: only our face-down cards and the opponent's hidden cards count.
        {Split::HighChicago, "As 5d 2h", "5d", "Ks 8d 3c", studSplitIndex(1, 2)},
    };
    for (const auto& c : cases) {
        const CardList own = cardList(c.own);
        std::vector<int32_t> expected(STUD_SPLIT_COUNTS);
        expected[c.counter] = 1;
        EXPECT_EQ(splitCounts(c.game, own, unseenWithout({c.own, c.theirs}), cardList(c.ownHole),
                              cardList(c.theirs), 0),
                  expected)
            << c.own << " against " << c.theirs;
    }
    // High Chicago with hidden cards: the ace of spades in the opponent's hole beats our king.
    std::vector<int32_t> counts(STUD_SPLIT_COUNTS);
    CardSet onlyAce;
    onlyAce.add(CardCode::compose(CARD_RANK_ACE, SUIT_SPADES));
    highChicagoStrength(cardList("Ks 2d 2h"), onlyAce, cardList("Ks"), cardList("3c 4d"), 1, counts.data());
    EXPECT_EQ(counts[studSplitIndex(0, 2)], 1);
}

TEST(StudAnalysisTest, SplitStrengthsMatchTheEnumerationByTheRules) {
    std::mt19937 rng(77);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 16; ++deal) {
        const Split game = static_cast<Split>(deal % 4);
        std::shuffle(deck.begin(), deck.end(), rng);
        CardList own = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 5));
        const CardList ownHole = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 2));
        const CardList known = cardList(std::vector<CardCode>(deck.begin() + 5, deck.begin() + 8));
        CardSet unseen;
        unseen.fill();
        unseen.removeHand(own);
        unseen.removeHand(known);
        if (game == Split::Murder && !own.contains(QUEEN_OF_SPADES) && !known.contains(QUEEN_OF_SPADES)) {
            // The queen of spades is the wild card wherever it is unseen.
            unseen.remove(QUEEN_OF_SPADES);
            unseen.add(CARD_WILD);
        }
        const auto hidden = static_cast<int16_t>(1 + deal % 3);
        EXPECT_EQ(splitCounts(game, own, unseen, ownHole, known, hidden),
                  referenceSplitCounts(game, own, unseen, ownHole, known, hidden))
            << "deal " << deal;
    }
}

} // namespace
