/*
 * Answers three questions that arise beside the betting: whether a seat matches the pot or folds,
 * which spade is the highest not showing, and what each seat's up cards could become with one more
 * card. Each function taking a view has a twin that builds the view for the current seat of
 * theTable. The match choice notes its street in StudAiSeatMemory and reads the win estimate kept
 * there; the other two leave their results in studHighSpade and bestPossibleHand.
 */
#include "opponents/decisions/StudAiSideChoices.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "opponents/StudAnalysis.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/StudAiSeatMemory.h"
#include "table/BettingPot.h"
#include "table/PokerTable.h"

#include <cmath>

namespace {

using Memory = StudAiSeatMemory;

HandValue highValue(const CardList& cards) {
    return evaluateHighHand(cards.cards, cards.count);
}

// The cards no seat in the hand shows.
CardSet notShowing(const StudAiView& view) {
    // Up cards of a seat out of the hand stay in the set, so they still count as cards that may
    // come.
    CardSet set;
    set.fill();
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s)
        if (view.inHand[s])
            set.removeHand(view.cards[s].up);
    return set;
}

bool tableView(StudAiView& view) {
    if (!theTable)
        return false;
    view = studAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return true;
}

int16_t wholePart(double x) {
    return static_cast<int16_t>(std::floor(x));
}

} // namespace

int studAiMatchOrFold(const StudAiView& view, int16_t street) {
    studAiCurrentPlayer = view.player;
    const int16_t seat = view.seat;
    // Noted before the choice is made, so a seat that folds here has it set as well.
    Memory::potMatchedStreet[seat] = street;

    // What matching would cost against the seat's stack: a quarter when it could pay the pot over.
    const double stack = view.chipUnit > 0 ? view.money / view.chipUnit : view.money;
    const double pot = view.pot->potTotal();
    // A stack of 30 units against a pot of 120 gives 0.25 * 0.25 = 0.0625. The test for an empty
    // pot also keeps the division from a zero divisor.
    const double x = 0.25 * (pot > 0 && stack <= pot ? stack / pot : 1);
    const HandValue hand = highValue(view.own().all);
    const int16_t spread = view.player->sevenStudBluffSpread();

    if (street <= 4) {
        int wildShowing = 0;
        view.forEachOpponent(
            [&](int16_t s, int16_t) { wildShowing += view.cards[s].upWild.contains(CARD_WILD) != 0; });
        if (wildShowing == 0)
            return 1;
        // By street and whether more than one opponent shows a wild card: the hand that matches outright,
        // and the scale of the bluff draw.
        const bool several = wildShowing >= 2;
        HandValue enough;
        double scale;
        if (street <= 3) {
            enough = HandValue::make(HAND_PAIR, RANK_ACE);
            scale = several ? 300 : 150;
        } else {
            enough = several ? HandValue::make(HAND_THREE_OF_A_KIND, RANK_ACE)
                             : HandValue::make(HAND_THREE_OF_A_KIND, RANK_EIGHT);
            scale = several ? 350 : 100;
        }
        if (hand >= enough)
            return 1;
        // At scale 150 the bound is 9 for x = 0.0625 and 37 for x = 0.25, so a short stack matches
        // more readily on a weak hand.
        return randomBelow(wholePart(scale * x)) < spread ? 1 : 0;
    }

    // From the fifth street on, an opponent's showing cards force a fold only when strictly
    // better; a tie goes on to the tests below.
    bool beatenOnTheTable = false;
    view.forEachOpponent([&](int16_t s, int16_t) {
        beatenOnTheTable = beatenOnTheTable || highValue(view.cards[s].upWild) > hand;
    });
    if (beatenOnTheTable)
        return 0;
    if (hand.category() >= HAND_STRAIGHT_FLUSH)
        return 1;
    int percent = randomBelow(static_cast<int16_t>(spread / 4));
    percent += 70;
    percent += 5 * randomBelow(13);
    // At x = 0.25 and percent = 100 the estimate has to exceed 0.125.
    return 0.5 * x < Memory::winEstimate[seat] * percent * 0.01 ? 1 : 0;
}

int studAiMatchOrFold(int16_t street) {
    StudAiView view;
    if (!tableView(view) || !view.player)
        return 0;
    return studAiMatchOrFold(view, street);
}

void highChicagoFindHighSpade(const StudAiView& view) {
    const CardSet set = notShowing(view);
    // With the ace and king showing, this stops at the queen.
    for (uint8_t rank = CARD_RANK_ACE; rank >= CARD_RANK_THREE; --rank) {
        const CardCode spade = CardCode::compose(rank, SUIT_SPADES);
        if (set.contains(spade)) {
            studHighSpade = spade;
            return;
        }
    }
    studHighSpade = CardCode::compose(CARD_RANK_TWO, SUIT_SPADES);
}

void highChicagoFindHighSpade() {
    StudAiView view;
    if (tableView(view))
        highChicagoFindHighSpade(view);
}

void fiveStudBestPossibleHands(const StudAiView& view) {
    const CardSet set = notShowing(view);
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s) {
        // Seats out of the hand are overwritten too, or their value from an earlier round would
        // linger.
        if (view.inHand[s])
            bestHandWithOneMore(view.cards[s].up, Memory::bestPossibleHand[s], set);
        else
            Memory::bestPossibleHand[s] = STUD_LOWEST_HAND;
    }
}

void fiveStudBestPossibleHands() {
    StudAiView view;
    if (tableView(view))
        fiveStudBestPossibleHands(view);
}
