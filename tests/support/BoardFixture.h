#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

// Draws fixed in advance, so that a test knows every outcome.
class ScriptedRandom : public board::Random {
public:
    std::deque<int> draws;
    std::vector<int> ranges;  // the n of every draw asked for, in order

    int Uniform(int n) override {
        ranges.push_back(n);
        if (draws.empty()) {
            ADD_FAILURE() << "a draw was asked for that the test did not script";
            return 0;
        }
        const int v = draws.front();
        draws.pop_front();
        return v;
    }
};

// One character per cell:
//   # wall   . floor   _ nothing (0)   f fixed floor   o obstacle   k magic block
//   g m b  crystals G, M, B      G M B  raised gates of G, M, B
//   * magic item   + extra life
// Anything else is a test mistake. Cells beyond the given rows and columns are walls.
inline uint8_t CodeOf(char c) {
    using namespace board;
    switch (c) {
    case '#': return mcWall;
    case '.': return mcFloor;
    case '_': return mcNone;
    case 'f': return mcFixedFloor;
    case 'o': return mcObstacle;
    case 'k': return mcMagicBlock;
    case 'g': return mcCrystalG;
    case 'm': return mcCrystalM;
    case 'b': return mcCrystalB;
    case 'G': return mcGateUpG;
    case 'M': return mcGateUpM;
    case 'B': return mcGateUpB;
    case '*': return mcMagicItem;
    case '+': return mcOneUp;
    default: ADD_FAILURE() << "unknown cell character '" << c << "'"; return mcWall;
    }
}

inline void SetGrid(board::Board& b, std::initializer_list<std::string> rows) {
    std::fill(std::begin(b.MapGrid), std::end(b.MapGrid), uint8_t(board::mcWall));
    int y = 0;
    for (const std::string& row : rows) {
        for (int x = 0; x < int(row.size()); ++x) b.SetCode(x, y, CodeOf(row[x]));
        ++y;
    }
}

// A board cleared of all but walls and floor: an open 11 x 10 field inside a wall.
inline void SetOpenField(board::Board& b) {
    SetGrid(b, {"#############", "#...........#", "#...........#", "#...........#",
                "#...........#", "#...........#", "#...........#", "#...........#",
                "#...........#", "#...........#", "#...........#", "#############"});
}

struct Game {
    Recorder view;
    ScriptedRandom random;
    board::Board board{view, random};

    Game() {
        board.MyLife = 10;
        board.MyZan = 5;
    }
    // Puts the enemy in slot n; active unless told otherwise.
    board::EnemySlot& PlaceEnemy(int n, int x, int y, int32_t kind, int32_t color, uint8_t active = 1) {
        board::EnemySlot& e = board.Enemy[n];
        e = {};
        e.X = x, e.Y = y, e.Kind = kind, e.Color = color, e.Active = active;
        board.SetEnemyChip(n);
        return e;
    }
};

// A chapter folder with its route sub-folders, for stage files written by the game's own writer.
class Chapter {
public:
    Chapter() {
        for (const char* sub : {"_B_", "_G_", "_M_"}) std::filesystem::create_directory(dir_ / sub);
    }
    const std::string& Path() const { return dir_.Path(); }

    // Writes stage (route, number) from whatever `setup` puts into a scratch game.
    void WriteStage(int32_t route, int32_t number, const std::function<void(board::Board&)>& setup) const {
        Game scratch;
        scratch.board.HenInfo.Path = dir_.Path();
        setup(scratch.board);
        scratch.board.WriteMapData(route, number);
    }
    // A plain stage: an open field, the hero at (x, y), `life`, no enemies.
    void WriteOpenStage(int32_t route, int32_t number, int x = 3, int y = 4, int32_t life = 7) const {
        WriteStage(route, number, [&](board::Board& b) {
            SetOpenField(b);
            b.MyX = x, b.MyY = y, b.MyLife = life, b.MyMagic = 0;
        });
    }

private:
    TempDir dir_;
};
