/*
 * Checks how setForGame turns a game index into nine rule fields, and which fields it leaves
 * alone. Most tests go through rulesOf, which fills a GameRules with the marker K, applies one
 * game and returns the result, so a field still holding 77 was not written. The tests then look at
 * the rules from several sides: one telling rule per game, the casino games against their Friday
 * Night copies, special rules across the games, and indexes that must change nothing. Two further
 * tests cover what stays behind from an earlier game and the separate setNetwork row.
 */
#include "table/GameRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A field value no game sets, to see which fields a game leaves alone.
constexpr int32_t K = 77;

// Writes the same number into each field by cast, whether or not it names a value of that type. A
// field added to GameRules has to be added here and in fieldsOf, or the tests will not notice a
// change to it.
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

// Flattens the rules so that a whole set can be compared at once. The order matters: the
// setNetwork test spells out its expected row in this order, and other tests count on nine
// entries.
std::vector<int32_t> fieldsOf(const GameRules& r) {
    return {r.dealKind, r.family,     r.highLow,   r.hiLoVariant, r.venue,
            r.wildRule, r.faceUpRule, r.splitRule, r.openRule};
}

// Each call starts from a new object, so the result cannot depend on a game set before.
GameRules rulesOf(GameIndex game) {
    GameRules rules = filledWith(K);
    rules.setForGame(game);
    return rules;
}

// The rule that sets each game apart, one or two for every game.
struct TellingRule {
    GameIndex game;
    const char* rule;
    // A plain function pointer, so the lambdas in the table below must not capture anything.
    bool (*holds)(const GameRules&);
};

// The Friday Night copies of the casino games have no row here; they are covered by the test that
// compares them with the casino games field by field.
const TellingRule TELLING_RULES[] = {
    {GAME_TEXAS_HOLDEM, "two hole cards and a board, high hand",
     [](const GameRules& r) {
         return r.dealKind == DEAL_HOLDEM && r.family == FAMILY_BOARD && r.highLow == HIGH_ONLY;
     }},
    {GAME_OMAHA, "four hole cards on the board, high hand",
     [](const GameRules& r) {
         return r.dealKind == DEAL_OMAHA && r.family == FAMILY_BOARD && r.highLow == HIGH_ONLY;
     }},
    {GAME_OMAHA_HI_LO, "the pot split high and low, a low needs eight or better",
     [](const GameRules& r) {
         return r.dealKind == DEAL_OMAHA && r.highLow == HIGH_LOW && r.hiLoVariant == HILO_EIGHT_OR_BETTER;
     }},
    {GAME_7_CARD_STUD, "seven-card stud without a special card",
     [](const GameRules& r) {
         // FACEUP_NONE has to be written by the game itself: a field left alone would still hold
         // 77 and fail here.
         return r.dealKind == DEAL_SEVEN_STUD && r.family == FAMILY_STUD && r.faceUpRule == FACEUP_NONE;
     }},
    {GAME_7_CARD_STUD_HI_LO, "seven-card stud split high and low with no qualifier",
     [](const GameRules& r) {
         // Omaha Hi-Lo, this game and Criss Cross are all HIGH_LOW; only the variant tells apart
         // how their pots are split.
         return r.dealKind == DEAL_SEVEN_STUD && r.highLow == HIGH_LOW && r.hiLoVariant == HILO_PLAIN;
     }},
    {GAME_5_CARD_DRAW, "five cards each and anyone opens",
     [](const GameRules& r) {
         return r.dealKind == DEAL_DRAW && r.family == FAMILY_DRAW && r.openRule == OPEN_ANY;
     }},
    {GAME_LOWBALL, "the draw played for the low hand alone",
     [](const GameRules& r) { return r.dealKind == DEAL_DRAW && r.highLow == LOW_ONLY; }},
    {GAME_JACKS_OR_BETTER, "a pair of jacks or better to open the draw",
     [](const GameRules& r) { return r.dealKind == DEAL_DRAW && r.openRule == OPEN_JACKS_OR_BETTER; }},
    {GAME_5_CARD_STUD, "five-card stud",
     [](const GameRules& r) { return r.dealKind == DEAL_FIVE_STUD && r.family == FAMILY_STUD; }},
    {GAME_BASEBALL, "seven-card stud, threes and nines wild, a three or four showing changes the deal",
     [](const GameRules& r) {
         return r.dealKind == DEAL_SEVEN_STUD && r.wildRule == WILD_THREES_NINES &&
                r.faceUpRule == FACEUP_BASEBALL;
     }},
    {GAME_HIGH_CHICAGO, "the high spade in the hole splits the pot",
     [](const GameRules& r) { return r.dealKind == DEAL_SEVEN_STUD && r.splitRule == SPLIT_HIGH_SPADE; }},
    {GAME_MURDER,
     "seven-card stud, the queen of spades wild in the hole, a redeal when it shows, the murder split",
     [](const GameRules& r) {
         return r.dealKind == DEAL_SEVEN_STUD && r.wildRule == WILD_QUEEN_OF_SPADES &&
                r.faceUpRule == FACEUP_QUEEN_REDEAL && r.splitRule == SPLIT_MURDER;
     }},
    {GAME_THE_BITCH,
     "seven-card stud, the queen of spades not wild: a redeal when it shows, it splits the pot",
     [](const GameRules& r) {
         // Murder has the same deal and the same redeal, so the wild rule and the split rule are
         // what separate the two games.
         return r.dealKind == DEAL_SEVEN_STUD && r.wildRule == WILD_NONE &&
                r.faceUpRule == FACEUP_QUEEN_REDEAL && r.splitRule == SPLIT_QUEEN_OF_SPADES;
     }},
    {GAME_CINCINNATI, "a row of four board cards, a board card's suit splits the pot",
     [](const GameRules& r) {
         return r.dealKind == DEAL_CINCINNATI && r.family == FAMILY_BOARD && r.splitRule == SPLIT_BOARD_SUIT;
     }},
    {GAME_CRISS_CROSS, "five board cards in a cross, each player declares high, low or both",
     [](const GameRules& r) {
         return r.dealKind == DEAL_CRISS_CROSS && r.highLow == HIGH_LOW && r.hiLoVariant == HILO_DECLARE;
     }},
};

