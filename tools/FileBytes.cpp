#include "tools/FileBytes.h"

#include "platform/FileStream.h"

namespace qzstage {

std::optional<board::StageData> WholeStage(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != board::kStageFileSize) return std::nullopt;
    board::StageData stage;
    board::DecodeStage(bytes, stage);
    return stage;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    while (const size_t n = in.Read(chunk, sizeof chunk)) bytes.insert(bytes.end(), chunk, chunk + n);
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    platform::FileStream out(path, platform::FileStream::Mode::Create);
    out.Write(bytes.data(), bytes.size());
}

}  // namespace qzstage
