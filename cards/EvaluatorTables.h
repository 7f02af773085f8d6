#pragma once

// The table-driven evaluator behind evaluateHighHand and evaluateLowHand (HandEvaluator.h) for
// the settings the games use. Every answer equals evaluateByRules; a setting's tables are built
// from it the first time the setting is asked for.
enum EvaluatorTableSetting {
    TABLE_HIGH = 0,           // high, aces both ways, straights and flushes
    TABLE_LOW_ACE_EITHER = 1, // low, the ace high or low
    TABLE_LOW_ACE_LOW = 2,    // low, the ace low only
};

// Hands of up to this many cards, this many of them wild at most, are looked up; others, and
// codes that are no card, go to the rules. A repeated card, which no caller passes, gives some
// value without reading outside the tables.
constexpr int TABLE_MAX_CARDS = 7;
constexpr int TABLE_MAX_WILD = 3;
// Hands of eight or nine cards, as many wild at most, are valued from the tables too.
constexpr int TABLE_MAX_SUBSET_CARDS = 9;
