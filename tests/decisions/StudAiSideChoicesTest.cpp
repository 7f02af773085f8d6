/*
 * Checks the stud choices that lie beside ordinary betting: matching the pot in Baseball, finding
 * the high spade in High Chicago, and the best hand each seat could still show in five-card stud.
 * Each test deals fixed cards to a small table, calls one helper on the table's view and reads the
 * answer from the return value or from shared globals and seat memory. Where chance plays a part,
 * scripted draws supply the numbers and record the bounds that were asked for, which pins the
 * formula as well as the outcome.
 */
#include "opponents/decisions/StudAiSideChoices.h"

#include "cards/HandEvaluator.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/FiveStudAi.h"
#include "support/ScriptedDraws.h"
#include "support/StudAiTable.h"

#include <gtest/gtest.h>

namespace {

using Memory = StudAiSeatMemory;

constexpr CardCode spade(uint8_t rank) {
    return CardCode::compose(rank, SUIT_SPADES);
}

TEST(StudAiSideChoicesTest, BaseballMatchOrFold) {
    // Personality 3 plays style 6: a bluff spread of 30. The pot holds 30; the seat's stack of 1000 is
    // more than the pot, so x = 0.25 (with a stack of 15, 0.25 x 15 / 30).
    const struct {
        const char* name;
        int16_t street;
        const char* hole;
        const char* up;
        // Up cards of seats 1 and 2. The deciding player is seat 0, and the wild cards that matter
        // to the draws are the threes and nines showing here.
        const char* opponentUp[2];
        int32_t money;
        // Matters from the fifth street on, where 0.5 x 0.25 = 0.125 is the mark to beat. With
        // both draws 0, an estimate of 0.2 gives 0.2 x 70% = 0.14 and matches, while 0.15 gives
        // 0.105 and folds. A second draw of 12 lifts the latter to 0.15 x 130% = 0.195. The case
        // beaten on the table has an estimate of 1 and still folds, so that test takes precedence.
        double winEstimate;
        // Scripted results of the random draws, in order. In the bluff cases 29 matches and 30
        // folds, one on each side of the spread of 30.
        std::vector<int16_t> draws;
        // Upper bounds the code must ask for, in the same order. A stack of 15 is half the pot,
        // which halves x and brings the bound down from 37 to 18.
        std::vector<int16_t> bounds;
        int expected;
    } cases[] = {
        {"nobody shows a wild card", 3, "2c 5d", "3h", {"Kd", "7c"}, 1000, 0, {}, {}, 1},
        {"a wild card shows, the hand holds aces", 3, "Ac Ad", "3h", {"9c", "7c"}, 1000, 0, {}, {}, 1},
        {"a wild card shows, the bluff draw matches", 3, "2c 5d", "3h", {"9c", "7c"}, 1000, 0, {29}, {37}, 1},
        {"a wild card shows, the bluff draw folds", 3, "2c 5d", "3h", {"9c", "7c"}, 1000, 0, {30}, {37}, 0},
        {"two wild cards show", 3, "2c 5d", "3h", {"9c", "3d"}, 1000, 0, {30}, {75}, 0},
        {"a short stack weighs less", 3, "2c 5d", "3h", {"9c", "7c"}, 15, 0, {17}, {18}, 1},
        {"fourth street, three eights match", 4, "8c 2d", "8h 3s", {"9c Kd", "7c 2h"}, 1000, 0, {}, {}, 1},
        {"fourth street, three sevens draw", 4, "7c 2d", "7h 3s", {"9c Kd", "7d 2h"}, 1000, 0, {24}, {25}, 1},
        {"fourth street, two wild cards, three aces",
         4,
         "Ac 2d",
         "Ah 3s",
         {"9c Kd", "3d 2h"},
         1000,
         0,
         {},
         {},
         1},
        {"fourth street, two wild cards, three kings",
         4,
         "Kc 2d",
         "Kh 3s",
         {"9c Qd", "3d 2h"},
         1000,
         0,
         {30},
         {87},
         0},
        // Later: an opponent's up cards already beating the whole hand fold it.
        {"fifth street, beaten on the table", 5, "2c 5d", "3h 7c 8d", {"Kc Kd Ks", "4h"}, 1000, 1, {}, {}, 0},
        {"fifth street, a straight flush", 5, "4h 5h", "3h 7h 8h", {"Kc Kd Ks", "4c"}, 1000, 0, {}, {}, 1},
        // Else the estimate: 0.5 x 0.25 against estimate x (r(7) + 70 + 5 r(13)) %.
        {"fifth street, the estimate matches",
         5,
         "2c 5d",
         "3h 7c 8d",
         {"Kc 2h 4s", "4c"},
         1000,
         0.2,
         {0, 0},
         {7, 13},
         1},
        {"fifth street, the estimate folds",
         5,
         "2c 5d",
         "3h 7c 8d",
         {"Kc 2h 4s", "4c"},
         1000,
         0.15,
         {0, 0},
         {7, 13},
         0},
        {"fifth street, a lucky draw",
         5,
         "2c 5d",
         "3h 7c 8d",
         {"Kc 2h 4s", "4c"},
         1000,
         0.15,
         {0, 12},
         {7, 13},
         1},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so cards, pot and stack do not carry over from the one before.
        StudAiTable table(3, GAME_BASEBALL, 3);
        table.deal(0, c.hole, c.up);
        table.deal(1, "", c.opponentUp[0]);
        table.deal(2, "", c.opponentUp[1]);
        table.view.money = c.money;
        table.pot.addToAllLive(30);
        Memory::winEstimate[0] = c.winEstimate;
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(studAiMatchOrFold(table.view, c.street), c.expected) << c.name;
        // Comparing the whole list also checks the number of draws: an empty one means the cards
        // alone decided.
        EXPECT_EQ(draws.bounds, c.bounds) << c.name;
        // Holds for folds as well as matches, so the memory records that the question was answered
        // on this street.
        EXPECT_EQ(Memory::potMatchedStreet[0], c.street) << c.name;
        EXPECT_EQ(studAiCurrentPlayer, &table.players[0]) << c.name;
    }
}

// The search goes down from the ace past each spade showing at a live seat. When all thirteen
// show, the answer is still the two, so callers get a valid card even then.
TEST(StudAiSideChoicesTest, HighChicagoHighSpadeIsTheHighestNoSeatInTheHandShows) {
    const struct {
        const char* name;
        const char* up[4];
        bool fourthFolded;
        CardCode expected;
    } cases[] = {
        {"no spade shows", {"Kd", "7c", "2h", "5c"}, false, spade(CARD_RANK_ACE)},
        {"the ace shows", {"Kd", "As", "2h", "5c"}, false, spade(CARD_RANK_KING)},
        {"the ace shows at a folded seat", {"Kd", "7c", "2h", "As"}, true, spade(CARD_RANK_ACE)},
        {"ace to three show", {"As Ks Qs", "Js Ts 9s", "8s 7s 6s", "5s 4s 3s"}, false, spade(CARD_RANK_TWO)},
        {"every spade shows",
         {"As Ks Qs Js", "Ts 9s 8s 7s", "6s 5s 4s 3s", "2s"},
         false,
         spade(CARD_RANK_TWO)},
    };
    for (const auto& c : cases) {
        StudAiTable table(4, GAME_HIGH_CHICAGO);
        for (int16_t s = 0; s < 4; ++s)
            table.deal(s, "", c.up[s]);
        // Takes the fourth seat out of the hand after its cards are dealt, so its ace of spades
        // lies on the table but must not count as showing.
        table.view.inHand[3] = !c.fourthFolded;
        highChicagoFindHighSpade(table.view);
        EXPECT_EQ(studHighSpade, c.expected) << c.name;
    }
}

// Three kings are up, so only the king of spades can still improve a hand. Adding it to each live
// seat's up cards gives the expected values; the hole cards play no part in them.
TEST(StudAiSideChoicesTest, BestPossibleHandsWithOneCardNotShowing) {
    StudAiTable table(3, GAME_5_CARD_STUD);
    table.deal(0, "2c", "Kc Kd");
    table.deal(1, "3c", "Kh 7s");
    table.deal(2, "4c", "Ac Ad");
    table.view.inHand[2] = false; // folded: his aces count for nothing
    fiveStudBestPossibleHands(table.view);
    HandValue v;
    // The last king is not showing: three kings for seat 0; a pair of kings for seat 1.
    EXPECT_EQ(Memory::bestPossibleHand[0], evaluateHand(cardList("Kc Kd Ks"), v, 1, 1, 1, 1));
    EXPECT_EQ(Memory::bestPossibleHand[1], evaluateHand(cardList("Kh 7s Ks"), v, 1, 1, 1, 1));
    EXPECT_EQ(Memory::bestPossibleHand[2], STUD_LOWEST_HAND);
    // Seat 5 does not exist at this table of three, yet its entry must hold the lowest hand too,
    // so that it can never look like a threat.
    EXPECT_EQ(Memory::bestPossibleHand[5], STUD_LOWEST_HAND);

    // Seat 1's estimate notes that seat 0 can show more; seat 0's that nobody can.
    table.decideFor(1);
    // Reads the best possible hands stored above, so it has to come after
    // fiveStudBestPossibleHands(), and decideFor() must first name the seat.
    fiveStudAiWinEstimate(table.view, 3, 2, 2);
    // Seat 0 could show three kings against this seat's pair, so the flag is set. Seen from seat 0
    // nobody can show more, as the pair of aces belongs to a folded player.
    EXPECT_EQ(Memory::bestPossibleBeaten[1], 1);
    table.decideFor(0);
    fiveStudAiWinEstimate(table.view, 3, 2, 2);
    EXPECT_EQ(Memory::bestPossibleBeaten[0], 0);
}

} // namespace
