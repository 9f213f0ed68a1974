// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// The hero at (5, 5) on an open field, a crystal to his right at (6, 5).
// One slot, n, stands on the cell that matters with the Active byte a stage
// file may hold: 1 takes part, 0 does not, and any other value (a hand-made
// file) only switches the slot's timer on.
struct SlotCase {
    int n;
    uint8_t active;
    std::string What() const { return "slot " + std::to_string(n) + ", Active " + std::to_string(active); }
    bool TakesPart() const { return active == 1; }
};

std::vector<SlotCase> AllSlotCases() {
    std::vector<SlotCase> cases;
    for (int n = 1; n <= 3; ++n)
        for (uint8_t active : {0, 1, 2, 255}) cases.push_back({n, active});
    return cases;
}

void Field(Game& g) {
    SetOpenField(g.board);
    g.board.MyX = 5, g.board.MyY = 5, g.board.MyDir = 3;
}

}  // namespace

TEST(EnemySlotsTest, APushIsBlockedByEachSlotThatTakesPart) {
    for (const SlotCase& c : AllSlotCases()) {
        Game g;
        Field(g);
        g.board.SetCode(6, 5, mcCrystalG);
        g.PlaceEnemy(c.n, 7, 5, ekWanderer, 0, c.active);
        g.board.PushKey(acRight, true);
        EXPECT_EQ(g.board.CodeAt(7, 5), c.TakesPart() ? uint8_t(mcFloor) : uint8_t(mcCrystalG)) << c.What();
        EXPECT_EQ(g.board.MyX, c.TakesPart() ? 5 : 6) << c.What();
    }
}

TEST(EnemySlotsTest, MakingABlockIsRefusedOnEachSlotThatTakesPart) {
    for (const SlotCase& c : AllSlotCases()) {
        Game g;
        Field(g);
        g.board.MyMagic = mgMakeBlock;
        g.PlaceEnemy(c.n, 6, 5, ekWanderer, 0, c.active);
        EXPECT_EQ(g.board.CastMagic(), !c.TakesPart()) << c.What();
        EXPECT_EQ(g.board.CodeAt(6, 5), c.TakesPart() ? uint8_t(mcFloor) : uint8_t(mcMagicBlock)) << c.What();
    }
}

// The hero's contact test after his step, and the tick of the slot's own
// timer, which hurts whatever the Active byte says.
TEST(EnemySlotsTest, TheHerosStepMeetsEachSlotThatTakesPart) {
    for (const SlotCase& c : AllSlotCases()) {
        Game g;
        Field(g);
        g.PlaceEnemy(c.n, 6, 5, 7, 0, c.active);  // a kind that never moves
        g.board.PushKey(acRight, true);
        EXPECT_EQ(g.board.MyX, 6) << c.What();
        EXPECT_EQ(g.board.MyLife, c.TakesPart() ? 9 : 10) << c.What();
        g.board.MoveEnemy(c.n);
        EXPECT_EQ(g.board.MyLife, c.TakesPart() ? 8 : 9) << c.What() << ": its own tick";
    }
}

TEST(EnemySlotsTest, EveryNonZeroSlotRunsItsTimerButOnlyActiveOnesAreSetUp) {
    for (const SlotCase& c : AllSlotCases()) {
        Game g;
        Field(g);
        EnemySlot& e = g.PlaceEnemy(c.n, 8, 8, ekSwapChaser, 1, c.active);
        e.Interval = 1234, e.Chip = 77;
        g.board.InitEnemy();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(g.view.timers[n].enabled, n == c.n && c.active != 0) << c.What() << ", timer " << n;
        EXPECT_EQ(g.view.timers[c.n].interval, c.TakesPart() ? 300 : 1234) << c.What();
        EXPECT_EQ(e.Chip, c.TakesPart() ? 129 : 77) << c.What();
        EXPECT_EQ(g.view.chips.size(), c.TakesPart() ? 1u : 0u) << c.What();
    }
}
