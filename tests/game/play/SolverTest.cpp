// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/CellAlphabet.h"
#include "game/play/PlaySession.h"
#include "game/play/Solver.h"
#include "tests/support/Recorder.h"

using board::StageData;

namespace {

// The hero's start and spell of a fixture stage.
struct Start {
    int32_t x, y;
    int32_t magic = board::mgNone;
};

// A stage whose top rows are given in the cell alphabet; the rows below are
// wall, and so are the cells right of a short row.
StageData StageFrom(Start start, const std::vector<std::string>& rows) {
    StageData s;
    s.MapGrid.fill(board::mcWall);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const auto code = board::CodeOfCell(rows[y][x]);
            if (!code) ADD_FAILURE() << "unknown cell character '" << rows[y][x] << "'";
            s.MapGrid[x + board::kMapWidth * y] = code.value_or(board::mcWall);
        }
    s.MyX = start.x, s.MyY = start.y, s.MyLife = 1, s.MyMagic = start.magic;
    return s;
}

// A session on the recorder whose three next stages exist, all wall.
struct Session {
    Recorder view;
    play::PlaySession play{view, std::make_unique<board::SeededRandom>(1), NextStages()};

    static std::unique_ptr<board::StageSource> NextStages() {
        auto stages = std::make_unique<board::MemoryStages>();
        for (int32_t route = board::rtB; route <= board::rtM; ++route)
            stages->Put(route, 1, std::vector<uint8_t>(board::kStageFileSize, board::mcWall));
        return stages;
    }
};

// Plays keys through the game's rules; the route is read from the stage the
// game starts next.
struct Replay {
    int32_t route = 0;   // 0 when no clear happened
    size_t keysUsed = 0;  // keys pressed up to the clear
};

Replay Play(const StageData& stage, const std::string& keys) {
    Session s;
    board::Board& b = s.play.Game();
    b.HenInfo.MaxStage = 1;
    play::LoadWithoutEnemies(b, stage);
    Replay r;
    for (const char k : keys) {
        const auto key = play::KeyFor(k);
        EXPECT_TRUE(key) << "key '" << k << "'";
        if (!key) break;
        play::Press(s.play, *key);
        ++r.keysUsed;
        if (b.UsrData.StageNo == 1) {
            EXPECT_EQ(s.view.messages.back(), "STAGE CLEAR");
            r.route = b.UsrData.Route;
            break;
        }
    }
    return r;
}

}  // namespace

// Each key of a solution does what its game action does: the hero at (5, 5)
// of an open field, facing down with the spell that makes a block.
TEST(SolverTest, KeysDoTheGameActions) {
    const struct {
        char key;
        int x, y, dir;
        bool block;  // a block made below the hero
    } kKeys[] = {{'U', 5, 4, 0, false}, {'D', 5, 6, 1, false}, {'L', 4, 5, 2, false}, {'R', 6, 5, 3, false},
                 {'u', 5, 5, 0, false}, {'d', 5, 5, 1, false}, {'l', 5, 5, 2, false}, {'r', 5, 5, 3, false},
                 {'*', 5, 5, 1, true}};
    std::vector<std::string> room(1, "#############");
    for (int y = 1; y < 11; ++y) room.push_back("#...........#");
    const StageData field = StageFrom({5, 5, board::mgMakeBlock}, room);
    for (const auto& k : kKeys) {
        const auto key = play::KeyFor(k.key);
        ASSERT_TRUE(key) << k.key;
        Session s;
        play::LoadWithoutEnemies(s.play.Game(), field);
        play::Press(s.play, *key);
        const board::Board& b = s.play.Game();
        EXPECT_EQ(b.MyX, k.x) << k.key;
        EXPECT_EQ(b.MyY, k.y) << k.key;
        EXPECT_EQ(b.MyDir, k.dir) << k.key;
        EXPECT_EQ(b.CodeAt(5, 6) == board::mcMagicBlock, k.block) << k.key;
    }
    for (const char bad : {'x', ' ', 'G', '\0'}) EXPECT_FALSE(play::KeyFor(bad)) << int(bad);
}

