/*
 * Drives the deal panel and the sit-in question with typed keys and clicks on a table made by
 * buildTable(), then reads the outcome from what the room and services recorded: deal scripts
 * started, Dealer's Choice panels asked for, antes sent and commands posted. Each test builds the
 * table before it touches a panel. The two key suites run one body over a table of cases, so a
 * case's fields are the whole expectation for its key.
 */
#include "support/TablePanelRoom.h"

#include "engine/PanelHelpButton.h"
#include "engine/TextLabel.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

class DealAndSitInPanelsTest : public TablePanelsTest {};

// The panel only shows what the table model writes: the game, the venue and the limits, in the
// labels' own places and fonts.
TEST_F(DealAndSitInPanelsTest, TheDealPanelShowsTheTablesGameVenueAndLimits) {
    PokerTable& t = buildTable();
    DealPanel& panel = *room.dealPanel;
    EXPECT_STREQ(panel.titleLabel->text(), "5 Card Draw");
    EXPECT_STREQ(panel.venueLabel->text(), "Friday Night");
    EXPECT_STREQ(panel.limitsLabel->text(), room.dealLimits.c_str());
    EXPECT_FALSE(room.dealLimits.empty());

    // The panel is not opened or refreshed in this test, so the labels have to change through
    // these two model calls alone.
    t.selectGame(GAME_TEXAS_HOLDEM);
    t.setTableLevel(1);
    EXPECT_STREQ(panel.titleLabel->text(), "Texas Hold'em");
    EXPECT_STREQ(panel.venueLabel->text(), "Casino");
    EXPECT_STREQ(panel.limitsLabel->text(), "$5-$10");

    struct Place {
        const TextLabel* label;
        int x, y, width, height, font, alignment;
    };
    // The two lower labels are stacked without a gap: the venue starts at 26 and is 15 high, so
    // the limits start at 41.
    for (const Place& p : {Place{panel.titleLabel, 10, 5, 164, 19, 7, ALIGN_LEFT | ALIGN_VCENTER},
                           Place{panel.venueLabel, 5, 26, 154, 15, 2, ALIGN_HCENTER | ALIGN_VCENTER},
                           Place{panel.limitsLabel, 5, 41, 154, 15, 2, ALIGN_HCENTER | ALIGN_VCENTER}}) {
        SCOPED_TRACE(p.label->text());
        EXPECT_EQ(p.label->x(), p.x);
        EXPECT_EQ(p.label->y(), p.y);
        EXPECT_EQ(p.label->width(), p.width);
        EXPECT_EQ(p.label->height(), p.height);
        EXPECT_EQ(p.label->fontId(), p.font);
        EXPECT_EQ(p.label->alignment(), p.alignment);
        EXPECT_EQ(p.label->priority(), 3);
    }
    EXPECT_EQ(panel.dealButton->x(), 13);
    EXPECT_EQ(panel.dealButton->y(), 60);
    EXPECT_EQ(panel.atmButton->x(), 116);
    EXPECT_EQ(panel.atmButton->y(), 64);
    EXPECT_EQ(panel.atmButton->commandId, CMD_ATM);
}

// What each key does to the deal panel between offline hands, online, and at a Dealer's Choice
// table whose next dealer is the human.
struct DealKeyCase {
    const char* name;
    char key;
    bool online;
    bool humanChoosesTheGame;
    bool dealStarts;
    // True both when the key starts no hand and when an online deal leaves the buttons up, so it
    // cannot be derived from dealStarts.
    bool seatButtonsStay;
    // How often the room was asked for the Dealer's Choice panel; 1 means the key led there and no
    // deal script started.
    int dealersChoicePanels;
    bool postsAtm;
};

class DealKeyTest : public TablePanelsCaseTest<DealKeyCase> {
protected:
    bool anySeatButtonShown() const {
        // A seat's slot may hold no button, so the pointer is tested before its visibility.
        for (int i = 0; i < 8; ++i)
            if (room.seatButtons.at(i) && room.seatButtons.at(i)->isVisible())
                return true;
        return false;
    }
};

