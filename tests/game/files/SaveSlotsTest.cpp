// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/files/SaveSlots.h"
#include "platform/FileError.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

namespace {

// A 112-byte slot image whose every byte is known.
std::vector<uint8_t> SlotImage(int32_t route, int32_t stage, int32_t zan) {
    std::vector<uint8_t> b(112, 0);
    // Writes v lowest byte first: 0x01020304 at offset 108 gives 04 03 02 01. The cast to unsigned
    // keeps the shift free of sign bits when v is negative.
    auto put = [&b](size_t at, int32_t v) {
        for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    put(0, route);
    put(4, stage);
    b[8] = 1;
    // Flag k lies at byte 9 + k, so bytes 10 to 106 set flags 1, 3, up to 97.
    for (size_t i = 10; i < 108; i += 2) b[i] = 1;  // every other flag, the first and last clear
    put(108, zan);
    return b;
}

// A board whose chapter folder is a fresh temp folder, with some progress made.
class SaveSlotsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so board_ must stay below the four objects
    // passed to it here.
    SaveSlotsTest() : board_(view_, random_, stages_, events_) {
        std::filesystem::create_directory(dir_ / "Ch");
        board_.HenInfo.Path = dir_.Path() + "\\Ch";
        MakeProgress();
    }
    void MakeProgress() {
        board_.ClearProgress();
        board_.UsrData.Route = 2;
        board_.UsrData.StageNo = 14;
        board_.UsrData.Cleared.ClearN00 = 1;
        // Flag indexes 0, 37 and 98: both ends of the table and one between, so a shifted or
        // shortened table shows up.
        board_.UsrData.Cleared.Clear[board::ClearIndex(1, 1)] = 1;
        board_.UsrData.Cleared.Clear[board::ClearIndex(13, 2)] = 1;
        board_.UsrData.Cleared.Clear[board::ClearIndex(33, 3)] = 1;
        // The record's lives differ from the lives in play, so a test can tell whether the one was
        // copied to the other.
        board_.UsrData.Zan = 0;
        board_.MyZan = 7;
    }
    // Reads through the temp folder and spells the name out itself, independent of the path the
    // saving code builds.
    std::vector<uint8_t> Slot(int n) const { return dir_.Read("Ch/USR_DATA._" + std::to_string(n) + "_"); }

    TempDir dir_;
    Recorder view_;
    board::SeededRandom random_{1};
    board::MemoryStages stages_;
    StageEvents events_;
    board::Board board_;
};

}  // namespace

TEST_F(SaveSlotsTest, SlotFileNamesCarryTheNumberBetweenUnderscores) {
    const struct {
        int slot;
        const char* name;
    } kCases[] = {{1, "\\USR_DATA._1_"}, {2, "\\USR_DATA._2_"}, {3, "\\USR_DATA._3_"}, {10, "\\USR_DATA._10_"}};
    for (const auto& c : kCases) EXPECT_EQ(files::UsrDataPath(board_, c.slot), board_.HenInfo.Path + c.name);
}

TEST_F(SaveSlotsTest, SaveWritesTheExactImageWithTheLivesAtTheEnd) {
    EXPECT_TRUE(files::SaveUsrData(board_, 2));
    const std::vector<uint8_t> file = Slot(2);
    ASSERT_EQ(file.size(), 112u);
    std::vector<uint8_t> expected(112, 0);
    expected[0] = 2;               // route G
    expected[4] = 14;              // stage
    expected[8] = 1;               // N-00 cleared
    expected[9] = 1;               // B-01
    // Three routes a stage: 9 + 3 * (13 - 1) + (2 - 1) is byte 46.
    expected[9 + 3 * 12 + 1] = 1;  // G-13
    expected[107] = 1;             // M-33, the last flag
    expected[108] = 7;             // MyZan
    EXPECT_EQ(file, expected);
    // Saving also puts the lives in play into the record in memory, which held 0 before.
    EXPECT_EQ(board_.UsrData.Zan, 7);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Ch/USR_DATA._1_"));
}

TEST_F(SaveSlotsTest, SaveReplacesTheWholeFile) {
    // Longer than a record, so writing over the old bytes in place would leave a 300-byte file.
    dir_.Write("Ch/USR_DATA._3_", std::vector<uint8_t>(300, 0xAB));
    files::SaveUsrData(board_, 3);
    EXPECT_EQ(Slot(3).size(), 112u);
    EXPECT_EQ(Slot(3)[111], 0);
}

