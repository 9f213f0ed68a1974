// SPDX-License-Identifier: MIT
// Reading the chapter index and descriptor, and reading and writing the chapter in use.
#include "game/files/ChapterFiles.h"

#include <cstring>

#include "game/board/Routes.h"
#include "platform/FileStream.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

namespace files {

std::string NameKey(int chapter) { return "Hen" + std::to_string(chapter); }
std::string PathKey(int chapter) { return "Path" + std::to_string(chapter); }

std::vector<uint8_t> DescriptorBytes(const ChapterDescriptor& descriptor) {
    const auto* image = reinterpret_cast<const uint8_t*>(&descriptor);
    return {image, image + sizeof descriptor};
}

std::optional<ChapterDescriptor> DescriptorOfBytes(const std::vector<uint8_t>& bytes) {
    ChapterDescriptor descriptor;
    if (bytes.size() != sizeof descriptor) return std::nullopt;
    std::memcpy(&descriptor, bytes.data(), sizeof descriptor);
    return descriptor;
}

int ChapterIndex::ReadHenIdx(std::vector<std::string>& names) {
    for (ChapterIndexEntry& e : HenIdx) e = {};
    CmnDataPath = DefaultDataPath();
    names.clear();
    // Only a missing index lists nothing quietly; a folder or a FIFO in its
    // place is reported by the first read.
    if (!platform::AnythingAt(kHenIdxFile)) return 0;

    const platform::IniFile ini(kHenIdxFile);
    int n = ini.ReadInteger(kIndexSection, kIndexCountKey, 0);
    if (n > kMaxChapters) n = kMaxChapters;
    // The key's value replaces the default folder even when the key is missing.
    CmnDataPath = ini.ReadString(kIndexSection, kDataPathKey, "");
    for (int i = 1; i <= n; ++i) {
        HenIdx[i].Name = ini.ReadString(kNameSection, NameKey(i), "");
        HenIdx[i].Path = ini.ReadString(kPathSection, PathKey(i), "");
        names.push_back(HenIdx[i].Name);
    }
    return n < 0 ? 0 : n;
}

bool ChapterIndex::ReadHenData(int c) {
    // A short descriptor fills only its first bytes; the rest stays as cleared here.
    HenData.Text8a[0] = 0;
    HenData.Text8b[0] = 0;
    HenData.Text16[0] = 0;
    HenData.Text40[0] = 0;
    HenData.Text255[0] = 0;
    HenData.MaxStage = 0;
    if (!Valid(c)) return false;

    const std::string path = ChapterFolder(c) + "\\" + kDescriptorFile;
    // A descriptor that is no file, a folder say, counts as missing: the
    // chapter starts nothing and says nothing.
    if (platform::FileExists(path)) {
        platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
        in.Read(&HenData, sizeof HenData);
    }
    return HenData.MaxStage > 0;
}

bool ChapterIndex::WriteHenInfo(int c) const {
    if (!Valid(c)) return false;
    const platform::IniFile ini(kUseHenFile);
    ini.WriteString(kUseHenSection, kUseHenName, HenIdx[c].Name);
    ini.WriteString(kUseHenSection, kUseHenPath, ChapterFolder(c));
    ini.WriteInteger(kUseHenSection, kUseHenMaxStage, HenData.MaxStage);
    return true;
}

std::string ChapterIndex::ChapterFolder(int c) const {
    return CmnDataPath + "\\" + (Valid(c) ? HenIdx[c].Path : std::string());
}

bool ReadHenInfo(board::ChapterInUse& info) {
    const platform::IniFile ini(kUseHenFile);
    info.Name = ini.ReadString(kUseHenSection, kUseHenName, "");
    info.Path = ini.ReadString(kUseHenSection, kUseHenPath, "");
    info.MaxStage = ini.ReadInteger(kUseHenSection, kUseHenMaxStage, 0);
    if (info.MaxStage > board::kMaxStage) info.MaxStage = board::kMaxStage;
    return info.MaxStage > 0;
}

}  // namespace files
