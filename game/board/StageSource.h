// SPDX-License-Identifier: MIT
// Where the rules read their stages from and write the one they save, handed in like the generator.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace board {

// Where the rules get their stages from and put the one they write, handed
// in like the generator: the chapter's files on disk in the game, memory for
// the solver, the harnesses and the tests.
class StageSource {
public:
    virtual ~StageSource() = default;

    // The bytes of stage (route, number) of the chapter in chapterPath, as
    // many as the stage holds; a short stage gives fewer than a whole stage
    // file. Raises platform::FileError naming the stage's file when the stage
    // is missing or cannot be read.
    virtual std::vector<uint8_t> ReadStage(const std::string& chapterPath, int32_t route, int32_t number) = 0;

    // Makes bytes the stage (route, number). Raises platform::FileError naming
    // the file when it cannot be written; the stage that was there stays whole.
    virtual void WriteStage(const std::string& chapterPath, int32_t route, int32_t number,
                            const std::vector<uint8_t>& bytes) = 0;
};

// The stages of one chapter held in memory, whatever the chapter's path. A
// stage never put is missing and fails as a missing file does, named by the
// path the chapter's file would have.
class MemoryStages : public StageSource {
public:
    void Put(int32_t route, int32_t number, std::vector<uint8_t> bytes);
    void Remove(int32_t route, int32_t number);
    // The stage's bytes; nullptr when there is none.
    const std::vector<uint8_t>* Find(int32_t route, int32_t number) const;

    std::vector<uint8_t> ReadStage(const std::string& chapterPath, int32_t route, int32_t number) override;
    void WriteStage(const std::string& chapterPath, int32_t route, int32_t number,
                    const std::vector<uint8_t>& bytes) override;

private:
    std::map<std::pair<int32_t, int32_t>, std::vector<uint8_t>> stages_;
};

}  // namespace board
