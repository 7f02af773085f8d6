/*
 * Builds bets chip by chip on the bet panel and checks the amount, the texts, the pictures and
 * what is sent to other players. Opening fixes the money, the limits and a first amount; each chip
 * key then changes the bet within those bounds, and both labels follow. Enter or space places the
 * bet if it is allowed, Escape cancels. The tests drive the panel through keys, mouse events and
 * frames, so the held chip's timing is checked as well.
 */
#include "support/PlayPanelRoom.h"

#include "engine/PanelHelpButton.h"
#include "tableroom/CancelBetButton.h"
#include "tableroom/ChipButton.h"
#include "tableroom/ClearBetButton.h"
#include "tableroom/PlaceBetButton.h"

#include <gtest/gtest.h>

namespace {

class BetPanelTest : public PlayPanelsTest {};

// Keys typed after an opening against the money, the minimum and the maximum: the amount built, both
// texts, and whether the Bet key (Enter) then placed it.
TEST_F(BetPanelTest, ChipsBuildTheBetWithinTheLimitsAndTheMoney) {
    // Digits add a chip, shifted digits take one back and 0 clears; a limit of 0 means none. With
    // limits 10 and 50, "14" first lifts the bet to 10, then adding 100 stops at 50. "44!" adds
    // 100 twice and takes back 1, giving 199. "88887" is four times 25000 plus 5000, or 105000.
    // When both limits are equal, the text says Max. A bet held below the minimum by lack of money
    // is not placed by Enter.
    struct Case {
        const char* name;
        int32_t money, minimum, maximum, initial;
        const char* keys;
        int32_t bet;
        const char *betText, *moneyLeftText;
        int32_t resultAfterEnter;
    } cases[] = {
        {"the first chip lifts the bet to the minimum", 200, 10, 50, 0, "1", 10, "$10 (Min)", "$190",
         PANEL_OK},
        {"a chip stops at the maximum", 200, 10, 50, 0, "14", 50, "$50 (Max)", "$150", PANEL_OK},
        {"taking back at the minimum clears the bet", 200, 10, 50, 0, "1!", 0, "", "$200", 0},
        {"taking back above the minimum", 200, 10, 0, 0, "44!", 199, "$199", "$1", PANEL_OK},
        {"taking back more than the bet", 200, 0, 0, 0, "2$", 0, "", "$200", 0},
        {"a chip stops at the money", 30, 10, 0, 0, "8", 30, "$30", "$0", PANEL_OK},
        {"the money below the minimum", 5, 10, 0, 0, "1", 5, "$5", "$0", 0},
        {"no limits add the chip's value", 100000, 0, 0, 0, "3", 25, "$25", "$99,975", PANEL_OK},
        {"thousands", 5000000, 0, 0, 0, "88887", 105000, "$105,000", "$4,895,000", PANEL_OK},
        {"millions", 5000000, 0, 0, 1234567, "", 1234567, "$1,234,567", "$3,765,433", PANEL_OK},
        {"the initial bet within the money", 500, 10, 100, 40, "", 40, "$40", "$460", PANEL_OK},
        {"the initial bet at the maximum", 500, 10, 100, 100, "", 100, "$100 (Max)", "$400", PANEL_OK},
        {"the initial bet capped at the money", 60, 10, 0, 100, "", 60, "$60", "$0", PANEL_OK},
        {"clear", 500, 10, 0, 40, "40", 0, "", "$500", 0},
        {"nothing built", 500, 10, 0, 0, "", 0, "", "$500", 0},
        {"the minimum equals the maximum", 500, 20, 20, 0, "5", 20, "$20 (Max)", "$480", PANEL_OK},
        {"no money", 0, 10, 0, 0, "1", 0, "", "$0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A planted cancel shows that opening resets the result to 0.
        betPanel->setResult(PANEL_CANCEL);
        betPanel->open(c.money, c.minimum, c.maximum, c.initial);
        EXPECT_TRUE(betPanel->visible);
        EXPECT_EQ(betPanel->result(), 0);
        typeKeys(c.keys);
        EXPECT_EQ(betPanel->getBet(), c.bet);
        EXPECT_EQ(labelText(betPanel->betLabel), c.betText);
        EXPECT_EQ(labelText(betPanel->moneyLeftLabel), c.moneyLeftText);
        // No chip may be created or lost: bet and remaining money add up to the opening money
        // after any keys.
        EXPECT_EQ(betPanel->getBet() + betPanel->getMoneyLeft(), c.money);
        typeKey(KEY_ENTER);
        EXPECT_EQ(betPanel->result(), c.resultAfterEnter);
        // A refused bet keeps the panel open so that the player can change it.
        EXPECT_EQ(betPanel->visible != 0, c.resultAfterEnter != PANEL_OK);
        betPanel->hide();
    }
}

// Bet, Cancel and space online and offline: only a placed bet online is sent, with its amount.
TEST_F(BetPanelTest, APlacedBetIsSentOnlineAndCancelSendsNothing) {
    struct Case {
        char key;
        bool online;
        int32_t result;
        bool sent;
    } cases[] = {
        {char(KEY_ENTER), true, PANEL_OK, true},        {' ', true, PANEL_OK, true},
        {char(KEY_ENTER), false, PANEL_OK, false},      {char(KEY_ESCAPE), true, PANEL_CANCEL, false},
        {char(KEY_ESCAPE), false, PANEL_CANCEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        SCOPED_TRACE(c.online);
        room.online = c.online;
        room.services.bets.clear();
        betPanel->open(1000, 0, 0, 0);
        // A chip of 25 and one of 100, the 125 expected in the message.
        typeKeys("34");
        typeKey(c.key);
        EXPECT_EQ(betPanel->result(), c.result);
        EXPECT_FALSE(betPanel->visible);
        // The placed bet carries its amount, which the raise choice on the action panel could not
        // yet know.
        const std::vector<std::pair<int32_t, int32_t>> expected =
            c.sent ? std::vector<std::pair<int32_t, int32_t>>{{CHOICE_BET_RAISE, 125}}
                   : std::vector<std::pair<int32_t, int32_t>>{};
        EXPECT_EQ(room.services.bets, expected);
    }
}

// The right button takes a chip back as its shifted key does; a held chip repeats after a second
// and then every tenth of a second.
TEST_F(BetPanelTest, TheRightButtonTakesBackAndAHeldChipRepeats) {
    betPanel->open(100000, 0, 0, 0);
    // Index 3 is the chip of the "4" key, worth 100.
    ChipButton& hundred = *betPanel->chips[3];
    clickOn(hundred);
    clickOn(hundred);
    // Two chips added and one taken back leave 100.
    clickOn(hundred, MOD_RIGHT_BUTTON);
    EXPECT_EQ(betPanel->getBet(), 100);

    const int cx = hundred.x() + hundred.width() / 2, cy = hundred.y() + hundred.height() / 2;
    // Times are counted from the current frame time, so the test does not depend on where the
    // clock stands.
    const int start = theGame->frameTime();
    send(EVENT_MOUSE_DOWN, cx, cy, MOD_LEFT_BUTTON, betPanel);
    // Sixty frames make the one second of waiting, during which the held chip adds nothing.
    for (int t = start + 1; t <= start + 60; ++t)
        frame(t);
    EXPECT_EQ(betPanel->getBet(), 100);
    // Repeats come at frames 61, 67 and 73, six frames or a tenth of a second apart, so the bet
    // grows from 100 to 400.
    for (int t = start + 61; t <= start + 73; ++t)
        frame(t);
    EXPECT_EQ(betPanel->getBet(), 400);
    // Letting go over the chip still counts as a click, so one more 100 is added after the
    // repeats.
    send(EVENT_MOUSE_UP, cx, cy, MOD_LEFT_BUTTON, betPanel);
    EXPECT_EQ(betPanel->getBet(), 500);
}

// The modes and colour sets choose the background, the colour sets the chips; the keys stand where
// they are drawn.
TEST_F(BetPanelTest, ModesAndColourSetsChooseThePictures) {
    // Pictures of colour set 0 in chip order; set 1 uses the same numbers plus 100.
    const int CHIPS_0[BetPanel::CHIPS] = {3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490};
    struct Case {
        // Raise mode adds 5 to the background picture and colour set 1 adds 100, so both together
        // give 3505.
        bool raise;
        int colourSet, background;
    } cases[] = {{false, 0, 3400}, {true, 0, 3405}, {false, 1, 3500}, {true, 1, 3505}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        if (c.colourSet)
            betPanel->setColourSet1();
        else
            betPanel->setColourSet0();
        if (c.raise)
            betPanel->setRaiseMode();
        else
            betPanel->setOpenMode();
        // Read only after both calls, since the background depends on the mode and the colour set
        // together.
        EXPECT_EQ(betPanel->backgroundId, c.background);
        for (int i = 0; i < BetPanel::CHIPS; ++i)
            EXPECT_EQ(betPanel->chips[i]->pictureId(), CHIPS_0[i] + 100 * c.colourSet);
    }
    const BetPanel& p = *betPanel;
    EXPECT_EQ(p.bounds.left, 340);
    EXPECT_EQ(p.bounds.top, 130);
    // The first and last chip stand for the whole group; the keys and labels are checked one by
    // one.
    struct Place {
        const DisplayObject* view;
        int x, y;
    };
    for (const Place& place :
         {Place{p.betButton, 165, 116}, Place{p.cancelBetButton, 165, 146}, Place{p.clearButton, 165, 92},
          Place{p.helpButton, 212, 92}, Place{p.chips[0], 2, 40}, Place{p.chips[7], 122, 94},
          Place{p.betLabel, 167, 38}, Place{p.moneyLeftLabel, 167, 70}}) {
        EXPECT_EQ(place.view->x(), place.x);
        EXPECT_EQ(place.view->y(), place.y);
    }
    EXPECT_EQ(p.helpButton->pictureId(), 3403);
    EXPECT_EQ(p.helpButton->helpId, 117);
}

} // namespace
