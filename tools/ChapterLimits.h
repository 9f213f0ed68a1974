// SPDX-License-Identifier: MIT
// What a chapter worth playing keeps to: limits on the analysis, set by name.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "tools/ChapterAnalysis.h"
#include "tools/Diagnostic.h"

namespace qzstage {

// What a chapter worth playing keeps to, as far as the analysis can tell.
// Each value can be set by name (Set); the defaults are the content goals.
struct ChapterLimits {
    int thinPushes = 1;            // an exit after N-00 needs more than this many pushes before the clearing one
    int thinCasts = 1;             // ... or more than this many casts
    int dropPercent = 25;          // a fall in keys of more than this from one stage to the next
    int maxDrops = 1;              // ... happens at most this often per route
    int lastStageFactor = 2;       // stage 8 needs this many times stage 1's pushes (casts on G)
    int twoObjectPercent = 34;     // from stage 4 on, at least this share of stages move two objects or more
    int minCellsApart = 30;        // any two stages differ in at least this many cells, turned and moved as fits best
    int pauseHitPercent = 15;      // a 3 s pause costs a hit at no more of the positions (first two thirds of a route)
    int latePauseHitPercent = 35;  // ... and on the last third
    int maxPausePercent = 10;      // a 3 s pause costs a life at no more of the positions
    int safePaceMs = 600;          // the solution clears unhurt at every pace up to this (first two thirds)
    int lateSafePaceMs = 500;      // ... and on the last third
    int startGraceMs = 3000;       // no enemy hits a hero who stands still at the start before this
    int firstStageCells = 40;      // a stage that brings a new mechanic has at most this many walkable cells
    int firstStageDeadPercent = 10;  // ... and at most this share of dead positions
    int newPerStage = 1;             // mechanics a stage may add to what its path has taught

    // "name=value"; false for an unknown name or a value that is no number.
    bool Set(const std::string& assignment);
    static std::string Names();
};

// Every breach of the limits: exits that are trivial or shorter off-route,
// ramps, stages too alike, cells left empty (code 0), enemies that cannot
// reach the hero, lose a life at 0.5 s a key, hit in a 3 s pause too often,
// hit a slow player or one who stands still at the start, and, along every
// path from N-00, stages that need what the path has not taught. A path
// starts knowing what the chapters played before taught.
Diagnostics CheckLimits(const ChapterStages& stages, const ChapterAnalysis& analysis, const ChapterLimits& limits,
                        uint32_t taughtBefore = 0);

// The mechanics a chapter teaches: what any of its exits needs.
uint32_t TaughtMechanics(const ChapterAnalysis& analysis);

// The fewest cells in which two boards differ, the second turned or mirrored
// (any of the eight ways) and moved as fits best; the margin beyond a board
// counts as wall, and an obstacle as a wall, since they play alike.
int CellsApart(const board::StageData& a, const board::StageData& b);

}  // namespace qzstage
