/*
 * Turns a community board into a small class number by counting, not by searching the hands it
 * could meet. The inputs are the category the evaluator gives the board cards, the size of the
 * longest suit and, for hints, a straight measure that RankLadder takes from the distinct ranks.
 * boardShapeClass and boardHintClass branch on the card count first; the four-card hint is built
 * on the four-card shape, so renumbering those shapes moves hints too. The remaining functions
 * work from suits or low ranks and do not use the classes.
 */
#include "opponents/BoardHintClasses.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "opponents/HandAnalysis.h"

namespace {

HandValue highValueOf(const CardList& cards) {
    HandValue value;
    return evaluateHand(cards, value, 1, 1, 1, 1);
}

int16_t suitsPresent(const CardList& cards) {
    bool seen[4] = {};
    int16_t suits = 0;
    for (CardCode card : cards) {
        bool& s = seen[CardSet::maskIndex(card.suit())];
        // The count is raised before the mark is set, so a suit adds one only on its first card.
        suits = static_cast<int16_t>(suits + !s);
        s = true;
    }
    return suits;
}

// The distinct ranks of the cards in rising order, an ace both at the bottom (1) and at the top (14).
struct RankLadder {
    int ranks[15];
    int count = 0;

    explicit RankLadder(const CardList& cards) {
        bool present[15] = {};
        for (CardCode card : cards)
            present[card.rank().highRank()] = true;
        present[RANK_LOW_ACE] = present[RANK_ACE];
        for (int r = RANK_LOW_ACE; r <= RANK_ACE; ++r)
            if (present[r])
                ranks[count++] = r;
    }

    // Whether some run of `entries` neighbours misses at most `missing` ranks between its ends.
    bool runWithin(int entries, int missing) const {
        // The ranks are distinct and rising, so last minus first minus (entries - 1) is the number
        // of ranks missing between them: 5, 7, 8 gives 8 - 5 - 2 = 1. With fewer ranks than
        // entries the answer is false.
        for (int i = 0; i + entries <= count; ++i)
            if (ranks[i + entries - 1] - ranks[i] - (entries - 1) <= missing)
                return true;
        return false;
    }

    // How close the board lies to a straight, by the number of its cards.
    int16_t straightMeasure(int cards) const {
        // The tests go from the closest shape to the loosest and the first hit wins. The limits
        // for three and four entries keep the run inside five neighbouring ranks, the width of one
        // straight: 5-7-9 misses two and measures 2 on a three-card board.
        switch (cards) {
        case 3:
            return runWithin(3, 2) ? 2 : runWithin(2, 2) ? 1 : 0;
        case 4:
            return runWithin(4, 1) ? 3 : runWithin(3, 2) ? 2 : runWithin(2, 3) ? 1 : 0;
        default:
            return runWithin(4, 1) ? 2 : runWithin(3, 2) ? 1 : 0;
        }
    }
};

// The two unpaired cards of a four-card board with one pair share a suit.
bool unpairedCardsSuited(const CardList& board) {
    auto sameRank = [&](int a, int b) { return board[a].rank() == board[b].rank(); };
    // These values stand when no test below matches: with exactly one pair among four cards, it is
    // then cards 2 and 3.
    int first = 0, second = 1;
    if (sameRank(0, 1))
        first = 2, second = 3;
    else if (sameRank(0, 2))
        first = 1, second = 3;
    else if (sameRank(0, 3))
        first = 1, second = 2;
    else if (sameRank(1, 2))
        first = 0, second = 3;
    else if (sameRank(1, 3))
        first = 0, second = 2;
    return board[first].suit() == board[second].suit();
}

BoardShapeClass fourCardShape(const CardList& board, HandCategory category, int16_t longest, int16_t suits) {
    // A longest suit of two means either two suits of two or one suit of two beside two single
    // cards; the suit count tells them apart.
    const bool twoOfEach = longest == 2 && suits == 2;
    switch (category) {
    case HAND_FOUR_OF_A_KIND:
        return 27;
    case HAND_THREE_OF_A_KIND:
        return longest == 1 ? 25 : 26;
    case HAND_TWO_PAIR:
        return longest == 1 ? 22 : twoOfEach ? 24 : 23;
    case HAND_PAIR:
        if (longest == 1)
            return 17;
        if (longest == 3)
            return 21;
        if (twoOfEach)
            return 20;
        return unpairedCardsSuited(board) ? 19 : 18;
    default:
        if (longest == 1)
            return 12;
        if (longest == 3)
            return 15;
        if (longest == 4)
            return 16;
        return twoOfEach ? 14 : 13;
    }
}

int16_t threeCardHint(const CardList& board) {
    const HandCategory category = highValueOf(board).category();
    const int16_t longest = board.longestSuit();
    if (category == HAND_THREE_OF_A_KIND)
        return 1;
    if (category == HAND_PAIR)
        return longest == 2 ? 2 : 3;
    const int16_t s = RankLadder(board).straightMeasure(3);
    const int16_t base = longest == 3 ? 4 : longest == 2 ? 7 : 10;
    // Closer ranks take the lower number in each block of three: 2-7-Q in three suits measures 0
    // and gets 10 + 2 - 0 = 12.
    return static_cast<int16_t>(base + 2 - s);
}

int16_t fourCardHint(const CardList& board) {
    const BoardShapeClass shape = boardShapeClass(board);
    switch (shape) {
    case 27:
        return 13;
    case 25:
    case 26:
        return 14;
    case 24:
        return 15;
    case 23:
        return 16;
    case 22:
        return 17;
    case 21:
        return 18;
    case 20:
        return 19;
    case 18:
    case 19:
        return 20;
    case 17:
        return 21;
    default:
        break;
    }
    // The unpaired boards, from one suit (16) down to four suits (12), each by its straight measure.
    const int16_t s = RankLadder(board).straightMeasure(4);
    // Only shapes 12 to 16 get here, so the blocks of four start at 22, 26, 30, 34 and 38: 6-7-8-9
    // in two suits of two is shape 14 with measure 3, giving 30 + 3 - 3 = 30.
    const int16_t base = static_cast<int16_t>(22 + 4 * (16 - shape));
    return static_cast<int16_t>(base + 3 - s);
}

int16_t fiveCardHint(const CardList& board) {
    const HandValue value = highValueOf(board);
    const HandCategory category = value.category();
    const int16_t longest = board.longestSuit();
    const int16_t s = RankLadder(board).straightMeasure(5);
    switch (category) {
    case HAND_STRAIGHT_FLUSH:
        return value.topRank() == RANK_ACE ? 42 : 43;
    case HAND_FOUR_OF_A_KIND: {
        // The fifth card is the best there can be: an ace, or a king beside four aces.
        const HandRank kicker = value.kicker1();
        const bool bestKicker = kicker == RANK_ACE || (value.topRank() == RANK_ACE && kicker == RANK_KING);
        return bestKicker ? 44 : 45;
    }
    case HAND_FULL_HOUSE:
        return 46;
    case HAND_FLUSH:
        // Five cards measure 0 to 2, so the blocks using the measure hold three numbers, from 47
        // to 49 here to 68 to 70 at the end.
        return static_cast<int16_t>(47 + 2 - s);
    case HAND_STRAIGHT:
        if (longest == 4)
            return 50;
        if (longest == 3)
            return 51;
        return value.topRank() == RANK_ACE ? 52 : 53;
    case HAND_THREE_OF_A_KIND:
        return 54;
    case HAND_TWO_PAIR:
        return longest == 3 ? 55 : 56;
    case HAND_PAIR:
        if (longest == 4)
            return 57;
        if (longest == 3)
            return 58;
        return static_cast<int16_t>(59 + 2 - s);
    default:
        if (longest == 4)
            return static_cast<int16_t>(62 + 2 - s);
        if (longest == 3)
            return static_cast<int16_t>(65 + 2 - s);
        return static_cast<int16_t>(68 + 2 - s);
    }
}

} // namespace

