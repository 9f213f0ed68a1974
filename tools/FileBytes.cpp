#include "tools/StageData.h"

#include "platform/FileStream.h"

namespace qzstage {

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

int32_t GetInt32(const std::vector<uint8_t>& in, size_t& at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(in[at + size_t(i)]) << (8 * i);
    at += 4;
    return static_cast<int32_t>(u);
}

}  // namespace

std::vector<uint8_t> EncodeStage(const StageData& stage) {
    std::vector<uint8_t> out(stage.grid.begin(), stage.grid.end());
    out.reserve(kStageFileSize);
    out.push_back(stage.header);
    PutInt32(out, stage.heroX);
    PutInt32(out, stage.heroY);
    PutInt32(out, stage.life);
    PutInt32(out, stage.magic);
    for (const EnemyEntry& e : stage.enemies) {
        out.push_back(e.active);
        PutInt32(out, e.x);
        PutInt32(out, e.y);
        PutInt32(out, e.kind);
        PutInt32(out, e.color);
    }
    return out;
}

std::optional<StageData> DecodeStage(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != kStageFileSize) return std::nullopt;
    StageData stage;
    size_t at = 0;
    for (uint8_t& cell : stage.grid) cell = bytes[at++];
    stage.header = bytes[at++];
    stage.heroX = GetInt32(bytes, at);
    stage.heroY = GetInt32(bytes, at);
    stage.life = GetInt32(bytes, at);
    stage.magic = GetInt32(bytes, at);
    for (EnemyEntry& e : stage.enemies) {
        e.active = bytes[at++];
        e.x = GetInt32(bytes, at);
        e.y = GetInt32(bytes, at);
        e.kind = GetInt32(bytes, at);
        e.color = GetInt32(bytes, at);
    }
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
