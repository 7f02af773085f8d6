/*
 * Supplies the shared stud decision with the seven-card games whose pot is split between the high
 * hand and a second half, which goes to the low hand or to a spade. The analysis fills, for each
 * opponent still in, a three by three table that counts how both halves turn out together. The
 * estimate reduces those tables to three scores, for the whole pot, the high half and the second
 * half, and blends them by game and street. The sure-share tests read the same tables to set the
 * intent, so both depend on the analysis having run for the seat.
 */
#include "opponents/decisions/SevenStudSplitAi.h"

#include "cards/HandEvaluator.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/SeatPersonality.h"
#include "opponents/StudAnalysis.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/SevenStudAi.h"

#include <algorithm>
#include <numeric>

namespace {

using Memory = StudAiSeatMemory;

constexpr CardCode ACE_OF_SPADES = CardCode::compose(CARD_RANK_ACE, SUIT_SPADES);
constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

// Indexes for either half in an outcome table, seen from the seat: behind, level and ahead. The
// pair (W, L) means that the seat wins the high half and loses the second.
constexpr int16_t L = STUD_OPPONENT_BETTER;
constexpr int16_t T = STUD_EQUAL;
constexpr int16_t W = STUD_WE_BETTER;

HandValue highValue(const CardList& cards) {
    return evaluateHighHand(cards.cards, cards.count);
}

// The seat's own cards as its game values them: the queen of spades wild in Murder.
const CardList& ownCards(const StudAiView& view) {
    // The analysis and the estimate both take the hand from here, so its present category and its
    // completion counts rest on the same cards.
    return view.splitRule == SPLIT_MURDER ? view.own().handQueenWild : view.own().hand;
}

// The completions of an opponent's hidden cards: X(high, second).
struct Outcomes {
    // A reference to the table in the memory, not a copy, so an Outcomes sees later changes to the
    // counts, while its total stays as it was at construction.
    const int32_t (&cells)[3][3];
    int32_t completions;

    explicit Outcomes(const int32_t (&counts)[3][3])
        : cells(counts), completions(std::accumulate(&counts[0][0], &counts[0][0] + 9, 0)) {}
    // The table is stored with the second half as the row, so the arguments swap places: x(W, L)
    // reads cells[L][W].
    int32_t x(int16_t high, int16_t second) const { return cells[second][high]; }
    double fraction(int16_t high, int16_t second) const {
        return studAiFraction(x(high, second), completions);
    }
    // True when each listed outcome has a count of zero, which also holds for a table that is zero
    // throughout.
    bool none(std::initializer_list<std::pair<int16_t, int16_t>> outcomes) const {
        for (auto [high, second] : outcomes)
            if (x(high, second) != 0)
                return false;
        return true;
    }
};

// Picks the comparison that fits the split rule. Each one receives the nine cells as a flat array,
// which Outcomes later reads by row and column.
void compare(const StudAiView& view, const CardList& own, CardSet unseen, const CardList& known,
             int16_t hidden, int32_t (&counts)[3][3]) {
    int32_t* cells = &counts[0][0];
    switch (view.splitRule) {
    case SPLIT_MURDER:
        murderStrength(own, unseen, known, hidden, cells);
        break;
    case SPLIT_HIGH_SPADE:
        // The high spade counts only in the hole, so this comparison needs the hole cards apart
        // from the full hand.
        highChicagoStrength(own, unseen, view.own().hole, known, hidden, cells);
        break;
    case SPLIT_QUEEN_OF_SPADES:
        theBitchStrength(own, unseen, known, hidden, cells);
        break;
    default:
        studHiLoStrength(own, unseen, known, hidden, cells);
        break;
    }
}

void analyse(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    const CardList& own = ownCards(view);
    const CardList& ownUp = view.own().up;
    const CardSet unseen = studAiUnseenCards(view, own, false);
    sevenStudPotential(own, unseen, Memory::completionCount[seat]);
    // Only Hi-Lo refreshes the low counts. In the spade games they may be left over from another
    // hand, and the estimate does not read them there.
    if (view.splitRule == SPLIT_NONE)
        lowPotential(own, unseen, Memory::lowCompletionCount[seat]);
    const int16_t hidden = street >= 7 ? 3 : 2;
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s) {
        int32_t(&counts)[3][3] = Memory::splitOutcomeCount[seat][s];
        if (s == seat) {
            // The seat's own slot compares its real hand with what its up cards let the others
            // suspect.
            compare(view, own, studAiHiddenFromOthers(unseen, own, ownUp), ownUp, hidden, counts);
            const Outcomes outcomes(counts);
            // Only the high half decides whether the seat is stronger than it looks; the second
            // half may go any way.
            const int32_t highWins = outcomes.x(W, L) + outcomes.x(W, T) + outcomes.x(W, W);
            Memory::strongerThanShown[seat] = studAiStrongerThanShown(highWins, outcomes.completions);
            const int16_t showing =
                view.splitRule == SPLIT_NONE
                    ? hiLoShowingStrength(ownUp, street)
                    : splitCardShowingStrength(ownUp, street, view.splitRule, Memory::showingStrength[seat]);
            // An unchanged result must not be stored, or the marker itself would replace the
            // score.
            if (showing != STUD_SHOWING_UNCHANGED)
                Memory::showingStrength[seat] = showing;
        } else if (view.inHand[s]) {
            compare(view, own, unseen, view.cards[s].up, hidden, counts);
        }
    }
}

