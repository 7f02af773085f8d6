#include "opponents/CincinnatiRating.h"

#include "opponents/CategoryFrequencies.h"
#include "opponents/CincinnatiAnalysis.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CincinnatiSplit splitAt(int16_t card, uint8_t suit, bool high) {
    CincinnatiSplit split;
    split.card = card;
    split.suit = SuitCode(suit);
    split.high = high;
    return split;
}

const CincinnatiSplit LATE_SPLIT = splitAt(4, SUIT_CLUBS, true);

CincinnatiRating rate(const char* hand, const char* board, const CincinnatiSplit& split = LATE_SPLIT) {
    const CardList boardCards = cardList(board);
    return cincinnatiRateHand(cardList(hand), boardCards, boardCards.count, split);
}

double rowShare(int16_t shape, int below, int16_t k, double w) {
    const int32_t(&row)[CATEGORY_INDEXES] = finalCategoryCounts[shape - 1];
    double total = 0, under = 0;
    for (int j = 0; j < CATEGORY_INDEXES; ++j) {
        total += row[j];
        under += j < below ? row[j] : 0;
    }
    return (under + std::trunc(w * row[k])) / total;
}

int32_t straightDraws(const char* cards) {
    int32_t straights;
    int16_t suit;
    cincinnatiStraightDraws(cardList(cards), straights, suit);
    return straights;
}

TEST(CincinnatiRatingTest, BeforeAnyBoardCardAPairStandsByItsRank) {
    const CincinnatiRating aces = rate("Ac Ad 7h 2s", "");
    EXPECT_DOUBLE_EQ(aces.standing, (183040 + 79200) / 270725.0);
    const CincinnatiRating deuces = rate("2c 2d 7h 9s", "");
    EXPECT_DOUBLE_EQ(deuces.standing, (183040 + 3168) / 270725.0);
}

TEST(CincinnatiRatingTest, TheAceOfEverySuitIsBestOnBothSides) {
    const CincinnatiRating rating = rate("Ac Ad Ah As", "");
    EXPECT_DOUBLE_EQ(rating.splitChance, 1.0);
    // Eight sides held outright; four of a kind draws to nothing more.
    EXPECT_DOUBLE_EQ(rating.drawPotential, 1.0);
    EXPECT_DOUBLE_EQ(rating.standing, 1.0);
}