TEST_P(DealKeyTest, TheKeyStartsTheHandOrGoesToTheAtm) {
    const DealKeyCase& c = GetParam();
    PokerTable& t = buildTable();
    if (c.humanChoosesTheGame) {
        t.selectGame(GAME_DEALERS_CHOICE);
        // The rotation of the deal stands before the human's seat 5.
        t.rotations.mainRotationSeat = 4;
    }
    room.online = c.online;
    // All eight buttons are requested first, and the assertion below proves that at least one is
    // still up once the panel is open. Without that, a case expecting them to vanish would pass
    // with nothing ever shown.
    for (int i = 0; i < 8; ++i)
        room.showSeatButton(i);
    room.openDealPanel();
    ASSERT_TRUE(anySeatButtonShown());

    typeKey(c.key);
    EXPECT_EQ(!room.dealScripts.empty(), c.dealStarts);
    EXPECT_EQ(t.isHandOver(), c.dealStarts ? 0 : 1);
    // The panel stays up only if the key led to neither a deal nor the game choice: 'x' and 'a'
    // leave it open, while 'd' for a human dealer closes it although no hand has begun.
    EXPECT_EQ(room.dealPanel->visible != 0, !c.dealStarts && c.dealersChoicePanels == 0);
    EXPECT_EQ(anySeatButtonShown(), c.seatButtonsStay);
    EXPECT_EQ(room.dealersChoicePanels, c.dealersChoicePanels);
    EXPECT_EQ(postedCommands(), c.postsAtm ? std::vector<int>{CMD_ATM} : std::vector<int>{});
}

