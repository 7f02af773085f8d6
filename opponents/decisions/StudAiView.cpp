/*
 * Copies what a stud decision needs from the table into one view: first the part shared with the
 * board games, then the rules and money, then the cards of each seat taking part.
 */
#include "opponents/decisions/StudAiView.h"

#include "table/Player.h"
#include "table/PokerTable.h"

StudAiView studAiViewOf(const PokerTable& table, int16_t seat) {
    StudAiView view;
    // This has to come first, because the loop below reads the inHand flags it fills.
    static_cast<BoardAiView&>(view) = boardAiViewOf(table, seat);
    view.dealKind = table.getDealKind();
    view.highLow = table.getHighLowMode();
    view.wildRule = table.getWildRule();
    view.splitRule = table.getSplitRule();
    view.chipUnit = table.getChipUnit();
    if (const Player* player = table.getSeat(seat))
        view.money = player->getMoney();
    for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
        const Player* player = table.getSeat(s);
        // The deciding seat gets its cards even when it is not marked as in the hand.
        if (!player || (!view.inHand[s] && s != seat))
            continue;
        StudAiSeatCards& cards = view.cards[s];
        cards.hand = player->handCards();
        cards.up = player->upCards();
        cards.hole = player->holeCards();
        cards.all = player->allCards();
        cards.upWild = player->upCardsWild();
        cards.handQueenWild = player->handCardsQueenWild();
    }
    return view;
}
