// SPDX-License-Identifier: MIT
// A chapter's stages loaded from sources or compiled files, and their analysis for qzstage analyze.
#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "tools/Chapter.h"
#include "tools/Diagnostic.h"
#include "tools/StageAnalysis.h"

namespace qzstage {

// The stages of a chapter: from its source folder (chapter.txt and the stage
// texts) or from a compiled chapter folder (HENDATA.QZ and the stage files).
struct ChapterStages {
    int32_t maxStage = 0;
    std::map<StageId, board::StageData> stages;
};
std::optional<ChapterStages> LoadChapterStages(const std::string& folder, Diagnostics& errors);

struct ChapterAnalysis {
    int32_t maxStage = 0;
    std::map<StageId, StageAnalysis> stages;
};
ChapterAnalysis AnalyzeChapter(const ChapterStages& chapter, size_t stateLimit = play::kDefaultStateLimit);

// The exit a stage's own route leaves by (for N-00 its shortest exit).
const ExitAnalysis* OwnExit(StageId id, const StageAnalysis& stage);

// The pushes of a solution before the one against the gate that clears.
int PushesBeforeClear(const SolutionFigures& figures);

// What every way through the stage needs: the mechanics all its exits use,
// and the enemies that can reach the hero.
uint32_t NeededMechanics(const StageAnalysis& stage);

// A table for reading: one row per stage and exit, then per route the ramp
// of its own exits and per stage the mechanics it needs.
void PrintTable(std::ostream& out, const ChapterAnalysis& chapter);
// The same, one record per line with tab-separated fields, each line led by
// its kind: "exit", "ramp", "needs".
void PrintTsv(std::ostream& out, const ChapterAnalysis& chapter);

}  // namespace qzstage
