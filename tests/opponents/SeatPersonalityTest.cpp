/*
 * Drives a seat along its whole path: a personality number becomes a style, applyPersonality loads
 * that style's values, the mood adjusts them on each read, and hand counts feed the estimates.
 * TestSeat answers the seat's questions about its table from plain fields, so a test changes the
 * table by assigning to them. ScriptedDraws supplies the random draws and records the bound of
 * each, which makes adjusted values exact and shows when no draw took place.
 */
#include "opponents/SeatPersonality.h"

#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

namespace {

// TOP stands for the highest result a draw can give: 49 under a bound of 50, 7 under a bound of 8.
constexpr int16_t T = ScriptedDraws::TOP;

// A seat whose table answers are set by the test.
class TestSeat : public SeatPersonality {
public:
    int32_t character = DEFAULT_TUTORIAL_CHARACTER;
    bool tournament = false;
    TournamentStanding standing;

    int32_t tableTutorialCharacter() const override { return character; }
    bool tableTournamentRunning() const override { return tournament; }
    TournamentStanding tableTournamentStanding() const override { return standing; }
};

TEST(SeatPersonalityTest, PersonalityNumberToStyle) {
    struct Case {
        int32_t personality;
        int32_t tutorialCharacter;
        int16_t style;
    };
    // Numbers 1 to 10 have a style of their own; the others take the style of the tutorial
    // character, so 11 with character 1 gives style 2. A tutorial character outside 1 to 10 then
    // gives style 1.
    const Case cases[] = {
        {1, 5, 2},  {2, 5, 7},  {3, 5, 6},    {4, 5, 5},  {5, 5, 1},   {6, 5, 3},  {7, 5, 4},
        {8, 5, 8},  {9, 5, 9},  {10, 5, 10},  {-1, 5, 1}, {0, 5, 1},   {11, 5, 1}, {12, 5, 1},
        {11, 1, 2}, {12, 6, 3}, {12, 10, 10}, {11, 0, 1}, {11, 11, 1}, {13, 2, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(styleForPersonality(c.personality, c.tutorialCharacter), c.style)
            << "personality " << c.personality << " tutorial " << c.tutorialCharacter;
}

TEST(SeatPersonalityTest, HumanBorrowsTheTutorialCharacterAtOnce) {
    TestSeat human;
    human.setPersonality(11);
    human.applyPersonality();
    EXPECT_EQ(human.getStyle(), 1);
    EXPECT_EQ(human.holdemLooseness(), 5);

    // The seat keeps number 11 and only the table's answer changes, so applyPersonality has to ask
    // for the character on each call.
    human.character = 1;
    human.applyPersonality();
    EXPECT_EQ(human.getStyle(), 2);
    EXPECT_EQ(human.holdemLooseness(), 2);
    EXPECT_EQ(human.crissCrossDeclareBothLevel(), 75);
    EXPECT_EQ(human.betAmount.betAmountChance(0, 1), 10);
}

TEST(SeatPersonalityTest, EveryLoaderFollowsTheStyle) {
    TestSeat seat;
    seat.setPersonality(3); // style 6
    seat.applyPersonality();
    EXPECT_EQ(seat.holdemUncalledLimit(), 0.65);
    EXPECT_EQ(seat.omahaLooseness(), 14);
    EXPECT_EQ(seat.omahaHiLoPreflopValue1(), 65);
    EXPECT_EQ(seat.sevenStudThirdStreetDivisor(), 7);
    EXPECT_EQ(seat.sevenStudSplitRaisePenalty(), 9);
    EXPECT_EQ(seat.drawDeceptionLevel(), 1);
    EXPECT_EQ(seat.lowballPassivityFactor(), 2);
    EXPECT_EQ(seat.fiveStudThirdStreetDivisor(), 8);
    EXPECT_EQ(seat.cincinnatiDrawBonusScale(), 50);
    EXPECT_EQ(seat.crissCrossBluffSpread(), 10);
    EXPECT_EQ(seat.betAmount.betAmountChance(4, 3), 21);
}

TEST(SeatPersonalityTest, PlainMoodReadsStoredValuesWithoutDrawing) {
    TestSeat seat;
    seat.setPersonality(6); // style 3
    seat.applyPersonality();
    // Must exist before the reads, since its empty list of bounds at the end is the proof that a
    // plain mood draws nothing.
    ScriptedDraws draws;
    EXPECT_EQ(seat.holdemIntentThreshold(3), 28);
    EXPECT_EQ(seat.holdemIntentThreshold(2), 12);
    EXPECT_EQ(seat.holdemIntentThreshold(1), 6);
    EXPECT_EQ(seat.holdemIntentThreshold(0), 28); // any other grade reads grade 3
    EXPECT_EQ(seat.holdemContinueChance(1), 30);
    EXPECT_DOUBLE_EQ(seat.holdemPreflopPlayChance(1, 2), 0.75);
    EXPECT_DOUBLE_EQ(seat.holdemRaiseWeightThisRound(), 0.14);
    EXPECT_DOUBLE_EQ(seat.omahaRaiseWeightThisRound(), 0.075);
    EXPECT_DOUBLE_EQ(seat.omahaHiLoRaiseWeightThisRound(), 0.15);
    EXPECT_DOUBLE_EQ(seat.lowballEstimateWeight5(), 35 * 0.01 * 0.875);
    EXPECT_DOUBLE_EQ(seat.drawEstimateWeight5(), 1.2);
    EXPECT_DOUBLE_EQ(seat.drawUncalledLimit(), 0.4);
    EXPECT_EQ(seat.lowballBluffSpread(), 21);
    EXPECT_EQ(seat.drawOpenChance(), 70);
    EXPECT_EQ(seat.drawClassChance(31), 105);
    EXPECT_EQ(seat.lowballClassChance(0), 15);
    // An index just outside the classes, such as 32 after the last draw class 31, reads as 0 and
    // not as a neighbouring field.
    EXPECT_EQ(seat.drawClassChance(32), 0);
    EXPECT_EQ(seat.lowballClassChance(-1), 0);
    EXPECT_EQ(seat.holdemPreflopPlayChance(7, 2), 0.0);
    EXPECT_TRUE(draws.bounds.empty());
}

TEST(SeatPersonalityTest, MoodAdjustsEachRead) {
    TestSeat seat;
    seat.setPersonality(3); // style 6
    seat.applyPersonality();
    seat.setMood(MOOD_TIGHT);
    ScriptedDraws draws;
    EXPECT_EQ(seat.crissCrossDeclareBothLevel(), 45);
    EXPECT_EQ(seat.crissCrossDrawBonusScale(), 30);
    EXPECT_EQ(seat.holdemRaisePenalty(), 20);
    EXPECT_EQ(seat.lowballBluffSpread(), 3); // a quarter of 12
    EXPECT_EQ(seat.sevenStudSplitThirdStreetDivisor(), 8);
    EXPECT_DOUBLE_EQ(seat.holdemRaiseWeightEarlier(), 0.375);
    draws.script({T});
    EXPECT_EQ(seat.drawOpenChance(), 0); // 20 less a draw below 50, at least 0
    draws.script({T, T});
    EXPECT_EQ(seat.omahaIntentThreshold(1), 28); // 14 + 7 + 7
    // Bounds add up across script calls: the 50 is from the open chance, the two 8s are from the
    // intent threshold, and the reads before them drew nothing.
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{50, 8, 8}));
    draws.script({3, 4});
    EXPECT_EQ(seat.omahaIntentThreshold(1), 21); // drawn afresh

    TestSeat loose;
    loose.setPersonality(6); // style 3
    loose.applyPersonality();
    loose.setMood(MOOD_LOOSER);
    EXPECT_EQ(loose.crissCrossDeclareBothLevel(), 110);
    EXPECT_EQ(loose.crissCrossDrawBonusScale(), 120);
    draws.script({T});
    EXPECT_EQ(loose.drawOpenChance(), 129);
    draws.script({T});
    EXPECT_EQ(loose.omahaLooseness(), 44);
    draws.script({T, T});
    EXPECT_DOUBLE_EQ(loose.holdemPreflopPlayChance(1, 8), 1.0);
}

TEST(SeatPersonalityTest, UpdateMoodReadsTheStanding) {
    TestSeat seat;
    // Starts from a mood other than plain, so that the reset by updateMood is visible.
    seat.setMood(MOOD_LOOSER);
    seat.updateMood();
    EXPECT_EQ(seat.getMood(), MOOD_PLAIN);

    seat.standing = TournamentStanding{1, -500, 50, 10, 8};
    seat.updateMood();
    EXPECT_EQ(seat.getMood(), MOOD_PLAIN) << "no tournament runs";

    seat.tournament = true;
    ScriptedDraws draws({2, 2});
    seat.updateMood();
    EXPECT_EQ(seat.getMood(), MOOD_TIGHT);
}

TEST(SeatPersonalityTest, ChooseBetUsesTheBetStyleTheDecisionSet) {
    TestSeat seat;
    // The maximum style returns the upper limit without a draw, while style 2 draws, and a draw of
    // 0 gives the lower limit of 5.
    seat.setBetStyle(BET_STYLE_MAXIMUM);
    ScriptedDraws draws;
    EXPECT_EQ(seat.chooseBet(5, 25), 25);
    EXPECT_TRUE(draws.bounds.empty());
    seat.setBetStyle(2);
    draws.script({0});
    EXPECT_EQ(seat.chooseBet(5, 25), 5);
    EXPECT_EQ(seat.getBetStyle(), 2);
}

TEST(SeatPersonalityTest, UncalledRateEstimates) {
    TestSeat seat; // style 2: Hold'em prior 50, weight 50; Lowball prior 50
    EXPECT_DOUBLE_EQ(seat.estimateHoldemUncalledRate(3, 5), 0.1);
    EXPECT_DOUBLE_EQ(seat.estimateCrissCrossUncalledRate(3, 5), 0.05);

    for (int i = 0; i < 40; ++i)
        seat.countHoldemHandDealt(3, 5);
    for (int i = 0; i < 20; ++i)
        seat.countHoldemUncalledWin(3, 5);
    // (p w + won) / (w + d) = (0.1 x 50 + 20) / 90.
    EXPECT_DOUBLE_EQ(seat.estimateHoldemUncalledRate(3, 5), (0.1 + 20 / 50.0) / (40 / 50.0 + 1));
    // A tournament halves the weight from 50 to 25, so the same 20 wins in 40 hands pull the
    // estimate further from 0.1 towards 0.5: from about 0.28 to about 0.35.
    seat.tournament = true;
    EXPECT_DOUBLE_EQ(seat.estimateHoldemUncalledRate(3, 5), (0.1 + 20 / 25.0) / (40 / 25.0 + 1));

    // Lowball keeps no counts: the prior alone, however many draw hands were seen.
    for (int i = 0; i < 40; ++i)
        seat.countDrawHandDealt(3, 5);
    EXPECT_DOUBLE_EQ(seat.estimateLowballUncalledRate(3, 5), 0.1);
    EXPECT_LT(seat.estimateDrawUncalledRate(3, 5), 0.1);
}

TEST(SeatPersonalityTest, StartClassEstimate) {
    TestSeat seat;
    seat.setPersonality(5); // style 1: base 15, class weight 10
    seat.applyPersonality();
    const int16_t atTwo[6] = {17, 50, 100, 100, 100, 100};
    // The priors sum to 1326, the number of two-card hands in a deck. Each class counts by its
    // prior times its play chance at two players with the base 15 added, 17 + 15 = 32 percent for
    // class 1; dividing by the sum of all six gives about 0.072 for class 6.
    const double priors[6] = {312, 420, 166, 238, 124, 66};
    double sum = 0;
    for (int k = 0; k < 6; ++k)
        sum += priors[k] / 1326 * (atTwo[k] + 15) * 0.01;
    const double prior6 = 66.0 / 1326 * 1.15 / sum;
    EXPECT_DOUBLE_EQ(seat.estimateHoldemStartClass(4, 6, 2), prior6);

    // Five showdowns at two players, four of them class 6: c = 0.5, h = 0.8.
    for (int i = 0; i < 4; ++i)
        seat.countHoldemShowdown(4, 6, 2);
    seat.countHoldemShowdown(4, 1, 2);
    // Five showdowns over the class weight of 10 give c = 0.5, so the result is 0.472 / 1.5, about
    // 0.315.
    EXPECT_DOUBLE_EQ(seat.estimateHoldemStartClass(4, 6, 2), (0.5 * 0.8 + prior6) / 1.5);
    EXPECT_EQ(seat.estimateHoldemStartClass(4, 0, 2), 0.0);
}

} // namespace
