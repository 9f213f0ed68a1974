// SPDX-License-Identifier: MIT
// Files as bytes for the tools, and a stage file taken whole.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/StageData.h"

namespace qzstage {

// A stage file as the tools take it: nothing unless the bytes are exactly one
// stage file.
std::optional<board::StageData> WholeStage(const std::vector<uint8_t>& bytes);

// The largest file of a chapter the tools read whole: sources, stage files,
// descriptors and words files are all far smaller.
inline constexpr size_t kMaxChapterFileBytes = 1024 * 1024;

// Whole-file helpers; they raise platform::FileError naming the file, also
// for a file larger than kMaxChapterFileBytes, which is refused unread.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The text of a source file, without the UTF-8 byte order mark that some
// editors put before it.
std::string SourceText(const std::vector<uint8_t>& bytes);
std::string ReadSourceText(const std::string& path);

}  // namespace qzstage