TEST(SolverTest, FindsTheShortestClearAndEveryRoute) {
    const struct {
        const char* what;
        Start start;
        std::vector<std::string> rows;
        size_t shortest;  // keys of a shortest clear; 0: none
        int32_t shortestRoute;
        size_t routeKeys[4];  // [route]: keys of the shortest clear to B, G, M; 0 for none
    } kCases[] = {
        {"G crystal into its raised gate", {2, 1}, {"#############", "#..G.X#######"}, 2, 2,
         {0, 0, 2, 0}},
        {"B crystal", {2, 1}, {"#############", "#..B.Z#######"}, 2, 1, {0, 2, 0, 0}},
        {"M crystal", {2, 1}, {"#############", "#..M.Y#######"}, 2, 3, {0, 0, 0, 2}},
        {"another family's gate blocks for good", {1, 1}, {"#############", "#.G.Y########"}, 0, 0,
         {0, 0, 0, 0}},
        {"a magic block is no crystal", {1, 1}, {"#############", "#.o.X########"}, 0, 0,
         {0, 0, 0, 0}},
        {"a lowered gate needs its switch", {3, 1}, {"#############", "#g..G.x######"}, 6, 2,
         {0, 0, 6, 0}},
        {"a switch under the start is taken by turning", {2, 1}, {"#############", "#.gG.x#######"}, 3,
         2, {0, 0, 3, 0}},
        {"two crystals give two routes", {4, 1}, {"#############", "#Z.B..G...X##"}, 2, 1,
         {0, 2, 5, 0}},
        {"the exchange spell gets behind the crystal", {2, 1, board::mgSwap},
         {"#############", "#G.X#########"}, 3, 2, {0, 0, 3, 0}},
        {"the erase spell clears the way", {1, 1, board::mgEraseBlock}, {"#############", "#.oG.X#######"}, 5,
         2, {0, 0, 5, 0}},
        {"two magic items select the erase spell", {3, 1},
         {"#############", "#**.oG.X#####"}, 8, 2, {0, 0, 8, 0}},
    };
    for (const auto& c : kCases) {
        const StageData stage = StageFrom(c.start, c.rows);
        const play::SolveResult r = play::Solve(stage);
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.Solvable(), c.shortest != 0) << c.what;
        EXPECT_EQ(r.shortest.size(), c.shortest) << c.what << ": " << r.shortest;
        EXPECT_EQ(r.shortestRoute, c.shortestRoute) << c.what;
        if (r.Solvable()) {
            EXPECT_EQ(r.routes[size_t(r.shortestRoute)], r.shortest) << c.what;
        }
        for (int32_t route = 1; route <= 3; ++route) {
            const auto& keys = r.routes[size_t(route)];
            EXPECT_EQ(keys ? keys->size() : 0, c.routeKeys[route]) << c.what << " route " << route;
            if (!keys) continue;
            const Replay played = Play(stage, *keys);
            EXPECT_EQ(played.route, route) << c.what << ": " << *keys;
            EXPECT_EQ(played.keysUsed, keys->size()) << c.what << ": " << *keys;
        }
    }
}

TEST(SolverTest, PlaysWithoutEnemies) {
    // An active enemy on the gate's side would stop the push in play; the
    // solver leaves every enemy out.
    StageData stage = StageFrom({1, 1}, {"#############", "#.G.X########"});
    stage.Enemy[0] = {.Active = 1, .X = 3, .Y = 1, .Kind = board::ekChaser, .Color = 1};
    const play::SolveResult r = play::Solve(stage);
    EXPECT_EQ(r.shortest, "RR");
    EXPECT_EQ(r.shortestRoute, 2);
}

TEST(SolverTest, StopsAtThePositionLimit) {
    std::vector<std::string> room(1, "#############");
    for (int y = 1; y < 11; ++y) room.push_back("#...........#");
    room[3] = "#..G.....X..#";
    const StageData stage = StageFrom({1, 1, board::mgMakeBlock}, room);
    const play::SolveResult r = play::Solve(stage, 50);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.states, 50u);

    // A limit of exactly the positions there are still completes the search.
    const StageData corridor = StageFrom({2, 1}, {"#############", "#..G.X#######"});
    const play::SolveResult all = play::Solve(corridor);
    ASSERT_TRUE(all.complete);
    EXPECT_TRUE(play::Solve(corridor, all.states).complete);
    EXPECT_FALSE(play::Solve(corridor, all.states - 1).complete);
}
