// SPDX-License-Identifier: MIT
// Every tape a chapter folder holds: the game's own (the last attempt and
// each stage's best clear) and the author's shipped solutions.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/files/Tape.h"

namespace files {

// The folder TAPES in the chapter's folder, beside the save slots.
std::string TapeFolder(const std::string& chapterPath);
// TAPES\LAST.TAP: the last attempt that ended, clear or not.
std::string LastTapePath(const std::string& chapterPath);
// TAPES\B05.TAP: the clear of the stage with the fewest inputs.
std::string BestTapePath(const std::string& chapterPath, int32_t route, int32_t number);
// The stages with a kept best clear, by name ("B05"), in the order of their names.
std::vector<std::string> BestTapeStages(const std::string& chapterPath);
// The kept best clear of the stage of that name.
std::string BestTapePath(const std::string& chapterPath, const std::string& stageName);

// The folder SOLUTION in the chapter's folder: the author's tapes, shipped
// with the chapter.
std::string SolutionFolder(const std::string& chapterPath);
// "B05-G.tap": the shipped tape of stage B05 that clears it to route G.
std::string SolutionTapeName(int32_t route, int32_t number, int32_t toRoute);
std::string SolutionTapePath(const std::string& chapterPath, int32_t route, int32_t number, int32_t toRoute);

// Keeps an ended attempt as the chapter's last, and as its stage's best when
// it clears with fewer inputs than the kept best (or the kept one is gone or
// unreadable); a tape of no chapter, or one LoadTape would refuse, is not kept. Each file is replaced by rename: a
// write that fails raises FileError and leaves the older tape whole.
void KeepTape(const Tape& tape);

struct TapeLoad {
    std::optional<Tape> tape;
    std::string error;  // empty when the file is missing
};
// Reads a tape file; a missing file gives neither tape nor error. A file that
// cannot be read, is no regular file or is larger than kMaxTapeBytes is
// refused like a malformed tape, the error naming it.
TapeLoad LoadTape(const std::string& path);

}  // namespace files