// Looks only at the hole cards. An ace of spades lying face up in Murder is handled at the end of
// sureShareTests.
bool holdsSplitCard(const StudAiView& view) {
    const CardList& hole = view.own().hole;
    switch (view.splitRule) {
    case SPLIT_MURDER:
        return hole.contains(ACE_OF_SPADES);
    case SPLIT_QUEEN_OF_SPADES:
        return hole.contains(QUEEN_OF_SPADES);
    case SPLIT_HIGH_SPADE:
        // While no high spade is recorded, the first test keeps the marker value from being looked
        // up as a card.
        return studHighSpade != NO_CARD && hole.contains(studHighSpade);
    default:
        return false;
    }
}

// The tests run from weak to strong and each overwrites the intent before it, so their order
// decides which one remains.
void sureShareTests(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    int16_t& intent = Memory::intent[seat];
    if (holdsSplitCard(view))
        intent = STUD_INTENT_SPLIT_CARD;
    if (street >= 7) {
        bool neverLosesAHalf = true, alwaysWinsSecond = true, alwaysWinsHigh = true, neverBoth = true;
        int opponents = 0;
        view.forEachOpponent([&](int16_t s, int16_t) {
            const Outcomes o(Memory::splitOutcomeCount[seat][s]);
            ++opponents;
            // The first flag leaves only outcomes where both halves are won or tied, the next two
            // only those where one particular half is won outright. Each must hold against every
            // opponent.
            neverLosesAHalf = neverLosesAHalf && o.none({{L, L}, {L, T}, {L, W}, {T, L}, {W, L}});
            alwaysWinsSecond = alwaysWinsSecond && o.none({{L, L}, {T, L}, {W, L}, {L, T}, {T, T}, {W, T}});
            alwaysWinsHigh = alwaysWinsHigh && o.none({{L, L}, {L, T}, {L, W}, {T, L}, {T, T}, {T, W}});
            neverBoth = neverBoth && o.none({{W, W}, {W, T}, {T, W}, {T, T}});
        });
        if (neverLosesAHalf || alwaysWinsSecond || alwaysWinsHigh)
            intent = STUD_INTENT_SURE_WINNER;
        // With neverBoth each outcome loses at least one half, so a sure high hand can only end in
        // (W, L). Against a single opponent that returns no more than half the pot; with more
        // opponents the intent stays at sure winner.
        if (intent == STUD_INTENT_SURE_WINNER && opponents == 1 && neverBoth)
            intent = STUD_INTENT_SURE_HALF;
    }
    // Comes last so that the visible ace overrides even a sure share.
    if (view.splitRule == SPLIT_MURDER && view.own().up.contains(ACE_OF_SPADES))
        intent = STUD_INTENT_ACE_SHOWING;
}

