// SPDX-License-Identifier: MIT
// A chapter's sources as every tool holds them: the chapter, its stages by name and where each lies.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/board/StageData.h"
#include "tools/Diagnostic.h"
#include "tools/StageText.h"

namespace qzstage {

// A chapter as its source describes it.
struct ChapterInfo {
    std::string name;    // UTF-8
    std::string folder;  // below the data folder of the installation
    int32_t maxStage = 0;
};

// A stage of a chapter: route 0 N (only stage 0), 1 B, 2 G, 3 M.
struct StageId {
    int32_t route = 0;
    int32_t number = 0;
    bool operator==(const StageId&) const = default;
    auto operator<=>(const StageId&) const = default;
};
// "N00", "B01", ...
std::string StageName(StageId id);
// The stage a source file name ("G05.txt") stands for.
std::optional<StageId> StageIdFromSourceName(const std::string& fileName);
// Where a stage lies in a compiled chapter folder, as the game looks for it.
std::string StageFilePath(const std::string& chapterFolder, StageId id);

// What is wrong with a chapter's folder name, if anything: it is one name
// below the data folder, of letters, digits, '_', '-' and '.', and neither
// "." nor "..", wherever it comes from.
std::optional<std::string> FolderNameProblem(const std::string& folder);

// A chapter.txt read: the chapter, or what is wrong with it.
struct ChapterParse {
    std::optional<ChapterInfo> chapter;
    Diagnostics errors;
};
ChapterParse ParseChapterText(const std::string& text, const std::string& fileName);

// UTF-8 to Shift-JIS; nothing when a character has no Shift-JIS form.
std::optional<std::string> ToShiftJis(const std::string& utf8);

// A chapter source folder compiled: its descriptor and every stage.
// Each stage keeps the text it came from and the lines of its parts, so that
// a complaint about the compiled stage can point into the text.
struct CompiledStage {
    board::StageData stage;
    std::string source;
    StageLines lines;
    StageWords words;
};
struct CompiledChapter {
    std::string sourceDir;
    ChapterInfo info;
    std::map<StageId, CompiledStage> stages;
};

}  // namespace qzstage
