// SPDX-License-Identifier: MIT
// The stage-file image turned into a stage record and back, field by field.
#include "game/board/StageData.h"

namespace board {

namespace {

// Visits every field of the stage in the order of the file.
template <class Stage, class Visit>
void Layout(Stage& stage, Visit&& visit) {
    for (auto& cell : stage.MapGrid) visit(cell);
    visit(stage.MapHeader);
    visit(stage.MyX);
    visit(stage.MyY);
    visit(stage.MyLife);
    visit(stage.MyMagic);
    for (auto& e : stage.Enemy) {
        visit(e.Active);
        visit(e.X);
        visit(e.Y);
        visit(e.Kind);
        visit(e.Color);
    }
}

// Each byte past the end of the file keeps what its field held.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    void operator()(uint8_t& v) { v = Next(v); }
    void operator()(int32_t& v) {
        auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            const uint8_t byte = Next(static_cast<uint8_t>(u >> shift));
            u = (u & ~(0xFFu << shift)) | uint32_t(byte) << shift;
        }
        v = static_cast<int32_t>(u);
    }

private:
    uint8_t Next(uint8_t kept) {
        const size_t at = at_++;
        return at < bytes_.size() ? bytes_[at] : kept;
    }

    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

class Writer {
public:
    void operator()(uint8_t v) { bytes.push_back(v); }
    void operator()(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
    }

    std::vector<uint8_t> bytes;
};

}  // namespace

void DecodeStage(const std::vector<uint8_t>& bytes, StageData& stage) { Layout(stage, Reader(bytes)); }

std::vector<uint8_t> EncodeStage(const StageData& stage) {
    Writer writer;
    writer.bytes.reserve(kStageFileSize);
    Layout(stage, writer);
    return writer.bytes;
}

}  // namespace board
