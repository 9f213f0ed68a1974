// SPDX-License-Identifier: MIT
// A small installation of two chapters in a fresh current folder, for the game's window tests.
#pragma once
#include <sys/stat.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "platform/qt/ShiftJis.h"
#include "tests/support/TempDir.h"

// A stage file: walls all round, the hero in row 1 at column x with a G
// crystal and a raised G gate to his right, so one step right clears it.
inline std::vector<uint8_t> ClearableStage(int x, int32_t life) {
    std::vector<uint8_t> s(224, 0);
    for (int i = 0; i < board::kMapCells; ++i) s[i] = board::mcWall;
    for (int col = 1; col <= 11; ++col) s[board::kMapWidth + col] = board::mcFloor;
    s[board::kMapWidth + x + 1] = board::mcCrystalG;
    s[board::kMapWidth + x + 2] = board::mcGateUpG;
    const int32_t fields[] = {x, 1, life, 0};
    for (int f = 0; f < 4; ++f)
        for (int b = 0; b < 4; ++b)
            s[157 + 4 * f + b] = static_cast<uint8_t>(static_cast<uint32_t>(fields[f]) >> (8 * b));
    return s;
}

// A chapter descriptor of a chapter whose last stage is maxStage.
inline std::vector<uint8_t> Descriptor(int32_t maxStage) {
    std::vector<uint8_t> d(336, 0);
    for (int i = 0; i < 4; ++i) d[76 + i] = static_cast<uint8_t>(static_cast<uint32_t>(maxStage) >> (8 * i));
    return d;
}

// An installation folder made current for the test: chapter 1 "第一章" (Ch1)
// with its story program, which notes each start's arguments in story.log in
// the current folder; chapter 2 "Two" (Ch2) without a story program. Both
// have one stage after N-00: clearing N-00 leads to G-01, clearing that
// completes the chapter. Ch1 also has B-05 and G-15 for loads and jumps.
class Installation {
public:
    Installation() {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        const std::string index = "[Hen-Data]\r\nIdxCnt=2\r\nCmnDataPath=.\\QZ_DAT\r\n[Name]\r\nHen1=" +
                                  platform::ToShiftJis(QStringLiteral("第一章")) +
                                  "\r\nHen2=Two\r\n[Path]\r\nPath1=Ch1\r\nPath2=Ch2\r\n";
        dir.Write("HENIDX.INI", {index.begin(), index.end()});
        for (const char* chapter : {"QZ_DAT/Ch1/", "QZ_DAT/Ch2/"}) {
            const std::string folder = chapter;
            dir.Write(folder + "HENDATA.QZ", Descriptor(1));
            dir.Write(folder + "MAP_DATA.N00", ClearableStage(1, 10));
            dir.Write(folder + "_G_/MAP_DATA.G01", ClearableStage(2, 20));
        }
        dir.Write("QZ_DAT/Ch1/_B_/MAP_DATA.B05", ClearableStage(5, 50));
        dir.Write("QZ_DAT/Ch1/_G_/MAP_DATA.G15", ClearableStage(7, 70));
        const std::string story = "#!/bin/sh\necho \"$#:$*\" >> story.log\n";
        dir.Write("QZ_DAT/Ch1/STORY.EXE", {story.begin(), story.end()});
        ::chmod((dir / "QZ_DAT/Ch1/STORY.EXE").c_str(), 0755);
    }
    ~Installation() { std::filesystem::current_path(old_); }

    std::string StoryLog() const {
        const auto bytes = dir.Read("story.log");
        return {bytes.begin(), bytes.end()};
    }

    TempDir dir;

private:
    std::filesystem::path old_;
};
