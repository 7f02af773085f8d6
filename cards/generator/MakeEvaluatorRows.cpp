// Packs the rows of the evaluator's rank-multiset hashes and writes their offsets as the bodies of C++
// arrays, so that the program need not pack them at start-up (they cost a good part of a second):
// DIR/EvaluatorRowOffsets.inc for the table of every multiset, DIR/EvaluatorSizedRowOffsets5.inc to
// ...7.inc for the tables of five, six and seven cards.
//   yarlo_make_evaluator_rows DIR
// Fails, and so fails the build, should two multisets share a sum or the rows not fit the tables.
#include "cards/EvaluatorRows.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace evaluator_rows;

namespace {

// One hash: the multisets it holds, its rows and its slots.
struct Hash {
    int cards; // multisets of exactly this many cards, or of up to TABLE_MAX_CARDS when -1
    int rowShift;
    uint32_t rows;
    uint32_t slots;
    uint32_t window; // how far behind the row placed before a row may go; 0 for no limit
};

// Scratch of the row packing.
struct RowPacking {
    std::vector<uint32_t> sums;
    std::vector<uint32_t> rowStart; // rows' first places in byRow, then one past their last
    std::vector<uint32_t> byRow;    // the sums grouped by row, ascending within a row
    std::vector<uint32_t> order;    // used rows, most sums first
    std::vector<uint32_t> nextFree; // a slot at or after which the first free one lies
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

// Gives every row the offset that fits its sums into free slots: rows with the most sums first,
// each at the first fit, from a window behind the row placed before it when the hash has one (for
// the table of every multiset a full first fit packs barely tighter at many times the cost; rows of
// one size of hand pack much tighter by it). Answers false should the weights fail or the rows not
// fit.
bool packRows(const Hash& hash, uint32_t* rowOffsets) {
    const int rowShift = hash.rowShift;
    const uint32_t rowSlots = 1u << rowShift;
    const uint32_t rows = hash.rows;
    const uint32_t slots = hash.slots;
    RowPacking packing;
    RowPacking* p = &packing;
    RankCounts m;
    for (int size = 0; size <= TABLE_MAX_CARDS; ++size)
        if (hash.cards < 0 || size == hash.cards)
            forEachMultiset(m, 0, 13, size, [&](const RankCounts& hand) {
                p->sums.push_back(static_cast<uint32_t>(sumOf(hand)));
            });
    const int n = static_cast<int>(p->sums.size());
    p->rowStart.assign(rows + 1, 0);
    p->byRow.assign(p->sums.size(), 0);
    p->order.assign(rows, 0);
    p->nextFree.assign(std::max(slots, rows) + 1, 0);

    for (int i = 0; i < n; ++i) {
        if ((p->sums[i] >> rowShift) >= rows)
            return false;
        ++p->rowStart[(p->sums[i] >> rowShift) + 1];
    }
    for (uint32_t row = 0; row < rows; ++row)
        p->rowStart[row + 1] += p->rowStart[row];
    bool ok = true;
    {
        // Each row kept ascending by insertion (rows hold a few sums); the rows' next places
        // live in nextFree's storage until it is needed.
        uint32_t* next = p->nextFree.data();
        for (uint32_t row = 0; row < rows; ++row)
            next[row] = p->rowStart[row];
        for (int i = 0; i < n; ++i) {
            const uint32_t row = p->sums[i] >> rowShift;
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
    std::vector<uint32_t> rowsOfSize(rowSlots + 1), firstOfSize(rowSlots + 1);
    for (uint32_t row = 0; row < rows; ++row)
        ++rowsOfSize[p->rowStart[row + 1] - p->rowStart[row]];
    uint32_t used = 0;
    for (uint32_t size = rowSlots; size >= 1; --size) {
        firstOfSize[size] = used;
        used += rowsOfSize[size];
    }
    for (uint32_t row = 0; row < rows; ++row) {
        const uint32_t size = p->rowStart[row + 1] - p->rowStart[row];
        if (size > 0)
            p->order[firstOfSize[size]++] = row;
        // An unused row maps onto the first slots: only repeated cards reach it.
        rowOffsets[row] = 0u - (row << rowShift);
    }

    for (uint32_t slot = 0; slot <= slots; ++slot)
        p->nextFree[slot] = slot;
    uint32_t last = 0;
    for (uint32_t i = 0; i < used; ++i) {
        const uint32_t row = p->order[i];
        const uint32_t* first = p->byRow.data() + p->rowStart[row];
        const uint32_t* end = p->byRow.data() + p->rowStart[row + 1];
        const uint32_t lowest = *first & (rowSlots - 1);
        uint32_t offset = firstFreeFrom(p->nextFree.data(), lowest) - lowest;
        if (hash.window > 0 && last > hash.window && offset < last - hash.window)
            offset = last - hash.window;
        // Moves on past every taken slot until one pass finds all of the row's slots free.
        for (bool moved = true; moved && ok;) {
            moved = false;
            for (const uint32_t* s = first; s != end; ++s) {
                const uint32_t at = offset + (*s & (rowSlots - 1));
                if (offset + rowSlots > slots) {
                    ok = false;
                    break;
                }
                const uint32_t free = firstFreeFrom(p->nextFree.data(), at);
                if (free != at) {
                    offset = free - (*s & (rowSlots - 1));
                    moved = true;
                }
            }
        }
        if (!ok)
            break;
        for (const uint32_t* s = first; s != end; ++s)
            p->nextFree[offset + (*s & (rowSlots - 1))] = offset + (*s & (rowSlots - 1)) + 1;
        rowOffsets[row] = offset - (row << rowShift);
        last = offset;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    struct Output {
        const char* name;
        Hash hash;
    };
    const Output outputs[] = {
        {"EvaluatorRowOffsets.inc", {-1, ROW_SHIFT, ROWS, SLOTS, 8000}},
        {"EvaluatorSizedRowOffsets5.inc", {5, SIZED_ROW_SHIFT, sizedRows(5), SIZED_SLOTS[0], 0}},
        {"EvaluatorSizedRowOffsets6.inc", {6, SIZED_ROW_SHIFT, sizedRows(6), SIZED_SLOTS[1], 0}},
        {"EvaluatorSizedRowOffsets7.inc", {7, SIZED_ROW_SHIFT, sizedRows(7), SIZED_SLOTS[2], 0}},
    };
    static_assert(FIRST_SIZED == 5 && SIZED == 3);
    for (const Output& out : outputs) {
        std::vector<uint32_t> offsets(out.hash.rows);
        if (!packRows(out.hash, offsets.data())) {
            std::fprintf(stderr, "%s: the rank weights give two multisets one sum, or the rows do not fit\n",
                         out.name);
            return 1;
        }
        std::string text = "// Generated by yarlo_make_evaluator_rows: the offset of each row of sums.\n";
        for (uint32_t row = 0; row < out.hash.rows; ++row)
            text += std::to_string(offsets[row]) + (row % 8 == 7 ? "u,\n" : "u, ");
        text += "\n";
        const std::string path = std::string(argv[1]) + "/" + out.name;
        if (!platform::replaceFile(path, text)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
