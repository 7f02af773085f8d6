#include "support/PlayPanelRoom.h"

#include "engine/PanelOkButton.h"
#include "table/GameList.h"
#include "tableroom/GameChoiceButton.h"
#include "tableroom/MatchPotButton.h"

#include <gtest/gtest.h>

namespace {

class DealersChoiceAndMatchPotPanelsTest : public PlayPanelsTest {
protected:
    void SetUp() override {
        PlayPanelsTest::SetUp();
        DealersChoicePanel::lastChoice = 0;
        table->selectGame(GAME_DEALERS_CHOICE);
    }
    // The marked choices, in order.
    std::vector<int> marked(const DealersChoicePanel& panel) const {
        std::vector<int> m;
        for (int i = 0; i < DealersChoicePanel::CHOICES; ++i)
            if (panel.choices[i]->cels[0] == 2)
                m.push_back(i);
        return m;
    }
};

// Each choice deals its game by its rules at once while the table stays at Dealer's Choice, and is
// marked alone at the next opening.
TEST_F(DealersChoiceAndMatchPotPanelsTest, EachChoiceDealsItsGameAndIsMarkedNextTime) {
    // The game index each choice deals, top to bottom.
    const GameIndex games[DealersChoicePanel::CHOICES] = {7,  8,  9,  20, 21, 15, 10, 11,
                                                          17, 19, 18, 16, 12, 13, 14};
    DealersChoicePanel& panel = *dealersChoicePanel;
    for (int16_t i = 0; i < DealersChoicePanel::CHOICES; ++i) {
        SCOPED_TRACE(i);
        panel.open();
        EXPECT_EQ(feltRoom->modal(), &panel);
        EXPECT_EQ(marked(panel), std::vector<int>{i == 0 ? 0 : i - 1});
        clickOn(*panel.choices[i]);
        EXPECT_EQ(marked(panel), std::vector<int>{i});
        const size_t dealsBefore = room.dealScripts.size();
        typeKey(KEY_ENTER);
        EXPECT_EQ(table->getRulesGame(), games[i]);
        EXPECT_EQ(table->getGame(), GAME_DEALERS_CHOICE);
        EXPECT_EQ(room.dealScripts.size(), dealsBefore + 1);
        EXPECT_EQ(DealersChoicePanel::lastChoice, i);
        EXPECT_FALSE(panel.visible);
        EXPECT_EQ(feltRoom->modal(), nullptr);
    }
}

// The last choice outlives the panel: a panel of a new table room opens on it; the name beside a
// radio takes the click.
TEST_F(DealersChoiceAndMatchPotPanelsTest, TheLastChoiceOutlivesThePanel) {
    dealersChoicePanel->open();
    const GameChoiceButton& murder = *dealersChoicePanel->choices[10];
    EXPECT_EQ(murder.width(), 150);
    EXPECT_EQ(murder.x(), 13);
    EXPECT_EQ(murder.y(), 34 + 16 * 10);
    click(murder.x() + 140, murder.y() + 4, dealersChoicePanel);
    typeKey(' ');
    EXPECT_EQ(table->getRulesGame(), GAME_MURDER);

    auto* again =
        makePanel<DealersChoicePanel>(DealersChoicePanel::PANEL_X, DealersChoicePanel::PANEL_Y, *table);
    again->open();
    EXPECT_EQ(marked(*again), std::vector<int>{10});
    EXPECT_EQ(again->markedChoice, 10);
    again->onOK();
}

// Match or fold by key or click; the advice marker only for advice 1 or 2; a new opening forgets
// the last answer; a press released outside chooses nothing.
TEST_F(DealersChoiceAndMatchPotPanelsTest, TheMatchPotPanelAnswersMatchOrFold) {
    MatchPotPanel& panel = *matchPotPanel;
    EXPECT_EQ(panel.matchButton->pictureId(), 3331);
    EXPECT_EQ(panel.foldButton->pictureId(), 3305);
    EXPECT_EQ(panel.okButton, nullptr);
    struct Case {
        int16_t advice;
        const char* keys;
        const MatchPotButton* framed;
        int32_t result;
    } cases[] = {
        {0, "m", nullptr, MATCH_POT_MATCH},
        {1, "M", panel.matchButton, MATCH_POT_MATCH},
        {2, "f", panel.foldButton, MATCH_POT_FOLD},
        {3, "F", nullptr, MATCH_POT_FOLD},
        {-1, "x", nullptr, 0},
        {2, "", panel.foldButton, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advice);
        panel.open(c.advice);
        EXPECT_EQ(panel.result(), 0);
        EXPECT_TRUE(panel.visible);
        const PictureView& marker = *panel.adviceMarker;
        EXPECT_EQ(marker.isVisible() != 0, c.framed != nullptr);
        if (c.framed) {
            EXPECT_EQ(marker.x(), c.framed->x() - 2);
            EXPECT_EQ(marker.y(), c.framed->y() - 2);
        }
        typeKeys(c.keys);
        EXPECT_EQ(panel.result(), c.result);
        EXPECT_EQ(panel.visible != 0, c.result == 0);
        // Hidden, it takes no key and keeps its answer.
        panel.hide();
        typeKey(c.result == MATCH_POT_MATCH ? 'f' : 'm');
        EXPECT_EQ(panel.result(), c.result);
    }

    panel.open(0);
    const MatchPotButton& match = *panel.matchButton;
    send(EVENT_MOUSE_DOWN, match.x() + 3, match.y() + 3, MOD_LEFT_BUTTON, &panel);
    send(EVENT_MOUSE_UP, match.x() + 3, match.y() + match.height() + 30, MOD_LEFT_BUTTON, &panel);
    EXPECT_EQ(panel.result(), 0);
    EXPECT_TRUE(panel.visible);
    clickOn(*panel.foldButton);
    EXPECT_EQ(panel.result(), MATCH_POT_FOLD);
}

} // namespace
