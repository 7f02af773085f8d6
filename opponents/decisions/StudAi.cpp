#include "opponents/decisions/StudAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/FiveStudAi.h"
#include "opponents/decisions/SevenStudAi.h"
#include "opponents/decisions/SevenStudSplitAi.h"
#include "table/BettingPot.h"
#include "table/PokerTable.h"

#include <algorithm>
#include <cmath>

namespace {

using Memory = StudAiSeatMemory;

constexpr CardCode ACE_OF_SPADES = CardCode::compose(CARD_RANK_ACE, SUIT_SPADES);
constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

// A personality percent c happens when c > r(100).
bool chance(int16_t percent) {
    return percent > randomBelow(100);
}

// The rules a shared step asks about, read once from the view.
struct Rules {
    StudAiFamily family;
    bool baseball;
    bool hiLo; // 7 Card Stud Hi-Lo: a split pot without a split card
    bool murder;
    bool theBitch;
    bool highChicago;

    Rules(const StudAiView& view, const StudAiGame& game)
        : family(game.family), baseball(view.baseball()),
          hiLo(game.family == STUD_FAMILY_SEVEN_SPLIT && view.splitRule == SPLIT_NONE),
          murder(view.splitRule == SPLIT_MURDER), theBitch(view.splitRule == SPLIT_QUEEN_OF_SPADES),
          highChicago(view.splitRule == SPLIT_HIGH_SPADE) {}

