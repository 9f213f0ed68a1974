// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// Casts spells from a known cell and compares the board, the hero and the log of draw calls with
// what is expected. A table gives the hero's cell, the cell in front and an optional enemy slot
// for the first test; two more tests cover the four facings and the board's edge. CastMagic
// returns whether it changed anything, and the tests hold it to that: a refused cast must leave
// cells, hero and log as they were.
enum class Slot { None, Active, Inactive };  // an enemy slot's position on the target cell

// One row of the table: the two cells and the slot before the cast, then the expected return value
// and the same two cells afterwards.
struct Cast {
    const char* what;
    // Held as a plain integer so that a row can also pass a value that names no spell, such as 4.
    int32_t magic;
    uint8_t here, target;  // the hero's cell (5, 5) and the cell in front, (5, 4)
    Slot enemy;
    // The expected result of CastMagic. It also selects the expected draw calls and, for a swap,
    // the hero's expected move.
    bool changed;
    // A refused row repeats here and target. A successful swap exchanges them: floor and
    // mcCrystalG become mcCrystalG and floor.
    uint8_t hereAfter, targetAfter;
};

// The hero faces up from (5, 5).
const Cast kCasts[] = {
    {"make block on floor", mgMakeBlock, mcFloor, mcFloor, Slot::None, true, mcFloor, mcMagicBlock},
    {"make block on an active enemy", mgMakeBlock, mcFloor, mcFloor, Slot::Active, false, mcFloor, mcFloor},
    {"make block where an inactive slot lies", mgMakeBlock, mcFloor, mcFloor, Slot::Inactive, true, mcFloor,
     mcMagicBlock},
    {"make block on a crystal", mgMakeBlock, mcFloor, mcCrystalG, Slot::None, false, mcFloor, mcCrystalG},
    {"make block on a block", mgMakeBlock, mcFloor, mcMagicBlock, Slot::None, false, mcFloor, mcMagicBlock},
    {"make block on nothing", mgMakeBlock, mcFloor, mcNone, Slot::None, false, mcFloor, mcNone},
    {"erase a block", mgEraseBlock, mcFloor, mcMagicBlock, Slot::None, true, mcFloor, mcFloor},
    {"erase a block under an enemy", mgEraseBlock, mcFloor, mcMagicBlock, Slot::Active, true, mcFloor, mcFloor},
    {"erase a crystal", mgEraseBlock, mcFloor, mcCrystalB, Slot::None, false, mcFloor, mcCrystalB},
    {"erase floor", mgEraseBlock, mcFloor, mcFloor, Slot::None, false, mcFloor, mcFloor},
    {"swap a crystal", mgSwap, mcFloor, mcCrystalG, Slot::None, true, mcCrystalG, mcFloor},
    {"swap a crystal under an enemy", mgSwap, mcFloor, mcCrystalM, Slot::Active, true, mcCrystalM, mcFloor},
    {"swap a block", mgSwap, mcFloor, mcMagicBlock, Slot::None, true, mcMagicBlock, mcFloor},
    {"swap a switch", mgSwap, mcFloor, mcSwitchM, Slot::None, true, mcSwitchM, mcFloor},
    {"swap a pick-up", mgSwap, mcFloor, mcPickup1, Slot::None, true, mcPickup1, mcFloor},
    {"swap nothing", mgSwap, mcFloor, mcNone, Slot::None, true, mcNone, mcFloor},
    {"swap floor", mgSwap, mcFloor, mcFloor, Slot::None, false, mcFloor, mcFloor},
    {"swap a wall", mgSwap, mcFloor, mcWall, Slot::None, false, mcFloor, mcWall},
    {"swap fixed floor", mgSwap, mcFloor, mcFixedFloor, Slot::None, false, mcFloor, mcFixedFloor},
    {"swap an obstacle", mgSwap, mcFloor, mcObstacle, Slot::None, false, mcFloor, mcObstacle},
    {"swap a magic item", mgSwap, mcFloor, mcMagicItem, Slot::None, false, mcFloor, mcMagicItem},
    {"swap an extra life", mgSwap, mcFloor, mcOneUp, Slot::None, false, mcFloor, mcOneUp},
    {"swap a raised G gate", mgSwap, mcFloor, mcGateUpG, Slot::None, false, mcFloor, mcGateUpG},
    {"swap a raised M gate", mgSwap, mcFloor, mcGateUpM, Slot::None, false, mcFloor, mcGateUpM},
    {"swap a raised B gate", mgSwap, mcFloor, mcGateUpB, Slot::None, false, mcFloor, mcGateUpB},
    {"swap a lowered gate from floor", mgSwap, mcFloor, mcGateG, Slot::None, false, mcFloor, mcGateG},
    {"swap a lowered gate from a lowered gate", mgSwap, mcGateB, mcGateM, Slot::None, true, mcGateM, mcGateB},
    {"swap a lowered gate from nothing", mgSwap, mcNone, mcGateB, Slot::None, true, mcGateB, mcNone},
    {"swap from fixed floor", mgSwap, mcFixedFloor, mcCrystalG, Slot::None, false, mcFixedFloor, mcCrystalG},
    {"no spell", mgNone, mcFloor, mcFloor, Slot::None, false, mcFloor, mcFloor},
    {"unknown spell", 4, mcFloor, mcFloor, Slot::None, false, mcFloor, mcFloor},
};

}  // namespace

