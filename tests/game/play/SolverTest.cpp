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
    int32_t route = 0;    // 0 when no clear happened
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
    } kKeys[] = {{'U', 5, 4, 0, false}, {'D', 5, 6, 1, false}, {'L', 4, 5, 2, false},
                 {'R', 6, 5, 3, false}, {'u', 5, 5, 0, false}, {'d', 5, 5, 1, false},
                 {'l', 5, 5, 2, false}, {'r', 5, 5, 3, false}, {'*', 5, 5, 1, true}};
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

// The keys and counts are those of the search before positions were packed:
// the packed search must find the very same.
TEST(SolverTest, FindsTheShortestClearAndEveryRoute) {
    const struct {
        const char* what;
        Start start;
        std::vector<std::string> rows;
        std::string shortest;  // keys of a shortest clear; empty: none
        int32_t shortestRoute;
        std::string routeKeys[4];  // [route]: the shortest clear to B, G, M; empty for none
        size_t positions;
    } kCases[] = {
        {"G crystal into its raised gate", {2, 1}, {"#############", "#..G.X#######"}, "RR", 2, {"", "", "RR", ""}, 20},
        {"B crystal", {2, 1}, {"#############", "#..B.Z#######"}, "RR", 1, {"", "RR", "", ""}, 20},
        {"M crystal", {2, 1}, {"#############", "#..M.Y#######"}, "RR", 3, {"", "", "", "RR"}, 20},
        {"another family's gate blocks for good", {1, 1}, {"#############", "#.G.Y########"}, "", 0, {}, 12},
        {"a magic block is no crystal", {1, 1}, {"#############", "#.o.X########"}, "", 0, {}, 12},
        {"a lowered gate needs its switch",
         {3, 1},
         {"#############", "#g..G.x######"},
         "LLRRRR",
         2,
         {"", "", "LLRRRR", ""},
         48},
        {"a switch under the start is taken by turning",
         {2, 1},
         {"#############", "#.gG.x#######"},
         "uRR",
         2,
         {"", "", "uRR", ""},
         30},
        {"two crystals give two routes",
         {4, 1},
         {"#############", "#Z.B..G...X##"},
         "LL",
         1,
         {"", "LL", "RRRRR", ""},
         128},
        {"the exchange spell gets behind the crystal",
         {2, 1, board::mgSwap},
         {"#############", "#G.X#########"},
         "L*R",
         2,
         {"", "", "L*R", ""},
         8},
        {"the erase spell clears the way",
         {1, 1, board::mgEraseBlock},
         {"#############", "#.oG.X#######"},
         "R*RRR",
         2,
         {"", "", "R*RRR", ""},
         24},
        {"two magic items select the erase spell",
         {3, 1},
         {"#############", "#**.oG.X#####"},
         "LLRR*RRR",
         2,
         {"", "", "LLRR*RRR", ""},
         76},
        {"the hero starts on a wall and may swap it away",
         {4, 1, board::mgSwap},
         {"#############", "#...#G..X####", "#.......#####"},
         "RRR",
         2,
         {"", "", "RRR", ""},
         1256},
    };
    for (const auto& c : kCases) {
        const StageData stage = StageFrom(c.start, c.rows);
        const play::SolveResult r = play::Solve(stage);
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.states, c.positions) << c.what;
        EXPECT_EQ(r.Solvable(), !c.shortest.empty()) << c.what;
        EXPECT_EQ(r.shortest, c.shortest) << c.what;
        EXPECT_EQ(r.shortestRoute, c.shortestRoute) << c.what;
        for (int32_t route = 1; route <= 3; ++route) {
            const auto& keys = r.routes[size_t(route)];
            EXPECT_EQ(keys.value_or(""), c.routeKeys[route]) << c.what << " route " << route;
            if (!keys) continue;
            const Replay played = Play(stage, *keys);
            EXPECT_EQ(played.route, route) << c.what << ": " << *keys;
            EXPECT_EQ(played.keysUsed, keys->size()) << c.what << ": " << *keys;
        }
    }
}

// A packed position guesses which cells never change and how many codes
// there are; a step that proves a guess wrong begins the search again with
// room to spare, and the answers are those of any search.
TEST(SolverTest, AWrongGuessOfThePackingBeginsTheSearchAgain) {
    const struct {
        const char* what;
        Start start;
        std::vector<std::string> rows;
        size_t positions;
    } kCases[] = {
        {"a wall swapped from under the hero",
         {4, 1, board::mgSwap},
         {"#############", "#...#G..X####", "#.......#####"},
         1256},
        {"a raised gate, a code the start does not hold", {3, 1}, {"#############", "#g..G.x######"}, 48},
    };
    for (const auto& c : kCases) {
        const play::PositionSearch search(StageFrom(c.start, c.rows), 1, {});
        EXPECT_GE(search.Restarts(), 1) << c.what;
        EXPECT_TRUE(search.Complete()) << c.what;
        EXPECT_EQ(search.Size(), c.positions) << c.what;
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
