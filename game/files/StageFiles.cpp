// SPDX-License-Identifier: MIT
// Stage files read from and written to the chapter folder on disk.
#include "game/files/StageFiles.h"

#include "game/board/Routes.h"
#include "game/board/StageData.h"
#include "platform/FileStream.h"

namespace files {

std::vector<uint8_t> DiskStages::ReadStage(const std::string& chapterPath, int32_t route, int32_t number) {
    platform::FileStream in(board::MapDataPath(chapterPath, route, number), platform::FileStream::Mode::OpenRead);
    std::vector<uint8_t> bytes(board::kStageFileSize);
    // Read gives the number of bytes it got, so a short file yields a short vector and not one
    // padded with zeros; bytes past kStageFileSize are not read.
    bytes.resize(in.Read(bytes.data(), bytes.size()));
    return bytes;
}

void DiskStages::WriteStage(const std::string& chapterPath, int32_t route, int32_t number,
                            const std::vector<uint8_t>& bytes) {
    platform::FileStream out(board::MapDataPath(chapterPath, route, number), platform::FileStream::Mode::Replace);
    out.Write(bytes.data(), bytes.size());
    // Commit comes last: a Write that throws leaves before it, and the old file stays.
    out.Commit();
}

}  // namespace files
