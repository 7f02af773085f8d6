#include "opponents/decisions/OmahaAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "table/BettingPot.h"

#include <algorithm>

// The Omaha personality values the board-game steps read, in the order of BoardAiAccessors. The
// other players' checks weigh five times more in the bluff estimate than in Hold'em.
const BoardAiAccessors OMAHA_AI_ACCESSORS = {
    &SeatPersonality::omahaBluffSpread,
    &SeatPersonality::omahaRaisePenalty,
    &SeatPersonality::omahaPassivityFactor,
    &SeatPersonality::omahaContinueChance,
    &SeatPersonality::omahaStepDownChance,
    &SeatPersonality::omahaFallBackChance,
    &SeatPersonality::omahaCallDownChance,
    &SeatPersonality::omahaPotOddsNoise,
    &SeatPersonality::omahaIntentThreshold,
    &SeatPersonality::omahaThresholdNoise,
    &SeatPersonality::omahaRaiseWeightEarlier,
    &SeatPersonality::omahaCallWeightEarlier,
    &SeatPersonality::omahaRaiseWeightThisRound,
    &SeatPersonality::omahaCallWeightThisRound,
    5,
};

// Hi-Lo's own values; its passivity serves the pre-flop steal test only. The thresholds are the
// Omaha ones, which its intent choice (omahaAiChooseIntent) reads.
const BoardAiAccessors OMAHA_HI_LO_AI_ACCESSORS = {
    &SeatPersonality::omahaHiLoBluffSpread,
    &SeatPersonality::omahaHiLoRaisePenalty,
    &SeatPersonality::omahaHiLoPassivityFactor,
    &SeatPersonality::omahaHiLoContinueChance,
    &SeatPersonality::omahaHiLoStepDownChance,
    &SeatPersonality::omahaHiLoFallBackChance,
    &SeatPersonality::omahaHiLoCallDownChance,
    &SeatPersonality::omahaHiLoPotOddsNoise,
    &SeatPersonality::omahaIntentThreshold,
    &SeatPersonality::omahaThresholdNoise,
    &SeatPersonality::omahaHiLoRaiseWeightEarlier,
    &SeatPersonality::omahaHiLoCallWeightEarlier,
    &SeatPersonality::omahaHiLoRaiseWeightThisRound,
    &SeatPersonality::omahaHiLoCallWeightThisRound,
    5,
};

