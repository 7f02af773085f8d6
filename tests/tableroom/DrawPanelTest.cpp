#include "support/PlayPanelRoom.h"

#include "cards/PlayingCard.h"
#include "engine/PanelOkButton.h"
#include "tableroom/DrawCardButton.h"

#include <gtest/gtest.h>

namespace {

class DrawPanelTest : public PlayPanelsTest {
protected:
    void dealHuman(int cards) { table->dealCard(&seat(HUMAN_SEAT), cards, 1, nullptr, 0, 0, 0); }

    // The five cards left to right: 'D' marked (its label "Discard", its mark shown), 'H' held
    // ("Hold", no mark), '?' when the three disagree.
    std::string marks() const {
        std::string s;
        for (int k = 0; k < DrawPanel::CARDS; ++k) {
            const bool flag = drawPanel->cardButtons[k]->discardFlag != 0;
            const bool label = labelText(drawPanel->holdLabels[k]) == (flag ? "Discard" : "Hold");
            const bool mark = drawPanel->discardMarks[k]->isVisible() == flag;
            s += !label || !mark ? '?' : flag ? 'D' : 'H';
        }
        return s;
    }
};

// Presses against the draw limit, with and without advice (by hand-list index: 0 the newest card,
// shown on the right).
TEST_F(DrawPanelTest, PressesMarkUpToTheLimitAndAdviceMarksWhateverTheLimit) {
    struct Case {
        const char* name;
        int32_t limit;
        int32_t advice[5];
        bool advised;
        const char* keys;
        const char* marks;
        int32_t count, result;
    } cases[] = {
        {"the fourth card stays held", 3, {}, false, "1234", "DDDHH", 3, 4},
        {"a marked card is held again", 3, {}, false, "1231", "HDDHH", 2, 1},
        {"network five", 5, {}, false, "54321", "DDDDD", 5, 1},
        {"nothing pressed", 3, {}, false, "", "HHHHH", 0, 0},
        {"advice left to right", 3, {0, 0, 0, 1, 1}, true, "", "DDHHH", 2, 0},
        {"four advised over the limit", 3, {1, 1, 1, 1, 0}, true, "", "HDDDD", 4, 0},
        {"none added above the limit", 3, {1, 1, 1, 1, 0}, true, "1", "HDDDD", 4, 1},
        {"unmarking comes down one by one", 3, {1, 1, 1, 1, 0}, true, "23", "HHHDD", 2, 3},
        {"unmarked to the limit, still no room", 3, {1, 1, 1, 1, 0}, true, "22", "HHDDD", 3, 2},
        {"advice and presses at five", 5, {1, 0, 0, 0, 0}, true, "12", "DDHHD", 3, 2},
        {"keys outside the cards", 3, {}, false, "0679", "HHHHH", 0, 0},
    };
    dealHuman(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawPanel->setResult(0);
        ASSERT_TRUE(drawPanel->open(c.limit, c.advised ? c.advice : nullptr));
        EXPECT_TRUE(drawPanel->visible);
        typeKeys(c.keys);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(drawPanel->discardCount, c.count);
        EXPECT_EQ(drawPanel->drawLimit, c.limit);
        EXPECT_EQ(drawPanel->result(), c.result);
        for (int k = 0; k < DrawPanel::CARDS; ++k)
            EXPECT_EQ(drawPanel->isMarked(k), c.marks[k] == 'D');
        drawPanel->hide();
    }
}

// The cards read left to right as the hand lies on the table, oldest first; OK with nothing marked
// stands pat, and the panel goes.
TEST_F(DrawPanelTest, TheCardsLieOldestFirstAndOkLeavesTheMarks) {
    dealHuman(5);
    const Player& human = seat(HUMAN_SEAT);
    ASSERT_TRUE(drawPanel->open(3, nullptr));
    for (int k = 0; k < DrawPanel::CARDS; ++k) {
        EXPECT_EQ(drawPanel->cardButtons[k]->pictureId(), human.cardAt(4 - k)->facePicture());
        EXPECT_EQ(drawPanel->cardButtons[k]->x(), 14 + 61 * k);
        EXPECT_EQ(drawPanel->holdLabels[k]->y(), 118);
        EXPECT_GT(drawPanel->discardMarks[k]->priority(), drawPanel->cardButtons[k]->priority());
    }
    clickOn(*drawPanel->cardButtons[0]);
    EXPECT_EQ(marks(), "DHHHH");
    EXPECT_EQ(drawPanel->result(), 1);
    clickOn(*drawPanel->cardButtons[0]);
    typeKey(KEY_ENTER);
    EXPECT_EQ(drawPanel->result(), PANEL_OK);
    EXPECT_EQ(marks(), "HHHHH");
    EXPECT_FALSE(drawPanel->visible);
}

// A hand of other than five cards is refused: the panel stays hidden and keeps its marks.
TEST_F(DrawPanelTest, OnlyAHandOfFiveCardsOpensThePanel) {
    EXPECT_FALSE(drawPanel->open(3, nullptr));
    dealHuman(4);
    EXPECT_FALSE(drawPanel->open(3, nullptr));
    EXPECT_FALSE(drawPanel->visible);
    dealHuman(1);
    EXPECT_TRUE(drawPanel->open(3, nullptr));
    dealHuman(1);
    drawPanel->hide();
    EXPECT_FALSE(drawPanel->open(3, nullptr));
    EXPECT_FALSE(drawPanel->visible);
}

} // namespace
