/*
 * Names the current seat's hand as the board develops and, in tutorial mode, picks two lines of
 * advice about the board. showBoardHandAndHints drives it: it evaluates the hole cards with the
 * board by the game's own rules, then asks boardHintLines for the text and puts it on the table's
 * hint labels. Hold'em and Omaha turn the board into a hint class code and look up wording for it,
 * while Cincinnati and Criss Cross go by the round and the table's split settings. The position in
 * the Criss Cross rule cycle is the only state kept between calls.
 */
#include "tableroom/BoardTableHints.h"

#include "cards/HandEvaluator.h"
#include "engine/Globals.h"
#include "opponents/BoardHintClasses.h"
#include "opponents/HandAnalysis.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/BettingTurn.h"

#include <cstdio>

namespace {

// Lives as long as the program: the rule pairs cycle across hands.
int16_t crissCrossHintStep = 0;
const bool registered = registerGlobalsReset([] { crissCrossHintStep = 0; });

// Compared with a strict less-than, lower being better: an unpaired low topped by an eight passes,
// one topped by a nine does not.
constexpr HandValue OMAHA_LOW_QUALIFIER = HandValue::make(HAND_HIGH_CARD, RANK_NINE);

// The two replacements work independently. Code 26 sets only sfFirst, so with a straight flush
// possible its first line becomes "Straight Flush, Flush Possible" while the second stays
// "Straight Very Possible".
struct HoldemHint {
    const char* first;
    const char* second;
    // The lines when a straight flush is possible; null keeps the plain line.
    const char* sfFirst = nullptr;
    const char* sfSecond = nullptr;
};

// Several of these texts serve both the Hold'em table and the Omaha switch, so rewording one can
// change the hints of both games.
constexpr const char* FOUR_FULL = "Four Of A Kind, Full House Possible";
constexpr const char* FOUR_POSSIBLE = "Four Of A Kind Possible";
constexpr const char* FULL_LIKELY = "Full House Likely";
constexpr const char* SF_FLUSH_LIKELY = "Straight Flush Possible, Flush Likely";
constexpr const char* FLUSH_LIKELY = "Flush Likely";
constexpr const char* FLUSH_DEVELOPING = "Flush Possibility Developing";
constexpr const char* FLUSH_UNLIKELY = "Flush Unlikely";
constexpr const char* FLUSH_POSSIBLE = "Flush Possible";
constexpr const char* SF_FLUSH = "Straight Flush, Flush Possible";
constexpr const char* SF_FOUR = "Straight Flush, Four Of A Kind Possible";
constexpr const char* HALF_FLUSH = "About 1 in 2 Flush Possibility";
constexpr const char* QUARTER_FLUSH = "About 1 in 4 Flush Possibility";
constexpr const char* NO_FLUSHES = "No Flushes Possible";
constexpr const char* STRAIGHT_POSSIBLE = "Straight Possible";
constexpr const char* STRAIGHT_VERY = "Straight Very Possible";
constexpr const char* STRAIGHT_DEVELOPING = "Straight Possibility Developing";
constexpr const char* NO_STRAIGHTS_YET = "No Straights Developed Yet";
constexpr const char* NO_STRAIGHTS = "No Straights Possible";
constexpr const char* FOUR_ON_BOARD = "Four Of A Kind on Board";
constexpr const char* BEST_FIFTH = "Best 5th Card Wins";
constexpr const char* ALL_WIN = "All Hands Win";
constexpr const char* SF_ON_BOARD = "Straight Flush on Board";
constexpr const char* SF_POSSIBLE = "Straight Flush Possible";
constexpr const char* STRAIGHT_ON_BOARD = "Straight on Board";
constexpr const char* NO_STRAIGHTS_FLUSHES = "No Straights or Flushes Possible";

// Codes 1 to 70 (54 and 70 are handled apart).
constexpr HoldemHint HOLDEM_HINTS[71] = {
    {"", ""},
    {FOUR_POSSIBLE, FULL_LIKELY},
    {FOUR_FULL, FLUSH_DEVELOPING},
    {FOUR_FULL, FLUSH_UNLIKELY},
    {SF_FLUSH_LIKELY, STRAIGHT_POSSIBLE},
    {FLUSH_LIKELY, STRAIGHT_DEVELOPING},
    {FLUSH_LIKELY, NO_STRAIGHTS_YET},
    {FLUSH_DEVELOPING, STRAIGHT_POSSIBLE},
    {FLUSH_DEVELOPING, STRAIGHT_DEVELOPING},
    {FLUSH_DEVELOPING, NO_STRAIGHTS_YET},
    {FLUSH_UNLIKELY, STRAIGHT_POSSIBLE},
    {FLUSH_UNLIKELY, STRAIGHT_DEVELOPING},
    {FLUSH_UNLIKELY, NO_STRAIGHTS_YET},
    {FOUR_ON_BOARD, BEST_FIFTH},
    {FOUR_POSSIBLE, FULL_LIKELY},
    {FOUR_FULL, HALF_FLUSH},
    {FOUR_FULL, QUARTER_FLUSH},
    {FOUR_FULL, NO_FLUSHES},
    {FOUR_FULL, FLUSH_POSSIBLE, SF_FOUR, "Full House, Flush Possible"},
    {FOUR_FULL, HALF_FLUSH},
    {FOUR_FULL, QUARTER_FLUSH},
    {FOUR_FULL, NO_FLUSHES},
    {SF_FLUSH_LIKELY, STRAIGHT_VERY},
    {SF_FLUSH_LIKELY, STRAIGHT_POSSIBLE},
    {FLUSH_LIKELY, NO_STRAIGHTS_YET},
    {FLUSH_LIKELY, NO_STRAIGHTS},
    {FLUSH_POSSIBLE, STRAIGHT_VERY, SF_FLUSH},
    {FLUSH_POSSIBLE, STRAIGHT_POSSIBLE, SF_FLUSH},
    {FLUSH_POSSIBLE, NO_STRAIGHTS_YET},
    {FLUSH_POSSIBLE, NO_STRAIGHTS},
    {HALF_FLUSH, STRAIGHT_VERY},
    {HALF_FLUSH, STRAIGHT_POSSIBLE},
    {HALF_FLUSH, NO_STRAIGHTS_YET},
    {HALF_FLUSH, NO_STRAIGHTS},
    {QUARTER_FLUSH, STRAIGHT_VERY},
    {QUARTER_FLUSH, STRAIGHT_POSSIBLE},
    {QUARTER_FLUSH, NO_STRAIGHTS_YET},
    {QUARTER_FLUSH, NO_STRAIGHTS},
    {NO_FLUSHES, STRAIGHT_VERY},
    {NO_FLUSHES, STRAIGHT_POSSIBLE},
    {NO_FLUSHES, NO_STRAIGHTS_YET},
    {NO_FLUSHES, NO_STRAIGHTS},
    {SF_ON_BOARD, ALL_WIN},
    {SF_ON_BOARD, "Better Straight Flush Possible"},
    {FOUR_ON_BOARD, ALL_WIN},
    {FOUR_ON_BOARD, BEST_FIFTH},
    {FOUR_POSSIBLE, "Full House on Board"},
    {SF_POSSIBLE, "Flush on Board"},
    {SF_POSSIBLE, "Flush on Board"},
    {"Flush on Board", "High Flush Wins"},
    {FLUSH_LIKELY, STRAIGHT_ON_BOARD, SF_POSSIBLE, "Flush Likely, Straight on Board"},
    {FLUSH_POSSIBLE, STRAIGHT_ON_BOARD, SF_FLUSH},
    {STRAIGHT_ON_BOARD, ALL_WIN},
    {STRAIGHT_ON_BOARD, "Better Straight Possible"},
    {FOUR_POSSIBLE, FULL_LIKELY},
    {FOUR_FULL, FLUSH_POSSIBLE, SF_FOUR, "Full House, Flush Possible"},
    {FOUR_FULL, NO_FLUSHES},
    {FOUR_FULL, FLUSH_LIKELY, SF_FOUR, "Full House Possible, Flush Likely"},
    {FOUR_FULL, FLUSH_POSSIBLE, SF_FOUR, "Full House, Flush Possible"},
    {FOUR_FULL, "No Flushes Possible, Straight Very Possible"},
    {FOUR_FULL, "No Flushes Possible, Straight Possible"},
    {FOUR_FULL, NO_STRAIGHTS_FLUSHES},
    {FLUSH_LIKELY, STRAIGHT_VERY, SF_FLUSH_LIKELY},
    {FLUSH_LIKELY, STRAIGHT_POSSIBLE, SF_FLUSH_LIKELY},
    {FLUSH_LIKELY, NO_STRAIGHTS},
    {FLUSH_POSSIBLE, STRAIGHT_VERY, SF_FLUSH},
    {FLUSH_POSSIBLE, STRAIGHT_POSSIBLE, SF_FLUSH},
    {FLUSH_POSSIBLE, NO_STRAIGHTS},
    {NO_FLUSHES, STRAIGHT_VERY},
    {NO_FLUSHES, STRAIGHT_POSSIBLE},
    {NO_STRAIGHTS_FLUSHES, ""},
};

// Reads the same codes as the Hold'em table but words them for a game where two cards must come
// from the hand, so a hand lying complete on the board cannot be played as it is. Code 44, four of
// a kind on the board, is "All Hands Win" in Hold'em but "Full House Possible" here. Codes 1 to 70
// each have a case; the default catches those outside that range.
const char* omahaFirstLine(int16_t code, bool sf0) {
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
    case 21:
    case 46:
    case 56:
    case 59:
    case 60:
    case 61:
        return FOUR_FULL;
    case 4:
        return "Straight Flush, Flush, Straight Possible";
    case 5:
    case 6:
    case 24:
    case 25:
    case 28:
    case 29:
    case 49:
    case 64:
    case 67:
        return FLUSH_POSSIBLE;
    case 7:
    case 10:
    case 30:
    case 31:
    case 34:
    case 35:
    case 38:
    case 39:
    case 52:
    case 53:
    case 68:
    case 69:
        return STRAIGHT_POSSIBLE;
    case 8:
    case 32:
    case 36:
        return "Flush and Straight Developing";
    case 9:
    case 33:
    case 37:
        return "Flush Developing";
    case 11:
    case 40:
        return "Straight Developing";
    case 12:
        return "No Good Possibilities Yet";
    case 13:
    case 44:
    case 45:
        return "Full House Possible";
    case 18:
    case 55:
    case 57:
    case 58:
        return sf0 ? "Straight Flush, Four Of A Kind, ... Possible"
                   : "Four Of A Kind, Full House, Flush Possible";
    case 22:
    case 23:
    case 26:
    case 27:
    case 42:
    case 43:
    case 47:
    case 48:
    case 50:
    case 51:
    case 62:
    case 63:
    case 65:
    case 66:
        return sf0 ? "Straight Flush, Flush, Straight Possible" : "Flush, Straight Possible";
    case 41:
        return "No Flushes or Straights Possible";
    case 54:
        return sf0 ? "Straight Flush, Four Of A Kind, ... Possible" : FOUR_FULL;
    case 70:
        return NO_STRAIGHTS_FLUSHES;
    default:
        return "Must Use Exactly 2 Cards From Hand";
    }
}

