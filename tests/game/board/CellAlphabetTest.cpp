// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/board/CellAlphabet.h"

using namespace board;

TEST(CellAlphabetTest, CharactersAndCodesAreDistinct) {
    // Compares each pair once, as j starts behind i. The table is searched in both directions, so
    // a repeated character or a repeated code would make one of its entries unreachable.
    for (size_t i = 0; i < std::size(kCellAlphabet); ++i)
        for (size_t j = i + 1; j < std::size(kCellAlphabet); ++j) {
            EXPECT_NE(kCellAlphabet[i].ch, kCellAlphabet[j].ch)
                << kCellAlphabet[i].name << " / " << kCellAlphabet[j].name;
            EXPECT_NE(kCellAlphabet[i].code, kCellAlphabet[j].code)
                << kCellAlphabet[i].name << " / " << kCellAlphabet[j].name;
        }
}

TEST(CellAlphabetTest, EveryNamedTileHasACharacterThatReadsBack) {
    const uint8_t kTiles[] = {mcNone,      mcWall,     mcFixedFloor, mcCrystalG, mcSwitchG, mcGateG,      mcPickup1,
                              mcMagicItem, mcObstacle, mcFloor,      mcCrystalM, mcSwitchM, mcGateM,      mcPickup2,
                              mcOneUp,     mcCrystalB, mcSwitchB,    mcGateB,    mcPickup3, mcMagicBlock, mcPickup4,
                              mcWalkerBar, mcGateUpG,  mcGateUpM,    mcGateUpB};
    // From code to character and back to the same code. The cast to int in the message prints a
    // number, as a uint8_t would be printed as a character.
    for (const uint8_t code : kTiles) {
        const auto ch = CellOfCode(code);
        // Asserted, because the character is dereferenced next.
        ASSERT_TRUE(ch) << int(code);
        EXPECT_EQ(CodeOfCell(*ch), code) << *ch;
    }
    // A code or a character that is not in the table gives an empty answer, not a default tile.
    EXPECT_FALSE(CellOfCode(6));
    EXPECT_FALSE(CodeOfCell('Q'));
}