// 7 Card Stud Hi-Lo: the completions to an eight-low or better, each weighted by the chance that an
// opponent does not end with a better low; nine-lows count fully. 0 from the fifth street on when the
// seat already holds a nine-low or better.
double lowImprovement(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    const int16_t* counts = Memory::completionCount[seat];
    // The total comes from the high counts, which the analysis draws from the same hand and unseen
    // cards as the low counts.
    const int32_t completions = std::accumulate(counts, counts + STUD_CATEGORY_COUNTS, 0);
    if (completions == 0)
        return 0;
    // Before fifth street the seat has fewer than five cards and so cannot hold a complete low
    // yet.
    if (street >= 5) {
        const CardList& hand = view.own().hand;
        const HandValue low = evaluateCards(hand.cards, hand.count, 0, 0, 1, 0);
        if (low.category() == HAND_HIGH_CARD && low.topRank() <= RANK_NINE)
            return 0;
    }
    const int16_t row = studTableRow(street);
    const double hands = sevenStudCategoryCounts[row][0];
    double l[4];
    double sum = 0;
    // Adds first and then stores, so l[i] is the share of the table's entries 0 to i. With shares
    // of 0.05 and 0.10, l[1] is 0.15 and lows[2] counts at 0.85.
    for (int i = 0; i < 4; ++i)
        l[i] = sum += sevenStudLowCounts[row][i] / hands;
    const int16_t* lows = Memory::lowCompletionCount[seat];
    return (lows[0] + lows[1] * (1 - l[0]) + lows[2] * (1 - l[1]) + lows[3] * (1 - l[2]) +
            lows[4] * (1 - l[3])) /
           completions;
}

// Relative parts, which the estimate divides by their sum, so a set may not be all zero. {4, 2, 1}
// means 4/7, 2/7 and 1/7.
struct Weights {
    int prod, high, low;
};

// How the estimate mixes the whole-pot chance with the shares: when both shares lie below it, when the
// second half's share leads, and otherwise.
const Weights* mixFor(SplitRule rule, int16_t street) {
    // The tables are static because the function returns a pointer to them. Each needs exactly
    // three sets in the order of the cases, as the caller indexes 0 to 2.
    static constexpr Weights HI_LO_LATE[3] = {{1, 0, 0}, {2, 0, 1}, {2, 1, 0}};
    static constexpr Weights HI_LO_FIFTH[3] = {{1, 0, 0}, {1, 0, 1}, {4, 1, 0}};
    static constexpr Weights HI_LO_EARLY[3] = {{1, 0, 0}, {1, 0, 3}, {1, 0, 0}};
    static constexpr Weights BITCH_EARLY[3] = {{4, 2, 1}, {2, 0, 1}, {1, 7, 0}};
    static constexpr Weights BITCH_LATE[3] = {{4, 2, 1}, {2, 0, 1}, {1, 4, 0}};
    static constexpr Weights CHICAGO_EARLY[3] = {{4, 2, 1}, {2, 0, 1}, {1, 4, 0}};
    static constexpr Weights CHICAGO_LATE[3] = {{4, 2, 1}, {2, 0, 1}, {1, 2, 0}};
    static constexpr Weights MURDER_EARLY[3] = {{2, 1, 0}, {2, 0, 1}, {1, 3, 0}};
    static constexpr Weights MURDER_LATE[3] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}};
    const bool early = street <= 4;
    switch (rule) {
    case SPLIT_QUEEN_OF_SPADES:
        return early ? BITCH_EARLY : BITCH_LATE;
    case SPLIT_HIGH_SPADE:
        return early ? CHICAGO_EARLY : CHICAGO_LATE;
    case SPLIT_MURDER:
        return early ? MURDER_EARLY : MURDER_LATE;
    default:
        // Only Hi-Lo treats fifth street on its own; the spade games change once, after fourth
        // street.
        return early ? HI_LO_EARLY : street == 5 ? HI_LO_FIFTH : HI_LO_LATE;
    }
}

} // namespace

