#include "opponents/HoldemAnalysis.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "opponents/BoardHoldingValues.h"
#include "opponents/HandAnalysis.h"

namespace {

StartClass startClassOf(CardCode first, CardCode second) {
    const int a = first.rank().highRank();
    const int b = second.rank().highRank();
    const int hi = a > b ? a : b;
    const int lo = a > b ? b : a;
    const bool suited = first.suit() == second.suit();

    if (hi >= 12 && lo >= 12)
        return 6;
    if (hi >= 10 && lo >= 10)
        return 5;
    if ((hi >= 9 && lo >= 9) || hi == 14)
        return 4;
    if (suited) {
        if ((lo == 8 && hi <= 10) || (lo == 7 && hi == 8) || (lo == 6 && hi == 7))
            return 4;
        if (lo == 8 || hi == 13)
            return 3;
        if ((lo == 7 && hi == 9) || (lo == 6 && hi == 8) || (lo == 5 && hi == 6) || (lo == 4 && hi == 5))
            return 3;
    } else {
        if ((lo == 8 && hi <= 9) || (lo == 7 && hi == 7))
            return 4;
        if (lo == 8 || hi == 13 || (lo == 7 && hi == 8) || hi == lo)
            return 3;
    }
    if (suited || hi >= 11)
        return 2;
    if (lo >= 6)
        return 2;
    return 1;
}

// Cards laid out for the evaluator without a list per holding: the two holding cards first, then
// the board, with the seat's own two hole cards kept after them for its own evaluation.
struct BoardLayout {
    CardCode cards[2 + 5 + 2 + 1];
    int boardCount;

    BoardLayout(const CardList& hole, const CardList& board) : boardCount(board.count > 5 ? 5 : board.count) {
        for (int i = 0; i < boardCount; ++i)
            cards[2 + i] = board[i];
        for (int i = 0; i < 2 && i < hole.count; ++i)
            cards[2 + boardCount + i] = hole[i];
    }

    HandValue holdingValue(CardCode first, CardCode second) {
        cards[0] = first;
        cards[1] = second;
        return evaluateHighHand(cards, 2 + boardCount);
    }
    // The board followed by the seat's hole cards and, when given, one more card.
    HandValue ownValue() const { return evaluateHighHand(cards + 2, boardCount + 2); }
    HandValue ownValueWith(CardCode extra) {
        cards[2 + boardCount + 2] = extra;
        return evaluateHighHand(cards + 2, boardCount + 3);
    }
};

} // namespace

StartClass holdemStartClass(const CardList& hole) {
    if (hole.count < 2)
        return 1;
    return startClassOf(hole[0], hole[1]);
}

void holdemHandStrength(const CardList& hole, const CardList& board, int32_t& losses, int32_t& ties,
                        int32_t& wins, int16_t classFilter) {
    losses = ties = wins = 0;
    BoardLayout layout(hole, board);
    const HandValue own = layout.ownValue();

    forEachPairOf(unseenCards(hole, board), [&](CardCode first, CardCode second) {
        // The class test is cheaper than an evaluation, so it comes first.
        if (classFilter >= 1 && startClassOf(first, second) != classFilter)
            return;
        const HandValue theirs = layout.holdingValue(first, second);
        if (theirs > own)
            ++losses;
        else if (theirs == own)
            ++ties;
        else
            ++wins;
    });
}

void holdemHandStrengthByClass(const CardList& hole, const CardList& board, int32_t losses[6],
                               int32_t ties[6], int32_t wins[6]) {
    thread_local BoardHoldingValues kept;
    const BoardHoldingValues& holdings =
        kept.on(board, [layout = BoardLayout(CardList(), board)](CardCode first, CardCode second,
                                                                 BoardHoldingValues::Holding& h) mutable {
            h.value = layout.holdingValue(first, second);
            h.tag = startClassOf(first, second);
        });
    // Row 0 takes any class a holding could not have, so the rows 1..6 stay exact.
    int32_t counts[7][3] = {};
    const HandValue own = BoardLayout(hole, board).ownValue();
    const uint64_t unseen = BoardHoldingValues::cardBits(unseenCards(hole, board));
    for (int i = 0; i < holdings.count(); ++i) {
        const BoardHoldingValues::Holding& h = holdings[i];
        if ((h.bits & unseen) != h.bits)
            continue;
        const int outcome = h.value > own ? 0 : h.value == own ? 1 : 2;
        ++counts[h.tag >= 1 && h.tag <= 6 ? h.tag : 0][outcome];
    }
    for (int k = 0; k < 6; ++k) {
        losses[k] = counts[k + 1][0];
        ties[k] = counts[k + 1][1];
        wins[k] = counts[k + 1][2];
    }
}

void holdemHandPotential(const CardList& hole, const CardList& board, int32_t& strongDraws,
                         int32_t& raisesCategory, int32_t& improvesWithin, int32_t& improvesNothing) {
    strongDraws = raisesCategory = improvesWithin = improvesNothing = 0;
    BoardLayout layout(hole, board);
    const HandValue now = layout.ownValue();

    CardSet unseen = unseenCards(hole, board);
    CardCode card;
    while (unseen.takeNext(card)) {
        const HandValue next = layout.ownValueWith(card);
        if (next.category() > now.category()) {
            if (next.category() >= HAND_STRAIGHT)
                ++strongDraws;
            ++raisesCategory;
        } else if (next.category() == now.category() && next > now) {
            ++improvesWithin;
        } else {
            ++improvesNothing;
        }
    }
}
