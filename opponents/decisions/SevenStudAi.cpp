/*
 * Supplies what the shared stud decision needs for 7 Card Stud and Baseball: it measures a seat's
 * hand, turns the counts into a win estimate and recognises hands that hardly lose.
 * SEVEN_STUD_AI_GAME bundles these functions with the personality values, and both decide
 * functions hand it on. Results travel through StudAiSeatMemory, indexed by seat: the analysis
 * writes the completion, loss, tie and win counts, and the estimate and the sure-winner tests read
 * them, so the analysis has to come first. The high-hand improvement term and the kicker factor
 * depend on their arguments alone and serve the split-pot games too.
 */
#include "opponents/decisions/SevenStudAi.h"

#include "cards/HandEvaluator.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/SeatPersonality.h"
#include "opponents/StudAnalysis.h"

#include <numeric>

namespace {

using Memory = StudAiSeatMemory;

HandValue highValue(const CardList& cards) {
    return evaluateHighHand(cards.cards, cards.count);
}

bool wild(const CardList& cards) {
    return cards.contains(CARD_WILD) != 0;
}

// Refills the acting seat's entries in the memory. In Baseball the own hand, the own up cards and
// the opponents' up cards all come from the lists with wild cards; a plain list in one place would
// compare hands under different rules.
void analyse(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    const bool baseball = view.baseball();
    const StudAiSeatCards& mine = view.own();
    const CardList& own = baseball ? mine.all : mine.hand;
    const CardList& ownUp = baseball ? mine.upWild : mine.up;
    const CardSet unseen = studAiUnseenCards(view, own, baseball);
    sevenStudPotential(own, unseen, Memory::completionCount[seat]);
    // The seventh card is dealt face down, so a seat then hides three cards instead of two.
    const int16_t hidden = street >= 7 ? 3 : 2;
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s) {
        int32_t& losses = Memory::lossCount[seat][s];
        int32_t& ties = Memory::tieCount[seat][s];
        int32_t& wins = Memory::winCount[seat][s];
        // The seat's own slot is no opponent: it sets the real hand against the hands that the
        // others could suspect behind its up cards. The references write straight into the memory,
        // so the counts are ready for the next line.
        if (s == seat) {
            studHandStrength(own, studAiHiddenFromOthers(unseen, own, ownUp), ownUp, hidden, losses, ties,
                             wins);
            Memory::strongerThanShown[seat] = studAiStrongerThanShown(wins, losses + ties + wins);
            const int16_t showing =
                baseball ? baseballShowingStrength(ownUp, street) : sevenStudShowingStrength(ownUp, street);
            if (showing != STUD_SHOWING_UNCHANGED)
                Memory::showingStrength[seat] = showing;
        } else if (view.inHand[s]) {
            // Seats out of the hand are skipped and keep their old counts, so readers must go
            // through the opponents still in.
            studHandStrength(own, unseen, baseball ? view.cards[s].upWild : view.cards[s].up, hidden, losses,
                             ties, wins);
        }
    }
}

// Raises the intent when the counts leave next to no way to lose. Each opponent is tested
// separately, not all of them jointly, and with no opponent both flags stay true.
void sureWinnerTests(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    if (street < 5)
        return;
    const double sure = view.baseball() ? 0.995 : 0.99;
    bool nearCertain = true;
    bool unbeaten = true;
    view.forEachOpponent([&](int16_t s, int16_t) {
        const int32_t losses = Memory::lossCount[seat][s];
        const int32_t completions = losses + Memory::tieCount[seat][s] + Memory::winCount[seat][s];
        // Ties do not count as wins here. With 992 wins in 1000 completions the test holds in 7
        // Card Stud (0.99) but fails in Baseball (0.995).
        nearCertain = nearCertain && studAiFraction(Memory::winCount[seat][s], completions) >= sure;
        unbeaten = unbeaten && losses == 0;
    });
    if (nearCertain)
        Memory::intent[seat] = STUD_INTENT_NEAR_CERTAIN;
    // Tested last so that it replaces the near-certain intent. Ties are allowed here, since only a
    // loss breaks the flag.
    if (street >= 7 && unbeaten)
        Memory::intent[seat] = STUD_INTENT_SURE_WINNER;
}

} // namespace