TEST(GameRulesTest, EachGameHasItsTellingRule) {
    for (const TellingRule& t : TELLING_RULES)
        EXPECT_TRUE(t.holds(rulesOf(t.game))) << "game " << t.game << ": " << t.rule;
}

TEST(GameRulesTest, TheFridayNightCopiesPlayTheCasinoGamesAtFridayNightLimits) {
    // The first casino game has index 0, so the index of the first Friday Night game serves as the
    // offset: 0 + 7 is Texas Hold'em again and 6 + 7 = 13 is Lowball.
    for (GameIndex game = GAME_TEXAS_HOLDEM; game <= GAME_LOWBALL; ++game) {
        const GameRules casino = rulesOf(game);
        GameRules friday = rulesOf(game + GAME_FRIDAY_TEXAS_HOLDEM);
        EXPECT_EQ(casino.venue, VENUE_CASINO) << "game " << game;
        EXPECT_EQ(friday.venue, VENUE_FRIDAY_NIGHT) << "game " << game;
        // With the venue made equal, the other eight fields are compared in one step. Fields still
        // at K count too, so both copies must also leave the same fields unwritten.
        friday.venue = casino.venue;
        EXPECT_EQ(fieldsOf(friday), fieldsOf(casino)) << "game " << game;
    }
    // These games have no casino counterpart to compare with, so only their venue is checked.
    for (GameIndex game = GAME_JACKS_OR_BETTER; game <= GAME_CRISS_CROSS; ++game)
        EXPECT_EQ(rulesOf(game).venue, VENUE_FRIDAY_NIGHT) << "game " << game;
}

