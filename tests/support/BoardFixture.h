// SPDX-License-Identifier: MIT
// Boards for the tests: scripted draws, boards drawn as text, a game on the recorder.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/CellAlphabet.h"
#include "tests/support/Recorder.h"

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
    // Scripted draws resume from nowhere; the count of draws stands in.
    uint64_t State() const override { return ranges.size(); }
};

// One character per cell, in the cell alphabet of the chapter sources
// (game/board/CellAlphabet.h); anything else is a test mistake. Cells beyond
// the given rows and columns are walls.
inline void SetGrid(board::Board& b, std::initializer_list<std::string> rows) {
    std::fill(std::begin(b.MapGrid), std::end(b.MapGrid), uint8_t(board::mcWall));
    int y = 0;
    for (const std::string& row : rows) {
        for (int x = 0; x < int(row.size()); ++x) {
            const auto code = board::CodeOfCell(row[size_t(x)]);
            if (!code) ADD_FAILURE() << "unknown cell character '" << row[size_t(x)] << "'";
            b.SetCode(x, y, code.value_or(board::mcWall));
        }
        ++y;
    }
}

// A board cleared of all but walls and floor: an open 11 x 10 field inside a wall.
inline void SetOpenField(board::Board& b) {
    SetGrid(b, {"#############", "#...........#", "#...........#", "#...........#", "#...........#", "#...........#",
                "#...........#", "#...........#", "#...........#", "#...........#", "#...........#", "#############"});
}

// A game on the recorder, its stages in memory.
struct Game {
    Recorder view;
    ScriptedRandom random;
    board::MemoryStages stages;
    StageEvents events;
    board::Board board{view, random, stages, events};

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

    // Puts stage (route, number) among the stages, written by the game's own
    // writer from whatever `setup` puts into a scratch game.
    void WriteStage(int32_t route, int32_t number, const std::function<void(board::Board&)>& setup) {
        Recorder scratchView;
        ScriptedRandom scratchRandom;
        StageEvents scratchEvents;
        board::Board scratch(scratchView, scratchRandom, stages, scratchEvents);
        setup(scratch);
        scratch.WriteMapData(route, number);
    }
    // A plain stage: an open field, the hero at (x, y), `life`, no enemies.
    void WriteOpenStage(int32_t route, int32_t number, int x = 3, int y = 4, int32_t life = 7) {
        WriteStage(route, number, [&](board::Board& b) {
            SetOpenField(b);
            b.MyX = x, b.MyY = y, b.MyLife = life, b.MyMagic = 0;
        });
    }
};

// The open field as a stage record, for tests that make stage files; all but
// the grid at its default.
inline board::StageData OpenFieldStage() {
    Game scratch;
    SetOpenField(scratch.board);
    return scratch.board.TakeStage();
}
