#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "tests/support/Recorder.h"
#include "platform/FileError.h"
#include "tests/support/TempDir.h"

using namespace board;

namespace {

struct Game {
    Recorder view;
    SeededRandom random{1};
    Board board{view, random};
};

// A 224-byte stage image whose every byte differs from its neighbours.
std::vector<uint8_t> SampleImage() {
    std::vector<uint8_t> bytes(224);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

}  // namespace

TEST(StageFile, PathsFollowRouteAndNumber) {
    Game g;
    g.board.HenInfo.Path = ".\\QZ_DAT\\Ch";
    const struct {
        int route, number;
        const char* path;
    } kCases[] = {
        {0, 0, ".\\QZ_DAT\\Ch\\MAP_DATA.N00"},     {3, 33, ".\\QZ_DAT\\Ch\\_M_\\MAP_DATA.M33"},
        {1, 100, ".\\QZ_DAT\\Ch\\_B_\\MAP_DATA.B100"}, {2, 5, ".\\QZ_DAT\\Ch\\_G_\\MAP_DATA.G05"},
        {0, 1, ".\\QZ_DAT\\Ch\\MAP_DATA.N01"},     {7, 2, ".\\QZ_DAT\\Ch\\MAP_DATA.02"},
        {1, -5, ".\\QZ_DAT\\Ch\\_B_\\MAP_DATA.B-05"},
    };
    for (const auto& c : kCases) EXPECT_EQ(g.board.MapDataPath(c.route, c.number), c.path);
}

TEST(StageFile, ReadThenWriteGivesTheSameBytes) {
    TempDir dir;
    dir.Write("MAP_DATA.N00", SampleImage());
    Game g;
    g.board.HenInfo.Path = dir.Path();
    g.board.MyDir = 3;
    EXPECT_TRUE(g.board.ReadMapData(0, 0));
    EXPECT_EQ(g.board.MyDir, 1);
    EXPECT_EQ(g.view.calls.back(), "PutMap");
    EXPECT_EQ(g.board.MapGrid[155], SampleImage()[155]);
    EXPECT_EQ(g.board.MapHeader, SampleImage()[156]);
    EXPECT_TRUE(g.board.WriteMapData(0, 1));
    EXPECT_EQ(dir.Read("MAP_DATA.N01"), SampleImage());
}

TEST(StageFile, FieldsLieAtTheirOffsets) {
    Game g;
    TempDir dir;
    g.board.HenInfo.Path = dir.Path();
    g.board.MapGrid[0] = mcWall;
    g.board.MapGrid[14] = mcCrystalB;
    g.board.MapHeader = 0x5A;
    g.board.MyX = 3, g.board.MyY = 4, g.board.MyLife = 10, g.board.MyMagic = 2;
    g.board.Enemy[2] = {.X = 6, .Y = 7, .Color = 1, .Kind = 2, .Active = 1};
    std::filesystem::create_directory(dir / "_B_");
    g.board.WriteMapData(1, 2);
    const auto bytes = dir.Read("_B_/MAP_DATA.B02");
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

TEST(StageFile, ShortFileLeavesTheUnreachedStateAlone) {
    TempDir dir;
    auto bytes = SampleImage();
    bytes.resize(190);  // ends right after slot 1
    dir.Write("MAP_DATA.N00", bytes);
    Game g;
    g.board.HenInfo.Path = dir.Path();
    const EnemySlot slot2{.X = 9, .Y = 8, .DX = 1, .Interval = 350, .Color = 2, .Kind = 1, .Chip = 131, .Active = 1};
    g.board.Enemy[2] = slot2;
    g.board.Enemy[3] = slot2;
    g.board.ReadMapData(0, 0);
    EXPECT_EQ(g.board.Enemy[1].Active, bytes[173]);
    for (int n : {2, 3}) {
        EXPECT_EQ(g.board.Enemy[n].X, 9);
        EXPECT_EQ(g.board.Enemy[n].Kind, 1);
        EXPECT_EQ(g.board.Enemy[n].Chip, 131);
        EXPECT_EQ(g.board.Enemy[n].Active, 1);
    }
}

TEST(StageFile, LongFileIsReadUpToItsLayout) {
    TempDir dir;
    auto bytes = SampleImage();
    bytes.resize(300, 0xEE);
    dir.Write("MAP_DATA.N00", bytes);
    Game g;
    g.board.HenInfo.Path = dir.Path();
    g.board.ReadMapData(0, 0);
    g.board.WriteMapData(0, 1);
    EXPECT_EQ(dir.Read("MAP_DATA.N01"), SampleImage());
}

TEST(StageFile, MissingFileRaisesAfterClearingTheGrid) {
    TempDir dir;
    Game g;
    g.board.HenInfo.Path = dir.Path();
    std::fill(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), mcWall);
    g.board.MyX = 4, g.board.MyDir = 2, g.board.MapHeader = 9;
    EXPECT_THROW(g.board.ReadMapData(2, 3), platform::FileError);
    for (uint8_t c : g.board.MapGrid) ASSERT_EQ(c, 0);
    EXPECT_EQ(g.board.MyX, 4);
    EXPECT_EQ(g.board.MyDir, 2);
    EXPECT_EQ(g.board.MapHeader, 9);
    EXPECT_TRUE(g.view.calls.empty());
}

TEST(StageFile, WriteIntoMissingFolderRaises) {
    TempDir dir;
    Game g;
    g.board.HenInfo.Path = dir / "gone";
    EXPECT_THROW(g.board.WriteMapData(0, 1), platform::FileError);
}
