#include "table/GameRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A field value no game sets, to see which fields a game leaves alone.
constexpr int32_t K = 77;

struct RulesCase {
    GameIndex game;
    int32_t fields[9]; // dealKind family highLow hiLoVariant venue wildRule faceUpRule splitRule openRule
};

constexpr RulesCase RULES_CASES[] = {
    {0, {3, 2, 0, K, 0, 0, K, 0, 0}},  {1, {4, 2, 0, K, 0, 0, K, 0, 0}},  {2, {4, 2, 2, 1, 0, 0, K, 0, 0}},
    {3, {1, 1, 0, K, 0, 0, 0, 0, 0}},  {4, {1, 1, 2, 0, 0, 0, 0, 0, 0}},  {5, {0, 0, 0, K, 0, 0, K, 0, 0}},
    {6, {0, 0, 1, K, 0, 0, K, 0, 0}},  {7, {3, 2, 0, K, 1, 0, K, 0, 0}},  {8, {4, 2, 0, K, 1, 0, K, 0, 0}},
    {9, {4, 2, 2, 1, 1, 0, K, 0, 0}},  {10, {1, 1, 0, K, 1, 0, 0, 0, 0}}, {11, {1, 1, 2, 0, 1, 0, 0, 0, 0}},
    {12, {0, 0, 0, K, 1, 0, K, 0, 0}}, {13, {0, 0, 1, K, 1, 0, K, 0, 0}}, {14, {0, 0, 0, K, 1, 0, K, 0, 1}},
    {15, {2, 1, 0, K, 1, 0, 0, 0, 0}}, {16, {1, 1, 0, K, 1, 1, 1, 0, 0}}, {17, {1, 1, 0, K, 1, 0, 0, 4, 0}},
    {18, {1, 1, 0, K, 1, 2, 2, 3, 0}}, {19, {1, 1, 0, K, 1, 0, 2, 2, 0}}, {20, {5, 2, 0, K, 1, 0, K, 1, 0}},
    {21, {6, 2, 2, 2, 1, 0, K, 0, 0}},
};

GameRules filledWith(int32_t value) {
    GameRules rules;
    rules.dealKind = DealKind(value);
    rules.family = GameFamily(value);
    rules.highLow = HighLowMode(value);
    rules.hiLoVariant = HiLoVariant(value);
    rules.venue = Venue(value);
    rules.wildRule = WildRule(value);
    rules.faceUpRule = FaceUpRule(value);
    rules.splitRule = SplitRule(value);
    rules.openRule = OpenRule(value);
    return rules;
}

std::vector<int32_t> fieldsOf(const GameRules& r) {
    return {r.dealKind, r.family,     r.highLow,   r.hiLoVariant, r.venue,
            r.wildRule, r.faceUpRule, r.splitRule, r.openRule};
}

TEST(GameRulesTest, EveryGameSetsItsRowAndKeepsTheFieldsItDoesNotUse) {
    for (const RulesCase& c : RULES_CASES) {
        GameRules rules = filledWith(K);
        rules.setForGame(c.game);
        EXPECT_EQ(fieldsOf(rules), std::vector<int32_t>(std::begin(c.fields), std::end(c.fields)))
            << "game " << c.game;
    }
}

TEST(GameRulesTest, StartsAllZero) {
    EXPECT_EQ(fieldsOf(GameRules()), std::vector<int32_t>(9, 0));
}

TEST(GameRulesTest, DealersChoiceNetworkReservedAndUnknownGamesChangeNothing) {
    for (GameIndex game : {GAME_DEALERS_CHOICE, GAME_NETWORK_5_CARD_DRAW, GAME_RESERVED, 24, -2, 1000}) {
        GameRules rules = filledWith(K);
        rules.setForGame(game);
        EXPECT_EQ(fieldsOf(rules), std::vector<int32_t>(9, K)) << "game " << game;
    }
}

TEST(GameRulesTest, HiLoVariantOfAnEarlierGameStaysForAHighOnlyGame) {
    GameRules rules;
    rules.setForGame(GAME_OMAHA_HI_LO);
    rules.setForGame(GAME_TEXAS_HOLDEM);
    rules.setForGame(GAME_5_CARD_DRAW);
    EXPECT_EQ(rules.hiLoVariant, HILO_EIGHT_OR_BETTER);
    EXPECT_EQ(rules.highLow, HIGH_ONLY);
}

TEST(GameRulesTest, NetworkRowKeepsVariantAndFaceUpRule) {
    GameRules rules = filledWith(K);
    rules.setNetwork();
    EXPECT_EQ(fieldsOf(rules), (std::vector<int32_t>{-1, -1, 0, K, -1, 0, K, 0, 0}));
}

} // namespace
