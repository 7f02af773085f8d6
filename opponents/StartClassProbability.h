#pragma once

#include <cstdint>

// The stored prior chance of a Texas Hold'em starting-hand class 1..6 (of 1326 two-card holdings);
// 0 for any other class. Stored constants: they need not match the class counts of the holdings.
double startClassProbability(int16_t startClass);