namespace {

using Memory = BoardAiSeatMemory;

constexpr int16_t FLOP = 3;
constexpr int16_t RIVER = 5;
constexpr int16_t HIGH_ROW = 0;
constexpr int16_t LOW_ROW = 1;
// An opponent holds four cards: six two-card holdings, each judged against the seat's hand.
constexpr int HOLDINGS_PER_OPPONENT = 6;

// What tells the two games apart in the steps they share.
struct OmahaGame {
    const BoardAiAccessors& accessors;
    bool hiLo;
    BoardAiWinEstimate estimate;
    double (SeatPersonality::*uncalledLimit)() const;
    double (SeatPersonality::*uncalledRate)(int16_t seat, int16_t n) const;
    int16_t (SeatPersonality::*estimateValue1)() const;
    int16_t (SeatPersonality::*estimateValue2)() const;
    int16_t (SeatPersonality::*estimateValue3)() const;
};

const OmahaGame OMAHA = {OMAHA_AI_ACCESSORS,
                         false,
                         &omahaAiWinEstimate,
                         &SeatPersonality::omahaUncalledLimit,
                         &SeatPersonality::estimateOmahaUncalledRate,
                         &SeatPersonality::omahaEstimateValue1,
                         &SeatPersonality::omahaEstimateValue2,
                         &SeatPersonality::omahaEstimateValue3};
const OmahaGame OMAHA_HI_LO = {OMAHA_HI_LO_AI_ACCESSORS,
                               true,
                               &omahaHiLoAiWinEstimate,
                               &SeatPersonality::omahaHiLoUncalledLimit,
                               &SeatPersonality::estimateOmahaHiLoUncalledRate,
                               &SeatPersonality::omahaHiLoEstimateValue1,
                               &SeatPersonality::omahaHiLoEstimateValue2,
                               &SeatPersonality::omahaHiLoEstimateValue3};

int16_t pairBonus(int16_t rank, int16_t base) {
    if (rank == 0)
        return 0;
    const int16_t extra = rank == RANK_ACE     ? 9
                          : rank == RANK_KING  ? 7
                          : rank == RANK_QUEEN ? 3
                          : rank >= RANK_NINE  ? 1
                                               : 0;
    return static_cast<int16_t>(base + extra);
}

int16_t suitBonus(int16_t rank, int16_t base) {
    if (rank == 0)
        return 0;
    const int16_t extra = rank == RANK_ACE ? 9 : rank == RANK_KING ? 7 : rank == RANK_QUEEN ? 3 : 1;
    return static_cast<int16_t>(base + extra);
}

// The plan from the pre-flop count: the higher grades each take a one-in-three draw of their own.
int16_t intentOfCount(int count) {
    if (count >= 12 && randomBelow(3) == 0)
        return INTENT_VALUE_3;
    if (count >= 10 && randomBelow(3) == 0)
        return INTENT_VALUE_2;
    if (count >= 8 && randomBelow(3) == 0)
        return INTENT_VALUE_1;
    return count >= 5 ? INTENT_CALL_DOWN : INTENT_NONE;
}

// The count from the score, and one more for each of the trials the looser styles win.
void rateHoleCards(const BoardAiView& view, int16_t (SeatPersonality::*looseness)() const, int count,
                   int trials) {
    SeatPersonality& player = *view.player;
    for (int i = 0; i < std::max(trials, 2); ++i)
        if ((player.*looseness)() > randomBelow(100))
            ++count;
    Memory::intent[view.seat] = intentOfCount(count);
}

void beginPreflop(const BoardAiView& view, const BoardAiAccessors& game) {
    const int16_t k = (view.player->*game.bluffSpread)();
    int offset = randomBelow(k);
    offset -= randomBelow(k);
    Memory::bluffOffset[view.seat] = static_cast<int16_t>(offset / 2);
    Memory::roundAnalysed[view.seat] = 0;
}

// On the river no holding beats the seat (ties aside); in Hi-Lo a half nobody can take from it is enough.
bool sureWinner(int16_t seat, bool hiLo) {
    const int32_t* losses = Memory::lossCount[seat];
    const int32_t* ties = Memory::tieCount[seat];
    if (!hiLo)
        return losses[HIGH_ROW] == 0;
    return losses[HIGH_ROW] + losses[LOW_ROW] == 0 || ties[HIGH_ROW] + losses[HIGH_ROW] == 0 ||
           ties[LOW_ROW] + losses[LOW_ROW] == 0;
}

void analyseRound(const BoardAiView& view, const OmahaGame& game, int16_t round, int16_t dealtIn,
                  int16_t stillIn) {
    const int16_t seat = view.seat;
    Memory::bluffOffset[seat] = boardAiRoundBluffOffset(view, game.accessors, round >= RIVER);
    omahaHandStrength(view.hole, view.board, Memory::lossCount[seat][HIGH_ROW],
                      Memory::tieCount[seat][HIGH_ROW], Memory::winCount[seat][HIGH_ROW], 1);
    if (game.hiLo) {
        omahaHandStrength(view.hole, view.board, Memory::lossCount[seat][LOW_ROW],
                          Memory::tieCount[seat][LOW_ROW], Memory::winCount[seat][LOW_ROW], 0);
        omahaHiLoOuts(view.hole, view.board, Memory::lowOuts[seat], Memory::highOuts[seat]);
    } else {
        omahaOuts(view.hole, view.board, Memory::highOuts[seat]);
    }
    Memory::roundAnalysed[seat] = round;
    Memory::stillInAtAnalysis[seat] = stillIn;
    if (round == FLOP)
        boardAiDrawHandFactors(seat, false);
    Memory::winEstimate[seat] = game.estimate(view, round, dealtIn);
    Memory::intent[seat] = INTENT_PRICE_RIGHT;
    if (round == RIVER && sureWinner(seat, game.hiLo))
        Memory::intent[seat] = INTENT_SURE_WINNER;
}

AiAction postflop(const BoardAiView& view, const OmahaGame& game, int16_t round, int16_t dealtIn,
                  int16_t stillIn) {
    if (Memory::roundAnalysed[view.seat] != round)
        analyseRound(view, game, round, dealtIn, stillIn);
    else
        boardAiRevisitRound(view, round, dealtIn, stillIn, game.estimate);
    return boardAiActByIntent(view, game.accessors, round >= RIVER, stillIn, &omahaAiChooseIntent);
}

// A share of the outcomes; 0 when the part is 0, which also stands for an empty whole.
double shareOf(int32_t part, int32_t whole) {
    return part == 0 || whole <= 0 ? 0.0 : static_cast<double>(part) / whole;
}

// The opponents' weight in the estimate: each other seat in the hand, his betting counted when he
// does not win uncalled too often (then he is one of the m credible opponents).
struct OpponentModel {
    const BoardAiView& view;
    const OmahaGame& game;
    int16_t dealtIn;
    int credible = 0;

