// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/play/Solver.h"
#include "tests/support/BoardFixture.h"

using namespace board;

namespace {

// Enemies and facing as the game stands: the hint searches from there.
struct HintCase {
    const char* what;
    std::vector<std::string> rows;
    int32_t facing;
    std::optional<int32_t> expected;
};

}  // namespace

TEST(HintTest, PointsTheFirstStepOfAShortestWay) {
    const HintCase kCases[] = {
        {"push up", {"#####", "##X##", "##G##", "#...#", "#.@.#", "#####"}, 1, 0},
        {"around to the right", {"#######", "#X#...#", "#G#.#.#", "#.#@#.#", "#.....#", "#######"}, 1, 1},
        {"a wall in the way", {"#####", "##X##", "##G##", "##%##", "#.@.#", "#####"}, 1, std::nullopt},
    };
    for (const HintCase& c : kCases) {
        Recorder view;
        ScriptedRandom random;
        MemoryStages stages;
        StageEvents events;
        Board b(view, random, stages, events);
        std::fill(std::begin(b.MapGrid), std::end(b.MapGrid), uint8_t(mcWall));
        for (size_t y = 0; y < c.rows.size(); ++y)
            for (size_t x = 0; x < c.rows[y].size(); ++x) {
                const char ch = c.rows[y][x];
                if (ch == '@') b.MyX = int32_t(x), b.MyY = int32_t(y);
                b.SetCode(int(x), int(y), ch == '@' ? uint8_t(mcFloor) : CodeOfCell(ch).value());
            }
        b.MyDir = c.facing;
        b.MyLife = 3;
        const std::vector<uint8_t> before(std::begin(b.MapGrid), std::end(b.MapGrid));
        EXPECT_EQ(play::HintDirection(b), c.expected) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(std::begin(b.MapGrid), std::end(b.MapGrid)), before) << c.what;
    }
}
