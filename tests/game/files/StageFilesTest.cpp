#include <gtest/gtest.h>

#include <filesystem>

#include "game/board/Board.h"
#include "game/files/StageFiles.h"
#include "platform/FileError.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

using namespace board;

namespace {

std::vector<uint8_t> Image(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 5 + 1);
    return bytes;
}

// A game whose chapter folder is a fresh folder with the route sub-folders.
class StageFilesTest : public ::testing::Test {
protected:
    StageFilesTest() : game_(view_, random_, stages_) {
        for (const char* sub : {"_B_", "_G_", "_M_"}) std::filesystem::create_directory(dir_ / sub);
        game_.HenInfo.Path = dir_.Path();
    }

    TempDir dir_;
    Recorder view_;
    SeededRandom random_{1};
    files::DiskStages stages_;
    Board game_;
};

}  // namespace

TEST_F(StageFilesTest, StagesAreReadFromTheirRouteFolders) {
    const struct {
        int32_t route, number;
        const char* file;
    } kCases[] = {{rtN, 0, "MAP_DATA.N00"}, {rtB, 7, "_B_/MAP_DATA.B07"}, {rtM, 33, "_M_/MAP_DATA.M33"}};
    for (const auto& c : kCases) {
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
