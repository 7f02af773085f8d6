// Packs the rows of the evaluator's rank-multiset hash and writes their offsets as the body of a C++
// array, so that the program need not pack them at start-up (they cost a good part of a second).
//   yarlo_make_evaluator_rows FILE
// Fails, and so fails the build, should two multisets share a sum or the rows not fit the tables.
#include "cards/EvaluatorRows.h"
#include "platform/Paths.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace evaluator_rows;

namespace {

// Scratch of the row packing.
struct RowPacking {
    uint32_t sums[MULTISETS];
    uint32_t rowStart[ROWS + 1];  // rows' first places in byRow, then one past their last
    uint32_t byRow[MULTISETS];    // the sums grouped by row, ascending within a row
    uint32_t order[ROWS];         // used rows, most sums first
    uint32_t nextFree[SLOTS + 1]; // a slot at or after which the first free one lies
};

// The first free slot at or after `slot`, shortening the chain it walked.
uint32_t firstFreeFrom(uint32_t* nextFree, uint32_t slot) {
    uint32_t free = slot;
    while (nextFree[free] != free)
        free = nextFree[free];
    while (nextFree[slot] != free) {
        const uint32_t next = nextFree[slot];
        nextFree[slot] = free;
        slot = next;
    }
    return free;
}

// Gives every row the offset that fits its sums into the first free slots: rows with the most sums
// first (a first fit from a window behind the row placed before would cost a tenth of the time but
// leave a third more slots). Answers false should the weights fail or the rows not fit.
bool packRows(uint32_t* rowOffsets) {
    const auto scratch = std::make_unique<RowPacking>();
    RowPacking* p = scratch.get();
    RankCounts m;
    int n = 0;
    for (int size = 0; size <= TABLE_MAX_CARDS; ++size)
        forEachMultiset(m, 0, 13, size,
                        [&](const RankCounts& hand) { p->sums[n++] = static_cast<uint32_t>(sumOf(hand)); });

    std::memset(p->rowStart, 0, sizeof p->rowStart);
    for (int i = 0; i < MULTISETS; ++i)
        ++p->rowStart[(p->sums[i] >> ROW_SHIFT) + 1];
    for (uint32_t row = 0; row < ROWS; ++row)
        p->rowStart[row + 1] += p->rowStart[row];
    bool ok = true;
    {
        // Each row kept ascending by insertion (rows hold a few sums); the rows' next places
        // live in nextFree's storage until it is needed.
        static_assert(ROWS <= SLOTS);
        uint32_t* next = p->nextFree;
        for (uint32_t row = 0; row < ROWS; ++row)
            next[row] = p->rowStart[row];
        for (int i = 0; i < MULTISETS; ++i) {
            const uint32_t row = p->sums[i] >> ROW_SHIFT;
            uint32_t at = next[row]++;
            while (at > p->rowStart[row] && p->byRow[at - 1] > p->sums[i]) {
                p->byRow[at] = p->byRow[at - 1];
                --at;
            }
            if (at > p->rowStart[row] && p->byRow[at - 1] == p->sums[i])
                ok = false; // two multisets with one sum
            p->byRow[at] = p->sums[i];
        }
    }
    if (!ok)
        return false;
    // Rows by descending size, in row order within a size (a counting sort).
    uint32_t rowsOfSize[ROW_SLOTS + 1] = {};
    for (uint32_t row = 0; row < ROWS; ++row)
        ++rowsOfSize[p->rowStart[row + 1] - p->rowStart[row]];
    uint32_t used = 0;
    uint32_t firstOfSize[ROW_SLOTS + 1];
    for (int size = ROW_SLOTS; size >= 1; --size) {
        firstOfSize[size] = used;
        used += rowsOfSize[size];
    }
    for (uint32_t row = 0; row < ROWS; ++row) {
        const uint32_t size = p->rowStart[row + 1] - p->rowStart[row];
        if (size > 0)
            p->order[firstOfSize[size]++] = row;
        // An unused row maps onto the first slots: only repeated cards reach it.
        rowOffsets[row] = 0u - (row << ROW_SHIFT);
    }

    for (uint32_t slot = 0; slot <= SLOTS; ++slot)
        p->nextFree[slot] = slot;
    for (uint32_t i = 0; i < used; ++i) {
        const uint32_t row = p->order[i];
        const uint32_t* first = p->byRow + p->rowStart[row];
        const uint32_t* end = p->byRow + p->rowStart[row + 1];
        const uint32_t lowest = *first & (ROW_SLOTS - 1);
        uint32_t offset = firstFreeFrom(p->nextFree, lowest) - lowest;
        // Moves on past every taken slot until one pass finds all of the row's slots free.
        for (bool moved = true; moved && ok;) {
            moved = false;
            for (const uint32_t* s = first; s != end; ++s) {
                const uint32_t at = offset + (*s & (ROW_SLOTS - 1));
                if (offset + ROW_SLOTS > SLOTS) {
                    ok = false;
                    break;
                }
                const uint32_t free = firstFreeFrom(p->nextFree, at);
                if (free != at) {
                    offset = free - (*s & (ROW_SLOTS - 1));
                    moved = true;
                }
            }
        }
        if (!ok)
            break;
        for (const uint32_t* s = first; s != end; ++s)
            p->nextFree[offset + (*s & (ROW_SLOTS - 1))] = offset + (*s & (ROW_SLOTS - 1)) + 1;
        rowOffsets[row] = offset - (row << ROW_SHIFT);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::vector<uint32_t> offsets(ROWS);
    if (!packRows(offsets.data())) {
        std::fprintf(stderr, "the rank weights give two multisets one sum, or the rows do not fit\n");
        return 1;
    }
    std::string text = "// Generated by yarlo_make_evaluator_rows: the offset of each row of sums.\n";
    for (uint32_t row = 0; row < ROWS; ++row)
        text += std::to_string(offsets[row]) + (row % 8 == 7 ? "u,\n" : "u, ");
    text += "\n";
    if (!platform::replaceFile(argv[1], text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
