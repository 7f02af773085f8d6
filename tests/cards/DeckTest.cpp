/*
 * Checks the deck's starting order, its seeded shuffle, its exchange over part of another list,
 * the card back and the release of its objects. Orders are compared as lists of face pictures,
 * 2800 to 2851, read position by position. A fixed deal needs the deck's pool reseeded and the
 * cards reset before the shuffle, because a shuffle permutes whatever order it finds. Expected
 * shuffles come from a table of orders and from the same passes run on plain numbers with a
 * separate pool.
 */
#include "cards/Deck.h"

#include "engine/CountedObject.h"
#include "support/SerialOf.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<int32_t> facesOf(const Deck& deck) {
    std::vector<int32_t> faces;
    for (int p = 0; p < deck.count(); ++p)
        faces.push_back(deck.cardAt(p)->facePicture());
    return faces;
}

std::vector<int32_t> standardFaces() {
    std::vector<int32_t> faces;
    for (int p = 0; p < 52; ++p)
        faces.push_back(2800 + p);
    return faces;
}

// The shuffle written out on plain numbers: five passes, each position exchanged with one drawn
// below count - 1.
std::vector<int32_t> shuffledFaces(uint32_t seed) {
    RandomPool pool;
    pool.reseed(seed);
    std::vector<int32_t> faces = standardFaces();
    for (int pass = 0; pass < 5; ++pass) {
        for (size_t i = 0; i < faces.size(); ++i) {
            // The bound is 51 for 52 faces, so j runs from 0 to 50. Position 51 is never drawn as
            // a partner, and its face moves when i itself reaches 51. Each position takes one
            // draw; leaving one out would shift all later numbers of the pool.
            const size_t j = pool.next(uint32_t(faces.size() - 1));
            std::swap(faces[i], faces[j]);
        }
    }
    return faces;
}

struct SeedCase {
    uint32_t seed;
    int32_t faces[52];
};

// Worked out apart from the game's code, straight from the generator's arithmetic.
const SeedCase SEED_CASES[] = {
    {0u,
     {
         2849, 2835, 2811, 2822, 2813, 2824, 2840, 2826, 2841, 2830, 2800, 2806, 2825,
         2828, 2819, 2820, 2809, 2837, 2812, 2832, 2845, 2843, 2808, 2847, 2814, 2848,
         2839, 2850, 2831, 2805, 2836, 2833, 2815, 2838, 2851, 2810, 2803, 2834, 2829,
         2818, 2821, 2823, 2802, 2827, 2816, 2844, 2801, 2846, 2804, 2817, 2842, 2807,
     }},
    {12345u,
     {
         2816, 2840, 2843, 2834, 2837, 2804, 2806, 2811, 2800, 2824, 2814, 2828, 2851,
         2844, 2849, 2832, 2815, 2812, 2848, 2819, 2810, 2821, 2829, 2847, 2808, 2850,
         2839, 2826, 2825, 2813, 2817, 2801, 2802, 2807, 2805, 2822, 2833, 2809, 2830,
         2831, 2841, 2838, 2835, 2836, 2845, 2820, 2846, 2842, 2818, 2827, 2803, 2823,
     }},
    {3735928559u,
     {
         2806, 2808, 2848, 2818, 2839, 2844, 2830, 2845, 2836, 2850, 2851, 2831, 2814,
         2816, 2846, 2837, 2822, 2823, 2800, 2840, 2815, 2824, 2832, 2828, 2843, 2842,
         2805, 2847, 2811, 2829, 2812, 2838, 2849, 2834, 2835, 2826, 2819, 2804, 2820,
         2809, 2802, 2813, 2841, 2827, 2833, 2801, 2825, 2810, 2821, 2803, 2817, 2807,
     }},
};

// Returns a new deck in the order the seed determines; the caller deletes it.
Deck* dealtDeck(uint32_t seed) {
    Deck* deck = new Deck;
    deck->pool->reseed(seed);
    deck->resetCards();
    deck->shuffle();
    return deck;
}

TEST(DeckTest, NewDeckIsInTheStandardOrder) {
    Deck deck;
    ASSERT_EQ(deck.count(), 52);
    EXPECT_EQ(facesOf(deck), standardFaces());
    // Ranks count from 1 for the deuce to 13 for the ace, though the ace comes first in each suit:
    // positions 0, 13, 26 and 39 give 13, position 12 gives 12.
    for (int p = 0; p < 52; ++p)
        EXPECT_EQ(deck.cardAt(p)->rankOrder(), p % 13 == 0 ? 13 : p % 13) << p;
}

TEST(DeckTest, FixedSeedsDealFixedOrders) {
    for (const SeedCase& c : SEED_CASES) {
        Deck* deck = dealtDeck(c.seed);
        EXPECT_EQ(facesOf(*deck), std::vector<int32_t>(std::begin(c.faces), std::end(c.faces))) << c.seed;
        delete deck;
    }
}

