/*
 * Opens the panel for call, raise and fold in many betting situations and checks what it shows,
 * what it lets the player choose and what it sends in network play. The fixture supplies the room,
 * the pot and the panel; a test sets the pot first, since opening works out texts, pictures and
 * the enabled state from it. A key or click then leaves a choice in the panel's result and hides
 * it. Cases run one after another on the same panel, so leftovers from the previous opening would
 * show.
 */
#include "support/PlayPanelRoom.h"

#include "engine/PanelHelpButton.h"
#include "tableroom/CallButton.h"
#include "tableroom/FoldButton.h"
#include "tableroom/RaiseButton.h"

#include <gtest/gtest.h>

namespace {

class ActionPanelTest : public PlayPanelsTest {
protected:
    // Where the advice marker stands: "call", "raise", "fold" or "none".
    std::string marker() const {
        const PictureView& m = *actionPanel->adviceMarker;
        if (!m.isVisible())
            return "none";
        // The marker is drawn as a frame two pixels up and left of its key, so its position alone
        // tells which key is advised.
        for (const auto& [name, button] :
             {std::pair<const char*, const Button*>{"call", actionPanel->callButton},
              {"raise", actionPanel->raiseButton},
              {"fold", actionPanel->foldButton}})
            if (m.x() == button->x() - 2 && m.y() == button->y() - 2)
                return name;
        // No case expects this text, so a visible marker that matches no key fails the test
        // instead of passing as "none".
        return "elsewhere";
    }
};

// The texts, pictures and enabled state of an opening over the raise amount, the first-round flag,
// the bar on opening, what is owed, the money and the advice.
TEST_F(ActionPanelTest, OpeningShowsTheAmountsAndOffersTheRaiseThePotAllows) {
    // A positive raise is a fixed amount and is shown on the key; 0, -1 and -2 show no amount. At
    // spread tables the money left after the call must cover the minimum bet of 10: owing 20, 25
    // leaves 5 and disables the raise, while 30 leaves exactly 10 and allows it. Owing 1500 with
    // 1200 in hand caps the call at 1200. Advice 1, 2 and 3 mark call, raise and fold, but advice
    // to raise moves to call when the raise is disabled.
    struct Case {
        const char* name;
        int32_t raise, firstRound, barred, advice;
        int32_t owed;
        int16_t raiseCap;
        int32_t money, spreadMin;
        int callPicture, raisePicture;
        const char *callText, *moneyText, *raiseText;
        bool raiseEnabled;
        const char* marker;
    } cases[] = {
        {"owing more than the money", 0, 0, 0, 0, 1500, 3, 1200, 10, 3301, 3303, "Call $1,200", "$1,200",
         "Raise", false, "none"},
        {"nothing owed at a spread table", -1, 0, 0, 1, NOTHING_OWED, 3, 500, 10, 3302, 3304, "", "$500",
         "Open", true, "call"},
        {"first Casino round after the blinds", 10, 1, 0, 2, NOTHING_OWED, 3, 500, 0, 3302, 3303, "", "$500",
         "Raise $10", true, "raise"},
        {"the minimum bet not left after the call", -1, 0, 0, 2, 20, 3, 25, 10, 3301, 3303, "Call $20", "$25",
         "Raise", false, "call"},
        {"the minimum bet left after the call", -1, 0, 0, 3, 20, 3, 30, 10, 3301, 3303, "Call $20", "$30",
         "Raise", true, "fold"},
        {"a fixed raise", 10, 0, 0, 7, 20, 3, 1000, 0, 3301, 3303, "Call $20", "$1,000", "Raise $10", true,
         "none"},
        {"the raises used up", 10, 0, 0, 2, 20, 0, 1000, 0, 3301, 3303, "Call $20", "$1,000", "Raise", false,
         "call"},
        {"no raise while owing", 0, 0, 0, 1, 20, 3, 1000, 0, 3301, 3303, "Call $20", "$1,000", "Raise", false,
         "call"},
        {"network, millions", -2, 0, 0, 0, 1234567, 3, 2000000, 0, 3301, 3303, "Call $1,234,567",
         "$2,000,000", "Raise", true, "none"},
        {"opening barred", -1, 0, 1, 2, NOTHING_OWED, 3, 500, 10, 3302, 3304, "", "$500", "Open", false,
         "call"},
        {"opening barred but owing", -1, 0, 1, 0, 20, 3, 500, 10, 3301, 3303, "Call $20", "$500", "Raise",
         true, "none"},
        {"fixed bet to open", 20, 0, 0, 2, NOTHING_OWED, 3, 500, 0, 3302, 3304, "", "$500", "Open $20", true,
         "raise"},
        {"no money", -1, 0, 0, 0, NOTHING_OWED, 3, 0, 10, 3302, 3304, "", "", "Open", false, "none"},
        {"no round under way", 10, 0, 0, 2, ROUND_CLOSED, 3, 500, 0, 3302, 3304, "", "$500", "Open $10",
         false, "call"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the opening, because the panel decides then whether the minimum bet can be
        // met.
        table->limits.spreadMin = c.spreadMin;
        setPot(c.owed, c.raiseCap, c.money);
        // A leftover choice is planted so that the check for CHOICE_NONE proves that opening
        // clears it. Otherwise an old fold could be taken for the new answer.
        actionPanel->setResult(CHOICE_FOLD);
        actionPanel->open(c.raise, c.firstRound, c.barred, c.advice);
        EXPECT_TRUE(actionPanel->visible);
        EXPECT_EQ(actionPanel->result(), CHOICE_NONE);
        EXPECT_EQ(actionPanel->callButton->pictureId(), c.callPicture);
        EXPECT_EQ(actionPanel->raiseButton->pictureId(), c.raisePicture);
        EXPECT_EQ(labelText(actionPanel->callLabel), c.callText);
        EXPECT_EQ(labelText(actionPanel->moneyLabel), c.moneyText);
        EXPECT_EQ(labelText(actionPanel->raiseLabel), c.raiseText);
        EXPECT_EQ(actionPanel->raiseButton->isEnabled() != 0, c.raiseEnabled);
        // The label is separate from the key, so it needs its own font to look disabled along with
        // it.
        EXPECT_EQ(actionPanel->raiseLabel->fontId(), c.raiseEnabled ? 6 : 13);
        // Folding stays possible in all these cases, even with nothing owed or no money left.
        EXPECT_TRUE(actionPanel->foldButton->isEnabled());
        EXPECT_EQ(marker(), c.marker);
        actionPanel->hide();
    }
}

// The panel as built: the keys in their column, the labels over them, the Help key with its
// context, and the texts before the first opening.
TEST_F(ActionPanelTest, TheBuiltPanelLaysItsKeysAndLabelsInOneColumn) {
    const ActionPanel& p = *actionPanel;
    EXPECT_EQ(p.bounds.left, 340);
    EXPECT_EQ(p.bounds.top, 200);
    EXPECT_FALSE(p.visible);
    // The call and raise labels lie two pixels inside their keys and have priority 3 against the
    // keys' 1, so text and key share the same spot. The money label has no key under it.
    struct Place {
        const DisplayObject* view;
        int x, y, priority;
    };
    for (const Place& place :
         {Place{p.callButton, 6, 64, 1}, Place{p.raiseButton, 6, 89, 1}, Place{p.foldButton, 6, 114, 1},
          Place{p.helpButton, 6, 139, 1}, Place{p.callLabel, 8, 66, 3}, Place{p.moneyLabel, 8, 41, 1},
          Place{p.raiseLabel, 8, 91, 3}}) {
        EXPECT_EQ(place.view->x(), place.x);
        EXPECT_EQ(place.view->y(), place.y);
        EXPECT_EQ(place.view->priority(), place.priority);
    }
    EXPECT_EQ(p.helpButton->pictureId(), 3306);
    EXPECT_EQ(p.helpButton->helpId, 115);
    // The panel closes through its own keys, so the OK button pointer stays null.
    EXPECT_EQ(p.okButton, nullptr);
    EXPECT_EQ(labelText(p.callLabel), "Call $0");
    // The leading space belongs to the text before the first opening; an opening replaces it with
    // the plain amount.
    EXPECT_EQ(labelText(p.moneyLabel), " $0");
    EXPECT_EQ(labelText(p.raiseLabel), "Raise $0");
    EXPECT_EQ(p.moneyLabel->fontId(), 2);
    EXPECT_FALSE(p.adviceMarker->isVisible());
}

// Each key leaves its choice and hides the panel; a disabled Raise ignores its keys. In network play
// a call or a fold is sent to the other players at once, a raise waits for its amount.
TEST_F(ActionPanelTest, EachKeyLeavesItsChoiceAndOnlineCallsAndFoldsAreSent) {
    // Both "r" and "o" choose the raise, since the same key is labelled Raise or Open. Letters
    // work in either case.
    struct Case {
        const char* keys;
        bool online;
        bool raiseOffered;
        int32_t result;
        bool sent;
    } cases[] = {
        {"c", false, true, CHOICE_CHECK_CALL, false}, {"C", true, true, CHOICE_CHECK_CALL, true},
        {"r", true, true, CHOICE_BET_RAISE, false},   {"o", false, true, CHOICE_BET_RAISE, false},
        {"f", true, true, CHOICE_FOLD, true},         {"F", false, true, CHOICE_FOLD, false},
        {"r", false, false, CHOICE_NONE, false},      {"x", true, true, CHOICE_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.online ? " online" : " offline"));
        room.online = c.online;
        // Sent bets pile up in the fake service, so each case starts with an empty list.
        room.services.bets.clear();
        // With no raises left the Raise key is disabled, and its hotkey must then do nothing.
        setPot(20, c.raiseOffered ? 3 : 0, 500);
        actionPanel->open(-2, 0, 0, 0);
        typeKeys(c.keys);
        EXPECT_EQ(actionPanel->result(), c.result);
        // An ignored key must leave the panel open, or the player would lose the turn without a
        // choice.
        EXPECT_EQ(actionPanel->visible != 0, c.result == CHOICE_NONE);
        // A call or fold goes out with amount 0, because the choice alone says what was done.
        const std::vector<std::pair<int32_t, int32_t>> expected =
            c.sent ? std::vector<std::pair<int32_t, int32_t>>{{c.result, 0}}
                   : std::vector<std::pair<int32_t, int32_t>>{};
        EXPECT_EQ(room.services.bets, expected);
        actionPanel->hide();
    }
    // A hidden panel takes no key.
    setPot(20, 3, 500);
    // Opened first so that the result is cleared and the raise is on offer; only the hiding can
    // then explain why the key has no effect.
    actionPanel->open(-2, 0, 0, 0);
    actionPanel->hide();
    typeKey('f');
    EXPECT_EQ(actionPanel->result(), CHOICE_NONE);
}

// A click on a key chooses as its hotkey does.
TEST_F(ActionPanelTest, AClickOnFoldChoosesFold) {
    setPot(20, 3, 500);
    actionPanel->open(-1, 0, 0, 0);
    // Goes through the mouse instead of the keyboard, but must end in the same state: choice made,
    // panel hidden.
    clickOn(*actionPanel->foldButton);
    EXPECT_EQ(actionPanel->result(), CHOICE_FOLD);
    EXPECT_FALSE(actionPanel->visible);
}

} // namespace
