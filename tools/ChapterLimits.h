// SPDX-License-Identifier: MIT
// What a chapter worth playing keeps to: limits on the analysis, set by name.
#pragma once
#include <optional>
#include <string>

#include "tools/ChapterAnalysis.h"
#include "tools/Diagnostic.h"

namespace qzstage {

// What a chapter worth playing keeps to, as far as the analysis can tell.
// Each value can be set by name (Set); the defaults are the content goals.
struct ChapterLimits {
    int thinPushes = 1;              // an exit after N-00 needs more than this many pushes
    int thinCasts = 1;               // ... or more than this many casts
    int dropPercent = 25;            // a fall in keys of more than this from one stage to the next
    int maxDrops = 1;                // ... happens at most this often per route
    int lastStageFactor = 2;         // stage 8 needs this many times stage 1's pushes (casts on G)
    int twoObjectPercent = 34;       // from stage 4 on, at least this share of stages move two objects or more
    int minCellsApart = 30;          // any two stages differ in at least this many cells
    int maxPausePercent = 10;        // a 3 s pause costs a life at no more of the positions
    int firstStageCells = 40;        // a stage that brings a new mechanic has at most this many walkable cells
    int firstStageDeadPercent = 10;  // ... and at most this share of dead positions
    int newPerStage = 1;             // mechanics a stage may add to what its path has taught

    // "name=value"; false for an unknown name or a value that is no number.
    bool Set(const std::string& assignment);
    static std::string Names();
};

// Every breach of the limits: exits that are thin or shorter off-route, ramps,
// stages too alike, cells left empty (code 0), enemies that cannot reach the
// hero or lose a life at 0.5 s a key or in a 3 s pause, and, along every path
// from N-00, stages that need what the path has not taught.
Diagnostics CheckLimits(const ChapterStages& stages, const ChapterAnalysis& analysis, const ChapterLimits& limits);

}  // namespace qzstage