TEST(DeckTest, ShuffleMatchesThePassesForManySeeds) {
    for (uint32_t seed : {1u, 2u, 7u, 1000u, 1234567u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        Deck* deck = dealtDeck(seed);
        EXPECT_EQ(facesOf(*deck), shuffledFaces(seed)) << seed;
        delete deck;
    }
}

TEST(DeckTest, SameSeedSameOrderOtherSeedOtherOrder) {
    Deck deck;
    deck.pool->reseed(4242);
    deck.shuffle();
    const std::vector<int32_t> first = facesOf(deck);
    // The next deal starts from whatever order the cards were left in: reset, reseed, shuffle.
    deck.pool->reseed(4242);
    deck.resetCards();
    deck.shuffle();
    EXPECT_EQ(facesOf(deck), first);
    deck.pool->reseed(4243);
    deck.resetCards();
    deck.shuffle();
    EXPECT_NE(facesOf(deck), first);
}

TEST(DeckTest, ResetKeepsTheCardObjectsAndGivesThemTheStandardOrder) {
    Deck* deck = dealtDeck(77);
    std::set<int32_t> before;
    for (int p = 0; p < 52; ++p)
        before.insert(serialOf(deck->cardAt(p)));
    // Reset is to keep the objects where they lie and hand out the faces anew. Sorting the objects
    // back would pass the set comparison below as well, so the object at position 0 is checked on
    // its own.
    const int32_t atZero = serialOf(deck->cardAt(0));
    deck->resetCards();
    EXPECT_EQ(facesOf(*deck), standardFaces());
    EXPECT_EQ(serialOf(deck->cardAt(0)), atZero);
    std::set<int32_t> after;
    for (int p = 0; p < 52; ++p)
        after.insert(serialOf(deck->cardAt(p)));
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.size(), 52u);
    delete deck;
}

TEST(DeckTest, ExchangeOverAPartOfAnotherList) {
    Deck deck;
    int items[10];
    ObjectList list;
    for (int& item : items)
        list.addTail(&item);
    deck.pool->reseed(99);
    // The arguments are the first position and the number of entries, so positions 3 to 9 are
    // exchanged among themselves. The expected list keeps 0, 1, 2 in front while the rest come out
    // as 7, 8, 9, 4, 3, 5, 6.
    deck.exchangePasses(list, 3, 7);
    const int expected[10] = {0, 1, 2, 7, 8, 9, 4, 3, 5, 6};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list.getAt(i), &items[expected[i]]) << i;

    // One entry or none: nothing moves and nothing is drawn.
    const uint32_t position = deck.pool->position;
    deck.exchangePasses(list, 9, 1);
    deck.exchangePasses(list, 0, 0);
    EXPECT_EQ(deck.pool->position, position);
    EXPECT_EQ(list.getAt(9), &items[expected[9]]);
}

TEST(DeckTest, TwoEntriesAlwaysExchangeWithTheFirst) {
    Deck deck;
    int a, b;
    ObjectList list;
    list.addTail(&a);
    list.addTail(&b);
    deck.exchangePasses(list, 0, 2);
    // The partner is always drawn below 1: each pass leaves position 0 alone, then swaps positions
    // 1 and 0, so five passes leave the pair reversed.
    EXPECT_EQ(list.getAt(0), &b);
    EXPECT_EQ(list.getAt(1), &a);
    // Five passes over two entries are ten draws, even though each can give nothing but 0. A
    // position of 40 thus stands for four steps a draw.
    EXPECT_EQ(deck.pool->position, 40u);
}

TEST(DeckTest, NewCardBackReachesTheBacksOnly) {
    const int32_t savedBack = cardBackPicture;
    Deck deck;
    deck.cardAt(0)->showBack(0);
    deck.cardAt(1)->showFace();
    deck.cardAt(2)->showBack(1);
    // Cards showing their back take the new picture and keep their priority, such as 9 for card 0.
    // The picture is also kept in a global, so card 3 picks it up when its back is first shown
    // later.
    deck.setCardBack(2920);
    EXPECT_EQ(cardBackPicture, 2920);
    EXPECT_EQ(deck.cardAt(0)->look().picture, 2920);
    EXPECT_EQ(deck.cardAt(0)->look().priority, 9);
    EXPECT_EQ(deck.cardAt(1)->look().picture, 2801);
    EXPECT_EQ(deck.cardAt(2)->look().picture, 2920);
    EXPECT_EQ(deck.cardAt(3)->look().picture, 0); // never shown: left alone
    deck.cardAt(3)->showBack(0);
    EXPECT_EQ(deck.cardAt(3)->look().picture, 2920);
    // The global outlives the deck, so the old picture is put back for the tests that follow.
    deck.setCardBack(savedBack);
}

TEST(DeckTest, DeletingTheDeckDeletesItsCardsAndPool) {
    const int32_t before = liveObjectCount;
    Deck* deck = new Deck;
    EXPECT_GT(liveObjectCount, before + 52);
    delete deck;
    EXPECT_EQ(liveObjectCount, before);
}

} // namespace
