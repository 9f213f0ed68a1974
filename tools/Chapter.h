// SPDX-License-Identifier: MIT
// A chapter source folder: its chapter.txt, and its stages compiled into an installation.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/board/StageData.h"
#include "tools/ChapterSource.h"
#include "tools/Diagnostic.h"
#include "tools/StageText.h"

namespace qzstage {

// The chapter descriptor: everything clear but the last stage number.
std::vector<uint8_t> HenDataBytes(int32_t maxStage);

// The chapter index listing the chapters in order, Shift-JIS, CRLF lines.
std::vector<uint8_t> HenIdxBytes(const std::vector<ChapterInfo>& chapters);

// The index entry an installed chapter carries in its own folder, so that an
// index can be made from whatever chapters are installed: its name
// (Shift-JIS) and folder, under the keys the chapter index uses for its first.
inline constexpr const char* kChapterEntryFile = "HENIDX.ENT";
std::vector<uint8_t> ChapterEntryBytes(const ChapterInfo& chapter);

// Reads and compiles one chapter source folder; adds to errors.
std::optional<CompiledChapter> CompileChapter(const std::string& dir, Diagnostics& errors);

// Files every chapter folder gets beside its stages, when given: the story
// program as STORY.EXE and the pattern tile it reads beside itself.
struct ChapterCompanions {
    std::string storyProgram;
    std::string patternTile;
};

// Compiles chapter source folders (chapter.txt and one text per stage) into
// an installation: the chapter index, and per chapter its descriptor, stage
// files, the stages' titles and hints when any has them, and companions. Every chapter must pass CheckChapter as it
// would be installed; its complaints point into the stage texts. Writes nothing when any source has an error; the
// check's warnings go to warnings when given.
bool BuildInstallation(const std::string& installDir, const std::vector<std::string>& sourceDirs,
                       const ChapterCompanions& companions, Diagnostics& errors, Diagnostics* warnings = nullptr);

}  // namespace qzstage
