// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>

#include "game/board/Board.h"
#include "platform/FileError.h"
#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// A 224-byte stage image whose every byte differs from its neighbours.
std::vector<uint8_t> SampleImage() {
    // The step 7 is odd, so i * 7 + 3 taken modulo 256 repeats only after 256 bytes. All 224
    // values therefore differ, and a field read from a wrong offset shows up.
    std::vector<uint8_t> bytes(kStageFileSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

StageData RandomStage(uint32_t seed) {
    // The standard fixes the output of mt19937, so a seed gives the same stage everywhere.
    // Decoding random bytes also fills the fields with values that no real stage need hold.
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(kStageFileSize);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(gen());
    StageData stage;
    DecodeStage(bytes, stage);
    return stage;
}

}  // namespace

// Loads stage 0 into the board and saves it as stage 1. The direction is not part of the file:
// reading sets it back to 1, and the map is drawn last.
TEST(StageFileTest, ReadThenWriteGivesTheSameBytes) {
    Game g;
    g.stages.Put(rtN, 0, SampleImage());
    g.board.MyDir = 3;
    EXPECT_TRUE(g.board.ReadMapData(0, 0));
    EXPECT_EQ(g.board.MyDir, 1);
    EXPECT_EQ(g.view.calls.back(), "PutMap");
    // The grid takes bytes 0 to 155, so this checks its last cell, and the next line the header
    // byte right behind it.
    EXPECT_EQ(g.board.MapGrid[155], SampleImage()[155]);
    EXPECT_EQ(g.board.MapHeader, SampleImage()[156]);
    EXPECT_TRUE(g.board.WriteMapData(0, 1));
    ASSERT_TRUE(g.stages.Find(rtN, 1));
    EXPECT_EQ(*g.stages.Find(rtN, 1), SampleImage());
}

// After the grid and header come four 4-byte integers from offset 157, low byte first, then three
// enemy slots from 173. A slot takes 17 bytes: one for Active and four each for X, Y, Kind and
// Color. So slot 2 starts at 173 + 17 = 190, and the third ends at 224.
TEST(StageFileTest, FieldsLieAtTheirOffsets) {
    Game g;
    g.board.MapGrid[0] = mcWall;
    g.board.MapGrid[14] = mcCrystalB;
    g.board.MapHeader = 0x5A;
    g.board.MyX = 3, g.board.MyY = 4, g.board.MyLife = 10, g.board.MyMagic = 2;
    g.board.Enemy[2] = {.X = 6, .Y = 7, .Color = 1, .Kind = 2, .Active = 1};
    g.board.WriteMapData(1, 2);
    ASSERT_TRUE(g.stages.Find(rtB, 2));
    const auto bytes = *g.stages.Find(rtB, 2);
    ASSERT_EQ(bytes.size(), 224u);
    EXPECT_EQ(bytes[0], mcWall);
    EXPECT_EQ(bytes[14], mcCrystalB);
    EXPECT_EQ(bytes[156], 0x5A);
    EXPECT_EQ(bytes[157], 3);
    EXPECT_EQ(bytes[161], 4);
    EXPECT_EQ(bytes[165], 10);
    EXPECT_EQ(bytes[169], 2);
    EXPECT_EQ(bytes[173], 0);  // slot 1 inactive
    EXPECT_EQ(bytes[190], 1);  // slot 2: Active, X, Y, Kind, Color
    EXPECT_EQ(bytes[191], 6);
    EXPECT_EQ(bytes[195], 7);
    EXPECT_EQ(bytes[199], 2);
    EXPECT_EQ(bytes[203], 1);
}

TEST(StageFileTest, ShortFileLeavesTheUnreachedStateAlone) {
    auto bytes = SampleImage();
    bytes.resize(190);  // ends right after slot 1
    Game g;
    g.stages.Put(rtN, 0, bytes);
    // DX, Interval and Chip have no place in the file. Chip is checked below to show that reading
    // does not reset it for slots the file never reaches.
    const EnemySlot slot2{.X = 9, .Y = 8, .DX = 1, .Interval = 350, .Color = 2, .Kind = 1, .Chip = 131, .Active = 1};
    g.board.Enemy[2] = slot2;
    g.board.Enemy[3] = slot2;
    g.board.ReadMapData(0, 0);
    // Active keeps the raw byte, here 173 * 7 + 3 = 1214, or 190 modulo 256; it is not reduced to
    // 0 or 1.
    EXPECT_EQ(g.board.Enemy[1].Active, bytes[173]);
    for (int n : {2, 3}) {
        EXPECT_EQ(g.board.Enemy[n].X, 9);
        EXPECT_EQ(g.board.Enemy[n].Kind, 1);
        EXPECT_EQ(g.board.Enemy[n].Chip, 131);
        EXPECT_EQ(g.board.Enemy[n].Active, 1);
    }
}

// A file that ends inside a field replaces only the bytes it reaches, the low
// ones of an integer first; the grid is cleared before any read.
TEST(StageFileTest, AFileEndingInsideAFieldReplacesOnlyTheBytesItHolds) {
    // At length 159 only two bytes of MyX are present, 0x4E and 0x55, so 0xAABBCCDD becomes
    // 0xAABB554E. At length 100 the cells from 100 on stay 0, and the header keeps its old 0x77.
    const std::vector<uint8_t> image = SampleImage();
    const struct {
        size_t length;
        uint8_t firstCell, lastCell, header;
        uint32_t myX;
    } kCases[] = {
        {0, 0, 0, 0x77, 0xAABBCCDD},
        {100, image[0], 0, 0x77, 0xAABBCCDD},
        {157, image[0], image[155], image[156], 0xAABBCCDD},
        {159, image[0], image[155], image[156], 0xAABB0000u | uint32_t(image[158]) << 8 | image[157]},
    };
    for (const auto& c : kCases) {
        Game g;
        g.stages.Put(rtN, 0, {image.begin(), image.begin() + std::ptrdiff_t(c.length)});
        // Walls everywhere beforehand make a zero cell afterwards proof that the read cleared it.
        std::fill(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), uint8_t(mcWall));
        g.board.MapHeader = 0x77;
        g.board.MyX = int32_t(0xAABBCCDD);
        g.board.MyY = 5;
        g.board.ReadMapData(rtN, 0);
        EXPECT_EQ(g.board.MapGrid[0], c.firstCell) << c.length;
        EXPECT_EQ(g.board.MapGrid[155], c.lastCell) << c.length;
        EXPECT_EQ(g.board.MapHeader, c.header) << c.length;
        EXPECT_EQ(uint32_t(g.board.MyX), c.myX) << c.length;
        EXPECT_EQ(g.board.MyY, 5) << c.length;
    }
}

