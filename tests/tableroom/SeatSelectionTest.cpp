#include "support/TablePanelRoom.h"

#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

constexpr int HUMAN_SEAT = 5; // where a fresh table seats the human

// Hands of Texas Hold'em at eight players that one seat has seen another dealt.
uint16_t handsSeen(const Player& watcher, int16_t seat) {
    return watcher.observationBlock().handsDealt(OBSERVED_HOLDEM, seat, 8);
}

void seeHands(Player& watcher, int16_t seat, int hands) {
    for (int i = 0; i < hands; ++i)
        watcher.countHoldemHandDealt(seat, 8);
}

class SeatSelectionTest : public TablePanelsTest {
protected:
    SeatSelectPanel& panel() { return *room.seatSelectPanel; }
    SeatButton& button(int s) { return *room.seatButtons.at(s); }
    // The index in the choice table of the marker that shows marked.
    int markedChoice() {
        int marked = -1;
        for (int i = 0; i < SEAT_CHOICES; ++i)
            if (panel().markers[i]->cel() == 2) {
                EXPECT_EQ(marked, -1) << "two choices marked";
                marked = i;
            }
        return marked;
    }
    static int choiceIndexOf(int32_t personality) {
        for (int i = 0; i < SEAT_CHOICES; ++i)
            if (SEAT_CHOICE_TABLE[i].personality == personality)
                return i;
        return -1;
    }
    // The seat selection opened on the seat, the choice clicked, then OK.
    void seatChoice(int s, int32_t personality) {
        panel().open(s);
        clickOn(*panel().markers[choiceIndexOf(personality)]);
        panel().onOK();
    }
};

// Moving the human keeps the dealer rotations where they were relative to him: each remembered
// dealer moves by the same number of seats, round the table; an unset one stays unset.
TEST_F(SeatSelectionTest, MovingTheHumanShiftsTheRememberedDealers) {
    struct Case {
        int32_t casinoBefore, fridayBefore, to, casinoAfter, fridayAfter;
    } cases[] = {{7, 4, 2, 4, 1}, {1, -1, 5, 4, -1}, {0, 6, 2, 5, 3}, {-1, 1, 0, -1, 7}};
    PokerTable& t = buildTable();
    int32_t from = HUMAN_SEAT;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        t.rotations.mainRotationSeat = c.casinoBefore;
        t.rotations.fridayRotationSeat = c.fridayBefore;
        seatChoice(c.to, CHOICE_HUMAN);
        EXPECT_EQ(t.rotations.mainRotationSeat, c.casinoAfter);
        EXPECT_EQ(t.rotations.fridayRotationSeat, c.fridayAfter);
        EXPECT_EQ(seat(c.to).getKind(), PLAYER_HUMAN);
        EXPECT_EQ(seat(from).getKind(), PLAYER_EMPTY);
        from = c.to;
    }
}

// What the others have seen of the human goes with him to his new seat; what they had seen of the
// seat's old occupant is forgotten, as is everything about the seat he left.
TEST_F(SeatSelectionTest, MovingTheHumanCarriesWhatTheOthersObservedOfHim) {
    buildTable();
    Player& watcher = seat(3);
    seeHands(watcher, HUMAN_SEAT, 4);
    seeHands(watcher, 2, 9);
    seeHands(seat(6), HUMAN_SEAT, 2);
    seatChoice(2, CHOICE_HUMAN);
    EXPECT_EQ(handsSeen(watcher, 2), 4);
    EXPECT_EQ(handsSeen(watcher, HUMAN_SEAT), 0);
    EXPECT_EQ(handsSeen(seat(6), 2), 2);
}

// The human's new seat takes his cash in whole dollars from the player file, after the money he had
// at the old seat was written there; the seat is remembered and the buttons show who sits where.
TEST_F(SeatSelectionTest, TheMovedHumanTakesHisMoneyFromTheCash) {
    PokerTable& t = buildTable();
    seat(HUMAN_SEAT).setMoney(2345);
    casino.cash = 99; // odd cents stay in the file
    for (int i = 0; i < 8; ++i)
        room.showSeatButton(i);
    ASSERT_EQ(button(2).cel(), 2);
    seatChoice(2, CHOICE_HUMAN);
    EXPECT_EQ(casino.cash, 234599);
    EXPECT_EQ(seat(2).getMoney(), 2345);
    EXPECT_EQ(seat(2).getPersonality(), 12);
    EXPECT_EQ(casino.profile.values["FavoriteSeat"], "2");
    EXPECT_EQ(button(HUMAN_SEAT).cel(), 0);
    EXPECT_EQ(button(2).cel(), 2);
    EXPECT_EQ(panel().result(), PANEL_OK);
    EXPECT_EQ(panel().visible, 0);
    EXPECT_TRUE(room.dealPanelShown);
    EXPECT_NE(t.getSeat(t.getDealer())->getKind(), PLAYER_EMPTY);
}