    bool split() const { return family == STUD_FAMILY_SEVEN_SPLIT; }
    bool splitCard() const { return murder || theBitch || highChicago; }
};

int16_t ownPotIndex(const StudAiView& view) {
    return view.potIndex[view.seat];
}

// The bluff offset of a new street, pushed down by the others' raises this hand; Murder also notes
// whether an opponent shows the ace of spades.
void drawBluffOffset(const StudAiView& view, const StudAiGame& game, const Rules& rules) {
    const SeatPersonality& player = *view.player;
    int16_t raises = 0;
    int32_t aceShowing = 0;
    view.forEachOpponent([&](int16_t s, int16_t potIndex) {
        raises = static_cast<int16_t>(raises + view.pot->raisesThisHand(potIndex));
        if (rules.murder && view.cards[s].up.contains(ACE_OF_SPADES))
            aceShowing = 1;
    });
    Memory::aceOfSpadesShowing[view.seat] = aceShowing;
    int16_t spread = (player.*game.personality.bluffSpread)();
    if (rules.split())
        spread = static_cast<int16_t>(spread / 2);
    const auto penalty = static_cast<int16_t>((player.*game.personality.raisePenalty)() + 1);
    int offset = randomBelow(spread);
    offset -= randomBelow(penalty) * raises;
    offset -= randomBelow(spread);
    Memory::bluffOffset[view.seat] = static_cast<int16_t>(offset);
}

double sumOfDraws(int base, int draws, int16_t bound) {
    int sum = base;
    for (int i = 0; i < draws; ++i)
        sum += randomBelow(bound);
    return sum * 0.01;
}

// The per-hand factors of the first street: the middle values likelier than the ends.
void drawHandFactors(int16_t seat, const Rules& rules) {
    Memory::handFactor[seat] = rules.split() ? sumOfDraws(70, 3, 21) : sumOfDraws(60, 4, 21);
    for (double& factor : Memory::opponentFactor[seat])
        factor = sumOfDraws(25, 3, 51);
}

bool survivesFolds(int16_t intent, const Rules& rules) {
    switch (intent) {
    case STUD_INTENT_CALL_DOWN:
    case STUD_INTENT_SURE_WINNER:
        return true;
    case STUD_INTENT_NEAR_CERTAIN:
        return rules.family == STUD_FAMILY_SEVEN;
    case STUD_INTENT_SURE_HALF:
    case STUD_INTENT_ACE_SHOWING:
    case STUD_INTENT_SPLIT_CARD:
        return rules.split();
    default:
        return false;
    }
}

void analyseStreet(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street,
                   int16_t dealtIn, int16_t stillIn) {
    const int16_t seat = view.seat;
    drawBluffOffset(view, game, rules);
    game.analyse(view, street);
    Memory::streetAnalysed[seat] = street;
    Memory::stillInAtAnalysis[seat] = stillIn;
    if (street == game.firstStreet)
        drawHandFactors(seat, rules);
    Memory::winEstimate[seat] = game.winEstimate(view, street, dealtIn, stillIn);
    Memory::intent[seat] = STUD_INTENT_PRICE_RIGHT;
    game.sureWinnerTests(view, street);
}

// The split games' boost of a share that stands well: added to a copy of the estimate only.
double shareBoost(double share, int16_t spread) {
    const int d = randomBelow(30) - randomBelow(10);
    if (d < static_cast<int>(std::floor(100 * share)) - 80)
        return (randomBelow(spread) + randomBelow(spread)) * 0.01;
    return 0;
}

// The range of the fold test's noise.
int16_t foldNoiseRange(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street,
                       int16_t stillIn, int32_t smallBlind, int16_t potOddsNoise) {
    // Facing only the bring-in the price says nothing about the hand; the split-card games never guess.
    if (rules.family == STUD_FAMILY_SEVEN && street == 3 && view.venue == VENUE_CASINO &&
        view.pot->amountToCall() == smallBlind)
        return 0;
    if (rules.split() && !rules.hiLo)
        return 0;
    if (street == game.firstStreet)
        return static_cast<int16_t>(potOddsNoise / (randomBelow(5) + 1));
    if (street == game.firstStreet + 1)
        return static_cast<int16_t>(potOddsNoise / (randomBelow(2) + 1));
    return static_cast<int16_t>(potOddsNoise * std::max(stillIn - 1, 0));
}

// The draws each decision takes off the fold test's noise, pushing it toward calling.
int foldNoiseDrift(const Rules& rules, int16_t street, int16_t m) {
    auto r = [m](int bound) { return randomBelow(static_cast<int16_t>(bound - m)); };
    if (rules.family == STUD_FAMILY_FIVE)
        return street == 2 ? r(10) : street == 3 ? r(10) / 2 : 0;
    if (rules.split()) {
        if (rules.murder)
            return r(22);
        if (rules.theBitch)
            return r(39 - 2 * street);
        if (rules.highChicago)
            return r(15);
        return street == 3 ? r(10) : street == 4 ? r(10) / 2 : 0;
    }
    if (rules.baseball) {
        static constexpr int FIRST[8] = {0, 0, 0, 22, 15, 10, 10, 10};
        int drift = r(FIRST[std::clamp<int>(street, 3, 7)]);
        for (int i = 0; i < 3; ++i)
            drift += r(17 - street);
        return drift;
    }
    switch (street) {
    case 3: {
        int drift = r(20);
        drift += r(17);
        return drift + r(10);
    }
    case 4: {
        int drift = r(18);
        drift += r(16);
        return drift + r(10);
    }
    case 5: {
        int drift = r(10);
        drift += r(10) / 3;
        return drift + r(10) / 3;
    }
    case 6:
        return r(10) / 3;
    default:
        return 0;
    }
}

// The fold test of intent 1 facing a bet: true when it answered (a fold, or the call of a seat that
// matched the pot on this street).
bool foldTest(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street,
              int16_t stillIn, int32_t smallBlind, AiAction& answer) {
    const BettingPot& pot = *view.pot;
    const SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    double estimate = Memory::winEstimate[seat];
    if (rules.split() && street >= 5) {
        estimate += shareBoost(Memory::highShare[seat], 20);
        estimate += shareBoost(Memory::lowShare[seat], 20);
    }
    // A ratio of chips: in whole numbers the price of a call would be 0.
    const double price = pot.potTotal() > 0 ? static_cast<double>(pot.amountToCall()) / pot.potTotal() : 0;
    const double ratio = price > 0 ? estimate / price : HUGE_VAL;
    const int16_t potOddsNoise = (player.*game.personality.potOddsNoise)();
    const int16_t range = foldNoiseRange(view, game, rules, street, stillIn, smallBlind, potOddsNoise);
    int noise = randomBelow(range);
    noise -= randomBelow(range);
    noise += randomBelow(range);
    noise -= foldNoiseDrift(rules, street, std::min<int16_t>(potOddsNoise, 10));
    noise = std::max(noise, -19);
    if (1 + 0.05 * noise < ratio)
        return false;
    // Having matched the pot on this street, the seat mostly stays for the bet.
    if (Memory::potMatchedStreet[seat] == street && randomBelow(static_cast<int16_t>(10 - street)) != 0) {
        Memory::intent[seat] = STUD_INTENT_CALL_DOWN;
        answer = AI_CALL;
    } else {
        answer = AI_FOLD;
    }
    return true;
}

// The end branch: a plan that does not act now checks or calls, and a bluff that owes chips gives up.
AiAction endBranch(const StudAiView& view, const StudAiGame& game) {
    const BettingPot& pot = *view.pot;
    int16_t& intent = Memory::intent[view.seat];
    if (!pot.canCheck() && studAiIsBluff(intent))
        return AI_FOLD;
    // The split card in the hole keeps its plan for the whole street.
    if (intent != STUD_INTENT_SPLIT_CARD && chance((view.player->*game.personality.fallBackChance)()))
        intent = STUD_INTENT_PRICE_RIGHT;
    return pot.canCheck() ? AI_CHECK : AI_CALL;
}

// 5 Card Stud: while another seat's up cards can make more than the seat's, a graded bet goes ahead
// only this often.
bool beatenBetGoesAhead(int16_t grade, int16_t street) {
    switch (grade * 10 + street) {
    case 12:
        return randomBelow(3) == 0;
    case 13:
        return randomBelow(4) == 0;
    case 14:
        return randomBelow(6) == 0;
    case 15:
        return randomBelow(8) == 0;
    case 22:
        return randomBelow(2) == 0;
    case 23:
        return randomBelow(3) == 0;
    case 24:
        return randomBelow(4) == 0;
    case 25:
        return randomBelow(6) == 0;
    case 32:
        return randomBelow(2) != 0;
    case 33:
        return randomBelow(5) >= 2;
    case 34:
        return randomBelow(3) == 0;
    default:
        return randomBelow(5) == 0;
    }
}

bool raiseGoesAhead(const Rules& rules, int16_t street) {
    if (rules.family != STUD_FAMILY_SEVEN || rules.baseball)
        return randomBelow(3) != 0;
    switch (street) {
    case 3:
        return randomBelow(5) < 2;
    case 4:
        return randomBelow(2) != 0;
    case 5:
        return randomBelow(3) != 0;
    default:
        return randomBelow(4) != 0;
    }
}

// Acting at the grade of a value, bluff or split-card plan.
AiAction actAtGrade(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    int16_t& intent = Memory::intent[seat];
    const int16_t grade = studAiGrade(intent);

    // A Casino table's first street is bet only now and then.
    const int16_t divisor = view.venue == VENUE_FRIDAY_NIGHT ? 0 : (player.*game.thirdStreetDivisor)();
    if (street == 3 && randomBelow(divisor) != 0)
        return endBranch(view, game);
    if (rules.family == STUD_FAMILY_FIVE && Memory::bestPossibleBeaten[seat] &&
        !beatenBetGoesAhead(grade, street))
        return endBranch(view, game);

    int16_t c = (player.*game.personality.continueChance)(grade);
    if (street == game.lastStreet && pot.canCheck()) {
        c = static_cast<int16_t>(c + (100 - c) / 2);
    } else if (street < 5 && !pot.canCheck() && intent != STUD_INTENT_SPLIT_CARD &&
               ((rules.family == STUD_FAMILY_SEVEN && rules.baseball) ||
                (rules.split() && rules.splitCard()))) {
        c = static_cast<int16_t>(c / 2);
    }
    const int16_t k = randomBelow(10);
    if (randomBelow(static_cast<int16_t>(100 - Memory::showingStrength[seat] * k)) >= c)
        return endBranch(view, game);

    if (!pot.canCheck() && !pot.canRaise() && studAiIsBluff(intent))
        return AI_FOLD;
    player.setBetStyle(grade);

    if (intent != STUD_INTENT_SPLIT_CARD) {
        const int16_t stepDown = (player.*game.personality.stepDownChance)();
        if (chance(stepDown)) {
            if (grade == 1)
                intent = STUD_INTENT_CALL_DOWN;
            else
                intent = chance(static_cast<int16_t>(stepDown / 2)) ? grade : static_cast<int16_t>(grade + 1);
        } else if (chance((player.*game.personality.fallBackChance)())) {
            intent = STUD_INTENT_PRICE_RIGHT;
        }
    }

    // Murder: while an opponent shows the ace of spades a graded plan neither opens nor raises.
    const bool aceAgainst = rules.murder && Memory::aceOfSpadesShowing[seat];
    if (pot.canCheck())
        return aceAgainst ? AI_CHECK : AI_BET;
    if (pot.canRaise() && !aceAgainst && raiseGoesAhead(rules, street))
        return AI_RAISE;
    // A low-grade bluff whose raise did not go ahead gives up, except in the split games.
    if (!rules.split() && grade <= 2 && intent == STUD_INTENT_BLUFF_1 + grade - 1)
        return AI_FOLD;
    return AI_CALL;
}

// Intent 1: facing a bet the fold test, then the intent choice; nothing chosen calls, sometimes calling
// down from then on. Not facing a bet the intent choice, else a check.
AiAction priceRightAct(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street,
                       int16_t stillIn, int32_t smallBlind) {
    if (view.pot->facingBet()) {
        AiAction answer;
        if (foldTest(view, game, rules, street, stillIn, smallBlind, answer))
            return answer;
        if (studAiChooseIntentWith(view, game, street, stillIn))
            return actAtGrade(view, game, rules, street);
        if (chance((view.player->*game.personality.callDownChance)()))
            Memory::intent[view.seat] = STUD_INTENT_CALL_DOWN;
        return AI_CALL;
    }
    if (studAiChooseIntentWith(view, game, street, stillIn))
        return actAtGrade(view, game, rules, street);
    return AI_CHECK;
}

// Intent 10: a near-certain winner bets, slow-playing one time in five; raising, it may turn to a plain
// value plan.
AiAction nearCertainAct(const StudAiView& view, const StudAiGame& game) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    player.setBetStyle(3);
    if (pot.canCheck())
        return boardAiBetOrSlowPlay(view, 5);
    if (!pot.canRaise())
        return AI_CALL;
    const int16_t stepDown = (player.*game.personality.stepDownChance)();
    if (chance(stepDown) && chance(stepDown))
        Memory::intent[view.seat] = STUD_INTENT_VALUE_3;
    return AI_RAISE;
}

