#pragma once

#include "cards/CardSet.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/StudAiSeatMemory.h"
#include "opponents/decisions/StudAiView.h"

#include <cstdint>

class SeatPersonality;

// The stud decisions: whether the seat whose turn it is folds, checks, bets, calls or raises in 7 Card
// Stud and Baseball (sevenStudAiDecide), 7 Card Stud Hi-Lo, High Chicago, Murder and The Bitch
// (sevenStudSplitAiDecide) and 5 Card Stud (fiveStudAiDecide). A street is the number of cards dealt to
// each player: 3 to 7 in the seven-card games, 2 to 5 in 5 Card Stud. Each decision analyses the seat's
// cards once per street against every opponent's up cards, re-estimates its chance at every turn from
// that and from the opponents' betting, and follows a plan (StudAiIntent) through the street. Every
// random draw goes through randomBelow; the answer is always an action the pot allows at this moment,
// and for a bet or a raise the seat's bet style is set.
//
// The play script calls studAiDecide at every turn of a computer seat, and of the human seat in
// tutorial mode for the advice; studAiForgetSeat for every seat the deal script deals in;
// studAiResetSeats at a redeal; highChicagoFindHighSpade or fiveStudBestPossibleHands at the start of
// each betting round of those games; studAiMatchOrFold at the Baseball match-the-pot step.

enum StudAiFamily : int16_t {
    STUD_FAMILY_SEVEN = 0,       // 7 Card Stud, Baseball
    STUD_FAMILY_SEVEN_SPLIT = 1, // 7 Card Stud Hi-Lo, High Chicago, Murder, The Bitch
    STUD_FAMILY_FIVE = 2,        // 5 Card Stud
};

// What one stud decision brings to the shared steps: its personality set, its streets, and the steps
// that are its own (the analysis of a street with the showing strength, the estimate, the sure-winner
// plans). Where the decisions differ inside a shared step, the step asks the family and the rules.
struct StudAiGame {
    StudAiFamily family;
    // The set's accessors in the board-game decisions' order (its checks weight unused).
    BoardAiAccessors personality;
    double (SeatPersonality::*uncalledLimit)() const;
    int16_t (SeatPersonality::*thirdStreetDivisor)() const;
    double (SeatPersonality::*uncalledRate)(int16_t seat, int16_t n) const;
    int16_t firstStreet;
    int16_t lastStreet;
    void (*analyse)(const StudAiView& view, int16_t street);
    double (*winEstimate)(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn);
    void (*sureWinnerTests)(const StudAiView& view, int16_t street);
};

// The decision of the game the view's rules name, for the view's seat.
AiAction studAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                      int32_t smallBlind);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction studAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind);
// The decision of the game of the view's rules.
const StudAiGame& studAiGameOf(const StudAiView& view);

// A new hand for a seat's analysis (the deal script, for every seat it deals in), and for all eight (the
// redeal): the next decision analyses the seat's cards afresh and no pot was matched.
void studAiForgetSeat(int16_t seat);
void studAiResetSeats();

// The shared steps.
// A decision for the current seat of the table (theTable): the given game's, or the game the table's rules
// name when game is null.
AiAction studAiDecideAtTable(const StudAiGame* game, int16_t street, int16_t dealtIn, int16_t stillIn,
                             int32_t smallBlind);
AiAction studAiDecideWith(const StudAiView& view, const StudAiGame& game, int16_t street, int16_t dealtIn,
                          int16_t stillIn, int32_t smallBlind);
// The intent choice: 1 when it set a value or bluff intent, 0 when not.
int studAiChooseIntentWith(const StudAiView& view, const StudAiGame& game, int16_t street, int16_t stillIn);
// The grade 1..3 a plan acts at (intents 3..5, 9, 11..13); 0 for the others.
int16_t studAiGrade(int16_t intent);
bool studAiIsBluff(int16_t intent);

// What the analyses and estimates of the three decisions share.
//
// The cards the seat cannot see: the deck (Baseball: the threes and nines wild; Murder: the queen of
// spades wild), less the seat's own cards and the shown cards of every other seat in the hand.
CardSet studAiUnseenCards(const StudAiView& view, const CardList& own, bool baseballUpCards);
// The cards the seat's opponents cannot see: the unseen cards with the seat's own cards back, its up
// cards out.
CardSet studAiHiddenFromOthers(CardSet unseen, const CardList& own, const CardList& ownUp);
// strongerThanShown: 1 when the whole percent of wins among the completions beats r(100).
int32_t studAiStrongerThanShown(int32_t wins, int32_t completions);
// The estimate of 7 Card Stud, Baseball and 5 Card Stud from the loss, tie and win counts against each
// opponent and the improvement term; Baseball weighs the opponents' betting by a quarter.
double studAiEstimateFromCounts(const StudAiView& view, const StudAiGame& game, int16_t dealtIn,
                                double improvement, double bettingScale);
// How much an opponent's betting this hand says he holds: 1 plus his weighted raises and calls, this
// round and before it, the weighted part times scale; 1 when he wins uncalled too often for his betting
// to mean anything (his rate, times the seat's per-hand factor for him, above the limit).
double studAiOpponentBetting(const StudAiView& view, const StudAiGame& game, int16_t opponent,
                             int16_t potIndex, double limit, int16_t dealtIn, double scale);
// A showing strength where the value of the previous street stays.
constexpr int16_t STUD_SHOWING_UNCHANGED = -1;
// The fraction of a count among the completions, 0 when there are none.
double studAiFraction(int32_t count, int32_t completions);
