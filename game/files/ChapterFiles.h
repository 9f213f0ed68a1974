// SPDX-License-Identifier: MIT
// The chapter files: the index HENIDX.INI, each chapter's descriptor HENDATA.QZ and USEHEN.INI.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/GameState.h"

namespace files {

inline constexpr int kMaxChapters = 10;

// The chapter index: in [Hen-Data] the number of chapters (IdxCnt) and the
// folder of their data (CmnDataPath); chapter n's name as Hen<n> in [Name],
// its folder below the data folder as Path<n> in [Path].
inline constexpr const char* kHenIdxFile = ".\\HENIDX.INI";
inline constexpr const char* kIndexSection = "Hen-Data";
inline constexpr const char* kIndexCountKey = "IdxCnt";
inline constexpr const char* kDataPathKey = "CmnDataPath";
inline constexpr const char* kNameSection = "Name";
inline constexpr const char* kPathSection = "Path";
std::string NameKey(int chapter);
std::string PathKey(int chapter);
// The data folder an installation keeps its chapters in, below the current folder.
inline constexpr const char* kDataFolder = "QZ_DAT";

// The chapter in use: [Use-Hen] with the chapter's Name, Path and MaxStage.
inline constexpr const char* kUseHenFile = ".\\USEHEN.INI";
inline constexpr const char* kUseHenSection = "Use-Hen";
inline constexpr const char* kUseHenName = "Name";
inline constexpr const char* kUseHenPath = "Path";
inline constexpr const char* kUseHenMaxStage = "MaxStage";

// Each chapter folder holds its descriptor.
inline constexpr const char* kDescriptorFile = "HENDATA.QZ";

// One chapter of the index. Both texts are the index file's bytes (Shift-JIS).
struct ChapterIndexEntry {
    std::string Name;
    std::string Path;  // relative to CmnDataPath
};

// The chapter descriptor HENDATA.QZ; its in-memory layout is the file's image.
// Only MaxStage is used; the length-prefixed texts are carried along.
struct ChapterDescriptor {
    uint8_t Text8a[9];
    uint8_t Text8b[9];
    uint8_t Text16[17];
    uint8_t Text40[41];
    int32_t MaxStage;
    uint8_t Text255[256];
};
static_assert(sizeof(ChapterDescriptor) == 336);
static_assert(offsetof(ChapterDescriptor, MaxStage) == 76);
static_assert(offsetof(ChapterDescriptor, Text255) == 80);
static_assert(std::endian::native == std::endian::little, "file images are little-endian");

// The descriptor's file image.
std::vector<uint8_t> DescriptorBytes(const ChapterDescriptor& descriptor);
// The descriptor a whole file image holds; nothing for bytes of any other size.
std::optional<ChapterDescriptor> DescriptorOfBytes(const std::vector<uint8_t>& bytes);

// The chapters of the installation as the title window knows them.
class ChapterIndex {
public:
    ChapterIndexEntry HenIdx[kMaxChapters + 1];  // entries 1..10; element 0 is not used
    std::string CmnDataPath = DefaultDataPath();
    ChapterDescriptor HenData{};

    // Reads the chapter index. names is emptied, then receives the name of
    // every chapter read, in order (an empty name too). Returns their number, 0..10.
    int ReadHenIdx(std::vector<std::string>& names);

    // Reads chapter c's descriptor into HenData. True when its MaxStage is
    // above 0; false for a missing descriptor and for c outside 1..10.
    bool ReadHenData(int c);

    // Writes chapter c as the chapter in use, with HenData's MaxStage as read.
    // False, writing nothing, for c outside 1..10.
    bool WriteHenInfo(int c) const;

    // CmnDataPath + "\" + chapter c's Path.
    std::string ChapterFolder(int c) const;

    // ".\QZ_DAT": the data folder when there is no index.
    static std::string DefaultDataPath() { return std::string(".\\") + kDataFolder; }

private:
    static bool Valid(int c) { return c >= 1 && c <= kMaxChapters; }
};

// Fills the chapter in use from the chapter-in-use file; a missing file or key
// leaves its default. MaxStage is held to at most 33. True when it is above 0.
bool ReadHenInfo(board::ChapterInUse& info);

}  // namespace files
