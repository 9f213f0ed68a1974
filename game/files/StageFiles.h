// SPDX-License-Identifier: MIT
// The chapter's stage files on disk as the rules' stage source.
#pragma once
#include "game/board/StageSource.h"

namespace files {

// The stages of the chapter in use as files in its folder: MAP_DATA.N00
// there, MAP_DATA.B01 .. in its sub-folders _B_, _G_, _M_.
class DiskStages : public board::StageSource {
public:
    // Reads up to one stage file's bytes. A file that cannot be opened or read
    // to its end raises FileError naming it.
    std::vector<uint8_t> ReadStage(const std::string& chapterPath, int32_t route, int32_t number) override;
    // Replaces the file: a write that fails leaves the old file whole.
    void WriteStage(const std::string& chapterPath, int32_t route, int32_t number,
                    const std::vector<uint8_t>& bytes) override;
};

}  // namespace files
