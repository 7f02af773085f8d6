/*
 * Checks that resetGlobals brings the card, table and decision globals back to their values at
 * program load. Snapshots are taken during static initialisation; the test then overwrites the
 * state, resets and compares. One array list serves both the snapshot and the overwriting, so the
 * two cover the same memory. The pot chip layout is checked through the picture it chooses
 * instead.
 */
#include "engine/Globals.h"
#include "cards/CardGlobals.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/StudAiSeatMemory.h"
#include "support/ScriptedDraws.h"
#include "table/PotChipLayout.h"
#include "table/TableGlobals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every array of the board-game and stud decisions' seat memory, in turn.
template <typename F> void forEachSeatArray(F f) {
    using M = BoardAiSeatMemory;
    // An array missing from this list is neither overwritten nor compared, so a new one has to be
    // added here. The fixed order keeps two snapshots comparable byte for byte.
    f(M::roundAnalysed), f(M::stillInAtAnalysis), f(M::intent), f(M::winEstimate), f(M::bluffOffset);
    f(M::handFactor), f(M::drawFactor), f(M::opponentFactor), f(M::suitedBoardFactor3);
    f(M::suitedBoardFactor4), f(M::startingHand), f(M::lossCount), f(M::tieCount), f(M::winCount);
    f(M::strongDrawOuts), f(M::standing), f(M::splitChance), f(M::drawPotential);
    f(M::highOuts), f(M::lowOuts);
    f(M::columnLowChance), f(M::rowLowChance), f(M::highOnColumn), f(M::highOnRow), f(M::bothWays);
    using S = StudAiSeatMemory;
    f(S::streetAnalysed), f(S::potMatchedStreet), f(S::stillInAtAnalysis), f(S::intent), f(S::winEstimate);
    f(S::bluffOffset), f(S::showingStrength), f(S::strongerThanShown), f(S::handFactor), f(S::opponentFactor);
    f(S::completionCount), f(S::lossCount), f(S::tieCount), f(S::winCount), f(S::splitOutcomeCount);
    f(S::lowCompletionCount), f(S::highShare), f(S::lowShare), f(S::aceOfSpadesShowing);
    f(S::bestPossibleBeaten);
}

std::vector<uint8_t> seatMemoryBytes() {
    std::vector<uint8_t> bytes;
    forEachSeatArray([&](const auto& array) {
        const size_t at = bytes.size();
        // The array arrives by reference, so sizeof gives its full size, not that of a pointer,
        // and its bytes go after those already collected.
        bytes.resize(at + sizeof array);
        std::memcpy(bytes.data() + at, &array, sizeof array);
    });
    return bytes;
}

// Taken as the program is loaded, before any test has run.
const int32_t CARD_BACK_AT_START = cardBackPicture;
const std::vector<uint8_t> SEAT_MEMORY_AT_START = seatMemoryBytes();

TEST(GlobalsTest, TheLibrariesAboveTheEngineGoBackToTheirStateAtProgramStart) {
    // Adding 7 makes the value differ from the start whatever that was.
    cardBackPicture = CARD_BACK_AT_START + 7;
    theTable = reinterpret_cast<PokerTable*>(&cardBackPicture);
    boardAiCurrentPlayer = reinterpret_cast<SeatPersonality*>(&cardBackPicture);
    studAiCurrentPlayer = reinterpret_cast<SeatPersonality*>(&cardBackPicture);
    studHighSpade = CardCode::compose(CARD_RANK_ACE, SUIT_SPADES);
    for (HandValue& v : StudAiSeatMemory::bestPossibleHand)
        v = HandValue::make(HAND_FULL_HOUSE, RANK_ACE, RANK_KING);
    // Filling with a non-zero byte makes a skipped array show up: a four-byte integer left alone
    // would still read 0x5A5A5A5A.
    forEachSeatArray([](auto& array) { std::memset(&array, 0x5A, sizeof array); });
    {
        // The cash style's memory: picture 3512 is now the last of its class.
        ScriptedDraws draws({1});
        // An assertion stops the test here, since the later check means nothing unless 3512 was
        // chosen first.
        ASSERT_EQ(PotChipLayout::shared().choosePicture(2, CHIP_STYLE_CASH), 3512);
    }

    resetGlobals();
    EXPECT_EQ(cardBackPicture, CARD_BACK_AT_START);
    EXPECT_EQ(theTable, nullptr);
    EXPECT_EQ(boardAiCurrentPlayer, nullptr);
    EXPECT_EQ(studAiCurrentPlayer, nullptr);
    EXPECT_EQ(studHighSpade, NO_CARD);
    // Hand values hold a padding byte, so they are compared as values.
    for (HandValue& v : StudAiSeatMemory::bestPossibleHand)
        EXPECT_EQ(v, STUD_LOWEST_HAND);
    EXPECT_EQ(seatMemoryBytes(), SEAT_MEMORY_AT_START);
    // With nothing remembered, 3512 is taken at the first draw.
    ScriptedDraws draws({1});
    EXPECT_EQ(PotChipLayout::shared().choosePicture(2, CHIP_STYLE_CASH), 3512);
    // None left proves the single scripted draw was used.
    EXPECT_EQ(draws.drawsLeft(), 0u);
    // The choice above was remembered again, so it is cleared before other tests run.
    resetGlobals();
}

} // namespace