// Each special rule belongs to its games alone; every other game plays without it.
TEST(GameRulesTest, SpecialRulesBelongToTheirGamesAlone) {
    struct Special {
        const char* rule;
        // Returns zero when the game plays without the rule and any other number when it has it.
        int32_t (*of)(const GameRules&);
        std::set<GameIndex> games;
    };
    // The face-up entry asks for the family first, because outside the stud games that field still
    // holds 77 and would count as a rule. The low-hand entry takes any non-zero highLow, so
    // Lowball, which is low only, is listed beside the high-low games.
    const Special specials[] = {
        {"wild cards",
         [](const GameRules& r) -> int32_t { return r.wildRule; },
         {GAME_BASEBALL, GAME_MURDER}},
        {"a face-up card changing the deal",
         [](const GameRules& r) -> int32_t { return r.family == FAMILY_STUD ? r.faceUpRule : 0; },
         {GAME_BASEBALL, GAME_MURDER, GAME_THE_BITCH}},
        {"a split of the pot",
         [](const GameRules& r) -> int32_t { return r.splitRule; },
         {GAME_HIGH_CHICAGO, GAME_MURDER, GAME_THE_BITCH, GAME_CINCINNATI}},
        {"an opening requirement",
         [](const GameRules& r) -> int32_t { return r.openRule; },
         {GAME_JACKS_OR_BETTER}},
        {"a low hand",
         [](const GameRules& r) -> int32_t { return r.highLow; },
         {GAME_OMAHA_HI_LO, GAME_7_CARD_STUD_HI_LO, GAME_LOWBALL, GAME_FRIDAY_OMAHA_HI_LO,
          GAME_FRIDAY_7_CARD_STUD_HI_LO, GAME_FRIDAY_LOWBALL, GAME_CRISS_CROSS}},
    };
    // Comparing two booleans checks both directions: a listed game without the rule fails, and so
    // does an unlisted game that has it.
    for (const Special& special : specials)
        for (GameIndex game = GAME_TEXAS_HOLDEM; game <= GAME_CRISS_CROSS; ++game)
            EXPECT_EQ(special.of(rulesOf(game)) != 0, special.games.count(game) == 1)
                << special.rule << ", game " << game;
}

// The deal decides the family, and a game keeps the fields that no part reads for it: the Hi-Lo
// variant outside the high-low games, the face-up rule outside the stud games.
TEST(GameRulesTest, TheFamilyFollowsTheDealAndUnreadFieldsAreKept) {
    for (GameIndex game = GAME_TEXAS_HOLDEM; game <= GAME_CRISS_CROSS; ++game) {
        const GameRules rules = rulesOf(game);
        const GameFamily family = rules.dealKind == DEAL_DRAW ? FAMILY_DRAW
                                  : rules.dealKind == DEAL_SEVEN_STUD || rules.dealKind == DEAL_FIVE_STUD
                                      ? FAMILY_STUD
                                      : FAMILY_BOARD;
        EXPECT_EQ(rules.family, family) << "game " << game;
        // Lowball is LOW_ONLY, so it leaves the variant at 77 just as the high-only games do;
        // Omaha Hi-Lo overwrites it with HILO_EIGHT_OR_BETTER.
        EXPECT_EQ(rules.hiLoVariant == K, rules.highLow != HIGH_LOW) << "game " << game;
        EXPECT_EQ(rules.faceUpRule == K, rules.family != FAMILY_STUD) << "game " << game;
        EXPECT_NE(rules.dealKind, K) << "game " << game;
    }
}

TEST(GameRulesTest, StartsAllZero) {
    EXPECT_EQ(fieldsOf(GameRules()), std::vector<int32_t>(9, 0));
}

TEST(GameRulesTest, DealersChoiceNetworkReservedAndUnknownGamesChangeNothing) {
    // Dealer's Choice is a valid menu choice but brings no rules of its own, so selecting it keeps
    // the rules of the game set before, as an unknown index does.
    for (GameIndex game : {GAME_DEALERS_CHOICE, GAME_NETWORK_5_CARD_DRAW, GAME_RESERVED, 24, -2, 1000}) {
        GameRules rules = filledWith(K);
        rules.setForGame(game);
        EXPECT_EQ(fieldsOf(rules), std::vector<int32_t>(9, K)) << "game " << game;
    }
}

TEST(GameRulesTest, HiLoVariantOfAnEarlierGameStaysForAHighOnlyGame) {
    // One object runs through three games here, unlike rulesOf. The variant left by Omaha Hi-Lo
    // survives both high-only games, so code must look at highLow before it trusts hiLoVariant.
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
    // In the order of fieldsOf: deal, family and venue become -1, the high-low mode and the wild,
    // split and opening rules become 0, and the two fields marked K are not written.
    EXPECT_EQ(fieldsOf(rules), (std::vector<int32_t>{-1, -1, 0, K, -1, 0, K, 0, 0}));
}

} // namespace
