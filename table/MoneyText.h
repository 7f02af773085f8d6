#pragma once

#include <cstdint>

// An amount of whole dollars as the table shows it: "$999", "$1,000", "$1,005,020", with an optional
// text before and after ("Pot $1,000", "$500 (Max)").
class MoneyText {
public:
    static constexpr int CAPACITY = 64;

    explicit MoneyText(int64_t amount) : MoneyText("", amount, "") {}
    MoneyText(const char* prefix, int64_t amount, const char* suffix = "");

    const char* text() const { return text_; }
    operator const char*() const { return text_; }

private:
    char text_[CAPACITY];
};
