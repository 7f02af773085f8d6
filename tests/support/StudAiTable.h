#pragma once

#include "opponents/SeatPersonality.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/StudAiSeatMemory.h"
#include "opponents/decisions/StudAiView.h"
#include "support/CardText.h"
#include "table/BettingPot.h"
#include "table/GameRules.h"

#include <cstdint>

// A stud table for the decisions: seats 0 .. seats - 1 dealt in (pot index = seat), every one playing
// the style of one personality number in mood 0, so that no value read draws anything, and the
// decisions' memory as the program starts. The tests deal
// the seats their cards, move the pot into the position they need and decide for the seat whose turn
// it is.
struct StudAiTable {
    static constexpr int16_t RAISE_CAP = 3;

    SeatPersonality players[STUD_AI_SEATS];
    BettingPot pot;
    StudAiView view;

    explicit StudAiTable(int16_t seats, GameIndex game = GAME_7_CARD_STUD, int32_t personality = 5) {
        StudAiSeatMemory::reset();
        studHighSpade = NO_CARD;
        GameRules rules;
        rules.setForGame(game);
        view.venue = rules.venue;
        view.dealKind = rules.dealKind;
        view.highLow = rules.highLow;
        view.wildRule = rules.wildRule;
        view.splitRule = rules.splitRule;
        view.money = 1000;
        for (SeatPersonality& p : players) {
            p.setPersonality(personality);
            p.applyPersonality();
        }
        pot.beginHand(seats);
        pot.beginRound(0, RAISE_CAP);
        view.pot = &pot;
        for (int16_t s = 0; s < seats; ++s) {
            view.inHand[s] = true;
            view.potIndex[s] = s;
            forget(s);
        }
        decideFor(0);
    }

    void decideFor(int16_t seat) {
        view.seat = seat;
        view.player = &players[seat];
    }

    // The seat's face-down cards (the seventh card last), its face-up cards and Baseball's extra cards,
    // in the seat's lists as a real seat keeps them.
    void deal(int16_t seat, const char* hole, const char* up, const char* extra = "") {
        StudAiSeatCards& c = view.cards[seat];
        c.hole = cardList(hole);
        c.up = cardList(up);
        c.hand = c.hole.unionWith(c.up);
        c.all = threesAndNinesWild(c.hand.unionWith(cardList(extra)));
        c.upWild = threesAndNinesWild(c.up.unionWith(cardList(extra)));
        c.handQueenWild = CardList();
        for (CardCode card : c.hand)
            c.handQueenWild.add(card == CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES) ? CardCode(CARD_WILD)
                                                                                        : card);
    }

    // A new hand for the seat's memory, with neutral per-hand factors.
    static void forget(int16_t seat) {
        StudAiSeatMemory::streetAnalysed[seat] = -1;
        StudAiSeatMemory::potMatchedStreet[seat] = -1;
        StudAiSeatMemory::handFactor[seat] = 1;
        for (double& f : StudAiSeatMemory::opponentFactor[seat])
            f = 1;
    }

    void fold(int16_t seat) {
        pot.fold();
        view.inHand[seat] = false;
    }

private:
    static CardList threesAndNinesWild(const CardList& cards) {
        CardList out;
        for (CardCode card : cards)
            out.add(card.rank() == CARD_RANK_THREE || card.rank() == CARD_RANK_NINE ? CardCode(CARD_WILD)
                                                                                    : card);
        return out;
    }
};
