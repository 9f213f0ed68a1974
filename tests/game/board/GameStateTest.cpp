// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"

using namespace board;

// Checks the board's small state operations by direct calls, with no turn played and no stage file
// read: the resets, the index of a clear flag, and cell reads and writes up to and past the edge.
// A test makes its own Game, changes fields through g.board, and reads the result back from there
// or from g.view, which records drawn chips and key preview. Nothing carries over between tests,
// so their order does not matter.
TEST(GameStateTest, ClearProgressKeepsZan) {
    Game g;
    g.board.UsrData.Route = 2, g.board.UsrData.StageNo = 7, g.board.UsrData.Cleared.ClearN00 = 1;
    g.board.UsrData.Cleared.Clear[0] = g.board.UsrData.Cleared.Clear[98] = 1;
    g.board.UsrData.Zan = 4;
    g.board.ClearProgress();
    EXPECT_EQ(g.board.UsrData.Route, 0);
    EXPECT_EQ(g.board.UsrData.StageNo, 0);
    EXPECT_EQ(g.board.UsrData.Cleared.ClearN00, 0);
    for (uint8_t c : g.board.UsrData.Cleared.Clear) ASSERT_EQ(c, 0);
    EXPECT_EQ(g.board.UsrData.Zan, 4);
}

// The fields are first set to values that differ from the defaults, so a field that the reset
// skips would show.
TEST(GameStateTest, InitMyCharaSetsDefaults) {
    Game g;
    g.board.MyDX = 1, g.board.MyMagic = 3, g.board.MyZan = 0, g.board.MyDir = 2;
    g.board.InitMyChara(true);
    EXPECT_EQ(g.board.MyX, 2);
    EXPECT_EQ(g.board.MyY, 5);
    EXPECT_EQ(g.board.MyDX, 0);
    EXPECT_EQ(g.board.MyDir, 0);
    EXPECT_EQ(g.board.MyZan, 5);
    EXPECT_EQ(g.board.MyLife, 10);
    EXPECT_EQ(g.board.MyMagic, mgNone);
    EXPECT_TRUE(g.view.keyPreview);
}

// A stage owns three consecutive bytes counted from stage 1, with B at offset 0 and M at offset 2:
// stage 33 on M gives (33 - 1) * 3 + 2 = 98.
TEST(GameStateTest, ClearIndexCoversTheFlagBytes) {
    EXPECT_EQ(ClearIndex(1, rtB), 0);
    EXPECT_EQ(ClearIndex(1, rtM), 2);
    EXPECT_EQ(ClearIndex(33, rtB), 96);
    EXPECT_EQ(ClearIndex(33, rtM), 98);
}

TEST(GameStateTest, SetFloorDrawsOnlyWhenAsked) {
    Game g;
    g.board.SetFloor(3, 4, false);
    EXPECT_EQ(g.board.CodeAt(3, 4), mcFloor);
    EXPECT_TRUE(g.view.chips.empty());
    g.board.SetFloor(5, 6, true);
    ASSERT_EQ(g.view.chips.size(), 1u);
    EXPECT_EQ(g.view.chips[0], (Recorder::Chip{5, 6, mcFloor, 1}));
}

// Valid cells are x 0 to 12 and y 0 to 11. Comparing the whole grid catches a write at x = 13 that
// lands in some other cell.
TEST(GameStateTest, CellsOffTheBoardReadAsWallAndIgnoreWrites) {
    Game g;
    uint8_t before[kMapCells];
    std::copy(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), before);
    for (auto [x, y] : {std::pair{-1, 0}, {13, 0}, {0, -1}, {0, 12}, {1000, -1000}}) {
        EXPECT_EQ(g.board.CodeAt(x, y), mcWall);
        g.board.SetCode(x, y, mcFloor);
        g.board.SetFloor(x, y, false);
    }
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), g.board.MapGrid));
}

TEST(GameStateTest, OnlyTheThreeCrystalsAreCrystals) {
    Game g;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        g.board.SetCode(0, 0, static_cast<uint8_t>(code));
        EXPECT_EQ(g.board.IsCrystal(0, 0), code == 3 || code == 19 || code == 35) << code;
    }
}
