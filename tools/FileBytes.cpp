// SPDX-License-Identifier: MIT
// Whole files read and written as bytes, and a stage taken only from exactly one stage file.
#include "tools/FileBytes.h"

#include "platform/FileStream.h"

namespace qzstage {

// Reads and writes whole files as byte vectors, and turns bytes into a stage or into source text.
// WholeStage decodes only when the length matches exactly, so a short or overlong file gives
// nothing instead of a partly filled stage.
std::optional<board::StageData> WholeStage(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != board::kStageFileSize) return std::nullopt;
    board::StageData stage;
    board::DecodeStage(bytes, stage);
    return stage;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    const std::string bytes =
        platform::FileStream(path, platform::FileStream::Mode::OpenRead).ReadAll(kMaxChapterFileBytes);
    return {bytes.begin(), bytes.end()};
}

std::string SourceText(const std::vector<uint8_t>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::string ReadSourceText(const std::string& path) { return SourceText(ReadFileBytes(path)); }

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    platform::FileStream out(path, platform::FileStream::Mode::Create);
    out.Write(bytes.data(), bytes.size());
}

}  // namespace qzstage