// Intent 8 (Murder, the ace of spades up): the biggest bets at every turn.
AiAction aceShowingAct(const StudAiView& view) {
    const BettingPot& pot = *view.pot;
    view.player->setBetStyle(4);
    if (pot.canCheck())
        return AI_BET;
    return pot.canRaise() ? AI_RAISE : AI_CALL;
}

// Intent 7 (heads-up, one half sure): bets, but stops raising once it raised a few times this street.
AiAction sureHalfAct(const StudAiView& view) {
    const BettingPot& pot = *view.pot;
    view.player->setBetStyle(3);
    if (pot.canCheck())
        return boardAiBetOrSlowPlay(view, 8);
    if (!pot.canRaise())
        return AI_CALL;
    return pot.raisesThisRound(ownPotIndex(view)) > randomBelow(5) + 3 ? AI_CALL : AI_RAISE;
}

AiAction act(const StudAiView& view, const StudAiGame& game, const Rules& rules, int16_t street,
             int16_t stillIn, int32_t smallBlind) {
    const int16_t intent = Memory::intent[view.seat];
    if (rules.split()) {
        if (intent == STUD_INTENT_ACE_SHOWING)
            return aceShowingAct(view);
        if (intent == STUD_INTENT_SURE_HALF)
            return sureHalfAct(view);
    }
    if (intent == STUD_INTENT_SURE_WINNER)
        return boardAiSureWinnerAct(view);
    if (intent == STUD_INTENT_NEAR_CERTAIN && rules.family == STUD_FAMILY_SEVEN)
        return nearCertainAct(view, game);
    if (intent == STUD_INTENT_PRICE_RIGHT)
        return priceRightAct(view, game, rules, street, stillIn, smallBlind);
    if (studAiGrade(intent))
        return actAtGrade(view, game, rules, street);
    return endBranch(view, game);
}

