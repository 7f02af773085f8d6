// Whole hands of every stud game with the opponents' own decisions, fingerprinted step by step: the
// money of every seat and the counts of every seat's analysis after each state of the scripts, so any
// change of an analysis, a decision, an amount or a random draw shows. The recorded figures are those
// of the decisions as first built; a faster analysis must leave them as they are.
#include "support/RecordedHands.h"

#include "opponents/decisions/StudAiSeatMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

template <typename T, size_t N> void addAll(Fingerprint& print, const T (&values)[N]) {
    for (const T& v : values)
        print.add(v);
}

// The analysis of every seat as the last decision left it.
void addAnalyses(Fingerprint& print) {
    using Memory = StudAiSeatMemory;
    for (int s = 0; s < STUD_AI_SEATS; ++s) {
        print.add(Memory::streetAnalysed[s]);
        print.add(Memory::intent[s]);
        print.add(Memory::showingStrength[s]);
        print.add(Memory::strongerThanShown[s]);
        addAll(print, Memory::completionCount[s]);
        addAll(print, Memory::lowCompletionCount[s]);
        addAll(print, Memory::lossCount[s]);
        addAll(print, Memory::tieCount[s]);
        addAll(print, Memory::winCount[s]);
        for (const auto& opponent : Memory::splitOutcomeCount[s])
            for (const auto& row : opponent)
                addAll(print, row);
    }
}

TEST(StudDecisionRecordTest, WholeHandsPlayAsRecorded) {
    const RecordedCase cases[] = {
        {GAME_7_CARD_STUD, 5, 21, 0xaa1614dc594e2a8bull, 7816},
        {GAME_FRIDAY_7_CARD_STUD, 7, 22, 0x32897df8f7600b4bull, 9375},
        {GAME_7_CARD_STUD_HI_LO, 4, 23, 0xf1249593ccaa3331ull, 9643},
        {GAME_FRIDAY_7_CARD_STUD_HI_LO, 6, 24, 0x8a3212b8fe38c172ull, 10601},
        {GAME_BASEBALL, 5, 25, 0x6023c1e188b27df6ull, 8136},
        {GAME_HIGH_CHICAGO, 4, 26, 0x97639e4faac8a575ull, 8729},
        {GAME_MURDER, 3, 27, 0x7f290527bde8ce5aull, 7409},
        {GAME_THE_BITCH, 5, 28, 0xd7c48011a637259cull, 8886},
        {GAME_5_CARD_STUD, 6, 29, 0x8114724b211a5318ull, 5717},
    };
    for (const RecordedCase& c : cases)
        EXPECT_TRUE(expectPlaysAsRecorded(c, 40, addAnalyses).result.faults.empty()) << c.game;
}

} // namespace