    template <typename Weigh> void forEach(Weigh&& weigh) {
        const SeatPersonality& player = *view.player;
        const double limit = (player.*game.uncalledLimit)() / std::max<int16_t>(dealtIn, 1);
        view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
            const double rate = (player.*game.uncalledRate)(opponent, dealtIn);
            double weight = 1;
            if (!boardAiIgnoresBetting(view.seat, opponent, rate, limit)) {
                ++credible;
                weight = boardAiBettingFactor(view, game.accessors, potIndex);
            }
            for (int i = 0; i < HOLDINGS_PER_OPPONENT; ++i)
                weigh(weight);
        });
    }
};

// The chance left after one holding of weight w: the share of holdings that beat (or tie, counting a
// quarter) the seat's hand.
void survive(double& chance, double weight, int32_t losses, double tieWeight, int32_t ties, int32_t wins) {
    const double holdings = static_cast<double>(losses) + ties + wins;
    if (holdings > 0)
        chance *= 1 - weight * (losses + tieWeight * ties) / holdings;
    if (chance < 0)
        chance = 0;
}

// The estimate values as fractions: e the share of a win a lesser hand of a kind counts, d the
// discount of a kind the board will likely allow, both over the credible opponents.
struct EstimateValues {
    double k, e, d, discountAbove;

    EstimateValues(const BoardAiView& view, const OmahaGame& game, int credible, int16_t round) {
        const SeatPersonality& player = *view.player;
        const double e1 = (player.*game.estimateValue1)() * 0.01;
        const double e2 = (player.*game.estimateValue2)() * 0.01;
        const double e3 = (player.*game.estimateValue3)() * 0.01;
        k = e1 * (credible - round + 6);
        e = e2 / (credible + 1);
        d = e3 / (credible + 1);
        discountAbove = 1 - e3;
    }
};

// The outcomes in which some hand of each kind is possible, in the order four of a kind, full house,
// flush, straight.
int32_t outcomesOf(const int32_t (&n)[OMAHA_OUTS]) {
    return n[OUT_NO_FULL_HOUSE] + n[OUT_BEST_FULL_HOUSE] + n[OUT_LESSER_FULL_HOUSE] +
           n[OUT_FULL_HOUSE_THREAT];
}

// The cascade over the kinds of hand, the strongest first: where the cards to come make a kind
// possible, the seat's share of it decides (a lesser hand of the kind counting e of a win); where
// they make none possible, the chance r of the enumeration.
double highCascade(const int32_t (&n)[OMAHA_OUTS], const EstimateValues& v, double r) {
    const int32_t s = outcomesOf(n);
    auto possible = [&](OmahaOut none) { return s > 0 ? 1 - static_cast<double>(n[none]) / s : 0.0; };
    auto discounted = [&](double x) { return x > v.discountAbove ? x - v.d : x; };
    // The seat's share of the outcomes of one kind, among the first `kinds` counters of that kind.
    auto shareOfKind = [&](OmahaOut which, OmahaOut first, int kinds) {
        int32_t all = 0;
        for (int i = 0; i < kinds; ++i)
            all += n[first + i];
        return shareOf(n[which], all);
    };

    const double x1 = possible(OUT_NO_QUADS);
    const double x2 = discounted(possible(OUT_NO_FULL_HOUSE));
    const double x3 = discounted(possible(OUT_NO_FLUSH));
    const double x4 = discounted(possible(OUT_NO_STRAIGHT));
    const double quads = shareOfKind(OUT_QUADS_MADE, OUT_QUADS_MADE, 2);
    const double fullHouse = shareOfKind(OUT_BEST_FULL_HOUSE, OUT_BEST_FULL_HOUSE, 3) +
                             v.e * shareOfKind(OUT_LESSER_FULL_HOUSE, OUT_BEST_FULL_HOUSE, 3);
    const double flush =
        shareOfKind(OUT_NUT_FLUSH, OUT_NUT_FLUSH, 3) + v.e * shareOfKind(OUT_LESSER_FLUSH, OUT_NUT_FLUSH, 3);
    const double straight = shareOfKind(OUT_BEST_STRAIGHT, OUT_BEST_STRAIGHT, 3) +
                            v.e * shareOfKind(OUT_LESSER_STRAIGHT, OUT_BEST_STRAIGHT, 3);

    double rest = 1;
    double q = x1 * quads;
    rest *= 1 - x1;
    q += rest * x2 * fullHouse;
    rest *= 1 - x2;
    q += rest * x3 * flush;
    rest *= 1 - x3;
    q += rest * x4 * straight;
    rest *= 1 - x4;
    return q + rest * r;
}