// The 76 bytes past offset 224 are ignored on reading and are not carried into the stage written
// back.
TEST(StageFileTest, LongFileIsReadUpToItsLayout) {
    auto bytes = SampleImage();
    bytes.resize(300, 0xEE);
    Game g;
    g.stages.Put(rtN, 0, bytes);
    g.board.ReadMapData(0, 0);
    g.board.WriteMapData(0, 1);
    EXPECT_EQ(*g.stages.Find(rtN, 1), SampleImage());
}

// The grid is emptied before the missing file raises its error, while the hero, his direction and
// the header change only once there is a file to read. Nothing is drawn either.
TEST(StageFileTest, MissingStageRaisesNamingItsFileAfterClearingTheGrid) {
    Game g;
    g.board.HenInfo.Path = ".\\QZ_DAT\\Ch";
    std::fill(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), mcWall);
    g.board.MyX = 4, g.board.MyDir = 2, g.board.MapHeader = 9;
    try {
        g.board.ReadMapData(2, 3);
        // Without this the test would pass silently if the read returned normally.
        ADD_FAILURE() << "no error raised";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.Path(), ".\\QZ_DAT\\Ch\\_G_\\MAP_DATA.G03");
    }
    for (uint8_t c : g.board.MapGrid) ASSERT_EQ(c, 0);
    EXPECT_EQ(g.board.MyX, 4);
    EXPECT_EQ(g.board.MyDir, 2);
    EXPECT_EQ(g.board.MapHeader, 9);
    EXPECT_TRUE(g.view.calls.empty());
}

// The game reads every field the encoder writes, and writes it back the same.
TEST(StageFileTest, TheGameAndTheCodecAgreeOnEveryField) {
    StageData s = RandomStage(7);
    // A negative number checks that the sign survives, and 0x01020304 below has four different
    // bytes, so a wrong byte order would show.
    s.MyX = -123456;
    s.Enemy[2] = {1, 0x01020304, -2, 2, 1};
    Game g;
    g.stages.Put(rtN, 0, EncodeStage(s));

    g.board.ReadMapData(0, 0);
    EXPECT_TRUE(std::equal(s.MapGrid.begin(), s.MapGrid.end(), g.board.MapGrid));
    EXPECT_EQ(g.board.MapHeader, s.MapHeader);
    EXPECT_EQ(g.board.MyX, s.MyX);
    EXPECT_EQ(g.board.MyY, s.MyY);
    EXPECT_EQ(g.board.MyLife, s.MyLife);
    EXPECT_EQ(g.board.MyMagic, s.MyMagic);
    for (int n = 1; n <= 3; ++n) {
        // The codec's slots count from 0 and the board's from 1, so board slot 3 is matched with
        // s.Enemy[2].
        const StageEntry& e = s.Enemy[size_t(n - 1)];
        EXPECT_EQ(g.board.Enemy[n].Active, e.Active) << n;
        EXPECT_EQ(g.board.Enemy[n].X, e.X) << n;
        EXPECT_EQ(g.board.Enemy[n].Y, e.Y) << n;
        EXPECT_EQ(g.board.Enemy[n].Kind, e.Kind) << n;
        EXPECT_EQ(g.board.Enemy[n].Color, e.Color) << n;
    }
    // Checks the way back as well: the stage collected from the board equals the one encoded,
    // before the board writes it to a file.
    EXPECT_EQ(g.board.TakeStage(), s);
    g.board.WriteMapData(0, 1);
    EXPECT_EQ(*g.stages.Find(rtN, 1), EncodeStage(s));
}

// Runs the codec alone, without a board, over twenty fixed seeds, so a failure here points at the
// encoder or decoder and not at the game's use of them.
TEST(StageFileTest, EncodingThenDecodingGivesTheStageBack) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const StageData s = RandomStage(seed);
        const std::vector<uint8_t> bytes = EncodeStage(s);
        EXPECT_EQ(bytes.size(), kStageFileSize);
        StageData back;
        DecodeStage(bytes, back);
        EXPECT_EQ(back, s) << seed;
    }
}
