// SPDX-License-Identifier: MIT
// The stage titles and hints a chapter may carry beside its stages.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

// A chapter's stage titles and its author's hints, in a file of their own
// beside the stages, so that a chapter without it plays as before: one
// section per stage named as its file ("[B05]"), keys Title and Hint, texts
// in Shift-JIS like the chapter index, CRLF lines.
inline constexpr const char* kStageWordsFile = "MAPWORDS.INI";
inline constexpr const char* kTitleKey = "Title";
inline constexpr const char* kHintKey = "Hint";

// What the game window can show: longer texts are cut, never split inside a
// character.
inline constexpr size_t kMaxTitleBytes = 64;
inline constexpr size_t kMaxHintBytes = 240;
// Only the start of a larger file is read.
inline constexpr size_t kMaxWordsFileBytes = 64 * 1024;

// Shift-JIS bytes, as stored.
struct StageWords {
    std::string title, hint;
    bool operator==(const StageWords&) const = default;
};

// A line the reader could not use, or used only in part; the rest of the
// file is read all the same.
struct WordsProblem {
    int line = 0;  // from 1; 0 for the file as a whole
    std::string message;
};

struct ChapterWords {
    using StageKey = std::pair<int32_t, int32_t>;  // route, number
    std::map<StageKey, StageWords> stages;
    std::vector<WordsProblem> problems;

    // The words of a stage, or nothing when it has none.
    const StageWords* Of(int32_t route, int32_t number) const;
};

// Reads the file's bytes, whatever they hold.
ChapterWords ParseChapterWords(std::string_view bytes);

// The file in a chapter folder; a chapter without one, or with one that
// cannot be read, has no words.
ChapterWords ReadChapterWords(const std::string& chapterPath);

// The file's bytes for the given words; stages without words are left out.
std::string ChapterWordsBytes(const std::map<ChapterWords::StageKey, StageWords>& stages);

}  // namespace files
