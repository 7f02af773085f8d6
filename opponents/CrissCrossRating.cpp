/*
 * Rates a four-card hand against the two lines of the board, the column and the row. The hand is
 * joined to each line, and the high and low values of the two joined hands drive everything after.
 * From them come the line flags, then the standing, then the low chances and last the draw
 * potential, which adds up chances of a low, a straight and a flush. The helpers above the main
 * function turn raw card counts into shares and weights. An early return leaves the draw potential
 * at zero.
 */
#include "opponents/CrissCrossRating.h"

#include "cards/HandEvaluator.h"
#include "opponents/BoardCategoryWeight.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/CincinnatiAnalysis.h"

#include <algorithm>

namespace {

constexpr uint8_t A = RANK_ACE, K = RANK_KING, Q = RANK_QUEEN, J = RANK_JACK;
constexpr int16_t LAST_ROUND = 5;

// C(48,3), C(47,2): the sets of three and two cards the seat cannot see with four or five known.
constexpr double THREE_TO_COME = 17296;
constexpr double TWO_TO_COME = 1081;
// The cards left unseen when six are known: the seat's four and two on a line, 52 - 6 = 46.
constexpr double ONE_TO_COME = 46;
// C(51,4): an opponent's four cards beside one line card.
constexpr double OPPONENT_HANDS = 249900;

HandValue highValue(const CardList& cards) {
    HandValue value;
    return evaluateHand(cards, value, 1, 1, 1, 1);
}

// Ace-to-five, straights and flushes not counting: smaller wins.
HandValue lowValue(const CardList& cards) {
    HandValue value;
    return evaluateHand(cards, value, 0, 1, 1, 0);
}

// The category test keeps out paired hands, whose top rank may also be low. The number of cards is
// not checked, so four unpaired low cards without a line could pass; the caller guards against
// that by round.
bool madeLowOfNine(HandValue low) {
    return low.category() == HAND_HIGH_CARD && low.topRank() <= RANK_NINE;
}

// The chance that the seat's low takes the half against the modelled opponent: every worse low of
// his and half the equal ones.
double lowChance(const int32_t* triple) {
    // Slot 2 counts wins, slot 1 ties and slot 0 losses: {30, 10, 60} gives (60 + 5) / 100 = 0.65.
    // The first operand is made a double so that the sum is not taken in 32 bits. No counted hands
    // give 0.
    const double total = static_cast<double>(triple[0]) + triple[1] + triple[2];
    return total > 0 ? (triple[2] + triple[1] / 2.0) / total : 0.0;
}

// The ways an opponent's four cards complete a straight with a line, as a share of his hands.
double lineStraightShare(int32_t straights, const CardList& line) {
    static const double hands[4] = {0, 249900, 230300, 211876}; // C(52 - n, 4)
    // An empty line returns before the table's 0 could be a divisor. A line of two cards divides
    // by C(50,4) = 230300.
    return line.count > 0 ? straights / hands[std::min<int>(line.count, 3)] : 0.0;
}

// The weights of completions by the top of the low they make (5 .. 9), as rounds 0 and 1 weigh
// them (set A) and the later rounds (set B).
constexpr double LOW_WEIGHTS_A[4] = {0.9980132151060097, 0.9890852576709899, 0.9653192864707257,
                                     0.9169071229146323};
constexpr double LOW_WEIGHTS_B[4] = {0.9941560969367467, 0.9706006134041177, 0.9150892748759648,
                                     0.8166384521502332};

double lowPotentialOf(const CardList& cards, const double (&weights)[4]) {
    int16_t counters[CRISS_CROSS_LOW_COUNTERS];
    crissCrossLowPotential(cards, counters);
    double total = 0;
    // The total takes in the whole array while only the first five counters earn weight, so
    // counters beyond them pull the result down. Counter 0, the best low, has weight 1. With set
    // A, 10 in counter 0, 20 in counter 4 and 70 in later ones give (10 + 0.917 * 20) / 100, about
    // 0.28.
    for (int16_t c : counters)
        total += c;
    double weighted = counters[0];
    for (int i = 0; i < 4; ++i)
        weighted += weights[i] * counters[i + 1];
    return total > 0 ? weighted / total : 0.0;
}

// A flush, judged by how the seat's own four cards compare with a line's suited cards.
double flushWeight(HandValue best, HandValue own, HandValue column, HandValue row, int16_t rowSuit,
                   int16_t columnSuit) {
    const int16_t s = std::max(rowSuit, columnSuit);
    if (s != 2 && s != 3)
        return rankLadder(best.topRank(), {{A, 0.95}, {K, 0.7}, {Q, 0.4}}, 0.1);
    bool rowIsReference = rowSuit > columnSuit;
    if (!rowIsReference) {
        if (row.topRank() != column.topRank())
            rowIsReference = row.topRank() > column.topRank();
        else if (row.kicker1() != column.kicker1())
            rowIsReference = row.kicker1() > column.kicker1();
        else if (s == 3)
            rowIsReference = row.kicker2() > column.kicker2();
    }
    const HandValue v = rowIsReference ? row : column;
    // The seat's cards are compared with the reference line's from the top down, and the later
    // they first win, the lower the second rank given to the ladder. Own queen-ten against a
    // line's king-nine loses on top but wins on the kicker, so the call is flushLadder(queen,
    // king). With two suited cards there is no third to compare.
    if (own.topRank() > v.topRank())
        return flushLadder(own.topRank(), A);
    if (own.kicker1() > v.kicker1())
        return flushLadder(own.topRank(), K);
    if (s == 2)
        return flushLadder(own.topRank(), Q);
    if (own.kicker2() > v.kicker2())
        return flushLadder(own.topRank(), Q);
    return flushLadder(own.topRank(), J);
}

} // namespace

