// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/board/TileCodes.h"
#include "platform/qt/Bitmap.h"
#include "tests/support/ColourPattern.h"

namespace {

// Loads the two installed sprite sheets as bitmaps and checks their artwork cell by cell, without
// a game window. A tile code selects a cell of 32 by 32 pixels, which is either tallied into white
// and other pixels or copied out as a list. The lists then go into sets to find duplicates, into
// colour patterns to compare shapes, or are compared pixel by pixel with the floor. Each test
// loads its sheets anew and shares nothing with the others but the install path.
const std::string kInstall = QZ_INSTALL_DIR "/";

struct CellCount {
    int white = 0, other = 0;
};

// The low four bits of the code are the column and the rest is the row. Code 97 is 6 * 16 + 1, so
// its cell starts at x = 32, y = 192 and ends before x = 64, y = 224. The two tallies add up to
// 1024.
CellCount Count(const platform::Bitmap& sheet, int code) {
    CellCount n;
    const int left = (code & 15) * 32, top = (code >> 4) * 32;
    for (int y = top; y < top + 32; ++y)
        for (int x = left; x < left + 32; ++x) (sheet.Pixel(x, y) == 0xFFFFFF ? n.white : n.other)++;
    return n;
}

// Pixels are listed row by row, so the one at (x, y) within the cell has index y * 32 + x. The rim
// test below relies on that order.
std::vector<uint32_t> CellPixels(const platform::Bitmap& sheet, int code) {
    std::vector<uint32_t> pixels;
    const int left = (code & 15) * 32, top = (code >> 4) * 32;
    for (int y = top; y < top + 32; ++y)
        for (int x = left; x < left + 32; ++x) pixels.push_back(sheet.Pixel(x, y));
    return pixels;
}

// The existence check names the missing file in the test's output; being an EXPECT, it does not
// stop the load that follows.
platform::Bitmap Sheet(const char* name) {
    platform::Bitmap sheet;
    EXPECT_TRUE(std::filesystem::exists(kInstall + name)) << name << " beside Qz";
    sheet.LoadFromFile(kInstall + name);
    return sheet;
}

TEST(SheetsTest, EverySpriteTheGameUsesIsDrawnWithAWhiteSurround) {
    const platform::Bitmap sheet = Sheet("MYCHR01.BMP");
    // The size is asserted before any cell is read. It leaves room for the highest code used, 147,
    // which is row 9, column 3 and ends at y = 320.
    ASSERT_GE(sheet.Width(), 416);
    ASSERT_GE(sheet.Height(), 384);
    for (int code : {97, 98, 100, 101, 129, 130, 131, 145, 146, 147}) {
        SCOPED_TRACE(code);
        const CellCount n = Count(sheet, code);
        // Of a cell's 1024 pixels more than 100 must be drawn and more than 100 white, so a blank
        // cell fails here and a completely filled one fails on the next line.
        EXPECT_GT(n.other, 100) << "the sprite is drawn";
        EXPECT_GT(n.white, 100) << "the board shows around it";
    }
}

TEST(SheetsTest, SpritesOfOneKindDifferByColourAndTheHeroByFacing) {
    const platform::Bitmap sheet = Sheet("MYCHR01.BMP");
    const int sprites[] = {97, 98, 100, 101, 129, 130, 131, 145, 146, 147};
    std::set<std::vector<uint32_t>> distinct;
    // Equal cells collapse into one entry of the set, so its size reaches the number of codes only
    // if no two pictures are the same. One differing pixel is enough for that.
    for (int code : sprites) distinct.insert(CellPixels(sheet, code));
    EXPECT_EQ(distinct.size(), std::size(sprites));
}

TEST(SheetsTest, EveryTileCodeHasItsOwnPicture) {
    using namespace board;
    const platform::Bitmap sheet = Sheet("MAPCHR01.BMP");
    const int tiles[] = {mcWall,       mcFixedFloor, mcCrystalG,  mcSwitchG,  mcGateG,   mcPickup1,
                         mcMagicItem,  mcObstacle,   mcFloor,     mcCrystalM, mcSwitchM, mcGateM,
                         mcPickup2,    mcOneUp,      mcCrystalB,  mcSwitchB,  mcGateB,   mcPickup3,
                         mcMagicBlock, mcPickup4,    mcWalkerBar, mcGateUpG,  mcGateUpM, mcGateUpB};
    std::set<std::vector<uint32_t>> distinct;
    for (int code : tiles) {
        SCOPED_TRACE(code);
        // The bottom edge of the code's row must lie within the sheet before its pixels are read:
        // code 37 is in row 2 and needs a height of 96.
        ASSERT_LE(((code >> 4) + 1) * 32, sheet.Height());
        EXPECT_EQ(Count(sheet, code).white, 0) << "a map chip covers its whole cell";
        distinct.insert(CellPixels(sheet, code));
    }
    EXPECT_EQ(distinct.size(), std::size(tiles));
}

// Each family's pieces carry its emblem as well as its colour, so that no
// piece of one family is another family's piece in other colours.
TEST(SheetsTest, FamiliesDifferInShapeNotOnlyInColour) {
    using namespace board;
    const platform::Bitmap tiles = Sheet("MAPCHR01.BMP");
    const platform::Bitmap sprites = Sheet("MYCHR01.BMP");
    // The table refers to the loaded sheets and does not copy them, so both bitmaps have to live
    // as long as it does.
    const struct {
        const char* piece;
        const platform::Bitmap& sheet;
        int g, m, b;
    } kPieces[] = {
        {"crystal", tiles, mcCrystalG, mcCrystalM, mcCrystalB}, {"switch", tiles, mcSwitchG, mcSwitchM, mcSwitchB},
        {"lowered gate", tiles, mcGateG, mcGateM, mcGateB},     {"raised gate", tiles, mcGateUpG, mcGateUpM, mcGateUpB},
        {"chaser and wanderer", sprites, 146, 147, 145},        {"colour-taking chaser", sprites, 130, 131, 129},
    };
    for (const auto& piece : kPieces) {
        SCOPED_TRACE(piece.piece);
        // Raw pixel lists would already differ when a piece is merely recoloured, so the patterns
        // made from them are compared instead.
        const auto g = ColourPattern(CellPixels(piece.sheet, piece.g));
        const auto m = ColourPattern(CellPixels(piece.sheet, piece.m));
        const auto b = ColourPattern(CellPixels(piece.sheet, piece.b));
        // All three pairs are checked, because two families that each differ from a third could
        // still equal one another.
        EXPECT_NE(g, m);
        EXPECT_NE(g, b);
        EXPECT_NE(m, b);
    }
}

// A lowered gate has sunk into the floor, a raised gate is a barrier that
// hides the floor.
TEST(SheetsTest, LoweredGatesShowTheFloorAndRaisedGatesHideIt) {
    using namespace board;
    const platform::Bitmap sheet = Sheet("MAPCHR01.BMP");
    const std::vector<uint32_t> floorPixels = CellPixels(sheet, mcFloor);
    const std::set<uint32_t> floor(floorPixels.begin(), floorPixels.end());
    // Gives the share of the cell's pixels whose colour occurs anywhere in the floor, whatever
    // their position. Each pixel counts 0 or 1, so 512 hits give exactly 0.5, which is still too
    // few for a lowered gate.
    const auto floorShare = [&](int code) {
        int n = 0;
        for (uint32_t pixel : CellPixels(sheet, code)) n += floor.count(pixel);
        return double(n) / (32 * 32);
    };
    // Only the first pair spells out its type; the other braces are converted to it.
    for (const auto& [lowered, raised] : {std::pair{mcGateG, mcGateUpG}, {mcGateM, mcGateUpM}, {mcGateB, mcGateUpB}}) {
        SCOPED_TRACE(int(lowered));
        EXPECT_GT(floorShare(lowered), 0.5);
        EXPECT_EQ(floorShare(raised), 0.0);
    }
}

// Nothing of a lowered gate marks out its cell: within four pixels of the
// cell's edge it is the floor, pixel for pixel, so the cell does not read as
// a place where a crystal should go.
TEST(SheetsTest, LoweredGatesLeaveTheRimOfTheirCellPlainFloor) {
    using namespace board;
    const platform::Bitmap sheet = Sheet("MAPCHR01.BMP");
    const std::vector<uint32_t> floor = CellPixels(sheet, mcFloor);
    for (int gate : {mcGateG, mcGateM, mcGateB}) {
        SCOPED_TRACE(gate);
        const std::vector<uint32_t> pixels = CellPixels(sheet, gate);
        // Here position matters: each pixel is compared with the floor's pixel at the same place.
        // The minimum is the distance to the nearest edge, so x = 3 belongs to the rim and x = 4
        // does not by itself. That leaves an inner 24 by 24 square unchecked and 448 rim pixels
        // checked.
        int marked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (std::min({x, y, 31 - x, 31 - y}) < 4) marked += pixels[y * 32 + x] != floor[y * 32 + x];
        EXPECT_EQ(marked, 0) << "pixels of the rim that are not the floor's";
    }
}

}  // namespace
