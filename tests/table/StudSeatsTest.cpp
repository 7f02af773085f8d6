#include "table/StudSeats.h"

#include "support/CardText.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

// Seats given their cards in the order dealt: the face-down cards, then the up cards.
struct StudSeatsTable {
    TableFixture f;
    PokerTable& table = f.build();

    StudSeatsTable(GameIndex game, int32_t dealer) {
        table.selectGame(game);
        table.setDealer(dealer);
        for (int s = 0; s < 8; ++s) {
            f.seat(s).setKind(PLAYER_EMPTY);
            f.seat(s).setInHand(0);
            f.seat(s).clearCards();
        }
    }

    void seat(int s, const char* up, int32_t inHand = 1, PlayerKind kind = PLAYER_COMPUTER) {
        Player& p = f.seat(s);
        p.setKind(kind);
        p.setInHand(inHand);
        p.clearCards();
        // The face-down cards never decide a search: low clubs that no case shows, one in 5 Card Stud.
        const char* faceDown[] = {"2c", "3c"};
        for (int i = 0; i < (table.getDealKind() == DEAL_FIVE_STUD ? 1 : 2); ++i)
            p.hand->addHead(table.deck->cardAt(deckPosition(faceDown[i])));
        for (const char* c = up; *c; c += *c == ' ' ? 1 : 2)
            if (*c != ' ')
                p.hand->addHead(table.deck->cardAt(deckPosition(c)));
    }
};

TEST(StudSeatsTest, TheLowestUpCardBringsIn) {
    const struct {
        const char* name;
        int32_t dealer;
        int32_t allInSeat;
        int32_t expected;
    } cases[] = {
        // Seats 2 and 3 both show a deuce: the first from the dealer's left brings in.
        {"a tie, dealer 0", 0, -1, 2},
        {"a tie, dealer 2", 2, -1, 3},
        {"a tie, dealer 7", 7, -1, 2},
        // A seat all-in from its ante cannot bring in.
        {"the deuce all-in", 0, 2, 3},
    };
    for (const auto& c : cases) {
        StudSeatsTable t(GAME_7_CARD_STUD, c.dealer);
        t.seat(1, "5d");
        t.seat(2, "2d", c.allInSeat == 2 ? 2 : 1);
        t.seat(3, "2s");
        t.seat(4, "Kh");
        t.seat(6, "2h", 3); // folded
        EXPECT_EQ(studBringInSeat(t.table), c.expected) << c.name;
    }
    StudSeatsTable empty(GAME_7_CARD_STUD, 0);
    EXPECT_EQ(studBringInSeat(empty.table), -1);
}

TEST(StudSeatsTest, TheHighestUpCardsOpen) {
    const struct {
        const char* name;
        GameIndex game;
        int32_t dealer;
        const char* up[4];
        int32_t expected;
    } cases[] = {
        {"the higher pair", GAME_7_CARD_STUD, 0, {"Kc Kd", "Qh Qs", "Ad 7h", "Js 4d"}, 1},
        {"a tie, dealer 0", GAME_7_CARD_STUD, 0, {"Kc Kd", "Kh Ks", "Ad 7h", "Js 4d"}, 1},
        {"a tie, dealer 1", GAME_7_CARD_STUD, 1, {"Kc Kd", "Kh Ks", "Ad 7h", "Js 4d"}, 2},
        // Baseball: a nine is wild, so 9-A is a pair of aces; a four's extra card is not there yet.
        {"Baseball, the wild nine", GAME_BASEBALL, 0, {"Kc Kd", "Qh Qs", "9d Ah", "Js 4d"}, 3},
        {"7 Card Stud, the nine is a nine", GAME_7_CARD_STUD, 0, {"Kc Kd", "Qh Qs", "9d Ah", "Js 4d"}, 1},
        {"5 Card Stud", GAME_5_CARD_STUD, 3, {"Kc", "Ad", "Ah", "Js"}, 2},
    };
    for (const auto& c : cases) {
        StudSeatsTable t(c.game, c.dealer);
        for (int s = 0; s < 4; ++s)
            t.seat(s + 1, c.up[s]);
        EXPECT_EQ(studOpenerSeat(t.table), c.expected) << c.name;
    }
}

TEST(StudSeatsTest, AtMostSevenInTheSevenCardGames) {
    const struct {
        const char* name;
        int32_t dealer;
        int32_t human;
        int32_t expected;
    } cases[] = {
        {"the seat before the dealer", 0, 3, 7},
        {"the human stays", 0, 7, 6},
        {"dealer 3", 3, 0, 2},
        {"dealer 3, the human before him", 3, 2, 1},
    };
    for (const auto& c : cases) {
        StudSeatsTable t(GAME_7_CARD_STUD, c.dealer);
        for (int s = 0; s < 8; ++s)
            t.seat(s, "", 1, s == c.human ? PLAYER_HUMAN : PLAYER_COMPUTER);
        EXPECT_EQ(studSeatToSitOut(t.table), c.expected) << c.name;
    }
    // Nobody but the human: nobody sits out.
    StudSeatsTable t(GAME_7_CARD_STUD, 0);
    t.seat(4, "", 1, PLAYER_HUMAN);
    EXPECT_EQ(studSeatToSitOut(t.table), -1);
}

} // namespace
