#pragma once

// What can be read from the table alone and must hold at every moment of a hand, whoever plays it:
// the money the seats hold, and where each of the 52 cards lies.

#include <cstdint>
#include <functional>
#include <string>

class PokerTable;

// The money at the seats, in dollars.
int64_t moneyAtSeats(const PokerTable& table);

// Each of the 52 cards lies at most once in the hands, the board and the discards (the rest are in
// the deck), and what lies out was dealt; each breach goes to fault. Cards are told apart by their
// codes.
void checkTableCards(const PokerTable& table, const std::function<void(const std::string&)>& fault);
