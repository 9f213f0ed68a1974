// SPDX-License-Identifier: MIT
// The three files the game writes (a save slot, the chapter in use, the stage
// file of the popup menu's write command) survive a write that fails: the
// disk fills up part-way, or the folder takes no new file. The error names the
// file as before, the previous file stays byte for byte, and nothing else is
// left in its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/files/ChapterFiles.h"
#include "game/files/SaveSlots.h"
#include "game/files/StageFiles.h"
#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "platform/IniFile.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

using platform::FileFault;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A chapter folder holding an earlier version of each file, a game in play
// whose state differs from all of them, and the working folder where the
// chapter-in-use file lies.
class NoLostSavesTest : public ::testing::Test {
protected:
    NoLostSavesTest() : game_(view_, random_, stages_, events_) {}

    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        std::vector<uint8_t> slot(112);
        for (size_t i = 0; i < slot.size(); ++i) slot[i] = uint8_t(i * 7 + 1);
        dir_.Write("CH/USR_DATA._2_", slot);
        std::vector<uint8_t> stage(224);
        for (size_t i = 0; i < stage.size(); ++i) stage[i] = uint8_t(255 - i);
        dir_.Write("CH/MAP_DATA.N01", stage);
        dir_.Write("USEHEN.INI",
                   Bytes("[Use-Hen]\r\nName=Old\r\nPath=.\\QZ_DAT\\OLD\r\nMaxStage=4\r\n[Keep]\r\nA=1\r\n"));

        game_.HenInfo.Path = ".\\CH";
        game_.UsrData.Route = 2;
        game_.UsrData.StageNo = 9;
        game_.MyZan = 3;
        game_.MapGrid[0] = 1;
        game_.MyX = 4;

        dir_.Write("HENIDX.INI", Bytes("[Hen-Data]\r\nIdxCnt=1\r\nCmnDataPath=.\\QZ_DAT\r\n[Name]\r\nHen1=New\r\n"
                                       "[Path]\r\nPath1=NEW\r\n"));
        std::vector<std::string> names;
        ASSERT_EQ(chapters_.ReadHenIdx(names), 1);
        chapters_.HenData.MaxStage = 12;
    }
    void TearDown() override { std::filesystem::current_path(old_); }

    struct Writer {
        const char* what;
        const char* file;  // below the working folder
        const char* path;  // as the error names it
        size_t size;       // of the first file write the command makes
        std::function<void()> write;
    };
    std::vector<Writer> Writers() {
        return {
            {"save slot", "CH/USR_DATA._2_", ".\\CH\\USR_DATA._2_", 112, [this] { files::SaveUsrData(game_, 2); }},
            // Each key goes to the file on its own; the first write is the name.
            {"chapter in use", "USEHEN.INI", ".\\USEHEN.INI", 65, [this] { chapters_.WriteHenInfo(1); }},
            {"stage file", "CH/MAP_DATA.N01", ".\\CH\\MAP_DATA.N01", 224,
             [this] { game_.WriteMapData(board::rtN, 1); }},
        };
    }

    TempDir dir_;
    std::filesystem::path old_;
    Recorder view_;
    board::SeededRandom random_{1};
    files::DiskStages stages_;
    StageEvents events_;
    board::Board game_;
    files::ChapterIndex chapters_;
};

}  // namespace

TEST_F(NoLostSavesTest, AFailedWriteLeavesThePreviousFileWhole) {
    for (const Writer& w : Writers()) {
        const struct {
            const char* what;
            FileFault::Where where;
            int err;
            size_t budget;
            const char* message;
        } kFaults[] = {
            {"disk full at once", FileFault::Where::Write, ENOSPC, 0, "Cannot write file"},
            {"disk full after 50 bytes", FileFault::Where::Write, ENOSPC, 50, "Cannot write file"},
            {"i/o error one byte short", FileFault::Where::Write, EIO, w.size - 1, "Cannot write file"},
            {"folder takes no new file", FileFault::Where::Create, EACCES, 0, "Cannot create file"},
        };
        for (const auto& f : kFaults) {
            const std::vector<uint8_t> before = dir_.Read(w.file);
            const auto namesBefore = Names(std::filesystem::path(dir_ / w.file).parent_path());
            try {
                FileFault fault(f.where, f.err, f.budget);
                w.write();
                ADD_FAILURE() << w.what << ", " << f.what << ": no error raised";
            } catch (const platform::FileError& e) {
                EXPECT_EQ(e.Path(), w.path) << w.what << ", " << f.what;
                EXPECT_EQ(std::string(e.what()).rfind(std::string(f.message) + " \"" + w.path + "\". ", 0), 0u)
                    << w.what << ", " << f.what << ": " << e.what();
            }
            EXPECT_EQ(dir_.Read(w.file), before) << w.what << ", " << f.what;
            EXPECT_EQ(Names(std::filesystem::path(dir_ / w.file).parent_path()), namesBefore)
                << w.what << ", " << f.what;
        }
    }
}

TEST_F(NoLostSavesTest, WithoutAFaultEachFileIsReplacedWhole) {
    for (const Writer& w : Writers()) {
        const std::vector<uint8_t> before = dir_.Read(w.file);
        w.write();
        EXPECT_NE(dir_.Read(w.file), before) << w.what;
    }
    std::vector<uint8_t> slot = dir_.Read("CH/USR_DATA._2_");
    ASSERT_EQ(slot.size(), 112u);
    EXPECT_EQ(slot[4], 9);
    EXPECT_EQ(slot[108], 3);
    EXPECT_EQ(dir_.Read("CH/MAP_DATA.N01").size(), 224u);
    board::ChapterInUse info;
    EXPECT_TRUE(files::ReadHenInfo(info));
    EXPECT_EQ(info.Name, "New");
    EXPECT_EQ(info.MaxStage, 12);
    EXPECT_EQ(platform::IniFile(".\\USEHEN.INI").ReadString("Keep", "A", ""), "1");
    EXPECT_EQ(Names(dir_ / "CH"), (std::vector<std::string>{"MAP_DATA.N01", "USR_DATA._2_"}));
}

TEST_F(NoLostSavesTest, ASaveThatCannotBeginLeavesTheRecordsLives) {
    game_.UsrData.Zan = 8;
    {
        FileFault fault(FileFault::Where::Create, EROFS);
        EXPECT_THROW(files::SaveUsrData(game_, 2), platform::FileError);
    }
    EXPECT_EQ(game_.UsrData.Zan, 8);
}
