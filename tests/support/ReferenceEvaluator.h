#pragma once

#include "cards/CardCode.h"
#include "cards/HandValue.h"

#include <string>
#include <vector>

// A slow evaluator that is plainly right, to check the real one against: the best (or lowest)
// five of the cards, every wild card tried as every card it could stand for.
struct EvaluatorSwitches {
    bool high;
    bool acesHigh;
    bool acesLow;
    bool straightsAndFlushes;
};

HandValue referenceValue(const std::vector<CardCode>& cards, EvaluatorSwitches switches);

// Every five of the cards, in lexicographic order of their positions.
template <typename Visit> void forEachFiveCards(const std::vector<CardCode>& cards, Visit&& visit) {
    const size_t n = cards.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    for (size_t e = d + 1; e < n; ++e)
                        visit(std::vector<CardCode>{cards[a], cards[b], cards[c], cards[d], cards[e]});
}

std::string describeCards(const std::vector<CardCode>& cards);
std::string describeValue(HandValue value);
std::string describeSwitches(EvaluatorSwitches switches);
