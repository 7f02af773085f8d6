#include "opponents/decisions/CrissCrossDeclare.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"

#include <algorithm>

namespace {

using Memory = BoardAiSeatMemory;

constexpr int16_t LAST_ROUND = 5;

// Both ways on the line with the better low chance when it also carries the best high hand, else on
// the other line.
CrissCrossLine bothWaysLine(int16_t seat) {
    if (Memory::columnLowChance[seat] > Memory::rowLowChance[seat])
        return Memory::highOnColumn[seat] ? CRISS_CROSS_COLUMN : CRISS_CROSS_ROW;
    return Memory::highOnRow[seat] ? CRISS_CROSS_ROW : CRISS_CROSS_COLUMN;
}

// A seat not decided in the last round: both ways only on a line whose high and low together clear
// the threshold; false leaves the seat playing one half.
bool declaresBothByThreshold(const BoardAiView& view, CrissCrossLine& line) {
    const int16_t seat = view.seat;
    const double standing = Memory::standing[seat];
    const double columnLow = Memory::columnLowChance[seat];
    const double rowLow = Memory::rowLowChance[seat];
    const int16_t a = randomBelow(20);
    const int16_t b = randomBelow(20);
    // The more players still in, the likelier one of them wins a half, and both-ways loses it all.
    const int players = std::max<int>(view.pot->playersInHand(), 1);
    const int level = std::max<int>(view.player->crissCrossDeclareBothLevel(), 1);
    const double threshold = (1 + 0.01 * (a - b)) * (1 - 1.0 / players) / level * 100;
    if (standing * Memory::splitChance[seat] <= threshold)
        return false;
    if (columnLow > rowLow) {
        if (Memory::highOnColumn[seat]) {
            line = CRISS_CROSS_COLUMN;
            return true;
        }
        if (standing * rowLow > threshold) {
            line = CRISS_CROSS_ROW;
            return true;
        }
        return false;
    }
    if (Memory::highOnRow[seat]) {
        line = CRISS_CROSS_ROW;
        return true;
    }
    if (standing * columnLow > threshold) {
        line = CRISS_CROSS_COLUMN;
        return true;
    }
    return false;
}

} // namespace

void crissCrossAiDeclare(const BoardAiView& view, const CrissCrossLines& lines, HiLoDeclaration& declaration,
                         CrissCrossLine& line) {
    const int16_t seat = view.seat;
    if (Memory::roundAnalysed[seat] != LAST_ROUND) {
        boardAiCurrentPlayer = view.player;
        crissCrossAiAnalyseHand(view, lines, LAST_ROUND);
        if (declaresBothByThreshold(view, line)) {
            declaration = DECLARE_BOTH;
            return;
        }
        Memory::bothWays[seat] = 0;
    }
    if (Memory::bothWays[seat]) {
        declaration = DECLARE_BOTH;
        line = bothWaysLine(seat);
        return;
    }
    declaration = Memory::splitChance[seat] < Memory::standing[seat] ? DECLARE_HIGH : DECLARE_LOW;
}

void crissCrossAiDeclare(HiLoDeclaration& declaration, CrissCrossLine& line) {
    // Without a seat to declare for, the plain high declaration.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat())) {
        declaration = DECLARE_HIGH;
        return;
    }
    const BoardAiView view = boardAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    crissCrossAiDeclare(view, crissCrossLinesOf(*theTable, LAST_ROUND), declaration, line);
}