TEST(MagicTest, EachSpellAndItsRefusals) {
    for (const Cast& c : kCasts) {
        Game g;
        SetOpenField(g.board);
        g.board.MyX = 5, g.board.MyY = 5, g.board.MyDir = 0, g.board.MyMagic = c.magic;
        g.board.SetCode(5, 5, c.here);
        g.board.SetCode(5, 4, c.target);
        // An inactive slot is still placed on the target cell, which shows that the Active byte
        // decides and not the position alone.
        if (c.enemy != Slot::None) g.PlaceEnemy(1, 5, 4, ekChaser, 0, c.enemy == Slot::Active ? 1 : 0);

        EXPECT_EQ(g.board.CastMagic(), c.changed) << c.what;

        EXPECT_EQ(g.board.CodeAt(5, 5), c.hereAfter) << c.what;
        EXPECT_EQ(g.board.CodeAt(5, 4), c.targetAfter) << c.what;
        // Casting does not use the spell up or turn the hero, whether it succeeds or is refused.
        EXPECT_EQ(g.board.MyMagic, c.magic) << c.what;
        EXPECT_EQ(g.board.MyDir, 0) << c.what;
        EXPECT_EQ(g.board.MyLife, 10) << c.what;
        // A swap also carries the hero into the target cell, from y = 5 to y = 4, so what lay in
        // front of him ends up behind him. The other spells leave him in place.
        const bool swapped = c.changed && c.magic == mgSwap;
        EXPECT_EQ(g.board.MyY, swapped ? 4 : 5) << c.what;
        EXPECT_EQ(g.board.MyX, 5) << c.what;

        // A swap redraws both cells and then the hero, who comes last because he now stands on a
        // cell whose chip was just drawn. Making or erasing a block redraws the target alone.
        std::vector<std::string> drawn;
        if (swapped) {
            drawn = {"PutChip 5,5 " + std::to_string(c.hereAfter) + " 1",
                     "PutChip 5,4 " + std::to_string(c.targetAfter) + " 1", "PutMyChara 5,4 1"};
        } else if (c.changed) {
            drawn = {"PutChip 5,4 " + std::to_string(c.targetAfter) + " 1"};
        }
        // The whole log is compared, so a refused cast must draw nothing at all.
        EXPECT_EQ(g.view.calls, drawn) << c.what;
    }
}

// Directions 0, 1, 2 and 3 are up, down, left and right, with y growing downwards: facing 0 from
// (5, 5) aims at (5, 4).
TEST(MagicTest, SpellsAimByFacing) {
    const struct {
        int32_t dir;
        int x, y;
    } kCases[] = {{0, 5, 4}, {1, 5, 6}, {2, 4, 5}, {3, 6, 5}};
    for (const auto& c : kCases) {
        Game g;
        SetOpenField(g.board);
        g.board.MyX = 5, g.board.MyY = 5, g.board.MyDir = c.dir, g.board.MyMagic = mgMakeBlock;
        EXPECT_TRUE(g.board.CastMagic());
        EXPECT_EQ(g.board.CodeAt(c.x, c.y), mcMagicBlock) << "facing " << c.dir;
        int blocks = 0;
        // Counting over the whole grid shows that no second block appeared on a cell the test does
        // not name.
        for (uint8_t code : g.board.MapGrid) blocks += code == mcMagicBlock;
        EXPECT_EQ(blocks, 1);
    }
}

// Covers a target off the board on two sides, a direction that is none of the four, and a hero who
// himself stands off the board.
TEST(MagicTest, NothingHappensAcrossTheEdgeOfTheBoard) {
    const struct {
        const char* what;
        int32_t x, y, dir, magic;
    } kCases[] = {
        {"swap facing off the top", 5, 0, 0, mgSwap},
        {"block facing off the right", 12, 3, 3, mgMakeBlock},
        {"facing nowhere", 5, 5, 7, mgMakeBlock},
        {"swap from a cell off the board", 5, -1, 1, mgSwap},
    };
    for (const auto& c : kCases) {
        Game g;
        // Floor right up to the border, so that no wall on the board can be the reason for a
        // refusal.
        std::fill(std::begin(g.board.MapGrid), std::end(g.board.MapGrid), uint8_t(mcFloor));
        // The first row's hero stands on this crystal. The last row's hero, at (5, -1) facing
        // down, has it as his target: a swap could take it if his own cell were not checked too.
        g.board.SetCode(5, 0, mcCrystalG);
        g.board.MyX = c.x, g.board.MyY = c.y, g.board.MyDir = c.dir, g.board.MyMagic = c.magic;
        EXPECT_FALSE(g.board.CastMagic()) << c.what;
        EXPECT_EQ(g.board.CodeAt(5, 0), mcCrystalG) << c.what;
        EXPECT_EQ(g.board.MyX, c.x) << c.what;
        EXPECT_EQ(g.board.MyY, c.y) << c.what;
        EXPECT_TRUE(g.view.calls.empty()) << c.what;
    }
}