double blended(const BoardAiView& view, const EstimateValues& v, double enumerated, double cascade) {
    const double estimate = Memory::handFactor[view.seat] * ((1 - v.k) * enumerated + v.k * cascade);
    return estimate < 0 ? 0 : estimate;
}

} // namespace

int16_t omahaPreflopScore(const OmahaStartFeatures& f, int16_t straightDivisor, int16_t pairBase,
                          int16_t suitBase, int16_t highCardBase) {
    int score = straightDivisor > 0 ? f.straightPotential / straightDivisor : 0;
    score += pairBonus(f.highPair, pairBase) + pairBonus(f.secondPair, pairBase);
    score -= 5 * f.extraPairedCards * f.extraPairedCards;
    score += suitBonus(f.firstSuitTop, suitBase) + suitBonus(f.secondSuitTop, suitBase);
    score -= f.extraSuitedCards * f.extraSuitedCards;
    if (f.highRank == RANK_ACE)
        score += highCardBase + 4;
    else if (f.highRank == RANK_KING)
        score += highCardBase + 2;
    if (f.secondRank == RANK_KING)
        score += highCardBase + 2;
    else if (f.secondRank == RANK_QUEEN)
        score += highCardBase;
    return static_cast<int16_t>(std::max(score, 0));
}

int16_t omahaHiLoLowScore(const OmahaHiLoStartFeatures& f, int16_t lowCardBase) {
    int score = 0;
    if (f.lowCount == 2)
        score += lowCardBase + 3;
    else if (f.lowCount == 3)
        score += lowCardBase + 6;
    if (f.lowest == 1)
        score += lowCardBase + 8;
    else if (f.lowest == 2)
        score += lowCardBase + 4;
    else if (f.lowest == 3)
        score += lowCardBase;
    if (f.secondLowest == 2)
        score += lowCardBase + 8;
    else if (f.secondLowest == 3)
        score += lowCardBase + 4;
    else if (f.secondLowest == 4)
        score += lowCardBase;
    return static_cast<int16_t>(score);
}

AiAction omahaAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    boardAiCurrentPlayer = view.player;
    const AiAction action = round == 0 ? omahaAiPreflop(view, round, dealtIn, stillIn)
                                       : omahaAiPostflop(view, round, dealtIn, stillIn);
    return boardAiLegalAction(*view.pot, action);
}

AiAction omahaHiLoAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    boardAiCurrentPlayer = view.player;
    const AiAction action = round == 0 ? omahaHiLoAiPreflop(view, round, dealtIn, stillIn)
                                       : omahaHiLoAiPostflop(view, round, dealtIn, stillIn);
    return boardAiLegalAction(*view.pot, action);
}

AiAction omahaAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn) {
    BoardAiView view;
    // Only a table with a seat to act has a decision to make.
    if (!boardAiCurrentSeatView(view))
        return AI_CHECK;
    return omahaAiDecide(view, round, dealtIn, stillIn);
}

AiAction omahaHiLoAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn) {
    BoardAiView view;
    if (!boardAiCurrentSeatView(view))
        return AI_CHECK;
    return omahaHiLoAiDecide(view, round, dealtIn, stillIn);
}