// The intent thresholds when the first raiser this round is stronger than his up cards show.
void raiseThresholds(const Rules& rules, int16_t street, int16_t (&t)[3]) {
    const bool doubled = rules.family == STUD_FAMILY_SEVEN ? street == 4 : rules.hiLo && street <= 4;
    const bool halfAgain = street == 5 && (rules.family == STUD_FAMILY_SEVEN || rules.hiLo);
    for (int16_t& threshold : t) {
        if (doubled)
            threshold = static_cast<int16_t>(threshold * 2);
        else if (halfAgain)
            threshold = static_cast<int16_t>(threshold * 3 / 2);
    }
}

} // namespace

int16_t studAiGrade(int16_t intent) {
    if (intent >= STUD_INTENT_VALUE_1 && intent <= STUD_INTENT_VALUE_3)
        return static_cast<int16_t>(intent - 2);
    if (studAiIsBluff(intent))
        return static_cast<int16_t>(intent - 10);
    return intent == STUD_INTENT_SPLIT_CARD ? 3 : 0;
}

bool studAiIsBluff(int16_t intent) {
    return intent >= STUD_INTENT_BLUFF_1 && intent <= STUD_INTENT_BLUFF_3;
}

AiAction studAiDecideWith(const StudAiView& view, const StudAiGame& game, int16_t street, int16_t dealtIn,
                          int16_t stillIn, int32_t smallBlind) {
    studAiCurrentPlayer = view.player;
    const Rules rules(view, game);
    const int16_t seat = view.seat;
    if (Memory::streetAnalysed[seat] != street) {
        analyseStreet(view, game, rules, street, dealtIn, stillIn);
    } else if (stillIn != Memory::stillInAtAnalysis[seat] && !survivesFolds(Memory::intent[seat], rules)) {
        // Someone folded since the analysis: the plan starts over.
        Memory::stillInAtAnalysis[seat] = stillIn;
        Memory::winEstimate[seat] = game.winEstimate(view, street, dealtIn, stillIn);
        Memory::intent[seat] = STUD_INTENT_PRICE_RIGHT;
    } else {
        Memory::winEstimate[seat] = game.winEstimate(view, street, dealtIn, stillIn);
    }
    return boardAiLegalAction(*view.pot, act(view, game, rules, street, stillIn, smallBlind));
}

