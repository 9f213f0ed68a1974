// SPDX-License-Identifier: MIT
// The stages held in memory, for the solver, the harnesses and the tests.
#include "game/board/StageSource.h"

#include <cerrno>

#include "game/board/Routes.h"
#include "platform/FileError.h"

namespace board {

// Keeps each stage as a byte vector in one map keyed by route and number. Reads go through Find
// and writes through Put, so a second write for a stage replaces its bytes.
void MemoryStages::Put(int32_t route, int32_t number, std::vector<uint8_t> bytes) {
    stages_[{route, number}] = std::move(bytes);
}

void MemoryStages::Remove(int32_t route, int32_t number) { stages_.erase({route, number}); }

const std::vector<uint8_t>* MemoryStages::Find(int32_t route, int32_t number) const {
    const auto it = stages_.find({route, number});
    // The pointer refers into the map: adding other stages leaves it valid, removing this one does
    // not.
    return it == stages_.end() ? nullptr : &it->second;
}

std::vector<uint8_t> MemoryStages::ReadStage(const std::string& chapterPath, int32_t route, int32_t number) {
    const std::vector<uint8_t>* stage = Find(route, number);
    if (!stage) throw platform::FileError::CannotOpen(MapDataPath(chapterPath, route, number), ENOENT);
    return *stage;
}

void MemoryStages::WriteStage(const std::string&, int32_t route, int32_t number, const std::vector<uint8_t>& bytes) {
    Put(route, number, bytes);
}

}  // namespace board
