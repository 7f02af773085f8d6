#include "table/MoneyText.h"

#include <cstdio>

MoneyText::MoneyText(const char* prefix, int64_t amount, const char* suffix) {
    if (!prefix)
        prefix = "";
    if (!suffix)
        suffix = "";
    // A negative amount gets its sign before the dollar sign and its magnitude grouped like any other;
    // splitting it into groups directly would print "$-1,-500".
    const char* sign = amount < 0 ? "-" : "";
    uint64_t magnitude = amount < 0 ? uint64_t(0) - uint64_t(amount) : uint64_t(amount);

    // Groups of three digits, most significant first; below a thousand there is one group.
    unsigned groups[7];
    int count = 0;
    do {
        groups[count++] = unsigned(magnitude % 1000);
        magnitude /= 1000;
    } while (magnitude > 0 && count < 7);

    int used = std::snprintf(text_, CAPACITY, "%s%s$%u", prefix, sign, groups[count - 1]);
    for (int i = count - 2; i >= 0 && used >= 0 && used < CAPACITY; --i)
        used += std::snprintf(text_ + used, CAPACITY - used, ",%.3u", groups[i]);
    if (used >= 0 && used < CAPACITY)
        std::snprintf(text_ + used, CAPACITY - used, "%s", suffix);
}
