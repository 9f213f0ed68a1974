// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/FileError.h"
#include "tests/support/TempDir.h"
#include "tools/FileBytes.h"

using namespace qzstage;

// Checks how raw file bytes are let in. WholeStage accepts 224 bytes and nothing shorter or
// longer, SourceText drops a UTF-8 byte order mark only when it is whole and at the very start,
// and ReadFileBytes throws a FileError carrying the path for what cannot be a chapter file.
TEST(FileBytesTest, OnlyExactlySizedFilesAreStages) {
    for (const size_t size : {size_t(0), size_t(190), size_t(223), size_t(225)})
        EXPECT_FALSE(WholeStage(std::vector<uint8_t>(size))) << size;
    std::vector<uint8_t> bytes(224);
    bytes[157] = 7;  // the hero's column
    const auto stage = WholeStage(bytes);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->MyX, 7);
}

TEST(FileBytesTest, ASourceTextLosesOnlyALeadingByteOrderMark) {
    const struct {
        std::string bytes, text;
    } kCases[] = {
        {"\xEF\xBB\xBFname = 第一章\n", "name = 第一章\n"},
        {"name = 第一章\n", "name = 第一章\n"},
        {"\xEF\xBB\xBF", ""},
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"\xEF\xBB", "\xEF\xBB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(qzstage::SourceText({c.bytes.begin(), c.bytes.end()}), c.text);
    }
}

// Every file of a chapter is small; a file of gigabytes, a FIFO or a folder
// in its place is refused naming it, at once and unread.
TEST(FileBytesTest, WhatIsNoChapterFileIsRefusedNamingIt) {
    TempDir dir;
    dir.Write("HUGE.txt", {'a'});
    std::filesystem::resize_file(dir / "HUGE.txt", 2ull << 30);  // sparse
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo((dir / "FIFO.txt").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "FOLDER.txt");
    for (const char* name : {"HUGE.txt", "FIFO.txt", "FOLDER.txt"}) {
        try {
            ReadFileBytes(dir / name);
            // Reached only when nothing was thrown; without it a file wrongly read would pass
            // unnoticed.
            ADD_FAILURE() << name << " was read";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.Path(), dir / name);
        }
    }
    // The limit is inclusive: a file of exactly this size is still read whole.
    dir.Write("LARGEST.txt", std::vector<uint8_t>(kMaxChapterFileBytes, 'x'));
    EXPECT_EQ(ReadFileBytes(dir / "LARGEST.txt").size(), kMaxChapterFileBytes);
}