// The 7 Card Stud personality values the shared steps read, in the order of BoardAiAccessors.
const StudAiGame SEVEN_STUD_AI_GAME = {
    STUD_FAMILY_SEVEN,
    {
        &SeatPersonality::sevenStudBluffSpread,
        &SeatPersonality::sevenStudRaisePenalty,
        &SeatPersonality::sevenStudPassivityFactor,
        &SeatPersonality::sevenStudContinueChance,
        &SeatPersonality::sevenStudStepDownChance,
        &SeatPersonality::sevenStudFallBackChance,
        &SeatPersonality::sevenStudCallDownChance,
        &SeatPersonality::sevenStudPotOddsNoise,
        &SeatPersonality::sevenStudIntentThreshold,
        &SeatPersonality::sevenStudThresholdNoise,
        &SeatPersonality::sevenStudRaiseWeightEarlier,
        &SeatPersonality::sevenStudCallWeightEarlier,
        &SeatPersonality::sevenStudRaiseWeightThisRound,
        &SeatPersonality::sevenStudCallWeightThisRound,
        1,
    },
    &SeatPersonality::sevenStudUncalledLimit,
    &SeatPersonality::sevenStudThirdStreetDivisor,
    &SeatPersonality::estimateSevenStudUncalledRate,
    3,
    7,
    &analyse,
    &sevenStudAiWinEstimate,
    &sureWinnerTests,
};

