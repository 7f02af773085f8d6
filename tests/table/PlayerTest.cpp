/*
 * Runs a Player through its work at a table: bankroll, hand order and layout, the lists of up,
 * hole and board cards, the ante decision and the labels around the seat. Each test builds a table
 * with TableFixture and picks a seat from it. The card tests select a game first where its rules
 * matter, then put known cards into the hand with give and compare the lists as card codes.
 * Scripts are represented by one watched object, whose cue shows whether a decision was made at
 * once.
 */
#include "support/TableFakes.h"

#include "support/SerialOf.h"
#include "table/Player.h"
#include "table/SeatText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shared by the tests in this file, so a cue left by one case stays visible until wakeTick is set
// back.
WatchedScript watched;
Script* const SCRIPT = &watched;

// Deck positions: 13 x suit (spades, clubs, diamonds, hearts) + face (ace, deuce .. king).
int card(int suit, int face) {
    // The nine of clubs is 13 x 1 + 8 = 21, and the queen of spades is 11.
    return 13 * suit + face;
}

// Gives the seat these cards in the order they were dealt (the hand keeps the newest first).
void give(PokerTable& table, Player& seat, std::vector<int> positions) {
    // Clearing first makes this a replacement, so one test can deal several hands to the same
    // seat.
    seat.hand->removeAll();
    for (int p : positions)
        seat.hand->addHead(table.deck->cardAt(p));
}

std::vector<int> codes(const CardList& list) {
    // Order is kept, so a comparison also checks whether a list runs from the oldest card or from
    // the newest.
    return std::vector<int>(list.begin(), list.end());
}

