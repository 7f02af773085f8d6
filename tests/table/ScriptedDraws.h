/*
 * Lets a test decide the results of randomBelow through a hook that lasts as long as the object.
 */
#pragma once

#include "engine/RandomPool.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Answers randomBelow with scripted values while it lives, and records the bounds asked for.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int16_t> values) : values_(values.begin(), values.end()) {
        setRandomBelowHook(&ScriptedDraws::draw, this);
    }
    // Clears the hook rather than restoring an earlier one, so scripts must not overlap.
    ~ScriptedDraws() { setRandomBelowHook(nullptr, nullptr); }
    // Copying is ruled out because the hook holds this object's address.
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    const std::vector<int16_t>& bounds() const { return bounds_; }
    size_t left() const { return values_.size(); }

private:
    static int16_t draw(int16_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        // Recorded before the empty check, so an unscripted draw shows up in the bounds too.
        self->bounds_.push_back(n);
        if (self->values_.empty()) {
            ADD_FAILURE() << "unscripted draw below " << n;
            return 0;
        }
        int16_t value = self->values_.front();
        self->values_.pop_front();
        EXPECT_LT(value, n) << "scripted value out of the bound";
        return value;
    }

    std::deque<int16_t> values_;
    std::vector<int16_t> bounds_;
};