// The seven-card split personality values the shared steps read, in the order of BoardAiAccessors.
const StudAiGame SEVEN_STUD_SPLIT_AI_GAME = {
    STUD_FAMILY_SEVEN_SPLIT,
    {
        &SeatPersonality::sevenStudSplitBluffSpread,
        &SeatPersonality::sevenStudSplitRaisePenalty,
        &SeatPersonality::sevenStudSplitPassivityFactor,
        &SeatPersonality::sevenStudSplitContinueChance,
        &SeatPersonality::sevenStudSplitStepDownChance,
        &SeatPersonality::sevenStudSplitFallBackChance,
        &SeatPersonality::sevenStudSplitCallDownChance,
        &SeatPersonality::sevenStudSplitPotOddsNoise,
        &SeatPersonality::sevenStudSplitIntentThreshold,
        &SeatPersonality::sevenStudSplitThresholdNoise,
        &SeatPersonality::sevenStudSplitRaiseWeightEarlier,
        &SeatPersonality::sevenStudSplitCallWeightEarlier,
        &SeatPersonality::sevenStudSplitRaiseWeightThisRound,
        &SeatPersonality::sevenStudSplitCallWeightThisRound,
        1,
    },
    &SeatPersonality::sevenStudSplitUncalledLimit,
    &SeatPersonality::sevenStudSplitThirdStreetDivisor,
    &SeatPersonality::estimateSevenStudSplitUncalledRate,
    3,
    7,
    &analyse,
    &sevenStudSplitAiWinEstimate,
    &sureShareTests,
};

AiAction sevenStudSplitAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                                int32_t smallBlind) {
    return studAiDecideWith(view, SEVEN_STUD_SPLIT_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

AiAction sevenStudSplitAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind) {
    return studAiDecideAtTable(&SEVEN_STUD_SPLIT_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

// Multiplies one factor per opponent into each score. Take one opponent, f of 1, no improvement
// and a hand factor of 1, with (W, W) at 0.6, (W, L) at 0.2 and (L, L) at 0.2: the whole pot
// scores 0.73, the high half 0.8 and the second 0.6. The high half leads, so Hi-Lo on sixth street
// gives (2 * 0.73 + 0.8) / 3, about 0.753.
double sevenStudSplitAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t) {
    const int16_t seat = view.seat;
    const SplitRule rule = view.splitRule;
    // The lower bound of 1 guards the division when no seats are counted as dealt in.
    const double limit = view.player->sevenStudSplitUncalledLimit() / std::max<int16_t>(dealtIn, 1);
    const HandValue now = highValue(ownCards(view));
    const int16_t row = studTableRow(street);
    // The wild queen shifts how often each category occurs, so Murder needs its own frequency
    // table.
    const double highTerm = sevenStudHighImprovement(Memory::completionCount[seat],
                                                     rule == SPLIT_MURDER ? murderCategoryCounts[row]
                                                                          : sevenStudCategoryCounts[row],
                                                     studAiKickerFactor(now), now);
    const double lowTerm = rule == SPLIT_NONE ? lowImprovement(view, street) : 0;
    // The second half's share follows the opponent's betting more in the spade games.
    const double secondScale = rule == SPLIT_MURDER ? 1.4 : rule == SPLIT_HIGH_SPADE ? 2 : 1;

    double prod = 1, high = 1, low = 1;
    view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
        const double f =
            studAiOpponentBetting(view, SEVEN_STUD_SPLIT_AI_GAME, opponent, potIndex, limit, dealtIn, 1);
        // Stretches the distance of f from 1: with a scale of 2, 1.2 becomes 1.4 and 0.8 becomes
        // 0.6. At a scale of 1, g equals f.
        const double g = 1 + (f - 1) * secondScale;
        const Outcomes o(Memory::splitOutcomeCount[seat][opponent]);
        auto x = [&](int16_t h, int16_t s) { return o.fraction(h, s); };
        // What each outcome costs the whole-pot score: nothing for winning both halves, 0.35 for
        // winning one and losing the other, and the full 1 for losing both.
        const double both = -0.35 * x(L, W) - 0.125 * x(T, W) - 0.125 * x(W, T) - 0.35 * x(W, L) -
                            0.25 * x(T, T) - 0.875 * x(L, T) - 0.875 * x(T, L) - x(L, L);
        // A large f can drive the factor below zero, hence the floor; without it two negative
        // factors would multiply to a positive score. Once at 0 the score stays there. Only this
        // score gains from the improvement terms.
        prod = std::max(prod * (1 + f * both + 0.5 * highTerm + 0.5 * lowTerm), 0.0);
        high = std::max(high * (1 + f * (-0.25 * x(T, W) - 0.25 * x(T, T) - 0.25 * x(T, L) - x(L, W) -
                                         x(L, T) - x(L, L))),
                        0.0);
        low = std::max(
            low * (1 + g * (-0.25 * x(W, T) - 0.25 * x(T, T) - 0.25 * x(L, T) - x(W, L) - x(T, L) - x(L, L))),
            0.0);
    });
    const double factor = Memory::handFactor[seat];
    // The scores are not strict probabilities: improvement and the hand factor can lift them above
    // 1, and the cap is 100.
    prod = std::min(prod * factor, 100.0);
    high = std::min(high * factor, 100.0);
    low = std::min(low * factor, 100.0);
    Memory::highShare[seat] = high;
    Memory::lowShare[seat] = low;

    const Weights* mix = mixFor(rule, street);
    // The comparisons are strict, so when both halves are equal and not below the whole-pot score,
    // the third set applies.
    const Weights& w = high < prod && low < prod ? mix[0] : low > high ? mix[1] : mix[2];
    return (w.prod * prod + w.high * high + w.low * low) / (w.prod + w.high + w.low);
}

int sevenStudSplitAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn) {
    return studAiChooseIntentWith(view, SEVEN_STUD_SPLIT_AI_GAME, street, stillIn);
}

int16_t hiLoShowingStrength(const CardList& up, int16_t street) {
    const HandValue high = highValue(up);
    // The up cards are valued twice, since the same cards can look strong for one half and weak
    // for the other.
    const HandValue low = evaluateCards(up.cards, up.count, 0, 1, 1, 1);
    const HandCategory category = high.category();
    const int highTop = high.topRank();
    const int lowTop = low.topRank();
    // Five or lower, eight or lower, higher.
    auto byLowRank = [](int rank, int16_t five, int16_t eight, int16_t higher) {
        return rank <= RANK_FIVE ? five : rank <= RANK_EIGHT ? eight : higher;
    };
    switch (street) {
    case 3:
        return highTop == RANK_ACE ? 3 : 0;
    case 4:
        // A pair spoils two low cards, so on fourth street only aces still score.
        if (category == HAND_PAIR)
            return highTop == RANK_ACE ? 7 : 0;
        return byLowRank(lowTop, 7, 3, 0);
    case 5:
        if (category >= HAND_THREE_OF_A_KIND)
            return 10;
        // Beside a pair of aces the third card shows how good the low can be: a four gives 10, a
        // seven 7 and a king 2.
        if (category == HAND_PAIR)
            return highTop == RANK_ACE ? byLowRank(high.kicker1(), 10, 7, 2) : 0;
        if (up.longestSuit() >= 3)
            return byLowRank(lowTop, 10, 8, 3);
        return up.straightGaps() == 0 ? byLowRank(lowTop, 10, 5, 1) : 0;
    default:
        if (category >= HAND_TWO_PAIR)
            return 10;
        if (category == HAND_PAIR) {
            if (highTop == RANK_ACE)
                return byLowRank(high.kicker1(), 10, 7, STUD_SHOWING_UNCHANGED);
            // A pair of eights or lower leaves room for a low, so the low hand's kicker decides;
            // nines to kings score 0.
            return highTop <= RANK_EIGHT ? byLowRank(low.kicker1(), 10, 7, STUD_SHOWING_UNCHANGED) : 0;
        }
        // The checks run in falling order of threat and the first match returns, so four suited
        // cards score 10 whatever their ranks.
        if (up.longestSuit() >= 4)
            return 10;
        if (up.straightGaps() == 0)
            return byLowRank(lowTop, 10, 7, 5);
        if (up.straightGaps() == 1)
            return byLowRank(lowTop, 10, 4, 0);
        if (up.longestSuit() == 3)
            return byLowRank(lowTop, 10, 8, 2);
        return byLowRank(lowTop, 10, 5, 0);
    }
}

// Returns the previous score instead of the unchanged marker, so the ace of spades test below can
// still override it.
int16_t splitCardShowingStrength(const CardList& up, int16_t street, SplitRule rule, int16_t previous) {
    // In Murder and the high spade game the score is halved in whole numbers: 7 becomes 3 and 5
    // becomes 2.
    const int16_t plain = sevenStudShowingStrength(up, street);
    // Where the 7 Card Stud value stays, it stays as it was, not halved again.
    int16_t value = plain == STUD_SHOWING_UNCHANGED                    ? previous
                    : rule == SPLIT_MURDER || rule == SPLIT_HIGH_SPADE ? static_cast<int16_t>(plain / 2)
                                                                       : plain;
    if (rule == SPLIT_MURDER && up.contains(ACE_OF_SPADES))
        value = 10;
    return value;
}