const char* const ORDINALS[4] = {"1st", "2nd", "3rd", "4th"};

void setHint(PokerTable& table, DisplayText& label, const char* text) {
    label.setText(text);
    table.room().updateText(label);
}

} // namespace

// Relies on the ranks from two to eight having consecutive values: RANK_TWO + 3 gives '2' + 3,
// which is '5'.
char lowCardLetter(HandRank rank) {
    if (rank.value == RANK_LOW_ACE)
        return 'A';
    if (rank.value >= RANK_TWO && rank.value <= RANK_TWO + 6)
        return char('2' + (rank.value - RANK_TWO));
    return '?';
}

// The stored step starts at 0, so the first call returns 1. Each call moves the cycle on, which
// means asking for a hint twice yields two different pairs.
int16_t nextCrissCrossHintStep() {
    crissCrossHintStep = crissCrossHintStep >= 3 ? 1 : crissCrossHintStep + 1;
    return crissCrossHintStep;
}

// The range test comes first because code indexes the 71-entry table directly. A code outside 1 to
// 70 gets the blind-opening reminder in a casino and blank lines otherwise.
BoardHintLines holdemHintLines(int16_t code, const CardList& board, bool casino) {
    if (code <= 0 || code > 70)
        return {casino ? "Blind Open and Raise in First Round" : "", ""};
    const bool sf = straightFlushPossible(board, 1) != 0;
    // This code needs more than a table row can hold, since its wording also depends on the suits:
    // exactly three cards of the longest suit add the flush to the second line, and only then does
    // the straight flush matter.
    if (code == 54) {
        if (board.longestSuit() == 3)
            return {sf ? SF_FOUR : FOUR_POSSIBLE, "Full House Likely, Flush Possible"};
        return {FOUR_POSSIBLE, FULL_LIKELY};
    }
    const HoldemHint& hint = HOLDEM_HINTS[code];
    return {sf && hint.sfFirst ? hint.sfFirst : hint.first,
            sf && hint.sfSecond ? hint.sfSecond : hint.second};
}