BoardShapeClass boardShapeClass(const CardList& board) {
    const int16_t longest = board.longestSuit();
    switch (board.count) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        if (board[0].rank() == board[1].rank())
            return 5;
        return longest == 2 ? 4 : 3;
    case 3: {
        const HandCategory category = highValueOf(board).category();
        if (category == HAND_THREE_OF_A_KIND)
            return 11;
        if (category == HAND_PAIR)
            return longest == 2 ? 10 : 9;
        return static_cast<BoardShapeClass>(5 + longest);
    }
    case 4:
        return fourCardShape(board, highValueOf(board).category(), longest, suitsPresent(board));
    // Zero is no table row: cincinnatiRateHand subtracts one from the class to index its table, so
    // it needs a board of at most four cards.
    default:
        return 0;
    }
}

int16_t boardHintClass(const CardList& board) {
    switch (board.count) {
    case 3:
        return threeCardHint(board);
    case 4:
        return fourCardHint(board);
    case 5:
        return fiveCardHint(board);
    default:
        return 0;
    }
}

int16_t straightFlushPossible(const CardList& cards, int16_t mode) {
    CardSet held;
    held.addHand(cards);
    int perSuit[4] = {};
    for (CardCode card : cards)
        ++perSuit[CardSet::maskIndex(card.suit())];
    for (int suit = 0; suit < 4; ++suit) {
        if (perSuit[suit] < 3)
            continue;
        const SuitCode code = CardSet::maskSuit(suit);
        // Windows from ace-high down to the five-high wheel, each read from its top rank down.
        for (int top = RANK_ACE; top >= RANK_FIVE; --top) {
            int present = 0;
            bool tooMany = false;
            for (int r = top; r > top - 5 && !tooMany; --r) {
                if (!held.contains(CardCode::compose(HandRank(static_cast<uint8_t>(r)).toRankCode(), code)))
                    continue;
                ++present;
                // Mode 0 gives up the window at its fourth card; mode 1 counts on through all five
                // ranks.
                tooMany = mode == 0 && present > 3;
            }
            // A window that is too full rules out only itself: in mode 0, spades 5-6-7-8 still
            // return 1, because the window from ten down to 6 holds just three of them.
            if (!tooMany && (mode == 0 ? present == 3 : present >= 3))
                return 1;
        }
    }
    return 0;
}

int16_t countLowRanks(const CardList& cards) {
    // The mask keeps a repeated rank as one bit, so A-A-5-8-K counts 3.
    const uint16_t ranks = lowRankMask(cards);
    int16_t count = 0;
    for (int rank = RANK_LOW_ACE; rank <= RANK_EIGHT; ++rank)
        count = static_cast<int16_t>(count + (ranks >> rank & 1));
    return count;
}

HandValue bestLowHand(const CardList& board) {
    // A hole may hold any rank the board has not used up; the best low of any hand is then the best
    // low of a hole holding every such rank.
    int onBoard[14] = {};
    for (CardCode card : board)
        ++onBoard[card.rank().lowRank()];
    // A rank paired or tripled on the board stays open to a hole; it drops out only when all four
    // of its cards are on the board.
    uint16_t holeRanks = 0;
    for (int rank = RANK_LOW_ACE; rank <= RANK_KING; ++rank)
        if (onBoard[rank] < 4)
            holeRanks = static_cast<uint16_t>(holeRanks | 1u << rank);
    return bestOmahaLowOfRanks(holeRanks, lowRankMask(board));
}