int studAiChooseIntentWith(const StudAiView& view, const StudAiGame& game, int16_t street, int16_t stillIn) {
    const SeatPersonality& player = *view.player;
    const BoardAiAccessors& values = game.personality;
    const Rules rules(view, game);
    const int16_t seat = view.seat;

    int16_t raiser;
    const int16_t checks = boardAiChecksBeforeRaise(view, &raiser);
    int f = randomBelow(static_cast<int16_t>((player.*values.passivityFactor)() + 1));
    if (rules.theBitch)
        f *= randomBelow(static_cast<int16_t>(9 - street)) + 1;
    int m = randomBelow(Memory::showingStrength[seat]);
    m *= randomBelow(5);
    const int b = Memory::bluffOffset[seat] + checks * f + m;
    double estimate = Memory::winEstimate[seat];
    double bluffEstimate = b > 10 ? estimate + (b - 10) * 0.01 : estimate;
    if (rules.split()) {
        double boost = street >= 5 ? shareBoost(Memory::highShare[seat], 10) : 0;
        if (street >= 5 || rules.splitCard())
            boost += shareBoost(Memory::lowShare[seat], 10);
        estimate += boost;
        bluffEstimate += boost;
    }

    int16_t t[3] = {(player.*values.intentThreshold)(3), (player.*values.intentThreshold)(2),
                    (player.*values.intentThreshold)(1)};
    const int16_t k = (player.*values.thresholdNoise)();
    const int16_t a = randomBelow(k);
    const int16_t a2 = randomBelow(k);
    const double base = (1 + 0.01 * (a2 - a)) / std::max<int16_t>(stillIn, 1);
    // Strong up cards let the seat bet on less; a raiser stronger than his cards show asks for more.
    if (Memory::showingStrength[seat] > randomBelow(10)) {
        for (int16_t& threshold : t)
            threshold = static_cast<int16_t>(threshold / 2);
    } else if (raiser >= 0 && Memory::strongerThanShown[raiser] == 1) {
        raiseThresholds(rules, street, t);
    }

    int16_t& intent = Memory::intent[seat];
    for (int i = 0; i < 3; ++i)
        if (estimate > 0.01 * t[i] + base) {
            intent = static_cast<int16_t>(STUD_INTENT_VALUE_3 - i);
            return 1;
        }
    for (int i = 0; i < 3; ++i)
        if (bluffEstimate > 0.01 * t[i] + base) {
            intent = static_cast<int16_t>(STUD_INTENT_BLUFF_3 - i);
            return 1;
        }
    return 0;
}

