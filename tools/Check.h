// SPDX-License-Identifier: MIT
// What makes a stage or a compiled chapter unsafe or unplayable: the errors and warnings of qzstage check.
#pragma once
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "game/play/Solver.h"
#include "tools/ChapterSource.h"
#include "tools/Diagnostic.h"
#include "tools/StageText.h"

namespace qzstage {

// Values outside the ranges the game relies on, and a playing area that is
// not enclosed. Warnings: tile codes that no rule names. Each points at the
// line of the stage's text that holds what it is about, when lines are given.
struct StageProblems {
    Diagnostics errors;
    Diagnostics warnings;
};
StageProblems CheckStage(const board::StageData& stage, const std::string& file, const StageLines& lines = {});

struct StageReport {
    StageId id;
    play::SolveResult solution;
};

struct ChapterReport {
    int32_t maxStage = 0;
    std::vector<StageReport> stages;  // every stage that was solved
    Diagnostics errors;
    Diagnostics warnings;
};

// Checks a compiled chapter folder: the descriptor, every stage file of the
// chapter (size, values, enclosure, solvable), and that every route a stage
// clears to has its next stage unless the stage is the chapter's last, and
// the stages' words file when the chapter has one.
ChapterReport CheckChapter(const std::string& folder, size_t stateLimit = play::kDefaultStateLimit);

}  // namespace qzstage
