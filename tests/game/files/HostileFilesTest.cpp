// SPDX-License-Identifier: MIT
// What a player's folder may hold in place of a file: a FIFO, a folder, a
// file of gigabytes. Every reader of the game's files refuses it at once,
// naming the file, and keeps what it would have filled.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "game/files/SaveSlots.h"
#include "game/files/StageFiles.h"
#include "game/files/TapeShelf.h"
#include "platform/FileError.h"
#include "platform/Path.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

namespace {

enum class Hostile { Fifo, Folder, Huge };

// A FIFO with no writer, a folder, or a sparse file of 2 GB.
void Plant(const std::string& path, Hostile kind) {
    const std::string native = platform::NativePath(path);
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    switch (kind) {
        case Hostile::Fifo: ASSERT_EQ(mkfifo(native.c_str(), 0644), 0) << native; break;
        case Hostile::Folder: std::filesystem::create_directory(native); break;
        case Hostile::Huge:
            std::ofstream{native};
            std::filesystem::resize_file(native, 2ull << 30);
            break;
    }
}

// The chapter files lie relative to the current folder: each test runs in a fresh one.
class HostileFilesTest : public ::testing::Test {
protected:
    HostileFilesTest() : board_(view_, random_, stages_, events_) {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        WriteIndex();
        board_.HenInfo.Path = kChapter;
        board_.UsrData.StageNo = 7;
        board_.UsrData.Cleared.Clear[3] = 1;
        board_.MyZan = 4;
    }
    ~HostileFilesTest() override { std::filesystem::current_path(old_); }

    // One chapter, CH, under QZ_DAT.
    void WriteIndex() const {
        const std::string index = "[Hen-Data]\r\nIdxCnt=1\r\nCmnDataPath=.\\QZ_DAT\r\n[Path]\r\nPath1=CH\r\n";
        dir_.Write("HENIDX.INI", {index.begin(), index.end()});
    }

    // The message of the refusal, empty when the reader took the file.
    static std::string RefusalOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const platform::FileError& e) {
            return e.what();
        }
        return {};
    }

    struct Reader {
        std::string path;
        const char* name;  // as the refusal names it; null: taken quietly as missing
        std::function<std::string()> read;
    };
    // Every reader of the game's files; binary records read only their own
    // size, so a long one is no harm to them.
    std::vector<Reader> Readers(bool wholeFileReadersOnly) {
        std::vector<Reader> readers = {
            {files::kHenIdxFile, "HENIDX.INI", [this] { return RefusalOf([this] { chapters_.ReadHenIdx(names_); }); }},
            {files::kUseHenFile, "USEHEN.INI",
             [this] { return RefusalOf([this] { files::ReadHenInfo(board_.HenInfo); }); }},
            {files::LastTapePath(kChapter), "LAST.TAP",
             [] { return files::LoadTape(files::LastTapePath(kChapter)).error; }},
        };
        if (wholeFileReadersOnly) return readers;
        // A descriptor that is no file is a missing one, as a chapter folder
        // without one is: it must neither block nor raise.
        readers.push_back({std::string(kChapter) + "\\HENDATA.QZ", nullptr, [this] {
                               return RefusalOf([this] {
                                   chapters_.ReadHenIdx(names_);
                                   chapters_.ReadHenData(1);
                               });
                           }});
        readers.push_back({std::string(kChapter) + "\\USR_DATA._1_", "USR_DATA._1_",
                           [this] { return RefusalOf([this] { files::LoadUsrData(board_, 1); }); }});
        readers.push_back({board::MapDataPath(kChapter, board::rtN, 0), "MAP_DATA.N00",
                           [] { return RefusalOf([] { files::DiskStages().ReadStage(kChapter, board::rtN, 0); }); }});
        return readers;
    }

    // Each reader in turn meets the hostile thing in place of its file.
    void ExpectEachRefuses(Hostile kind, bool wholeFileReadersOnly) {
        for (const Reader& r : Readers(wholeFileReadersOnly)) {
            std::filesystem::remove(platform::NativePath(r.path));
            Plant(r.path, kind);
            const std::string refusal = r.read();
            if (r.name)
                EXPECT_NE(refusal.find(r.name), std::string::npos) << r.name << ": " << refusal;
            else
                EXPECT_EQ(refusal, "") << r.path;
            std::filesystem::remove(platform::NativePath(r.path));
            WriteIndex();
        }
        // The progress stays as it was.
        EXPECT_EQ(board_.UsrData.StageNo, 7);
        EXPECT_EQ(board_.UsrData.Cleared.Clear[3], 1);
        EXPECT_EQ(board_.MyZan, 4);
    }

    static constexpr const char* kChapter = ".\\QZ_DAT\\CH";
    TempDir dir_;
    std::filesystem::path old_;
    Recorder view_;
    board::SeededRandom random_{1};
    board::MemoryStages stages_;
    StageEvents events_;
    board::Board board_;
    files::ChapterIndex chapters_;
    std::vector<std::string> names_;
};

}  // namespace

TEST_F(HostileFilesTest, AFifoIsRefusedWithoutWaitingForAWriter) { ExpectEachRefuses(Hostile::Fifo, false); }

TEST_F(HostileFilesTest, AFolderIsReportedNamingTheFile) { ExpectEachRefuses(Hostile::Folder, false); }

TEST_F(HostileFilesTest, AFileFarLargerThanItsFormatIsRefusedUnread) { ExpectEachRefuses(Hostile::Huge, true); }