const StudAiGame& studAiGameOf(const StudAiView& view) {
    if (view.fiveCardStud())
        return FIVE_STUD_AI_GAME;
    if (view.highLow == HIGH_ONLY && view.splitRule == SPLIT_NONE)
        return SEVEN_STUD_AI_GAME;
    return SEVEN_STUD_SPLIT_AI_GAME;
}

AiAction studAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                      int32_t smallBlind) {
    return studAiDecideWith(view, studAiGameOf(view), street, dealtIn, stillIn, smallBlind);
}

AiAction studAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind) {
    return studAiDecideAtTable(nullptr, street, dealtIn, stillIn, smallBlind);
}

AiAction studAiDecideAtTable(const StudAiGame* game, int16_t street, int16_t dealtIn, int16_t stillIn,
                             int32_t smallBlind) {
    // Only a table with a seat to act has a decision to make.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return AI_CHECK;
    const StudAiView view = studAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return studAiDecideWith(view, game ? *game : studAiGameOf(view), street, dealtIn, stillIn, smallBlind);
}

void studAiForgetSeat(int16_t seat) {
    if (seat < 0 || seat >= STUD_AI_SEATS)
        return;
    Memory::streetAnalysed[seat] = -1;
    Memory::potMatchedStreet[seat] = -1;
}

void studAiResetSeats() {
    for (int16_t seat = 0; seat < STUD_AI_SEATS; ++seat)
        studAiForgetSeat(seat);
}

CardSet studAiUnseenCards(const StudAiView& view, const CardList& own, bool baseballUpCards) {
    CardSet unseen;
    unseen.fill();
    if (view.wildRule == WILD_THREES_NINES) {
        for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10) {
            unseen.remove(CardCode::compose(CARD_RANK_THREE, suit));
            unseen.remove(CardCode::compose(CARD_RANK_NINE, suit));
        }
        for (int i = 0; i < 8; ++i)
            unseen.add(CARD_WILD);
    } else if (view.wildRule == WILD_QUEEN_OF_SPADES) {
        unseen.remove(QUEEN_OF_SPADES);
        unseen.add(CARD_WILD);
    }
    unseen.removeHand(own);
    view.forEachOpponent([&](int16_t s, int16_t) {
        unseen.removeHand(baseballUpCards ? view.cards[s].upWild : view.cards[s].up);
    });
    return unseen;
}

CardSet studAiHiddenFromOthers(CardSet unseen, const CardList& own, const CardList& ownUp) {
    unseen.addHand(own);
    unseen.removeHand(ownUp);
    return unseen;
}

int32_t studAiStrongerThanShown(int32_t wins, int32_t completions) {
    const int percent = completions > 0 ? static_cast<int>(100LL * wins / completions) : 0;
    return percent > randomBelow(100) ? 1 : 0;
}

double studAiFraction(int32_t count, int32_t completions) {
    return completions > 0 ? static_cast<double>(count) / completions : 0;
}

double studAiOpponentBetting(const StudAiView& view, const StudAiGame& game, int16_t opponent,
                             int16_t potIndex, double limit, int16_t dealtIn, double scale) {
    const double rate = (view.player->*game.uncalledRate)(opponent, dealtIn);
    if (Memory::opponentFactor[view.seat][opponent] * rate > limit)
        return 1;
    return 1 + (boardAiBettingFactor(view, game.personality, potIndex) - 1) * scale;
}

double studAiEstimateFromCounts(const StudAiView& view, const StudAiGame& game, int16_t dealtIn,
                                double improvement, double bettingScale) {
    const int16_t seat = view.seat;
    const double limit = (view.player->*game.uncalledLimit)() / std::max<int16_t>(dealtIn, 1);
    double prod = 1;
    view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
        const int32_t losses = Memory::lossCount[seat][opponent];
        const int32_t ties = Memory::tieCount[seat][opponent];
        const int32_t completions = losses + ties + Memory::winCount[seat][opponent];
        const double betting =
            studAiOpponentBetting(view, game, opponent, potIndex, limit, dealtIn, bettingScale);
        // A tie counts a quarter of a loss.
        const double beaten = studAiFraction(losses, completions) + 0.25 * studAiFraction(ties, completions);
        prod = std::max(prod * (1 + improvement - betting * beaten), 0.0);
    });
    return std::min(Memory::handFactor[seat] * prod, 100.0);
}
