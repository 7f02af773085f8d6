#pragma once

#include "engine/RandomPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Answers randomBelow from a script while it lives and records the bound of every draw.
// TOP answers the largest value the bound allows. Running out of answers fails the test.
class ScriptedDraws {
public:
    static constexpr int16_t TOP = -1;

    explicit ScriptedDraws(std::initializer_list<int16_t> script = {}) : answers(script) {
        setRandomBelowHook(&ScriptedDraws::answer, this);
    }
    explicit ScriptedDraws(const std::vector<int16_t>& script) : answers(script) {
        setRandomBelowHook(&ScriptedDraws::answer, this);
    }
    ~ScriptedDraws() { setRandomBelowHook(nullptr, nullptr); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    void script(std::initializer_list<int16_t> more) { answers.insert(answers.end(), more); }
    // Every later draw answers the largest value its bound allows (or 0 with answerTop false).
    void answerAll(bool top) {
        answerEvery = true;
        everyTop = top;
    }
    size_t drawsLeft() const { return answers.size() - next; }

    std::vector<int16_t> bounds;

private:
    std::vector<int16_t> answers;
    size_t next = 0;
    bool answerEvery = false;
    bool everyTop = false;

    static int16_t answer(int16_t bound, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        self->bounds.push_back(bound);
        if (self->next >= self->answers.size()) {
            if (self->answerEvery)
                return self->everyTop ? static_cast<int16_t>(bound - 1) : 0;
            ADD_FAILURE() << "unscripted draw below " << bound;
            return 0;
        }
        int16_t value = self->answers[self->next++];
        if (value == TOP)
            return static_cast<int16_t>(bound - 1);
        EXPECT_LT(value, bound) << "scripted answer out of the draw's range";
        return value;
    }
};
