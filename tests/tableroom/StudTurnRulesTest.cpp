// The reaction clips of the stud turn, by the action, the street and what the seat's up cards show.

#include "support/DealtTable.h"

#include "tableroom/StudHandState.h"
#include "tableroom/StudTurnRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A deck position from a card's text: "As", "Td", "2c".
int position(const std::string& card) {
    // The order of the characters is the order of the deck's positions: spades, clubs, diamonds,
    // hearts, and within each suit from the ace up to the king.
    const std::string faces = "A23456789TJQK";
    const std::string suits = "scdh";
    // "As" gives 0, "Td" gives 13 * 2 + 9 = 35 and "Kh" gives 13 * 3 + 12 = 51. Both characters
    // must occur in the strings above, since what find answers goes straight into the sum.
    return 13 * int(suits.find(card[1])) + int(faces.find(card[0]));
}

// One row of the test: the situation and the clip expected for it. The cards in "up" are two
// characters each with a single space between them, which the loop that deals them relies on.
struct ClipCase {
    const char* name;
    GameIndex game;
    int32_t round;
    int16_t clipClass;
    const char* up; // the up cards, in the order dealt
    int32_t clip;
};

TEST(StudTurnRulesTest, ReactionClipsFollowTheActionTheStreetAndTheUpCards) {
    // Rows close to each other show what tips the choice: on street 4 of 7 Card Stud a raise over
    // "2c 7d" gives 43, over "Ac 7d" 4 and over "Jd Jc" 42.
    const ClipCase cases[] = {
        {"check", GAME_7_CARD_STUD, 4, ACTION_CLASS_CHECK, "Kd 2c", 3},
        {"all-in", GAME_7_CARD_STUD, 4, ACTION_CLASS_ALL_IN, "Kd 2c", 8},
        {"fold on an early street", GAME_7_CARD_STUD, 4, ACTION_CLASS_FOLD, "Kd 2c", 0},
        {"fold on the last street", GAME_7_CARD_STUD, 7, ACTION_CLASS_FOLD, "Kd 2c 9h 8h", 1},
        {"bet", GAME_7_CARD_STUD, 5, ACTION_CLASS_BET, "Kd 2c 9h", 6},
        {"bet on the last street", GAME_7_CARD_STUD, 7, ACTION_CLASS_BET, "Kd 2c 9h 8h", 9},
        {"call", GAME_7_CARD_STUD, 4, ACTION_CLASS_CALL, "Kd 2c", 10},
        {"call on the last street", GAME_7_CARD_STUD, 7, ACTION_CLASS_CALL, "Kd 2c 9h 8h", 45},
        {"Hi-Lo call with low cards up", GAME_7_CARD_STUD_HI_LO, 4, ACTION_CLASS_CALL, "2d 5c", 32},
        {"Hi-Lo call on the first street", GAME_7_CARD_STUD_HI_LO, 3, ACTION_CLASS_CALL, "2d", 10},
        {"raise with jacks up", GAME_7_CARD_STUD, 4, ACTION_CLASS_RAISE, "Jd Jc", 42},
        {"raise with two pair up late", GAME_7_CARD_STUD, 6, ACTION_CLASS_RAISE, "2d 2c 5h 5s", 42},
        {"raise with one pair up late", GAME_7_CARD_STUD, 6, ACTION_CLASS_RAISE, "Jd Jc 5h 6s", 4},
        {"raise with four of a suit up", GAME_7_CARD_STUD, 6, ACTION_CLASS_RAISE, "2h 9h Kh 5h", 42},
        {"raise with nothing up", GAME_7_CARD_STUD, 4, ACTION_CLASS_RAISE, "2c 7d", 43},
        {"raise with an ace up", GAME_7_CARD_STUD, 4, ACTION_CLASS_RAISE, "Ac 7d", 4},
        {"raise on the last street", GAME_7_CARD_STUD, 7, ACTION_CLASS_RAISE, "Ac Kd 9h 8s", 5},
        {"Baseball raise with jacks up", GAME_BASEBALL, 4, ACTION_CLASS_RAISE, "Jd Jc", 4},
        {"Baseball raise with nothing up", GAME_BASEBALL, 4, ACTION_CLASS_RAISE, "2c 7d", 4},
        {"Murder raise with the ace of spades up", GAME_MURDER, 4, ACTION_CLASS_RAISE, "As 7d", 42},
        {"Hi-Lo raise with a seven low up", GAME_7_CARD_STUD_HI_LO, 5, ACTION_CLASS_RAISE, "2d 5c 7h", 42},
        {"Hi-Lo raise with a seven low up", GAME_7_CARD_STUD_HI_LO, 4, ACTION_CLASS_RAISE, "2d 7c", 34},
        // At most an eight with nothing below it: 8-2 is above.
        {"Hi-Lo raise with an eight-two low up", GAME_7_CARD_STUD_HI_LO, 4, ACTION_CLASS_RAISE, "2d 8c", 4},
        {"5 Card Stud raise with jacks up", GAME_5_CARD_STUD, 3, ACTION_CLASS_RAISE, "Jd Jc", 42},
        {"5 Card Stud raise with nothing up", GAME_5_CARD_STUD, 3, ACTION_CLASS_RAISE, "2c 7d", 43},
        {"5 Card Stud raise on the last street", GAME_5_CARD_STUD, 5, ACTION_CLASS_RAISE, "Ac Kd 9h 8s", 5},
    };
    for (const ClipCase& c : cases) {
        // A new table for each row, so no cards or round carry over from the row before.
        DealtTable t;
        t.draws.answerAll(false);
        t.table.selectGame(c.game);
        std::vector<int> dealt;
        const bool five = t.table.getDealKind() == DEAL_FIVE_STUD;
        // The down cards are the same in each row, one for five card stud and two otherwise, so
        // only the up cards vary.
        dealt.push_back(position("3s"));
        if (!five)
            dealt.push_back(position("4s"));
        const std::string up = c.up;
        // Two characters and a space make a step of 3: "Kd 2c" is read at 0 and 3.
        for (size_t i = 0; i < up.size(); i += 3)
            dealt.push_back(position(up.substr(i, 2)));
        Player& player = t.seat(2);
        player.hand->removeAll();
        for (int p : dealt)
            player.hand->addHead(t.table.deck->cardAt(p));
        t.turnOf(2);
        StudHandState& hand = studHand();
        // No street is played here, so the round is set by hand. On street 7 the hand holds six
        // cards, two down and four up.
        hand.round = c.round;
        hand.dealtIn = 8;
        EXPECT_EQ(studReactionClip(hand, c.clipClass), c.clip) << c.name;
    }
}

} // namespace