const DealKeyCase DEAL_KEYS[] = {
    {"d deals", 'd', false, false, true, false, 0, false},
    {"D deals too", 'D', false, false, true, false, 0, false},
    {"space deals", ' ', false, false, true, false, 0, false},
    {"a goes to the ATM", 'a', false, false, false, true, 0, true},
    {"online the seats stay", 'd', true, false, true, true, 0, false},
    {"the human dealer chooses first", 'd', false, true, false, false, 1, false},
    {"another key does nothing", 'x', false, false, false, true, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Keys, DealKeyTest, ::testing::ValuesIn(DEAL_KEYS), CaseName());

// During a tournament the ATM button is greyed and its key does nothing; afterwards it works again.
TEST_F(DealAndSitInPanelsTest, TheAtmButtonIsOffDuringATournament) {
    PokerTable& t = buildTable();
    room.openDealPanel();
    // The tournament starts with the panel already open, so the button has to change in place: cel
    // 2 while disabled, cel 0 again after the tournament ends.
    t.startTournament(16, 1000, 0);
    Button& atm = *room.dealPanel->atmButton;
    EXPECT_FALSE(atm.isEnabled());
    EXPECT_EQ(atm.cel(), 2);
    EXPECT_STREQ(room.dealPanel->venueLabel->text(), "Tournament");
    typeKey('a');
    EXPECT_TRUE(postedCommands().empty());

    t.endTournament();
    EXPECT_TRUE(atm.isEnabled());
    EXPECT_EQ(atm.cel(), 0);
    typeKey('a');
    EXPECT_EQ(postedCommands(), std::vector<int>{CMD_ATM});
}

// A click on the Deal button deals as its key does.
TEST_F(DealAndSitInPanelsTest, ClickingDealStartsTheFamilysDealScript) {
    PokerTable& t = buildTable();
    t.selectGame(GAME_FRIDAY_7_CARD_STUD);
    room.openDealPanel();
    clickOn(*room.dealPanel->dealButton);
    // Comparing the whole list checks the family and also that one click starts exactly one
    // script.
    EXPECT_EQ(room.dealScripts, std::vector<GameFamily>{FAMILY_STUD});
    EXPECT_EQ(room.dealPanel->visible, 0);
}

// The sit-in question of the local human: each key's answer, offline and in network play, where
// the others are told and the seat shows its choice.
struct SitInCase {
    const char* name;
    char key;
    bool online;
    // SIT_IN_RESULT or SIT_OUT_RESULT; together with online it determines every other expectation
    // of the case.
    int result;
};

class SitInKeyTest : public TablePanelsCaseTest<SitInCase> {};

TEST_P(SitInKeyTest, TheAnswerSetsTheSeatAndWakesTheScript) {
    const SitInCase& c = GetParam();
    PokerTable& t = buildTable();
    Player& human = seat(5);
    ASSERT_EQ(human.getKind(), PLAYER_HUMAN);
    human.setMoney(500);
    // Auto-ante is off for both the table and the player, so the question is put to the panel. The
    // "Check" label set next is a marker: offline it must survive the answer, online the choice
    // replaces it.
    t.autoAnte = 0;
    human.setAutoAnte(0);
    human.showAction(LABEL_CHECK, 0);
    room.online = c.online;
    WatchedScript script;

    // The call returns 1 with the question still open: the panel is up and the script is not cued
    // until a key answers.
    EXPECT_EQ(human.anteDecision(&script), 1);
    SitOutPanel& panel = *room.sitOutPanels[5];
    ASSERT_EQ(panel.visible, 1);
    EXPECT_FALSE(script.cued());
    typeKey(c.key);

    // As 1 or 0 this is both the expected hand state and the ante value sent online. For example,
    // online Esc gives 0, so the antes are {0} and the label reads "Sit Out".
    const int in = c.result == SIT_IN_RESULT;
    EXPECT_EQ(panel.visible, 0);
    EXPECT_EQ(panel.result(), c.result);
    EXPECT_EQ(human.isInHand(), in);
    EXPECT_TRUE(script.cued());
    EXPECT_EQ(human.anteDecided, c.online ? 1 : 0);
    EXPECT_EQ(services.antes, c.online ? std::vector<int32_t>{in} : std::vector<int32_t>{});
    EXPECT_STREQ(human.actionLine1.text, !c.online ? "Check" : in ? "I'm In" : "Sit Out");

    // A hidden panel takes no more keys.
    typeKey(c.key);
    // A second answer would add another ante, so the count stays at 1 online and 0 offline.
    EXPECT_EQ(services.antes.size(), c.online ? 1u : 0u);
}

const SitInCase SIT_IN_KEYS[] = {
    {"a sits in", 'a', false, SIT_IN_RESULT},
    {"space sits in", ' ', false, SIT_IN_RESULT},
    {"s sits out", 's', false, SIT_OUT_RESULT},
    {"Esc sits out", KEY_ESCAPE, false, SIT_OUT_RESULT},
    {"online a sits in", 'a', true, SIT_IN_RESULT},
    {"online Esc sits out", KEY_ESCAPE, true, SIT_OUT_RESULT},
    {"online S sits out", 'S', true, SIT_OUT_RESULT},
};
INSTANTIATE_TEST_SUITE_P(Keys, SitInKeyTest, ::testing::ValuesIn(SIT_IN_KEYS), CaseName());

TEST_F(DealAndSitInPanelsTest, TheSitInButtonsStandInTheirPlaces) {
    buildTable();
    const SitOutPanel& panel = *room.sitOutPanels[0];
    EXPECT_EQ(panel.sitInButton->pictureId(), SitOutPanel::SIT_IN_PICTURE);
    EXPECT_EQ(panel.sitInButton->x(), 6);
    EXPECT_EQ(panel.sitInButton->y(), 29);
    EXPECT_EQ(panel.sitOutButton->pictureId(), SitOutPanel::SIT_OUT_PICTURE);
    EXPECT_EQ(panel.sitOutButton->x(), 6);
    EXPECT_EQ(panel.sitOutButton->y(), 61);
    // No ante decision has been asked for on this table, so the panel holds no script to wake.
    EXPECT_EQ(panel.scriptToWake, nullptr);
}

} // namespace
