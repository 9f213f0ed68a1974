// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// What is wrong with a chapter's folder name, if anything: it is one name
// below the data folder, of letters, digits, '_', '-' and '.', and neither
// "." nor "..", wherever it comes from.
std::optional<std::string> FolderNameProblem(const std::string& folder);

struct ChapterParse {
    std::optional<ChapterInfo> chapter;
    Diagnostics errors;
};
ChapterParse ParseChapterText(const std::string& text, const std::string& fileName);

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

// The chapter descriptor: everything clear but the last stage number.
std::vector<uint8_t> HenDataBytes(int32_t maxStage);

// The chapter index listing the chapters in order, Shift-JIS, CRLF lines.
std::vector<uint8_t> HenIdxBytes(const std::vector<ChapterInfo>& chapters);

// The index entry an installed chapter carries in its own folder, so that an
// index can be made from whatever chapters are installed: its name
// (Shift-JIS) and folder, under the keys the chapter index uses for its first.
inline constexpr const char* kChapterEntryFile = "HENIDX.ENT";
std::vector<uint8_t> ChapterEntryBytes(const ChapterInfo& chapter);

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
// Reads and compiles one chapter source folder; adds to errors.
std::optional<CompiledChapter> CompileChapter(const std::string& dir, Diagnostics& errors);

// The folder of a compiled chapter holding the author's tapes, one per stage
// and route a stage clears to ("B05-G.tap"), copied from the source folder.
constexpr char kSolutionFolder[] = "SOLUTION";

// Files every chapter folder gets beside its stages, when given: the story
// program as STORY.EXE and the pattern tile it reads beside itself.
struct ChapterCompanions {
    std::string storyProgram;
    std::string patternTile;
};

// Compiles chapter source folders (chapter.txt and one text per stage) into
// an installation: the chapter index, and per chapter its descriptor, stage
// files, the stages' titles and hints when any has them, and companions. Every chapter must pass CheckChapter as it would be
// installed; its complaints point into the stage texts. Writes nothing when
// any source has an error; the check's warnings go to warnings when given.
bool BuildInstallation(const std::string& installDir, const std::vector<std::string>& sourceDirs,
                       const ChapterCompanions& companions, Diagnostics& errors, Diagnostics* warnings = nullptr);

}  // namespace qzstage
