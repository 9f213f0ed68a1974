// SPDX-License-Identifier: MIT
// Finding the story program and its pattern tile that a chapter is compiled with.
#include "tools/Companions.h"

#include <filesystem>
#include <initializer_list>

namespace qzstage {

namespace {

namespace fs = std::filesystem;

// The first of the places that holds a file; empty when none does.
std::string FirstExisting(std::initializer_list<fs::path> places) {
    for (const fs::path& p : places)
        if (fs::is_regular_file(p)) return p.lexically_normal().string();
    return {};
}

}  // namespace

std::string FindInstallation(const std::string& programDir) {
    const std::string index = FirstExisting({fs::path(programDir) / QZ_INDEX_FROM_BIN, QZ_INDEX_BUILT});
    return index.empty() ? "" : fs::path(index).parent_path().string();
}

CompanionSearch FindCompanions(ChapterCompanions given, const std::string& programDir) {
    const fs::path here(programDir);
    // Installed, the programs lie in libexec and the data in share beside
    // qzstage's bin or games folder; in a build folder, where the build put them.
    if (given.storyProgram.empty()) given.storyProgram = FirstExisting({here / QZ_STORY_FROM_BIN, QZ_STORY_BUILT});
    if (given.patternTile.empty()) given.patternTile = FirstExisting({here / QZ_TILE_FROM_BIN, QZ_TILE_BUILT});
    if (given.storyProgram.empty())
        return {std::nullopt, "the story program was not found beside qzstage: give it with --story PROGRAM"};
    if (given.patternTile.empty())
        return {std::nullopt,
                "the pattern tile MiniTail.bmp was not found beside qzstage: give it with --pattern TILE"};
    return {given, ""};
}

}  // namespace qzstage
