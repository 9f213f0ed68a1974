/*
 * Checks the pictures in two built sprite sheets, taken as grids of 32 by 32 pixel cells with
 * sixteen codes to a row. Each test loads its sheet afresh through Sheet, then reads cells by
 * code. Count tells white pixels from the rest, while CellPixels gives a cell's full content so
 * that a set can reveal duplicates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TileCodes.h"
#include "platform/qt/Bitmap.h"

namespace {

const std::string kInstall = QZ_INSTALL_DIR "/";

struct CellCount {
    int white = 0, other = 0;
};

CellCount Count(const platform::Bitmap& sheet, int code) {
    CellCount n;
    // The low four bits pick the column and the remaining bits the row: code 147 (0x93) gives left
    // 96, top 288.
    const int left = (code & 15) * 32, top = (code >> 4) * 32;
    for (int y = top; y < top + 32; ++y)
        for (int x = left; x < left + 32; ++x) (sheet.Pixel(x, y) == 0xFFFFFF ? n.white : n.other)++;
    return n;
}

std::vector<uint32_t> CellPixels(const platform::Bitmap& sheet, int code) {
    std::vector<uint32_t> pixels;
    const int left = (code & 15) * 32, top = (code >> 4) * 32;
    for (int y = top; y < top + 32; ++y)
        for (int x = left; x < left + 32; ++x) pixels.push_back(sheet.Pixel(x, y));
    return pixels;
}

platform::Bitmap Sheet(const char* name) {
    platform::Bitmap sheet;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // loading is still tried after a failure.
    EXPECT_TRUE(std::filesystem::exists(kInstall + name)) << name << " beside Qz";
    sheet.LoadFromFile(kInstall + name);
    return sheet;
}

TEST(BuiltSheets, EverySpriteTheGameUsesIsDrawnWithAWhiteSurround) {
    const platform::Bitmap sheet = Sheet("MYCHR01.BMP");
    ASSERT_GE(sheet.Width(), 416);
    ASSERT_GE(sheet.Height(), 384);
    for (int code : {97, 98, 100, 101, 129, 130, 131, 145, 146, 147}) {
        SCOPED_TRACE(code);
        const CellCount n = Count(sheet, code);
        EXPECT_GT(n.other, 100) << "the sprite is drawn";
        EXPECT_GT(n.white, 100) << "the board shows around it";
    }
}

TEST(BuiltSheets, SpritesOfOneKindDifferByColourAndTheHeroByFacing) {
    const platform::Bitmap sheet = Sheet("MYCHR01.BMP");
    const int sprites[] = {97, 98, 100, 101, 129, 130, 131, 145, 146, 147};
    std::set<std::vector<uint32_t>> distinct;
    for (int code : sprites) distinct.insert(CellPixels(sheet, code));
    // Equal cells collapse into one set entry, so a smaller size means at least two codes share a
    // picture.
    EXPECT_EQ(distinct.size(), std::size(sprites));
}

TEST(BuiltSheets, EveryTileCodeHasItsOwnPicture) {
    using namespace board;
    const platform::Bitmap sheet = Sheet("MAPCHR01.BMP");
    const int tiles[] = {mcWall,    mcFixedFloor, mcCrystalG,  mcSwitchG,    mcGateG,     mcPickup1,
                         mcMagicItem, mcObstacle, mcFloor,     mcCrystalM,   mcSwitchM,   mcGateM,
                         mcPickup2, mcOneUp,      mcCrystalB,  mcSwitchB,    mcGateB,     mcPickup3,
                         mcMagicBlock, mcPickup4, mcWalkerBar, mcGateUpG,    mcGateUpM,   mcGateUpB};
    std::set<std::vector<uint32_t>> distinct;
    for (int code : tiles) {
        SCOPED_TRACE(code);
        // Stops before Count reads rows below the sheet; a code in row 9 needs a height of 320.
        ASSERT_LE(((code >> 4) + 1) * 32, sheet.Height());
        EXPECT_EQ(Count(sheet, code).white, 0) << "a map chip covers its whole cell";
        distinct.insert(CellPixels(sheet, code));
    }
    EXPECT_EQ(distinct.size(), std::size(tiles));
}

}  // namespace
