/*
 * Checks the text made from a money amount, from the grouping of digits and the sign to the
 * optional words around it and the cut at a fixed capacity.
 */
#include "table/MoneyText.h"
#include "table/PotChipLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MoneyTextTest, GroupsOfThreeBySize) {
    // Groups after the first keep their leading zeros: 1005020 splits into 1, 005 and 020.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "$0"},
        {7, "$7"},
        {999, "$999"},
        {1000, "$1,000"},
        {1005, "$1,005"},
        {999999, "$999,999"},
        {1000000, "$1,000,000"},
        {1005020, "$1,005,020"},
        {2000007, "$2,000,007"},
        {999999999, "$999,999,999"},
        {INT_MAX, "$2,147,483,647"},
    };
    for (auto [amount, text] : cases)
        EXPECT_STREQ(MoneyText(amount), text) << amount;
}

TEST(MoneyTextTest, NegativeAmountsCarryTheirSignBeforeTheDollar) {
    EXPECT_STREQ(MoneyText(-5), "-$5");
    EXPECT_STREQ(MoneyText(-1500), "-$1,500");
    EXPECT_STREQ(MoneyText(-1000001), "-$1,000,001");
    EXPECT_STREQ(MoneyText(INT_MIN), "-$2,147,483,648");
    // This amount has no positive counterpart in int64_t, so simply negating it before formatting
    // would overflow.
    EXPECT_STREQ(MoneyText(INT64_MIN), "-$9,223,372,036,854,775,808");
}

TEST(MoneyTextTest, PrefixAndSuffix) {
    EXPECT_STREQ(MoneyText("Call ", 1500), "Call $1,500");
    EXPECT_STREQ(MoneyText("", 500, " (Max)"), "$500 (Max)");
    // Null is accepted for either text and adds nothing.
    EXPECT_STREQ(MoneyText(nullptr, 5, nullptr), "$5");
    EXPECT_STREQ(potLabelText(999), "Pot $999");
    EXPECT_STREQ(potLabelText(1000), "Pot $1,000");
    EXPECT_STREQ(potLabelText(1005020), "Pot $1,005,020");
}

TEST(MoneyTextTest, LongTextsAreCutNotOverrun) {
    std::string prefix(100, 'x');
    MoneyText text(prefix.c_str(), 1234567, " and more");
    // One place of the capacity goes to the terminating zero. The long prefix uses up the rest, so
    // neither amount nor suffix appears.
    EXPECT_EQ(std::string(text.text()), prefix.substr(0, MoneyText::CAPACITY - 1));
}

} // namespace
