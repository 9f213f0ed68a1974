// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "game/board/Board.h"
#include "game/files/StageFiles.h"
#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

using namespace board;

namespace {

// Checks that stage files are read and written in a chapter folder, directly through DiskStages
// and through a Board that starts stages from it. The fixture points the board at a temporary
// chapter, the tests lay down bytes from Image, and results are compared with another Image. Byte
// i is i * 5 + 1 modulo 256 (1, 6, 11, and 0 at index 51), so it depends on the index alone and a
// shorter image is the start of a longer one. The cut-off and short-file checks rely on that.
std::vector<uint8_t> Image(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 5 + 1);
    return bytes;
}

// A game whose chapter folder is a fresh folder with the route sub-folders.
class StageFilesTest : public ::testing::Test {
protected:
    StageFilesTest() : game_(view_, random_, stages_, events_) {
        for (const char* sub : {"_B_", "_G_", "_M_"}) std::filesystem::create_directory(dir_ / sub);
        game_.HenInfo.Path = dir_.Path();
    }

    TempDir dir_;
    Recorder view_;
    SeededRandom random_{1};
    files::DiskStages stages_;
    StageEvents events_;
    // Declared last because its constructor is handed the members above, which have to be built
    // first.
    Board game_;
};

}  // namespace

TEST_F(StageFilesTest, StagesAreReadFromTheirRouteFolders) {
    const struct {
        int32_t route, number;
        const char* file;
    } kCases[] = {{rtN, 0, "MAP_DATA.N00"}, {rtB, 7, "_B_/MAP_DATA.B07"}, {rtM, 33, "_M_/MAP_DATA.M33"}};
    for (const auto& c : kCases) {
        // The file runs past the stage size by the stage number: N00 fits exactly, while B07 and
        // M33 carry 7 and 33 extra bytes that the read leaves off.
        const std::vector<uint8_t> image = Image(kStageFileSize + c.number);
        dir_.Write(c.file, image);
        EXPECT_EQ(stages_.ReadStage(dir_.Path(), c.route, c.number), Image(kStageFileSize)) << c.file;
    }
    dir_.Write("MAP_DATA.N01", Image(100));
    EXPECT_EQ(stages_.ReadStage(dir_.Path(), rtN, 1), Image(100)) << "a short file stays short";
    dir_.Write("MAP_DATA.N02", {});
    EXPECT_TRUE(stages_.ReadStage(dir_.Path(), rtN, 2).empty());
}

TEST_F(StageFilesTest, WritingReplacesTheWholeFile) {
    dir_.Write("_G_/MAP_DATA.G02", Image(300));
    stages_.WriteStage(dir_.Path(), rtG, 2, Image(kStageFileSize));
    EXPECT_EQ(dir_.Read("_G_/MAP_DATA.G02"), Image(kStageFileSize));
}

TEST_F(StageFilesTest, WriteIntoMissingFolderRaises) {
    game_.HenInfo.Path = dir_ / "gone";
    EXPECT_THROW(game_.WriteMapData(0, 1), platform::FileError);
}

// A stage file that cannot be read is no empty stage: whether it is missing,
// a folder, or fails part-way, the stage start raises naming the file and is
// cut short with the grid cleared and everything else as it was.
TEST_F(StageFilesTest, AStageThatCannotBeReadFailsAsAMissingOneDoes) {
    const struct {
        const char* what;
        std::function<void(const TempDir&)> make;
        size_t readBudget;  // bytes read before the disk fails; 0: no failure
    } kCases[] = {
        {"missing", [](const TempDir&) {}, 0},
        {"a folder", [](const TempDir& d) { std::filesystem::create_directory(d / "_B_/MAP_DATA.B03"); }, 0},
        {"a read error part-way", [](const TempDir& d) { d.Write("_B_/MAP_DATA.B03", Image(kStageFileSize)); }, 100},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The folder case leaves a directory under this name, which would block the file written
        // by the next case; remove_all also accepts that nothing is there.
        std::filesystem::remove_all(dir_ / "_B_/MAP_DATA.B03");
        dir_.Write("_B_/MAP_DATA.B02", Image(kStageFileSize));
        game_.StartStage(rtB, 2);
        c.make(dir_);
        // Taken after the good start of B02 and before the failing one, so it holds the state that
        // has to survive.
        const Board before = game_;
        view_.calls.clear();

        try {
            // Lives inside the try block, so unwinding destroys it before the handler runs; a
            // budget of 0 creates no fault.
            std::optional<platform::FileFault> fault;
            if (c.readBudget) fault.emplace(platform::FileFault::Where::Read, EIO, c.readBudget);
            game_.StartStage(rtB, 3);
            ADD_FAILURE() << "no error raised";
        } catch (const platform::FileError& e) {
            // The error carries the path as the game spells it, with backslashes after the chapter
            // path.
            EXPECT_EQ(e.Path(), dir_.Path() + "\\_B_\\MAP_DATA.B03");
            EXPECT_NE(std::string(e.what()).find("MAP_DATA.B03"), std::string::npos) << e.what();
        }

        for (uint8_t cell : game_.MapGrid) ASSERT_EQ(cell, 0);
        EXPECT_EQ(game_.UsrData.Route, rtB);
        EXPECT_EQ(game_.UsrData.StageNo, 2);
        EXPECT_EQ(game_.MyX, before.MyX);
        EXPECT_EQ(game_.MyLife, before.MyLife);
        EXPECT_EQ(game_.MapHeader, before.MapHeader);
        EXPECT_EQ(game_.MyDir, before.MyDir);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(game_.Enemy[n].X, before.Enemy[n].X) << n;
        EXPECT_TRUE(view_.calls.empty()) << "nothing of the start happened";
    }
}
