#include "support/TablePanelRoom.h"

#include "cards/CardGlobals.h"
#include "platform/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char LEFT = char(platform::KEY_LEFT);
constexpr char RIGHT = char(platform::KEY_RIGHT);

class CardBackPanelTest : public TablePanelsTest {
protected:
    CardBackPanel& openPanel(const char* cardBack) {
        if (cardBack)
            casino.profile.values["CardBack"] = cardBack;
        buildTable();
        room.cardBackPanel->open();
        return *room.cardBackPanel;
    }
    void typeKeys(const std::string& keys) {
        for (char key : keys)
            typeKey(key);
    }
    // Every back button shows its back of the set.
    static void expectSetShown(const CardBackPanel& panel, int set) {
        EXPECT_EQ(panel.setShown, set);
        for (int b = 0; b < CardBackPanel::BACKS_PER_SET; ++b)
            EXPECT_EQ(panel.backButtons[b]->pictureId(), 3600 + 10 * set + b);
    }
};

// The panel opens on the set of the chosen back and pages round the four sets; a digit puts that
// back of the set shown on every card and closes the panel.
struct PagingCase {
    const char* name;
    const char* cardBack; // null: no setting
    const char* keys;
    int set;
    int32_t chosen; // 0: none chosen, the panel still up
};

class CardBackPagingTest : public CardBackPanelTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(CardBackPagingTest, TheKeysPageAndChoose) {
    const PagingCase& c = GetParam();
    CardBackPanel& panel = openPanel(c.cardBack);
    const int32_t before = cardBackPicture;
    typeKeys(c.keys);
    expectSetShown(panel, c.set);
    EXPECT_EQ(cardBackPicture, c.chosen ? c.chosen : before);
    EXPECT_EQ(panel.visible, c.chosen ? 0 : 1);
    EXPECT_EQ(panel.result(), c.chosen ? PANEL_OK : 0);
}

const PagingCase PAGING[] = {
    {"set 3 opens on 2930", "2930", "", 3, 0},
    {"5 takes the fifth back of set 3", "2930", "5", 3, 2934},
    {"set 4 opens on 2944", "2944", "", 4, 0},
    {"Right from set 4 shows set 1", "2940", "\x27", 1, 0},
    {"b from set 1 shows set 4", "2910", "b", 4, 0},
    {"Left without a setting shows set 4", nullptr, "%", 4, 0},
    {"n twice from set 2 shows set 4", "2920", "nn", 4, 0},
    {"n three times then 1", "2920", "nnn1", 1, 2910},
    {"b twice then 3", "2910", "bb3", 3, 2932},
    {"N then 2", "2914", "N2", 2, 2921},
};
INSTANTIATE_TEST_SUITE_P(Keys, CardBackPagingTest, ::testing::ValuesIn(PAGING), CaseName());

// Escape and C close without a change; the next opening shows the set paged to, not the back's.
TEST_F(CardBackPanelTest, ClosingKeepsTheBackAndTheSetPagedTo) {
    CardBackPanel& panel = openPanel("2910");
    for (char close : {char(KEY_ESCAPE), 'c'}) {
        SCOPED_TRACE(int(close));
        panel.open();
        typeKey(RIGHT);
        typeKey(close);
        EXPECT_EQ(panel.visible, 0);
        EXPECT_EQ(panel.result(), PANEL_CANCEL);
        EXPECT_EQ(cardBackPicture, 2910);
    }
    panel.open();
    expectSetShown(panel, 3);
    typeKey(LEFT);
    clickOn(*panel.backButtons[4]);
    EXPECT_EQ(cardBackPicture, 2924);
    EXPECT_EQ(panel.visible, 0);
}

} // namespace