const char* omahaHintLine(int16_t code, const CardList& board) {
    return omahaFirstLine(code, straightFlushPossible(board, 0) != 0);
}

// The returned pointers refer either to string literals or to lowLine, so the caller must keep
// lowLine alive as long as it uses the lines. The longest text written there has 35 characters,
// which fits the 48 with its terminator. In the first round of Criss Cross a call also advances
// the rule cycle, so it is not a pure query.
BoardHintLines boardHintLines(const PokerTable& table, const CardList& board, int32_t round,
                              char (&lowLine)[48]) {
    const bool casino = table.getVenue() != VENUE_FRIDAY_NIGHT;
    switch (table.getDealKind()) {
    case DEAL_HOLDEM:
        return holdemHintLines(boardHintClass(board), board, casino);
    case DEAL_OMAHA: {
        BoardHintLines lines{omahaHintLine(boardHintClass(board), board), ""};
        if (table.getHighLowMode() == HIGH_ONLY) {
            lines.second = round == 0 ? "Must Use Exactly 3 Cards From Board" : "";
            return lines;
        }
        const int16_t n = countLowRanks(board);
        // An Omaha low takes two cards from the hand and three from the board, so three different
        // low ranks on the board are the least that makes one possible.
        if (n >= 3) {
            const HandValue low = bestLowHand(board);
            std::snprintf(lowLine, sizeof lowLine, "Low Hand Possible (Best: %c-%c-%c-%c-%c)",
                          lowCardLetter(low.topRank()), lowCardLetter(low.kicker1()),
                          lowCardLetter(low.kicker2()), lowCardLetter(low.kicker3()),
                          lowCardLetter(low.kicker4()));
            lines.second = lowLine;
        } else if (round == 0) {
            lines.second =
                casino ? "Blind Open and Raise in First Round" : "Must Use Exactly 3 Cards From Board";
        } else if (round == 3) {
            // Two board cards are still to come in round 3, so one low rank can still grow to
            // three. In round 4 only one is left, and a board with one low rank is already out of
            // reach.
            lines.second = n == 2   ? "Low Hand Needs One More Card"
                           : n == 1 ? "Low Hand Needs Two More Cards"
                                    : "Low Hand Not Possible";
        } else if (round == 4) {
            lines.second = n == 2 ? "Low Hand Needs One More Card" : "Low Hand Not Possible";
        } else {
            lines.second = "Low Hand Not Possible";
        }
        return lines;
    }
    case DEAL_CINCINNATI: {
        static const char* const SPLITS[4][2] = {
            {"Low Spade Splits Pot", "High Spade Splits Pot"},
            {"Low Heart Splits Pot", "High Heart Splits Pot"},
            {"Low Diamond Splits Pot", "High Diamond Splits Pot"},
            {"Low Club Splits Pot", "High Club Splits Pot"},
        };
        const int32_t marked = table.getSplitCard();
        // The split card is still face down while its number exceeds the round. With card 3
        // marked, round 1 shows "3rd Board Card Determines Pot Split", and from round 3 on the
        // suit line below takes over. The bounds also keep the ORDINALS index within 0 to 3.
        if (marked > round && marked >= 1 && marked <= 4) {
            std::snprintf(lowLine, sizeof lowLine, "%s Board Card Determines Pot Split",
                          ORDINALS[marked - 1]);
            return {lowLine, ""};
        }
        SuitCode suit;
        table.getSplitSuit(suit);
        // The row numbers must follow the order of SPLITS; a suit that is none of the first three
        // lands on clubs.
        const int row = suit.value == SUIT_SPADES     ? 0
                        : suit.value == SUIT_HEARTS   ? 1
                        : suit.value == SUIT_DIAMONDS ? 2
                                                      : 3;
        return {SPLITS[row][table.isSplitHigh() ? 1 : 0], ""};
    }
    case DEAL_CRISS_CROSS: {
        if (round != 0)
            return {"", ""};
        static constexpr const char* BEST_LOW = "               5-4-3-2-A Best Low Hand";
        static constexpr const char* ROW_OR_COLUMN = "                    Use row or column, not both";
        static constexpr const char* MUST_WIN_BOTH = "                    Hi/Lo Declare must win both";
        // The three rules are shown two at a time, so each appears in two of the three steps.
        switch (nextCrissCrossHintStep()) {
        case 1:
            return {BEST_LOW, ROW_OR_COLUMN};
        case 2:
            return {BEST_LOW, MUST_WIN_BOTH};
        default:
            return {MUST_WIN_BOTH, ROW_OR_COLUMN};
        }
    }
    default:
        return {"", ""};
    }
}

