// SPDX-License-Identifier: MIT
// The chapter files of any content, as a game start uses them: the chapter
// index read, one chapter's descriptor read, the chapter in use written into
// whatever file is there and read back by the game window, and the chapter's
// stage titles and hints read; an INI file larger than the bound refused
// unread, naming it. The input: the three files, the chapter chosen (its top
// two bits: 1 makes the index, 2 the chapter in use one byte too large), then
// the words file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <filesystem>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "game/files/StageWords.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "tests/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The two INI files lie in the current folder, the chapters below it.
    static const bool inScratch = chdir(fuzz::Scratch().c_str()) == 0;
    if (!inScratch) abort();

    FuzzedDataProvider in(data, size);
    const std::string index = in.ConsumeRandomLengthString(4096);
    const std::string inUse = in.ConsumeRandomLengthString(4096);
    const std::vector<uint8_t> descriptor = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 400));
    const int pick = in.ConsumeIntegral<uint8_t>();
    const std::string words = in.ConsumeRemainingBytesAsString();

    // Whatever the words file holds, what the window gets fits what it shows.
    for (const auto& [stage, text] : files::ParseChapterWords(words).stages)
        if (text.title.size() > files::kMaxTitleBytes || text.hint.size() > files::kMaxHintBytes ||
            (text.title.empty() && text.hint.empty()) || stage.second < 0 || stage.second > board::kMaxStage)
            __builtin_trap();

    fuzz::WriteFile("HENIDX.INI", reinterpret_cast<const uint8_t*>(index.data()), index.size());
    fuzz::WriteFile("USEHEN.INI", reinterpret_cast<const uint8_t*>(inUse.data()), inUse.size());
    // The descriptor sits where the seeds' index points (CmnDataPath=.\QZ_DAT, Path1=CH).
    fuzz::WriteFile("QZ_DAT/CH/HENDATA.QZ", descriptor);

    if (const int oversize = pick >> 6; oversize == 1 || oversize == 2) {
        const std::string name = oversize == 1 ? "HENIDX.INI" : "USEHEN.INI";
        std::filesystem::resize_file(name, platform::IniFile::kMaxFileBytes + 1);
        try {
            files::ChapterIndex chapters;
            std::vector<std::string> names;
            board::ChapterInUse info;
            if (oversize == 1)
                chapters.ReadHenIdx(names);
            else
                files::ReadHenInfo(info);
        } catch (const platform::FileError& e) {
            if (std::string(e.what()).find(name) == std::string::npos) __builtin_trap();
            return 0;
        }
        __builtin_trap();
    }

    files::ChapterIndex chapters;
    std::vector<std::string> names;
    const int n = chapters.ReadHenIdx(names);
    if (n < 0 || n > files::kMaxChapters || names.size() != static_cast<size_t>(n)) __builtin_trap();

    // The title window starts only chapters it lists, and only with a descriptor.
    const int c = n > 0 ? 1 + (pick & 0x3F) % n : 1 + (pick & 0x3F) % files::kMaxChapters;
    const bool startable = chapters.ReadHenData(c);
    if (startable != (chapters.HenData.MaxStage > 0)) __builtin_trap();
    if (!startable) return 0;
    chapters.WriteHenInfo(c);

    // Whatever the file held before, the game reads the chapter just written.
    board::ChapterInUse info;
    const bool playable = files::ReadHenInfo(info);
    if (info.MaxStage != std::min(chapters.HenData.MaxStage, board::kMaxStage) || !playable) __builtin_trap();
    return 0;
}