CrissCrossRating crissCrossRateHand(const CardList& hand, const CardList& column, const CardList& row,
                                    int16_t round) {
    // The round must agree with the cards in the lines, since divisors and branches follow it and
    // not the lines' counts. Those divisors imply the turning order column, row, column, row,
    // centre.
    CrissCrossRating rating;
    CardList withColumn(hand), withRow(hand);
    withColumn.appendAll(column);
    withRow.appendAll(row);

    // The line of the best high hand; a line as good in category and top card may keep the flag by
    // its low.
    const HandValue highColumn = highValue(withColumn);
    const HandValue highRow = highValue(withRow);
    const bool rowBetter = highRow > highColumn;
    const bool alike = highRow.rankByte == highColumn.rankByte;
    rating.highOnRow = rowBetter || alike;
    rating.highOnColumn = !rowBetter || alike;
    const HandValue lowColumn = lowValue(withColumn);
    const HandValue lowRow = lowValue(withRow);
    // When both flags are set, the lower low keeps its line and equal lows go to the column. When
    // only one is set, neither branch changes the outcome.
    if (lowRow < lowColumn && rating.highOnRow)
        rating.highOnColumn = false;
    else if (rating.highOnColumn)
        rating.highOnRow = false;

    // This follows the full high values, so it may come from the line whose flag was just cleared:
    // a row better only by a kicker still supplies it when the column has the better low.
    const HandValue best = rowBetter ? highRow : highColumn;
    const HandValue columnValue = highValue(column);
    const HandValue rowValue = highValue(row);
    const HandValue lineValue = columnValue > rowValue ? columnValue : rowValue;
    const bool drawsLeft = round < LAST_ROUND;
    int16_t flushSize = 0;
    int32_t rowStraights = 0, columnStraights = 0;
    if (drawsLeft) {
        int16_t suitRow, suitColumn;
        crissCrossStraightDraws(withRow, rowStraights, suitRow);
        crissCrossStraightDraws(withColumn, columnStraights, suitColumn);
        flushSize = std::max(suitRow, suitColumn);
    }
    // Here the lines are passed without the seat's cards, so the straight counts are an opponent's
    // and the suit counts are the line's own.
    int32_t rowOpponentStraights, columnOpponentStraights;
    int16_t rowSuit, columnSuit;
    crissCrossStraightDraws(row, rowOpponentStraights, rowSuit);
    crissCrossStraightDraws(column, columnOpponentStraights, columnSuit);
    // Shape classes start at 1, hence the - 1 where they index the count tables.
    const int16_t rowShape = crissCrossBoardShapeClass(row);
    const int16_t columnShape = crissCrossBoardShapeClass(column);

    // Standing.
    const int16_t k = categoryIndex(best);
    double w;
    if (k == INDEX_STRAIGHT || k == INDEX_STRAIGHT_FLUSH) {
        // A straight loses weight by the larger share of opponents' hands that also make one with
        // a line: a share of 0.05 leaves 95 percent of it.
        w = straightTopWeight(best.topRank());
        if (round >= 1)
            w *= 1 - std::max(lineStraightShare(rowOpponentStraights, row),
                              lineStraightShare(columnOpponentStraights, column));
    } else if (k == INDEX_FLUSH) {
        w = flushWeight(best, highValue(hand), columnValue, rowValue, rowSuit, columnSuit);
    } else {
        w = boardCategoryWeight(best, lineValue, round);
    }
    const double columnStanding = categoryStanding(crissCrossCategoryCounts[columnShape - 1], k, w);
    // In rounds 1 and 3 the column is a card ahead of the row, so it alone is judged. In rounds 2,
    // 4 and 5 the lines are level and the less favourable one counts.
    if (round == 0 || round == 1 || round == 3)
        rating.standing = columnStanding;
    else
        rating.standing =
            std::min(columnStanding, categoryStanding(crissCrossCategoryCounts[rowShape - 1], k, w));

    // The lows, each against an opponent playing either line.
    if (round == 1) {
        // Only the column shows a card, so its low fills both low arguments, just the first three
        // counters are read, and the row's chance stays 0.
        int32_t counts[CRISS_CROSS_LOW_ODDS_COUNTERS];
        crissCrossLowOdds(hand, lowColumn, lowColumn, column, row, counts);
        rating.columnLowChance = lowChance(counts);
    } else if (round >= 2) {
        int32_t againstColumn[CRISS_CROSS_LOW_ODDS_COUNTERS], againstRow[CRISS_CROSS_LOW_ODDS_COUNTERS];
        // The first three counters belong to the first low passed and the next three to the
        // second, both against an opponent on the first line passed. The second call swaps lows
        // and lines, so the column's low sits at + 3 there. Each chance is the worse of the two
        // cases: 0.6 and 0.45 give 0.45.
        crissCrossLowOdds(hand, lowColumn, lowRow, column, row, againstColumn);
        crissCrossLowOdds(hand, lowRow, lowColumn, row, column, againstRow);
        rating.columnLowChance = std::min(lowChance(againstColumn), lowChance(againstRow + 3));
        rating.rowLowChance = std::min(lowChance(againstColumn + 3), lowChance(againstRow));
    }
    rating.splitChance = std::max(rating.columnLowChance, rating.rowLowChance);

    // What the cards to come may bring: a low, a straight, a flush; nothing more once a line that
    // shows cards already gives a nine-low.
    if (!drawsLeft)
        return rating;
    // The round guards keep out a line that is still empty, where the seat's own four cards could
    // look like a finished low.
    if ((round >= 1 && madeLowOfNine(lowColumn)) || (round >= 2 && madeLowOfNine(lowRow)))
        return rating;
    double potential = 0;
    // The line due the next card weighs 0.65, the other 0.35: in round 2 a row of 0.2 and a column
    // of 0.4 give 0.07 + 0.26 = 0.33. In round 4 only the centre is left, which serves both lines,
    // so the better one counts.
    switch (round) {
    case 0:
        potential = lowPotentialOf(withColumn, LOW_WEIGHTS_A);
        break;
    case 1:
        potential =
            0.65 * lowPotentialOf(withRow, LOW_WEIGHTS_A) + 0.35 * lowPotentialOf(withColumn, LOW_WEIGHTS_B);
        break;
    case 2:
        potential =
            0.35 * lowPotentialOf(withRow, LOW_WEIGHTS_B) + 0.65 * lowPotentialOf(withColumn, LOW_WEIGHTS_B);
        break;
    case 3:
        potential =
            0.65 * lowPotentialOf(withRow, LOW_WEIGHTS_B) + 0.35 * lowPotentialOf(withColumn, LOW_WEIGHTS_B);
        break;
    default:
        potential =
            std::max(lowPotentialOf(withRow, LOW_WEIGHTS_B), lowPotentialOf(withColumn, LOW_WEIGHTS_B));
        break;
    }
    // A hand that already has a straight or better gets nothing for straight or flush draws.
    if (k < INDEX_STRAIGHT) {
        const bool plainLines = rowShape < 4 && columnShape < 4;
        if (round == 0) {
            potential += columnStraights / THREE_TO_COME;
        } else if (round == 1) {
            potential += std::max(rowStraights / THREE_TO_COME,
                                  columnStraights / TWO_TO_COME - columnOpponentStraights / OPPONENT_HANDS);
        } else if (round == 2 || plainLines) {
            double vr, vc;
            if (round == 4) {
                vr = rowStraights / ONE_TO_COME;
                vc = columnStraights / ONE_TO_COME;
            } else {
                // With two cards to come, the share of opponents' hands that make a straight with
                // the line's one card is taken off. In round 3 the column has one card to come, so
                // it is divided by 46 without that deduction.
                vr = rowStraights / TWO_TO_COME - rowOpponentStraights / OPPONENT_HANDS;
                vc = round == 2 ? columnStraights / TWO_TO_COME - columnOpponentStraights / OPPONENT_HANDS
                                : columnStraights / ONE_TO_COME;
            }
            if (vr > vc)
                potential += vr;
            else if (vc > 0)
                potential += vc;
        }
        if (round == 0) {
            if (flushSize == 4)
                potential += 0.6637530485240939;
            else if (flushSize == 3)
                potential += 0.07284921369102684;
        } else if (round <= 2) {
            if (flushSize == 4)
                potential += 0.3538390379278446;
        } else if (flushSize == 4) {
            // Four suited cards leave nine of their suit, so one card to come hits with 9/46,
            // about 0.196. Half of that is added when just one line has shape 4, and nothing when
            // neither case holds.
            if (plainLines)
                potential += 9.0 / 46;
            else if ((rowShape == 4 && columnShape < 4) || (columnShape == 4 && rowShape < 4))
                potential += 9.0 / 92;
        }
    }
    // This is a sum of separate scores with no cap applied, so it should not be read as a
    // probability.
    rating.drawPotential = potential;
    return rating;
}
