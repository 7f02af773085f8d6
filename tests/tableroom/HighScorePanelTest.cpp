#include "support/TablePanelRoom.h"

#include "engine/PanelCancelButton.h"
#include "engine/TextLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HighScorePanelTest : public TablePanelsTest {
protected:
    HighScorePanel& panel() { return *room.highScorePanel; }
    void store(int game, int level, int place, const char* name, int32_t score) {
        const std::string key =
            std::to_string(game) + "_" + std::to_string(level) + "_" + std::to_string(place);
        casino.profile.values["PokerHighName_" + key] = name;
        casino.profile.values["PokerHighScore_" + key] = std::to_string(score);
    }
    std::string row(int n) {
        return std::string(panel().nameLabels[n - 1]->text()) + " " + panel().amountLabels[n - 1]->text();
    }
};

// The rows the table model fills in: the stored names and amounts in their thousands groups, and
// "Empty" with $0 where nothing is stored; the title names the game and the buy-in.
TEST_F(HighScorePanelTest, TheRowsShowTheStoredScores) {
    PokerTable& t = buildTable();
    store(4, 2, 1, "Thaddeus", 1000000);
    store(4, 2, 2, "Sebastiana", 50000);
    store(4, 2, 3, "Dunk", 900);
    store(4, 3, 1, "Isla", 7);
    t.showHighScores(4, 2);
    EXPECT_EQ(panel().visible, 1);
    EXPECT_EQ(feltRoom->modal(), &panel());
    EXPECT_STREQ(panel().titleLabel->text(), "7 Card Stud -- $5,000 Tournament");
    EXPECT_EQ(row(1), "Thaddeus $1,000,000");
    EXPECT_EQ(row(2), "Sebastiana $50,000");
    EXPECT_EQ(row(3), "Dunk $900");
    EXPECT_EQ(row(4), "Empty $0");
    EXPECT_EQ(row(5), "Empty $0");
    typeKey(' ');
    EXPECT_EQ(panel().visible, 0);
    EXPECT_EQ(panel().result(), PANEL_OK);

    t.showHighScores(10, 6);
    EXPECT_STREQ(panel().titleLabel->text(), "Dealer's Choice -- $500,000 Tournament");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(row(n), "Empty $0");
    panel().setTitle("Murder", nullptr);
    EXPECT_STREQ(panel().titleLabel->text(), "Murder");
}

// The clear button (Escape) asks the confirmation and goes; its Yes clears the tournament shown
// and brings the panel back empty. OK touches no score.
TEST_F(HighScorePanelTest, ClearingAsksFirst) {
    PokerTable& t = buildTable();
    store(1, 1, 1, "Felix", 4321);
    t.showHighScores(1, 1);
    EXPECT_EQ(panel().cancelButton->pictureId(), HighScorePanel::CLEAR_PICTURE);
    typeKey(KEY_ENTER);
    EXPECT_EQ(casino.profile.values["PokerHighName_1_1_1"], "Felix");
    EXPECT_TRUE(room.confirm.asked.empty());

    t.showHighScores(1, 1);
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(panel().visible, 0);
    EXPECT_EQ(panel().result(), PANEL_CANCEL);
    ASSERT_EQ(room.confirm.asked.size(), 1u);
    EXPECT_EQ(room.confirm.asked[0].text,
              "Are you sure you want to\nclear the high scores for\nthis tournament?");
    EXPECT_EQ(room.confirm.asked[0].mode, CONFIRM_CLEAR_HIGH_SCORES);
    EXPECT_EQ(room.confirm.asked[0].caption, "Clear High Scores");
    EXPECT_EQ(casino.profile.values["PokerHighName_1_1_1"], "Felix");

    // The confirmation's Yes.
    room.confirm.questions[0]->yes();
    EXPECT_EQ(panel().visible, 1);
    EXPECT_EQ(row(1), "Empty $0");

    // Its No brings the panel back as it was.
    store(1, 1, 1, "Felix", 4321);
    t.showHighScores(1, 1);
    typeKey(KEY_ESCAPE);
    ASSERT_EQ(room.confirm.questions.size(), 2u);
    room.confirm.questions[1]->no();
    EXPECT_EQ(panel().visible, 1);
    EXPECT_EQ(row(1), "Felix $4,321");
}

} // namespace
