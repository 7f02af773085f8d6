#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/BoardAiView.h"
#include "table/GameRules.h"

#include <cstdint>

class PokerTable;

// A stud seat's cards as the decisions read them, in the seat's own lists.
struct StudAiSeatCards {
    CardList hand;          // every card of the hand (Player::handCards)
    CardList up;            // the face-up cards of the streets, the seventh card not among them
    CardList hole;          // the face-down cards
    CardList all;           // Baseball: the hand and the extra cards, threes and nines wild
    CardList upWild;        // Baseball: the up and extra cards, threes and nines wild
    CardList handQueenWild; // Murder: the hand, the queen of spades wild
};

// What a stud decision reads of the table for the seat whose turn it is: what a board-game decision
// reads (the seat, its personality, the venue, the pot and the seats still in, with their pot indices),
// the rules of the game, the seat's money and the chip unit, and the cards of every seat still in.
// The hole cards of the other seats are in the view too, but no decision reads them.
struct StudAiView : BoardAiView {
    DealKind dealKind = DEAL_SEVEN_STUD;
    HighLowMode highLow = HIGH_ONLY;
    WildRule wildRule = WILD_NONE;
    SplitRule splitRule = SPLIT_NONE;
    int32_t chipUnit = 1;
    // The deciding seat's money, in dollars.
    int32_t money = 0;
    StudAiSeatCards cards[BOARD_AI_SEATS];

    const StudAiSeatCards& own() const { return cards[seat]; }
    bool baseball() const { return wildRule == WILD_THREES_NINES; }
    bool fiveCardStud() const { return dealKind == DEAL_FIVE_STUD; }
};

// The view of the table for a seat (the current seat for a decision), every occupied seat still taking
// part in the hand with its cards.
StudAiView studAiViewOf(const PokerTable& table, int16_t seat);