int code(int suit, int face) {
    const uint8_t suits[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    // Deck faces start with the ace, but card ranks start with the deuce and give the ace its own
    // value. Face 1, the deuce, therefore becomes 0 and face 12, the king, becomes 11.
    return CardCode::compose(face == 0 ? CARD_RANK_ACE : face - 1, suits[suit]);
}

TEST(PlayerTest, AComputerSeatsBankrollFollowsTheLevelWhateverTheMultiplier) {
    TableFixture f;
    PokerTable& table = f.build();
    const int32_t expected[][2] = {{1, 200}, {3, 1000}, {5, 5000}, {7, 25000}, {9, 100000}, {10, 500000}};
    for (int32_t multiplier = 1; multiplier <= 4; ++multiplier) {
        table.setStakesMultiplier(multiplier);
        for (const auto& row : expected) {
            table.setTableLevel(row[0]);
            // The level is set before the kind, since making the seat a computer player is the
            // step that must yield the bankroll for that level.
            f.seat(0).setKind(PLAYER_COMPUTER);
            EXPECT_EQ(f.seat(0).getMoney(), row[1]) << row[0] << " x" << multiplier;
        }
    }
    // A human seat keeps its own money: changing the kind must not replace the 77.
    f.seat(0).setMoney(77);
    f.seat(0).setKind(PLAYER_HUMAN);
    EXPECT_EQ(f.seat(0).getMoney(), 77);
}

TEST(PlayerTest, NewHandLeavesAnEmptySeatAlone) {
    TableFixture f;
    PokerTable& table = f.build();
    Player& seat = f.seat(1);
    give(table, seat, {1, 2});
    const int32_t before = serialOf(seat.hand);
    seat.setKind(PLAYER_EMPTY);
    seat.newHand(1);
    EXPECT_EQ(serialOf(seat.hand), before);
    EXPECT_EQ(seat.cardCount(), 2);
    // The same call now empties the hand, which shows that the seat's kind alone made the
    // difference.
    seat.setKind(PLAYER_COMPUTER);
    seat.newHand(1);
    EXPECT_EQ(seat.cardCount(), 0);
}

TEST(PlayerTest, SortingPutsWildCardsFirst) {
    TableFixture f;
    PokerTable& table = f.build();
    Player& seat = f.seat(2);
    const int nine = card(1, 8), king = card(0, 12), five = card(2, 4);
    // Nines are wild in Baseball, so the nine goes ahead of the king. After the switch to the draw
    // game the same cards sort by plain rank, without being dealt again.
    table.selectGame(GAME_BASEBALL);
    give(table, seat, {five, king, nine});
    seat.sortHand();
    EXPECT_EQ(codes(seat.handCards()), (std::vector<int>{code(1, 8), code(0, 12), code(2, 4)}));
    table.selectGame(GAME_FRIDAY_5_CARD_DRAW);
    seat.sortAndLayout();
    EXPECT_EQ(codes(seat.handCards()), (std::vector<int>{code(0, 12), code(1, 8), code(2, 4)}));
    // Laid out from the oldest card, leftmost, to the newest; seat 2 lies on the right.
    EXPECT_EQ(seat.cardAt(2)->look().x, 13 + seat.seatX() - 88);
    // The two cards are two places apart and 39 - 13 = 26, which is 13 for each place.
    EXPECT_EQ(seat.cardAt(0)->look().x, 39 + seat.seatX() - 88);
    EXPECT_FALSE(seat.cardAt(0)->showsBack());
    seat.layoutHandFacing(0);
    EXPECT_EQ(seat.cardAt(1)->look().priority, 12);
}

TEST(PlayerTest, StudCardsByDealPosition) {
    TableFixture f;
    PokerTable& table = f.build();
    Player& seat = f.seat(0);
    std::vector<int> dealt;
    // Deuce to eight of hearts, dealt in rising order, so the face of a card also tells its place
    // in the deal.
    for (int face = 1; face <= 7; ++face)
        dealt.push_back(card(3, face));
    table.selectGame(GAME_7_CARD_STUD);
    give(table, seat, dealt);
    EXPECT_EQ(codes(seat.upCards()), (std::vector<int>{code(3, 3), code(3, 4), code(3, 5), code(3, 6)}));
    // In seven-card stud the first, second and seventh cards are down and the third to sixth are
    // up. Both lists run from the oldest card, against the order of the hand itself.
    EXPECT_EQ(codes(seat.holeCards()), (std::vector<int>{code(3, 1), code(3, 2), code(3, 7)}));
    // Places count from the start of the deal: with three cards, the newest is an up card and must
    // not be taken for the last hole card.
    give(table, seat, {dealt[0], dealt[1], dealt[2]});
    EXPECT_EQ(codes(seat.holeCards()), (std::vector<int>{code(3, 1), code(3, 2)}));

    table.selectGame(GAME_5_CARD_STUD);
    give(table, seat, {dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    EXPECT_EQ(codes(seat.upCards()), (std::vector<int>{code(3, 2), code(3, 3), code(3, 4), code(3, 5)}));
    EXPECT_EQ(codes(seat.holeCards()), (std::vector<int>{code(3, 1)}));

    // Threes and nines wild, and the queen of spades.
    give(table, seat, {card(1, 2), card(0, 11), card(2, 8)});
    // The game is still five-card stud, which has no wild cards, so the wild codes come from the
    // method called and not from the selected game. The first list runs oldest first with threes
    // and nines wild, the second newest first with only the queen of spades wild.
    EXPECT_EQ(codes(seat.allCards()), (std::vector<int>{CARD_WILD, code(0, 11), CARD_WILD}));
    EXPECT_EQ(codes(seat.handCardsQueenWild()), (std::vector<int>{code(2, 8), CARD_WILD, code(1, 2)}));
}

TEST(PlayerTest, BoardCardsTurnedSoFar) {
    TableFixture f;
    PokerTable& table = f.build();
    Player& board = *table.boardSeat;
    // Dealt top, left, bottom, right, centre.
    give(table, board, {card(0, 1), card(0, 2), card(0, 3), card(0, 4), card(0, 5)});
    EXPECT_EQ(codes(board.crissCrossLineCards(0, 3)), (std::vector<int>{code(0, 3), code(0, 1)}));
    EXPECT_EQ(codes(board.crissCrossLineCards(1, 3)), (std::vector<int>{code(0, 2)}));
    EXPECT_EQ(codes(board.crissCrossLineCards(1, 5)), (std::vector<int>{code(0, 5), code(0, 4), code(0, 2)}));
    give(table, board, {card(1, 1), card(1, 2), card(1, 3), card(1, 4)});
    EXPECT_EQ(codes(board.cincinnatiTurnedCards(2)), (std::vector<int>{code(1, 2), code(1, 1)}));
    EXPECT_EQ(codes(board.cincinnatiTurnedCards(0)), std::vector<int>{});

    // The split card: board card 2 of the Cincinnati row, the deuce of clubs.
    table.placeSplitMarker(2);
    SuitCode suit;
    table.getSplitSuit(suit);
    EXPECT_EQ(suit, SUIT_CLUBS);
    EXPECT_EQ(table.isSplitHigh(), 0);
    EXPECT_EQ(table.splitMarker.x, board.seatX() + 26 + 73);
    EXPECT_TRUE(table.splitMarker.shown);
}

TEST(PlayerTest, AnteDecisions) {
    struct Case {
        const char* what;
        PlayerKind kind;
        int32_t money;
        int32_t tableAutoAnte;
        // Passed to the seat's own setAutoAnte. Either this or the table's setting is enough for a
        // human with money to ante without being asked.
        int32_t dealerFlag;
        // A result of 1 does not mean the seat has anted: the human who is asked also returns 1,
        // with inHand still 0, and so does the remote seat.
        int result;
        int32_t inHand;
        bool cued;
        bool panel;
    };
    // The script is cued when the decision falls at once, even if the seat stays out. The asked
    // human and the remote seat leave it uncued.
    const Case cases[] = {
        {"computer", PLAYER_COMPUTER, 10, 1, 0, 1, 1, true, false},
        {"poor computer", PLAYER_COMPUTER, 0, 1, 0, 0, 0, true, false},
        {"empty", PLAYER_EMPTY, 500, 1, 0, 0, 0, true, false},
        {"human with auto-ante", PLAYER_HUMAN, 10, 1, 0, 1, 1, true, false},
        {"human dealer without auto-ante", PLAYER_HUMAN, 10, 0, 1, 1, 1, true, false},
        {"human asked", PLAYER_HUMAN, 10, 0, 0, 1, 0, false, true},
        {"poor human", PLAYER_HUMAN, 0, 0, 0, 0, 0, true, false},
        {"remote", PLAYER_REMOTE, 10, 1, 0, 1, 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableFixture f;
        PokerTable& table = f.build();
        table.autoAnte = c.tableAutoAnte;
        Player& seat = f.seat(4);
        seat.setKind(c.kind);
        seat.setMoney(c.money);
        seat.setAutoAnte(c.dealerFlag);
        // 7 is neither of the values a decision writes, so the remote row proves that its state is
        // left alone.
        seat.setInHand(7);
        watched.wakeTick = WatchedScript::NOT_CUED;
        EXPECT_EQ(seat.anteDecision(SCRIPT), c.result);
        EXPECT_EQ(seat.isInHand(), c.inHand);
        EXPECT_EQ(watched.cued(), c.cued);
        EXPECT_EQ(f.room.sitOutSeat == 4, c.panel);
        if (c.panel) {
            EXPECT_EQ(table.getCurrentSeat(), 4);
        }
    }
}

TEST(PlayerTest, ActionTextsAndTheirAmounts) {
    struct Case {
        int32_t code;
        int32_t amount;
        const char* line1;
        const char* line2;
    };
    // Game names start at LABEL_GAME_BASE + 7, so + 6 is still read as an opening bet with its
    // amount. Longer titles are divided over the two lines, and an action without an amount, such
    // as the call with 40, leaves the second line empty.
    const Case cases[] = {
        {LABEL_OPEN, 999, "Open :", "$999"},
        {8, 1000, "Open :", "$1,000"},
        {LABEL_RAISE, 2000007, "Raise :", "$2,000,007"},
        {LABEL_BLIND_RAISE, 50, "Blind Raise :", "$50"},
        {LABEL_CALL, 40, "Call", ""},
        {LABEL_THINKING, 0, "Thinking...", ""},
        {LABEL_STAND_PAT, 0, "Stand Pat", ""},
        {LABEL_DRAW_BASE + 3, 0, "Draw 3", ""},
        {LABEL_SIT_OUT, 0, "Sit Out", ""},
        {LABEL_GAME_BASE + 14, 0, "5 Card Draw", "Jacks..."},
        {LABEL_GAME_BASE + 17, 0, "High", "Chicago"},
        {LABEL_GAME_BASE + 6, 5, "Open :", "$5"},
    };
    TableFixture f;
    f.build();
    Player& seat = f.seat(0);
    for (const Case& c : cases) {
        // Both labels are switched on before each case, so that hiding them can be seen.
        seat.handNameLabel1.shown = seat.handNameLabel2.shown = true;
        seat.showAction(c.code, c.amount);
        EXPECT_STREQ(seat.actionLine1.text, c.line1) << c.code;
        EXPECT_STREQ(seat.actionLine2.text, c.line2) << c.code;
        EXPECT_TRUE(seat.actionLine1.shown && seat.actionLine2.shown);
        // Sitting out and game names take the hand names down; the other actions leave them up.
        const bool hides = c.code == LABEL_SIT_OUT || c.code >= LABEL_GAME_BASE + 7;
        EXPECT_EQ(seat.handNameLabel1.shown, !hides) << c.code;
    }
    seat.hideActionLabels();
    EXPECT_FALSE(seat.actionLine1.shown);
}

TEST(PlayerTest, HandNamesAndRankLetters) {
    HandValue highCard = HandValue::make(HAND_HIGH_CARD, RANK_ACE, RANK_KING, RANK_NINE, RANK_FOUR, RANK_TWO);
    EXPECT_STREQ(handValueText(highCard).text, "A-K-9-4-2");
    // The low ace ranks below the deuce but prints with the same letter as the high one.
    HandValue wheel =
        HandValue::make(HAND_HIGH_CARD, RANK_FIVE, RANK_FOUR, RANK_THREE, RANK_TWO, RANK_LOW_ACE);
    EXPECT_STREQ(handValueText(wheel).text, "5-4-3-2-A");
    // Ranks that were not given print as x, and the given ones stay in the order passed, even with
    // the ten before the jack.
    HandValue shortHand = HandValue::make(HAND_HIGH_CARD, RANK_TEN, RANK_JACK);
    EXPECT_STREQ(handValueText(shortHand).text, "T-J-x-x-x");
    // Only the category is set; a royal flush has no name of its own and reads as a straight
    // flush.
    HandValue royal;
    royal.rankByte = HAND_ROYAL_FLUSH;
    EXPECT_STREQ(handValueText(royal).text, "Straight Flush");
    EXPECT_STREQ(handCategoryName(HAND_THREE_OF_A_KIND), "3 Of A Kind");
    EXPECT_STREQ(handCategoryName(0x00), "");
    EXPECT_EQ(handRankLetter(15), '?');

    TableFixture f;
    f.build();
    Player& seat = f.seat(6);
    seat.showHandValue(highCard);
    seat.showLowHandValue(wheel);
    EXPECT_STREQ(seat.handNameLabel1.text, "A-K-9-4-2");
    EXPECT_STREQ(seat.handNameLabel2.text, "5-4-3-2-A");
    // Only the second label goes; the first stays up with the hand's name.
    seat.hideHandNames();
    EXPECT_TRUE(seat.handNameLabel1.shown);
    EXPECT_FALSE(seat.handNameLabel2.shown);
}

TEST(PlayerTest, LabelsTakeTheirPlacesNamesAndFonts) {
    TableFixture f;
    // The scheme is chosen before the table is built, because the labels are checked right after
    // build, with no further call to set them.
    f.room.scheme = 3;
    PokerTable& table = f.build();
    Player& computer = f.seat(2); // right side
    EXPECT_EQ(computer.namePlate.picture, 3108);
    EXPECT_EQ(computer.nameLabel.font, 5);
    // The seat's corner is at 530, 95, so the name stands 5 to the right and 7 down; the places
    // below are written as offsets from that corner.
    EXPECT_EQ(computer.nameLabel.x, 535);
    EXPECT_EQ(computer.nameLabel.y, 102);
    EXPECT_STREQ(computer.nameLabel.text, computer.character->name());
    EXPECT_EQ(computer.handNameLabel1.x, 530 - 93);
    EXPECT_EQ(computer.actionLine2.x, 530 - 89);
    EXPECT_EQ(computer.balloon2.x, 530 + 68);
    EXPECT_EQ(computer.balloon2.y, 95 - 43);
    computer.setLabelScheme(1);
    EXPECT_EQ(computer.namePlate.picture, 3106);
    EXPECT_EQ(computer.moneyLabel.font, 1);

    computer.setMoney(1000);
    // The amount is checked after showSeat, which also starts the character; hideSeat has to stop
    // it again.
    computer.showSeat();
    EXPECT_STREQ(computer.moneyLabel.text, "$1,000");
    EXPECT_TRUE(computer.moneyLabel.shown);
    EXPECT_TRUE(static_cast<FakeCharacter*>(computer.character)->running);
    computer.hideSeat();
    EXPECT_FALSE(computer.nameLabel.shown);
    EXPECT_FALSE(static_cast<FakeCharacter*>(computer.character)->running);

    computer.setBalloon(3);
    EXPECT_EQ(computer.numberedBalloon.picture, 3475);
    EXPECT_TRUE(computer.numberedBalloon.shown);

    // Marking a stud hand's hole cards uses the markers from 4, below the cards.
    table.selectGame(GAME_7_CARD_STUD);
    // Three cards give two hole cards, which take markers 4 and 5. Marker 6 stays hidden, as a
    // third hole card comes only with the seventh card.
    table.dealCard(&computer, 3, 0, SCRIPT, 0, 0, 0);
    computer.markCards(computer.holeCards(), 3);
    EXPECT_TRUE(computer.markers[4].shown);
    EXPECT_TRUE(computer.markers[5].shown);
    EXPECT_FALSE(computer.markers[6].shown);
    EXPECT_EQ(computer.markers[4].y, computer.cardAt(1)->look().y + 21);
    EXPECT_EQ(computer.markers[4].picture, 3710);
    // Hiding the cards must take their markers along, or they would remain on an empty place.
    computer.hideCards();
    EXPECT_FALSE(computer.markers[4].shown);
    EXPECT_FALSE(computer.cardAt(0)->look().shown);
}

} // namespace