AiAction omahaAiPreflop(const BoardAiView& view, int16_t, int16_t, int16_t stillIn) {
    if (Memory::roundAnalysed[view.seat] != 0) {
        const SeatPersonality& player = *view.player;
        beginPreflop(view, OMAHA_AI_ACCESSORS);
        OmahaStartFeatures features;
        omahaStartFeatures(view.hole, features);
        const int score =
            omahaPreflopScore(features, player.omahaPreflopValue1(), player.omahaPreflopValue2(),
                              player.omahaPreflopValue3(), player.omahaPreflopValue4());
        rateHoleCards(view, &SeatPersonality::omahaLooseness, score / 5, score - stillIn + 10);
    }
    return boardAiPreflopAct(view, OMAHA_AI_ACCESSORS);
}

AiAction omahaHiLoAiPreflop(const BoardAiView& view, int16_t, int16_t, int16_t stillIn) {
    if (Memory::roundAnalysed[view.seat] != 0) {
        const SeatPersonality& player = *view.player;
        beginPreflop(view, OMAHA_HI_LO_AI_ACCESSORS);
        OmahaHiLoStartFeatures features;
        omahaHiLoStartFeatures(view.hole, features);
        const int high =
            omahaPreflopScore(features, player.omahaHiLoPreflopValue1(), player.omahaHiLoPreflopValue2(),
                              player.omahaHiLoPreflopValue3(), player.omahaHiLoPreflopValue4());
        const int total = 2 * high + omahaHiLoLowScore(features, player.omahaHiLoPreflopValue5());
        rateHoleCards(view, &SeatPersonality::omahaHiLoLooseness, total / 15, total / 3 - stillIn + 10);
    }
    return boardAiPreflopAct(view, OMAHA_HI_LO_AI_ACCESSORS);
}

AiAction omahaAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    return postflop(view, OMAHA, round, dealtIn, stillIn);
}

AiAction omahaHiLoAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    return postflop(view, OMAHA_HI_LO, round, dealtIn, stillIn);
}

int omahaAiChooseIntent(const BoardAiView& view, int16_t stillIn) {
    return boardAiChooseIntentWith(view, OMAHA_AI_ACCESSORS, stillIn);
}

double omahaAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn) {
    const int16_t seat = view.seat;
    double r = 1;
    OpponentModel opponents{view, OMAHA, dealtIn};
    opponents.forEach([&](double w) {
        survive(r, w, Memory::lossCount[seat][HIGH_ROW], 0.25, Memory::tieCount[seat][HIGH_ROW],
                Memory::winCount[seat][HIGH_ROW]);
    });
    const EstimateValues values(view, OMAHA, opponents.credible, round);
    return blended(view, values, r, highCascade(Memory::highOuts[seat], values, r));
}

double omahaHiLoAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn) {
    const int16_t seat = view.seat;
    double rh = 1, rl = 1;
    OpponentModel opponents{view, OMAHA_HI_LO, dealtIn};
    opponents.forEach([&](double w) {
        survive(rh, w, Memory::lossCount[seat][HIGH_ROW], 0.25, Memory::tieCount[seat][HIGH_ROW],
                Memory::winCount[seat][HIGH_ROW]);
        // A tie does not count against the low.
        survive(rl, w, Memory::lossCount[seat][LOW_ROW], 0, Memory::tieCount[seat][LOW_ROW],
                Memory::winCount[seat][LOW_ROW]);
    });
    const EstimateValues values(view, OMAHA_HI_LO, opponents.credible, round);
    const double h = highCascade(Memory::highOuts[seat], values, rh);

    const int32_t(&low)[OMAHA_LOW_OUTS] = Memory::lowOuts[seat];
    const int32_t s = outcomesOf(Memory::highOuts[seat]);
    const double xl = s > 0 ? 1 - static_cast<double>(low[OUT_NO_LOW]) / s : 0.0;
    const int32_t lows = low[OUT_BEST_LOW] + low[OUT_LESSER_LOW] + low[OUT_LOW_THREAT];
    const double w = shareOf(low[OUT_BEST_LOW], lows) + values.e * shareOf(low[OUT_LESSER_LOW], lows);

    // Without a possible low the seat plays for the whole pot, with one for half of it.
    const double q = (1 - xl) * h + xl * (h + w) / 2;
    if (Memory::winCount[seat][LOW_ROW] + Memory::lossCount[seat][LOW_ROW] == 0)
        rl = q + w;
    const double p = (1 - xl) * rh + xl * (rh + rl) / 2;
    return blended(view, values, p, q);
}