AiAction sevenStudAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                           int32_t smallBlind) {
    return studAiDecideWith(view, SEVEN_STUD_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

AiAction sevenStudAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind) {
    return studAiDecideAtTable(&SEVEN_STUD_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

// The unnamed last parameter is not needed here, but the signature has to fit the function pointer
// in SEVEN_STUD_AI_GAME.
double sevenStudAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t) {
    const int16_t* counts = Memory::completionCount[view.seat];
    const int16_t row = studTableRow(street);
    double improvement = 0;
    if (view.baseball()) {
        // Wild cards make everything up to four of a kind common: only the straight flushes and five of a
        // kind still count.
        const int32_t* frequencies = baseballCategoryCounts[row];
        const int32_t completions = std::accumulate(counts, counts + STUD_CATEGORY_COUNTS, 0);
        // The check on completions also prevents a division by zero. With 1000 completions, 10 of
        // them straight flushes and 5 five of a kind, and a five of a kind share of 0.02, the term
        // is (10 * 0.98 + 5) / 1000 = 0.0148.
        if (highValue(view.own().all).category() <= HAND_THREE_OF_A_KIND && completions > 0)
            improvement = (counts[STUD_COUNT_STRAIGHT_FLUSH] * (1 - frequencies[1] / double(frequencies[0])) +
                           counts[STUD_COUNT_FIVE_OF_A_KIND]) /
                          completions;
    } else {
        const HandValue now = highValue(view.own().hand);
        improvement =
            sevenStudHighImprovement(counts, sevenStudCategoryCounts[row], studAiKickerFactor(now), now);
    }
    return studAiEstimateFromCounts(view, SEVEN_STUD_AI_GAME, dealtIn, improvement,
                                    view.baseball() ? 0.25 : 1);
}

int sevenStudAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn) {
    return studAiChooseIntentWith(view, SEVEN_STUD_AI_GAME, street, stillIn);
}

double sevenStudHighImprovement(const int16_t counts[STUD_CATEGORY_COUNTS], const int32_t frequencies[8],
                                double kicker, HandValue now) {
    const int32_t completions = std::accumulate(counts, counts + STUD_CATEGORY_COUNTS, 0);
    if (now.category() > HAND_THREE_OF_A_KIND || completions == 0)
        return 0;
    // P[i]: the share of the hands of five of a kind, a straight flush, ... three of a kind; better[i]
    // the share of the hands above the category of P[i + 1].
    double p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = frequencies[i + 1] / static_cast<double>(frequencies[0]);
    // Running sums from the top: c1 is the share above four of a kind, c2 above a full house, c3
    // above a flush, c4 above a straight and c5 above three of a kind. If 20 of 100 completions
    // are flushes and c3 is 0.05, they add 20 * 0.95 / 100 = 0.19.
    const double c1 = p[0] + p[1], c2 = c1 + p[2], c3 = c2 + p[3], c4 = c3 + p[4], c5 = c4 + p[5];
    const double trips = now.category() == HAND_THREE_OF_A_KIND ? 0 : 1;
    return (counts[STUD_COUNT_THREE_OF_A_KIND] * (1 - kicker * p[6] - c5) * trips +
            counts[STUD_COUNT_STRAIGHT] * (1 - c4) + counts[STUD_COUNT_FLUSH] * (1 - c3) +
            counts[STUD_COUNT_FULL_HOUSE] * (1 - c2) + counts[STUD_COUNT_FOUR_OF_A_KIND] * (1 - c1) +
            counts[STUD_COUNT_STRAIGHT_FLUSH] * (1 - p[0]) + counts[STUD_COUNT_FIVE_OF_A_KIND]) /
           completions;
}

// The larger the factor, the more of the opponents' three of a kind hands are taken to beat ours;
// at 0 none of them are.
double studAiKickerFactor(HandValue hand) {
    switch (hand.topRank()) {
    case RANK_ACE:
        return 0;
    case RANK_KING:
        return 0.2;
    case RANK_QUEEN:
        return 0.3;
    case RANK_JACK:
        return 0.4;
    case RANK_TEN:
        return 0.5;
    case RANK_NINE:
        return 0.6;
    case RANK_EIGHT:
        return 0.7;
    case RANK_SEVEN:
        return 0.8;
    default:
        return 0.9;
    }
}

// The same pair loses weight as more cards are shown: jacks score 10 on fourth street, 7 on fifth
// and 2 from sixth on.
int16_t sevenStudShowingStrength(const CardList& up, int16_t street) {
    const HandValue v = highValue(up);
    const HandCategory category = v.category();
    const int top = v.topRank();
    const bool pair = category == HAND_PAIR;
    const bool noPair = category == HAND_HIGH_CARD;
    switch (street) {
    case 3:
        return top == RANK_ACE ? 4 : top == RANK_KING ? 1 : 0;
    case 4:
        if (!pair)
            return 0;
        return top >= RANK_JACK ? 10 : top >= RANK_SEVEN ? 7 : 5;
    case 5:
        if (category >= HAND_THREE_OF_A_KIND)
            return 10;
        if (pair)
            return top >= RANK_KING ? 10 : top >= RANK_TEN ? 7 : 4;
        // Only three cards are up on fifth street, so this means that all of them share a suit.
        if (up.longestSuit() >= 3)
            return 7;
        return up.straightGaps() == 0 ? 5 : 0;
    default:
        if (category >= HAND_TWO_PAIR)
            return 10;
        // A pair below tens keeps the score of the street before. Three suited up cards that
        // earned 7 on fifth street still count 7 when the next card makes a pair of nines.
        if (pair)
            return top >= RANK_KING ? 5 : top >= RANK_TEN ? 2 : STUD_SHOWING_UNCHANGED;
        if (!noPair)
            return 0;
        if (up.straightGaps() == 0)
            return 10;
        if (up.straightGaps() == 1)
            return 5;
        return up.longestSuit() >= 4 ? 10 : up.longestSuit() == 3 ? 4 : 0;
    }
}

// Has no unchanged case, so in Baseball each analysis replaces the old score.
int16_t baseballShowingStrength(const CardList& upWild, int16_t street) {
    const HandValue v = highValue(upWild);
    const HandCategory category = v.category();
    const bool aceHigh = v.topRank() == RANK_ACE;
    switch (street) {
    case 3:
        return wild(upWild) ? 10 : 0;
    case 4:
        if (category < HAND_PAIR)
            return 0;
        // A wild card pairs with whatever lies beside it, so a pair without one is natural and
        // scores only 3.
        if (!wild(upWild))
            return 3;
        return aceHigh ? 10 : 5;
    case 5:
        if (category >= HAND_THREE_OF_A_KIND)
            return aceHigh ? 10 : 8;
        return category >= HAND_PAIR ? 3 : 0;
    default:
        // The bar rises with the fourth up card: a pair falls from 3 to 0, and three of a kind
        // without an ace on top from 8 to 6.
        if (category >= HAND_FOUR_OF_A_KIND)
            return 10;
        if (category >= HAND_THREE_OF_A_KIND)
            return aceHigh ? 10 : 6;
        return 0;
    }
}
