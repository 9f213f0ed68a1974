// SPDX-License-Identifier: MIT
// The tapes the game keeps per chapter: the last attempt and each stage's best clear.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/files/Tape.h"

namespace files {

// The folder TAPES in the chapter's folder, beside the save slots.
std::string TapeFolder(const std::string& chapterPath);
// TAPES\LAST.TAP: the last attempt that ended, clear or not.
std::string LastTapePath(const std::string& chapterPath);
// TAPES\B05.TAP: the clear of the stage with the fewest inputs.
std::string BestTapePath(const std::string& chapterPath, int32_t route, int32_t number);

// Keeps an ended attempt as the chapter's last, and as its stage's best when
// it clears with fewer inputs than the kept best (or the kept one is gone or
// unreadable); a tape of no chapter, or one LoadTape would refuse, is not kept. Each file is replaced by rename: a write that fails raises
// FileError and leaves the older tape whole.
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