TEST(CincinnatiRatingTest, SplitChanceOnceTheSplitCardShows) {
    const struct {
        const char *hand, *board;
        CincinnatiSplit split;
        double chance;
    } cases[] = {
        // The king with the ace on the board: nothing higher is out.
        {"Kh 9c 7d 3s", "Ah 5c", splitAt(1, SUIT_HEARTS, true), 1.0},
        // The king with the ace out: one opponent's four of the 46 unseen cards miss it.
        {"Kh 9c 7d 3s", "9h 2c", splitAt(1, SUIT_HEARTS, true), 42.0 / 46},
        // The queen with the ace and king out.
        {"Qh 9c 7d 3s", "9h 2c", splitAt(1, SUIT_HEARTS, true), 42.0 * 41 / (46 * 45)},
        // Low: the deuce with the ace out, by the fourth power.
        {"2h 9c 7d 3s", "5h Kc", splitAt(1, SUIT_HEARTS, false), std::pow(45.0 / 46, 4)},
        // Low: the deuce with the ace on the board.
        {"2h 9c 7d 3s", "5h Ah", splitAt(2, SUIT_HEARTS, false), 1.0},
        // No card of the split suit.
        {"2c 9c 7d 3s", "5h Kh", splitAt(1, SUIT_HEARTS, false), 0.0},
        // The split card names the side: low, the king is the worst heart but for the nine shown.
        {"Kh 9c 7d 3s", "9h 2c", splitAt(2, SUIT_HEARTS, false), std::pow(35.0 / 46, 4)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(rate(c.hand, c.board, c.split).splitChance, c.chance, 1e-12)
            << c.hand << " / " << c.board;
}

TEST(CincinnatiRatingTest, BeforeTheSplitCardEverySuitAndSideCountsAnEighth) {
    // The ace of hearts is best on both sides of its suit; the other cards each stand to lose.
    const CincinnatiRating rating = rate("Ah Kc 2d 7s", "");
    auto high = [](int y) {
        double p = 1;
        for (int i = 0; i < 4; ++i)
            p *= (48.0 + y - i) / (48 - i);
        return p;
    };
    auto low = [](int y) { return std::pow((48.0 + y) / 48, 4); };
    const double expected = (high(-7) + low(-6) + 1 + 1 + high(-1) + low(-12) + high(-12) + low(-1)) * 0.125;
    EXPECT_NEAR(rating.splitChance, expected, 1e-12);
    // Two sides held outright, and the straights four more cards may make.
    EXPECT_NEAR(rating.drawPotential, 0.25 + straightDraws("Ah Kc 2d 7s") / 194580.0, 1e-12);
}

TEST(CincinnatiRatingTest, DrawPotentialOfTheThirdBoardCard) {
    // Below a straight, three cards of three suits give 0.2 and the straights of the last card; two of
    // one suit give 0.14.
    const CincinnatiRating plain = rate("4s 9s Ks Qd", "2c 7d Jh");
    EXPECT_NEAR(plain.drawPotential, straightDraws("4s 9s Ks Qd 2c 7d Jh") / 45.0 + 0.2, 1e-12);
    const CincinnatiRating suited = rate("4s 9s Ks Qd", "2c 7c Jh");
    EXPECT_NEAR(suited.drawPotential, 0.14, 1e-12);
    // A flush already made draws to nothing.
    EXPECT_NEAR(rate("4s 9s Ks Qd", "2s 7s Jh").drawPotential, 0.0, 1e-12);
}

TEST(CincinnatiRatingTest, FlushDrawsBeforeAndAfterTheFirstCard) {
    EXPECT_NEAR(rate("4s 9s Ks Qs", "").drawPotential,
                0.574992207295982 + straightDraws("4s 9s Ks Qs") / 194580.0, 1e-12);
    // Five spades are a flush already.
    EXPECT_NEAR(rate("4s 9s Ks Qs", "2s").drawPotential, 0.0, 1e-12);
    EXPECT_NEAR(rate("4s 9s Ks Qs", "2c").drawPotential,
                0.4909343200740056 +
                    std::max(0.0, straightDraws("4s 9s Ks Qs 2c") / 16215.0 - straightDraws("2c") / 249900.0),
                1e-12);
}

TEST(CincinnatiRatingTest, AStraightIsWorthLessTheMoreStraightsTheBoardAllows) {
    const CincinnatiRating rating = rate("9c Td 2h 2s", "Jh Qs Kd");
    const double w = 0.85 * (1 - straightDraws("Jh Qs Kd") / 230300.0);
    EXPECT_NEAR(rating.standing, rowShare(6, 4, 4, w), 1e-12);
    EXPECT_LT(w, 0.85);
}

TEST(CincinnatiRatingTest, AFlushIsRatedByTheHandsOwnCardsAgainstTheBoards) {
    const struct {
        const char *hand, *board;
        double weight;
    } cases[] = {
        // Three hearts on the board: the hand's ace over the board's jack.
        {"Ah 5h Kc Qd", "2h 7h Jh 3c", 1.0},
        // The hand's nine and five under the board's jack and seven: the jack ladder.
        {"9h 5h Kc Qd", "2h 7h Jh 3c", 0.4},
        // Four hearts on the board and one of the hand's under each of theirs: the nine ladder.
        {"9h 5c Kc Qd", "2h 7h Jh 3h", 1.0},
        {"8h 5c Kc Qd", "2h 7h Jh 3h", 0.7},
        // No two board cards of a suit: the top card of the flush.
        {"Ah 9h 5h 2h", "Kh 7c", 0.95},
    };
    for (const auto& c : cases) {
        const CardList board = cardList(c.board);
        const int16_t shape = crissCrossBoardShapeClass(board);
        EXPECT_NEAR(rate(c.hand, c.board).standing, rowShare(shape, 5, 5, c.weight), 1e-12) << c.hand;
    }
}

} // namespace
