/*
 * Supplies the stud-specific answers for a betting turn: the computer's decision, the street
 * tests, the size of a fixed raise and the reaction clip. studTurnRules bundles them as callbacks.
 * They work on the global theTable, which must be set before they run, and fixedRaise also reads
 * the shared stud hand. Five-card stud runs from street 2 to 5, other deals from 3 to 7, so many
 * thresholds move down by one for it.
 */
#include "tableroom/StudTurnRules.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/decisions/StudAi.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/StudHandState.h"

namespace {

StudDecisionStandIn decisionStandIn = nullptr;

HandValue upCardsHigh(const Player& player) {
    const CardList up = player.upCards();
    return evaluateHighHand(up.cards, up.count);
}

AiAction decide(const BettingTurnState& turn) {
    if (decisionStandIn)
        return decisionStandIn(turn);
    const PokerTable& table = *theTable;
    return studAiDecide(int16_t(turn.round), int16_t(turn.dealtIn), int16_t(turn.stillIn),
                        table.getSmallBlind());
}

bool lateRound(const BettingTurnState& turn) {
    return studLateStreet(*theTable, turn.round);
}

bool firstRound(const BettingTurnState& turn) {
    return turn.round == studFirstStreet(*theTable);
}

// While the bring-in is pending, the small blind is taken off the bet: a small bet of 10 with a
// small blind of 2 gives a raise of 8.
int32_t fixedRaise(const BettingTurnState& turn) {
    const PokerTable& table = *theTable;
    int32_t units = studLateStreet(table, turn.round) ? table.getBigBet() : table.getSmallBet();
    if (studHand().bringInPending)
        units -= table.getSmallBlind();
    return units;
}

// Judges only the face-up cards, and the first matching test wins, so the order matters. Where
// threes and nines are wild, the pair, two-pair and four-suited tests are skipped.
int32_t raiseClip(const PokerTable& table, const Player& player, int32_t round) {
    const bool five = table.getDealKind() == DEAL_FIVE_STUD;
    const int32_t shift = five ? 1 : 0; // 5 Card Stud's thresholds are a street earlier
    const bool baseball = table.getWildRule() == WILD_THREES_NINES;
    const bool hiLo = table.getHighLowMode() == HIGH_LOW;
    const CardList up = player.upCards();
    const HandValue high = evaluateHighHand(up.cards, up.count);
    const HandValue low = evaluateCards(up.cards, up.count, 0, 1, 1, 1);
    const bool fourSuited = up.longestSuit() >= 4;
    // A pair of jacks is enough through street 5, or street 4 in five-card stud; after that it
    // takes two pair.
    if (round <= 5 - shift && !baseball && high >= HandValue::make(HAND_PAIR, RANK_JACK))
        return 42;
    if (round > 5 - shift && !baseball && high.category() >= HAND_TWO_PAIR)
        return 42;
    // This threshold is not shifted: in five-card stud it can hold only on the last street.
    if (round >= 5 && hiLo && high.category() == HAND_HIGH_CARD && low.topRank() <= RANK_SEVEN)
        return 42;
    if (!baseball && fourSuited)
        return 42;
    if (table.getRulesGame() == GAME_MURDER && up.contains(CardCode::compose(CARD_RANK_ACE, SUIT_SPADES)))
        return 42;
    if (!hiLo && !baseball && round >= 4 - shift && high <= HandValue::make(HAND_HIGH_CARD, RANK_TEN) &&
        !fourSuited)
        return 43;
    if (hiLo && round >= 4 - shift && low <= HandValue::make(HAND_HIGH_CARD, RANK_EIGHT))
        return 34;
    // Nothing showing stood out: the last street has its own clip.
    return round == studLastStreet(table) ? 5 : 4;
}

} // namespace

void setStudDecisionStandIn(StudDecisionStandIn decide) {
    decisionStandIn = decide;
}

int32_t studFirstStreet(const PokerTable& table) {
    return table.getDealKind() == DEAL_FIVE_STUD ? 2 : 3;
}

int32_t studLastStreet(const PokerTable& table) {
    return table.getDealKind() == DEAL_FIVE_STUD ? 5 : 7;
}

bool studLateStreet(const PokerTable& table, int32_t round) {
    return round >= (table.getDealKind() == DEAL_FIVE_STUD ? 4 : 5);
}

// Returns -1 when the current seat has no player or the class is unknown.
int32_t studReactionClip(const BettingTurnState& turn, int16_t clipClass) {
    const PokerTable& table = *theTable;
    const Player* player = table.getSeat(table.getCurrentSeat());
    if (!player)
        return -1;
    const bool last = turn.round == studLastStreet(table);
    const int32_t shift = table.getDealKind() == DEAL_FIVE_STUD ? 1 : 0;
    switch (clipClass) {
    case ACTION_CLASS_FOLD: {
        const int16_t n = int16_t(2 * turn.dealtIn);
        // Two draws make the pot limit vary from fold to fold. Draws of 3 and 4 give t = 12; with
        // a late spread maximum of 5, clip 2 needs a pot above 60.
        const int32_t t = randomBelow(n) + randomBelow(n) + 5;
        if (t * table.getSpreadMaxLate() < table.pot.potTotal())
            return 2;
        return last ? 1 : 0;
    }
    case ACTION_CLASS_CHECK:
        return 3;
    case ACTION_CLASS_CALL:
        if (last)
            return 45;
        // Applies from street 4, or 3 in five-card stud, when the cards showing are no better than
        // eight high.
        if (table.getHighLowMode() == HIGH_LOW && table.getWildRule() == WILD_NONE &&
            turn.round >= 4 - shift && upCardsHigh(*player) <= HandValue::make(HAND_HIGH_CARD, RANK_EIGHT))
            return 32;
        return 10;
    case ACTION_CLASS_BET:
        return last ? 9 : 6; // the character picks 6 or 7
    case ACTION_CLASS_RAISE:
        return raiseClip(table, *player, turn.round);
    case ACTION_CLASS_ALL_IN:
        return 8;
    default:
        return -1;
    }
}

const BettingTurnRules& studTurnRules() {
    // Built on the first call; later calls return the same object.
    static const BettingTurnRules rules = [] {
        BettingTurnRules r;
        r.decide = decide;
        r.lateRound = lateRound;
        r.firstRound = firstRound;
        r.reactionClip = studReactionClip;
        r.fixedRaise = fixedRaise;
        return r;
    }();
    return rules;
}