// Works on whichever seat is current, and does nothing if that seat or the board seat is missing.
// The hand is shown whether or not the tutorial is on.
void showBoardHandAndHints(PokerTable& table, const BettingTurnState& turn) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    if (!seat || !table.boardSeat)
        return;
    const CardList hole = seat->handCards();
    const int32_t round = turn.round;
    // A copy, because Cincinnati and Criss Cross replace it below with the cards turned so far.
    CardList board = table.boardSeat->handCards();
    switch (table.getDealKind()) {
    case DEAL_HOLDEM: {
        HandValue value;
        seat->showHandCategory(evaluateHand(hole.unionWith(board), value, 1, 1, 1, 1));
        break;
    }
    case DEAL_OMAHA: {
        const bool hiLo = table.getHighLowMode() != HIGH_ONLY;
        seat->showHandCategory(bestOmahaHandValue(hole, board, 1, 1, 1, 1));
        // Must use the same flags as the value above, so that the marked cards are those of the
        // named hand. Mark 1 tells the high hand from the low hand's mark 2 in high-low; high-only
        // play uses 0.
        seat->markCards(bestOmahaHand(hole, board, 1, 1, 1, 1), hiLo ? 1 : 0);
        if (hiLo) {
            const HandValue low = bestOmahaHandValue(hole, board, 0, 0, 1, 0);
            // A low that does not qualify is neither named nor marked, leaving just the high hand
            // on display.
            if (low < OMAHA_LOW_QUALIFIER) {
                seat->showLowHandValue(low);
                seat->markCards(bestOmahaHand(hole, board, 0, 0, 1, 0), 2);
            }
        }
        break;
    }
    case DEAL_CINCINNATI: {
        // The whole board is laid out from the start, so the hand is judged on the turned cards
        // alone; using all of them would give away cards still face down.
        board = table.boardSeat->cincinnatiTurnedCards(round);
        HandValue value;
        seat->showHandCategory(evaluateHand(hole.unionWith(board), value, 1, 1, 1, 1));
        break;
    }
    case DEAL_CRISS_CROSS: {
        const CardList row = hole.unionWith(table.boardSeat->crissCrossLineCards(1, round));
        const CardList column = hole.unionWith(table.boardSeat->crissCrossLineCards(0, round));
        HandValue rowHigh, columnHigh, rowLow, columnLow;
        evaluateHand(row, rowHigh, 1, 1, 1, 1);
        evaluateHand(column, columnHigh, 1, 1, 1, 1);
        evaluateHand(row, rowLow, 0, 1, 1, 0);
        evaluateHand(column, columnLow, 0, 1, 1, 0);
        // Round 1 takes the column without comparing. Later the better line wins, the higher value
        // for high and the lower for low, with ties going to the row, so the two hands shown can
        // come from different lines.
        seat->showHandCategory(round == 1 || columnHigh > rowHigh ? columnHigh : rowHigh);
        seat->showLowHandValue(round == 1 || columnLow < rowLow ? columnLow : rowLow);
        board = table.boardSeat->cincinnatiTurnedCards(round);
        break;
    }
    default:
        break;
    }
    // Leaving here outside the tutorial also keeps the Criss Cross rule cycle from advancing
    // unseen.
    if (!table.tutorialMode)
        return;
    // Declared here because lines may point into it until both labels are set.
    char lowLine[48] = {};
    const BoardHintLines lines = boardHintLines(table, board, round, lowLine);
    setHint(table, table.hintLabel1, lines.first);
    setHint(table, table.hintLabel2, lines.second);
    table.showHints();
}
