#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/GameState.h"

namespace files {

inline constexpr int kMaxChapters = 10;
inline constexpr const char* kHenIdxFile = ".\\HENIDX.INI";
inline constexpr const char* kUseHenFile = ".\\USEHEN.INI";
inline constexpr int32_t kMaxStageLimit = 33;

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

// The chapters of the installation as the title window knows them.
class ChapterIndex {
public:
    ChapterIndexEntry HenIdx[kMaxChapters + 1];  // entries 1..10; element 0 is not used
    std::string CmnDataPath = ".\\QZ_DAT";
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

private:
    static bool Valid(int c) { return c >= 1 && c <= kMaxChapters; }
};

// Fills the chapter in use from the chapter-in-use file; a missing file or key
// leaves its default. MaxStage is held to at most 33. True when it is above 0.
bool ReadHenInfo(board::ChapterInUse& info);

}  // namespace files