// With "Sex" 0 the human sits as personality 11 and the portrait is 3322; with 1, 12 and 3323.
TEST_F(SeatSelectionTest, TheHumansPersonalityAndPortraitFollowTheSex) {
    buildTable();
    for (int32_t sex : {0, 1}) {
        SCOPED_TRACE(sex);
        services.sexValue = sex;
        panel().open(1);
        EXPECT_EQ(panel().portrait->pictureId(), sex ? 3323 : 3322);
        clickOn(*panel().pictures[choiceIndexOf(CHOICE_HUMAN)]);
        panel().onOK();
        EXPECT_EQ(seat(1).getKind(), PLAYER_HUMAN);
        EXPECT_EQ(seat(1).getPersonality(), sex ? 12 : 11);
        // Back to seat 5 for the next round.
        seatChoice(HUMAN_SEAT, CHOICE_HUMAN);
    }
}

// OK on the choice the seat already has changes nothing but the player file: not the human in his
// own seat (11 and 12 are both the human), not a character in its seat, not an empty seat.
TEST_F(SeatSelectionTest, OkWithoutAChangeKeepsTheSeatAndEveryObservation) {
    buildTable();
    seat(HUMAN_SEAT).setMoney(777);
    seat(4).setKind(PLAYER_EMPTY);
    seat(4).setPersonality(-1);
    seeHands(seat(3), HUMAN_SEAT, 5);
    seeHands(seat(HUMAN_SEAT), 3, 6);
    struct Case {
        int s;
        int32_t choice;
    } cases[] = {{HUMAN_SEAT, CHOICE_HUMAN}, {3, seat(3).getPersonality()}, {4, CHOICE_NOBODY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        const int32_t personality = seat(c.s).getPersonality();
        const int writes = casino.cashWrites;
        seatChoice(c.s, c.choice);
        EXPECT_EQ(casino.cashWrites, writes + 1);
        EXPECT_EQ(seat(c.s).getPersonality(), personality);
        EXPECT_EQ(panel().result(), PANEL_OK);
    }
    EXPECT_EQ(seat(HUMAN_SEAT).getKind(), PLAYER_HUMAN);
    EXPECT_EQ(seat(HUMAN_SEAT).getPersonality(), 12);
    EXPECT_EQ(seat(HUMAN_SEAT).getMoney(), 777);
    EXPECT_EQ(handsSeen(seat(3), HUMAN_SEAT), 5);
    EXPECT_EQ(handsSeen(seat(HUMAN_SEAT), 3), 6);
    EXPECT_EQ(seat(4).getKind(), PLAYER_EMPTY);
}

// A character takes the seat with a bankroll from the stakes; nobody empties it; Cancel leaves it.
TEST_F(SeatSelectionTest, ACharacterNobodyOrCancel) {
    PokerTable& t = buildTable();
    const int32_t other = seat(3).getPersonality() == 7 ? 8 : 7;
    seeHands(seat(1), 3, 3);
    seatChoice(3, other);
    EXPECT_EQ(seat(3).getKind(), PLAYER_COMPUTER);
    EXPECT_EQ(seat(3).getPersonality(), other);
    EXPECT_GT(seat(3).getMoney(), 0);
    EXPECT_EQ(handsSeen(seat(1), 3), 0);

    seatChoice(3, CHOICE_NOBODY);
    EXPECT_EQ(seat(3).getKind(), PLAYER_EMPTY);
    EXPECT_EQ(seat(3).getPersonality(), -1);
    EXPECT_EQ(button(3).cel(), 0);

    panel().open(6);
    const int32_t before = seat(6).getPersonality();
    clickOn(*panel().markers[choiceIndexOf(CHOICE_NOBODY)]);
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(panel().result(), PANEL_CANCEL);
    EXPECT_EQ(panel().visible, 0);
    EXPECT_EQ(seat(6).getPersonality(), before);
    EXPECT_EQ(t.getSeat(6)->getKind(), PLAYER_COMPUTER);
}

// Opening shows the seat as it is: its character's marker (the human's whichever personality he
// sits with, nobody for an empty seat) and the last player's name.
TEST_F(SeatSelectionTest, OpeningMarksTheSeatsChoice) {
    buildTable();
    casino.profile.values["LastPlayer"] = "Sebastiana";
    seat(0).setKind(PLAYER_EMPTY);
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE(s);
        panel().open(s);
        const int32_t expected = s == 0            ? CHOICE_NOBODY
                                 : s == HUMAN_SEAT ? CHOICE_HUMAN
                                                   : seat(s).getPersonality();
        EXPECT_EQ(markedChoice(), choiceIndexOf(expected));
        EXPECT_STREQ(panel().nameLabel->text(), "Sebastiana");
        EXPECT_EQ(panel().visible, 1);
        EXPECT_EQ(feltRoom->modal(), &panel());
        // A choice moves the mark; Cancel closes.
        clickOn(*panel().pictures[choiceIndexOf(9)]);
        EXPECT_EQ(markedChoice(), choiceIndexOf(9));
        panel().onCancel();
    }
}

