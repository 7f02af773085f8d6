/*
 * Turns codes and hand values into the short texts shown at a seat. actionText tries ranges of
 * codes first, for announced games and for draws, and only then the single action codes.
 * handValueText builds on the two helpers before it: rank letters for a high card, the category
 * name for anything else. Nothing here keeps state, and results are returned by value or point to
 * string literals, so callers have nothing to free.
 */
#include "table/SeatText.h"

#include "table/MoneyText.h"

#include <cstdio>

namespace {

// Both pointers must be set, since they are printed with %s; a name that fits one line has an
// empty string as its second.
struct GameLines {
    const char* line1;
    const char* line2;
};

// The games a dealer can announce, by game index 7..21.
constexpr GameLines ANNOUNCED_GAMES[] = {
    {"Texas", "Hold'em"},     {"Omaha", "Hold'em"}, {"Omaha", "Hi-Lo"},         {"7 Card Stud", ""},
    {"7 Card Stud", "Hi-Lo"}, {"5 Card Draw", ""},  {"5 Card Draw", "Lowball"}, {"5 Card Draw", "Jacks..."},
    {"5 Card Stud", ""},      {"Baseball", ""},     {"High", "Chicago"},        {"Murder", ""},
    {"The Bitch", ""},        {"Cincinnati", ""},   {"Criss Cross", ""},
};
// The rows carry no index of their own, so their order is the mapping: game 7 is row 0 and game 21
// is row 14. A row inserted in the middle would rename every later game.
constexpr int FIRST_ANNOUNCED_GAME = 7;
constexpr int ANNOUNCED_GAME_COUNT = sizeof ANNOUNCED_GAMES / sizeof ANNOUNCED_GAMES[0];

// snprintf cuts a text that is too long for its line and still terminates it.
void setLines(ActionText& text, const char* line1, const char* line2) {
    std::snprintf(text.line1, sizeof text.line1, "%s", line1);
    std::snprintf(text.line2, sizeof text.line2, "%s", line2);
}

} // namespace

ActionText actionText(int32_t code, int32_t amount) {
    ActionText text;
    const MoneyText money(amount);
    // Both offsets come off in one step: LABEL_GAME_BASE + 9 gives row 2, "Omaha" and "Hi-Lo". A
    // code below the first game turns negative and fails the test.
    const int announced = code - LABEL_GAME_BASE - FIRST_ANNOUNCED_GAME;
    if (announced >= 0 && announced < ANNOUNCED_GAME_COUNT) {
        setLines(text, ANNOUNCED_GAMES[announced].line1, ANNOUNCED_GAMES[announced].line2);
        text.hidesHandNames = true;
        return text;
    }
    // The base itself is excluded, so the number shown runs from 1 to 5. That single digit is why
    // eight bytes are enough: "Draw 3" needs seven with its terminator.
    if (code > LABEL_DRAW_BASE && code <= LABEL_DRAW_BASE + 5) {
        char line[8];
        std::snprintf(line, sizeof line, "Draw %d", code - LABEL_DRAW_BASE);
        setLines(text, line, "");
        return text;
    }
    switch (code) {
    case LABEL_RAISE:
        setLines(text, "Raise :", money);
        break;
    case LABEL_CALL:
        setLines(text, "Call", "");
        break;
    case LABEL_FOLD:
        setLines(text, "Fold", "");
        break;
    case LABEL_CHECK:
        setLines(text, "Check", "");
        break;
    case LABEL_BLIND_OPEN:
        setLines(text, "Blind Open :", money);
        break;
    case LABEL_BLIND_RAISE:
        setLines(text, "Blind Raise :", money);
        break;
    case LABEL_ALL_IN:
        setLines(text, "All-In", "");
        break;
    case LABEL_MATCH_POT:
        setLines(text, "Match Pot", "");
        break;
    case LABEL_THINKING:
        setLines(text, "Thinking...", "");
        break;
    case LABEL_STAND_PAT:
        setLines(text, "Stand Pat", "");
        break;
    // Joining or sitting out hides the hand names just as a game announcement does; the other
    // actions leave the flag at its default.
    case LABEL_IM_IN:
        setLines(text, "I'm In", "");
        text.hidesHandNames = true;
        break;
    case LABEL_SIT_OUT:
        setLines(text, "Sit Out", "");
        text.hidesHandNames = true;
        break;
    // A code that matches nothing above is shown as an opening bet with the amount, so a new label
    // needs its own case or it will read as "Open :".
    default:
        setLines(text, "Open :", money);
        break;
    }
    return text;
}

// An unlisted category gives an empty string, not null, so the result can go straight into a %s
// format.
const char* handCategoryName(HandCategory category) {
    switch (category.value) {
    case HAND_HIGH_CARD:
        return "High Card";
    case HAND_PAIR:
        return "Pair";
    case HAND_FOUR_FLUSH:
        return "Four Flush";
    case HAND_TWO_PAIR:
        return "Two Pair";
    case HAND_THREE_OF_A_KIND:
        return "3 Of A Kind";
    case HAND_STRAIGHT:
        return "Straight";
    case HAND_DOG:
        return "Dog";
    case HAND_TIGER:
        return "Tiger";
    case HAND_FLUSH:
        return "Flush";
    case HAND_FULL_HOUSE:
        return "Full House";
    case HAND_FOUR_OF_A_KIND:
        return "4 Of A Kind";
    case HAND_STRAIGHT_FLUSH:
        return "Straight Flush";
    case HAND_DOG_FLUSH:
        return "Dog Flush";
    case HAND_TIGER_FLUSH:
        return "Tiger Flush";
    case HAND_FIVE_OF_A_KIND:
        return "5 Of A Kind";
    default:
        return "";
    }
}

// An absent card shows as x, while a rank outside the known values shows as a question mark, which
// keeps the two apart on screen. High and low aces share one letter.
char handRankLetter(HandRank rank) {
    switch (rank.value) {
    case RANK_NONE:
        return 'x';
    case RANK_TEN:
        return 'T';
    case RANK_JACK:
        return 'J';
    case RANK_QUEEN:
        return 'Q';
    case RANK_KING:
        return 'K';
    case RANK_ACE:
    case RANK_LOW_ACE:
        return 'A';
    default:
        // Adding to '0' gives the right digit because the value is a single figure here: 7 becomes
        // '7'. Ten would not fit this and has its own case above.
        return rank.value >= RANK_TWO && rank.value <= RANK_NINE ? char('0' + rank.value) : '?';
    }
}

HandValueText handValueText(HandValue value) {
    HandValueText text;
    // Only a high card is told apart by its ranks, top card first, as in "K-J-9-6-3"; missing
    // kickers appear as x, giving "K-9-x-x-x". Other hands show the category alone, so any two
    // pairs of different rank both read "Pair".
    if (value.category() == HAND_HIGH_CARD)
        std::snprintf(text.text, sizeof text.text, "%c-%c-%c-%c-%c", handRankLetter(value.topRank()),
                      handRankLetter(value.kicker1()), handRankLetter(value.kicker2()),
                      handRankLetter(value.kicker3()), handRankLetter(value.kicker4()));
    else
        std::snprintf(text.text, sizeof text.text, "%s", handCategoryName(value.category()));
    return text;
}