TEST_F(SaveSlotsTest, SaveThenLoadRestoresTheProgress) {
    // Taken before the save, which changes Zan; that is why the lives are compared with 7 below
    // and not with this copy.
    const board::Progress saved = board_.UsrData;
    files::SaveUsrData(board_, 1);

    board_.ClearProgress();
    board_.UsrData.Route = 3;
    // Flag 50 is clear in the saved slot, so loading has to clear flags as well as set them.
    board_.UsrData.Cleared.Clear[50] = 1;
    board_.MyZan = 1;
    EXPECT_TRUE(files::LoadUsrData(board_, 1));

    EXPECT_EQ(board_.UsrData.Route, saved.Route);
    EXPECT_EQ(board_.UsrData.StageNo, saved.StageNo);
    EXPECT_EQ(board_.UsrData.Cleared.ClearN00, 1);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(board_.UsrData.Cleared.Clear[i], saved.Cleared.Clear[i]) << "flag " << i;
    EXPECT_EQ(board_.MyZan, 7);
    EXPECT_EQ(board_.UsrData.Zan, 7);
}

TEST_F(SaveSlotsTest, LoadingAnEmptySlotClearsProgressAndKeepsTheLives) {
    board_.UsrData.Zan = 4;
    // No file was written for slot 3. A missing file gives false and clears the progress, unlike a
    // file of zero bytes, which gives true and leaves the record as it was.
    EXPECT_FALSE(files::LoadUsrData(board_, 3));
    EXPECT_EQ(board_.UsrData.Route, 0);
    EXPECT_EQ(board_.UsrData.StageNo, 0);
    EXPECT_EQ(board_.UsrData.Cleared.ClearN00, 0);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(board_.UsrData.Cleared.Clear[i], 0) << "flag " << i;
    EXPECT_EQ(board_.UsrData.Zan, 4);
    EXPECT_EQ(board_.MyZan, 7);
}

// The same bytes give the same record from the slot's file and from memory.
TEST_F(SaveSlotsTest, ShortAndLongSlotFiles) {
    const std::vector<uint8_t> image = SlotImage(1, 5, 0x01020304);
    std::vector<uint8_t> longer = image;
    // Surplus bytes that would land in the lives if these were taken from the file's end instead
    // of offset 108.
    longer.insert(longer.end(), {9, 9, 9, 9});
    // The record before loading: route 2, stage 14, flags 0 and 98 set, flag 1
    // clear, Zan -1. Bytes past a short file's end keep those values.
    const struct {
        // In "half the lives" the file ends after bytes 04 03, so the upper half keeps the FF FF
        // of -1 and the result is 0xFFFF0304.
        const char* what;
        std::vector<uint8_t> file;
        int32_t route, stage;
        uint8_t flag0, flag1, flag98;
        int32_t zan;
    } kCases[] = {
        {"empty file", {}, 2, 14, 1, 0, 1, -1},
        {"route only", {image.begin(), image.begin() + 4}, 1, 14, 1, 0, 1, -1},
        {"up to the first flags", {image.begin(), image.begin() + 11}, 1, 5, 0, 1, 1, -1},
        {"half the lives", {image.begin(), image.begin() + 110}, 1, 5, 0, 1, 0, int32_t(0xFFFF0304)},
        {"exact", image, 1, 5, 0, 1, 0, 0x01020304},
        {"longer", longer, 1, 5, 0, 1, 0, 0x01020304},
    };
    for (const auto& c : kCases)
        for (const bool fromFile : {true, false}) {
            SCOPED_TRACE(fromFile ? "from the file" : "from memory");
            // Each pass alters the board, so it starts over; Zan must be set after this call,
            // which resets it to 0.
            MakeProgress();
            board_.UsrData.Zan = -1;
            if (fromFile) {
                dir_.Write("Ch/USR_DATA._2_", c.file);
                EXPECT_TRUE(files::LoadUsrData(board_, 2)) << c.what;
            } else {
                files::ReadUsrData(board_, c.file);
            }
            EXPECT_EQ(board_.UsrData.Route, c.route) << c.what;
            EXPECT_EQ(board_.UsrData.StageNo, c.stage) << c.what;
            EXPECT_EQ(board_.UsrData.Cleared.Clear[0], c.flag0) << c.what;
            EXPECT_EQ(board_.UsrData.Cleared.Clear[1], c.flag1) << c.what;
            EXPECT_EQ(board_.UsrData.Cleared.Clear[98], c.flag98) << c.what;
            // The lives in play follow the record even when the file stops before them: the empty
            // file turns 7 into -1.
            EXPECT_EQ(board_.MyZan, c.zan) << c.what;
            EXPECT_EQ(board_.UsrData.Zan, c.zan) << c.what;
        }
}

TEST_F(SaveSlotsTest, SaveIntoAMissingFolderRaisesAndLeavesTheRecord) {
    board_.HenInfo.Path = dir_.Path() + "\\Gone";
    EXPECT_THROW(files::SaveUsrData(board_, 1), platform::FileError);
    // Still 0 and not the 7 in play: a failed save must not leave the new lives in the record.
    EXPECT_EQ(board_.UsrData.Zan, 0);
}