// The seat buttons: a left click opens the selection for the seat, a right click empties the seat;
// neither during a tournament.
TEST_F(SeatSelectionTest, SeatButtonClicks) {
    PokerTable& t = buildTable();
    for (int i = 0; i < 8; ++i)
        room.showSeatButton(i);
    clickOn(button(2));
    EXPECT_EQ(panel().visible, 1);
    EXPECT_EQ(panel().seat, 2);
    panel().onCancel();

    // Pressed over the button and let go elsewhere: nothing.
    SeatButton& b = button(6);
    send(EVENT_MOUSE_DOWN, b.x() + 5, b.y() + 5, MOD_LEFT_BUTTON);
    send(EVENT_MOUSE_UP, b.x() - 40, b.y() - 40, MOD_LEFT_BUTTON);
    EXPECT_EQ(panel().visible, 0);

    const int writes = casino.cashWrites;
    room.dealPanelShown = false;
    t.setDealer(HUMAN_SEAT);
    clickOn(button(HUMAN_SEAT), MOD_RIGHT_BUTTON);
    EXPECT_EQ(casino.cashWrites, writes + 1);
    EXPECT_EQ(seat(HUMAN_SEAT).getKind(), PLAYER_EMPTY);
    EXPECT_EQ(seat(HUMAN_SEAT).getPersonality(), -1);
    EXPECT_EQ(button(HUMAN_SEAT).cel(), 0);
    EXPECT_EQ(t.getDealer(), 6);
    EXPECT_TRUE(room.dealPanelShown);

    // An empty seat ignores the right click.
    clickOn(button(HUMAN_SEAT), MOD_RIGHT_BUTTON);
    EXPECT_EQ(casino.cashWrites, writes + 1);

    t.startTournament(16, 1000, 0);
    clickOn(button(3));
    clickOn(button(3), MOD_RIGHT_BUTTON);
    EXPECT_EQ(panel().visible, 0);
    EXPECT_EQ(seat(3).getKind(), PLAYER_COMPUTER);
}

// In network play the right click leaves the game from the own seat, and lets only the game master
// remove another player.
TEST_F(SeatSelectionTest, NetworkRightClicks) {
    struct Case {
        const char* name;
        int s;
        int32_t master;
        platform::MessageBoxAnswer answer;
        const char* box;
        bool leaves;
        bool removes;
    } cases[] = {
        {"leave", 2, 0, platform::MessageBoxAnswer::Yes, "Are you sure you wish to leave this game?", true,
         false},
        {"stay", 2, 0, platform::MessageBoxAnswer::No, "Are you sure you wish to leave this game?", false,
         false},
        {"remove", 4, 2, platform::MessageBoxAnswer::Yes,
         "Are you sure you wish to remove Peer from this game?", false, true},
        {"keep", 4, 2, platform::MessageBoxAnswer::No, "Are you sure you wish to remove Peer from this game?",
         false, false},
        {"not the master", 4, 0, platform::MessageBoxAnswer::Ok, "Only the game master can remove players.",
         false, false},
    };
    buildTable();
    room.online = true;
    casino.myPlace = 2;
    for (int i = 0; i < 8; ++i)
        room.showSeatButton(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.master = c.master;
        services.removed.clear();
        platform::scriptMessageBoxAnswer(c.answer);
        const size_t boxes = platform::shownMessageBoxes().size();
        clickOn(button(c.s), MOD_RIGHT_BUTTON);
        ASSERT_EQ(platform::shownMessageBoxes().size(), boxes + 1);
        EXPECT_EQ(platform::shownMessageBoxes().back().text, c.box);
        EXPECT_EQ(platform::shownMessageBoxes().back().caption, "Yarlo Poker");
        EXPECT_EQ(postedCommands(), c.leaves ? std::vector<int>{CMD_LEAVE_NETWORK_GAME} : std::vector<int>{});
        EXPECT_EQ(services.removed, c.removes ? std::vector<int32_t>{c.s} : std::vector<int32_t>{});
        EXPECT_EQ(seat(c.s).getKind(), PLAYER_COMPUTER);
    }
    // The left click opens nothing.
    clickOn(button(4));
    EXPECT_EQ(panel().visible, 0);
}

} // namespace
