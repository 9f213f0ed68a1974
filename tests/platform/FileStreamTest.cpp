// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "platform/Path.h"
#include "tests/support/TempDir.h"

using platform::FileError;
using platform::FileStream;

// Checks how paths written with backslashes reach files on a system that uses slashes, and how
// streams read, write and fail. Paths are translated byte by byte with regard to Shift-JIS
// characters, and the stream and the existence checks accept the untranslated form. Failures
// arrive as a FileError that holds the path as the caller gave it and a message made of the
// action, that path and the reason. The stream tests set up their files through TempDir, so the
// stream is checked against bytes it did not write itself.
TEST(Path, BackslashesBecomeSlashesAndCaseStays) {
    EXPECT_EQ(platform::NativePath(".\\QZ_DAT\\Ch1\\_B_\\MAP_DATA.B01"), "./QZ_DAT/Ch1/_B_/MAP_DATA.B01");
    EXPECT_EQ(platform::NativePath("\\tmp\\x"), "/tmp/x");
    EXPECT_EQ(platform::NativePath("USR_DATA._1_"), "USR_DATA._1_");
}

// The second byte of 表, ソ, 能, 十 and 予 is 0x5C, the byte of "\".
TEST(Path, ABackslashByteInsideAShiftJisCharacterStays) {
    // A lead byte and the byte after it are kept as a pair: in 95 5C 5C the first 5C belongs to
    // the character and only the second becomes a slash. B6 is a whole character, so a 5C after it
    // is a separator. A lead byte at the very end has no partner and is kept alone.
    const struct {
        const char* what;
        std::string path, native;
    } kCases[] = {
        {"表 as a chapter folder", ".\\QZ_DAT\\\x95\x5C\\MAP_DATA.N00", "./QZ_DAT/\x95\x5C/MAP_DATA.N00"},
        {"ソ, 能, 十, 予 in a row", "\x83\x5C\x94\x5C\x8F\x5C\x97\x5C\\_B_", "\x83\x5C\x94\x5C\x8F\x5C\x97\x5C/_B_"},
        {"a character ending the path", "QZ_DAT\\\x95\x5C", "QZ_DAT/\x95\x5C"},
        {"a character with another second byte", "\x91\xE6\\x", "\x91\xE6/x"},
        {"half-width katakana is one byte", "\xB6\\x", "\xB6/x"},
        {"a lead byte with nothing after it", "x\\\x95", "x/\x95"},
    };
    for (const auto& c : kCases) EXPECT_EQ(platform::NativePath(c.path), c.native) << c.what;
}

TEST(FileStream, AFolderNamedWithABackslashByteIsReached) {
    TempDir dir;
    const std::string folder = "\x83\x5C\x83\x74\x83\x67";  // ソフト
    dir.Write(folder + "/MAP_DATA.N00", {7});
    // The folder is written with a slash but looked up with backslashes. Turning its inner 5C into
    // a slash as well would split the name in two and miss the folder.
    const std::string path = dir.Path() + "\\" + folder + "\\MAP_DATA.N00";
    ASSERT_TRUE(platform::FileExists(path));
    FileStream in(path, FileStream::Mode::OpenRead);
    uint8_t b = 0;
    EXPECT_EQ(in.Read(&b, 1), 1u);
    EXPECT_EQ(b, 7);
    EXPECT_TRUE(platform::FolderExists(dir.Path() + "\\" + folder));
}

TEST(FileStream, BackslashPathReachesTheFile) {
    TempDir dir;
    dir.Write("Sub/File.BIN", {1, 2, 3});
    FileStream in(dir.Path() + "\\Sub\\File.BIN", FileStream::Mode::OpenRead);
    uint8_t b[3] = {};
    EXPECT_EQ(in.Read(b, 3), 3u);
    EXPECT_EQ(b[2], 3);
    // Only the separators are translated: a name in another case is a different file, and no
    // search ignoring case is made.
    EXPECT_FALSE(platform::FileExists(dir.Path() + "\\Sub\\file.bin"));
}

TEST(FileStream, MissingFileRaisesFileErrorNamingIt) {
    TempDir dir;
    const std::string path = dir.Path() + "\\MISSING.DAT";
    try {
        FileStream in(path, FileStream::Mode::OpenRead);
        FAIL() << "no error raised";
    } catch (const FileError& e) {
        // The error keeps the backslash of the path passed in, not the translated form used for
        // opening.
        EXPECT_EQ(e.Path(), path);
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\". No such file or directory");
    }
}

// A folder opens on Linux and reads as nothing; an error in a read is no end
// of the file. Both fail naming the file, as a missing file does.
TEST(FileStream, AFolderOrAFailingReadRaisesNamingTheFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "F.DAT");
    try {
        FileStream in(dir / "F.DAT", FileStream::Mode::OpenRead);
        // ADD_FAILURE lets the test go on to the failing read below, where FAIL would return at
        // once.
        ADD_FAILURE() << "a folder opened";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), dir / "F.DAT");
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + dir / "F.DAT" + "\". Is a directory");
    }

    dir.Write("R.DAT", {1, 2, 3, 4, 5, 6, 7, 8});
    FileStream in(dir / "R.DAT", FileStream::Mode::OpenRead);
    uint8_t b[8] = {};
    // Set up only after the stream is open, so that the error strikes the read. EIO is the code
    // whose system text ends the expected message.
    platform::FileFault fault(platform::FileFault::Where::Read, EIO, 3);
    try {
        in.Read(b, sizeof b);
        ADD_FAILURE() << "the failing read went unnoticed";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), dir / "R.DAT");
        EXPECT_EQ(std::string(e.what()), "Cannot read file \"" + dir / "R.DAT" + "\". Input/output error");
    }
}

TEST(FileStream, CreateInMissingFolderRaises) {
    TempDir dir;
    // Create makes the file but not the folders leading to it.
    EXPECT_THROW(FileStream(dir / "nope/X.DAT", FileStream::Mode::Create), FileError);
}

TEST(FileStream, IntegersAreLittleEndianAndShortReadsKeepUnreachedBytes) {
    TempDir dir;
    {
        // The block closes the stream before the bytes are read back from disk.
        FileStream out(dir / "I.DAT", FileStream::Mode::Create);
        out.WriteInt32(-2);
        out.WriteInt32(0x01020304);
    }
    // The lowest byte comes first: -2 is 0xFFFFFFFE and is stored as FE FF FF FF, 0x01020304 as 04
    // 03 02 01.
    EXPECT_EQ(dir.Read("I.DAT"), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));

    dir.Write("S.DAT", {0x11, 0x22});  // half an integer
    FileStream in(dir / "S.DAT", FileStream::Mode::OpenRead);
    // A recognisable start value, to show which bytes a short read replaces. The file's 11 and 22
    // overwrite the two lowest, DD and CC, and AABB stays, which gives 0xAABB2211.
    int32_t v = static_cast<int32_t>(0xAABBCCDD);
    EXPECT_FALSE(in.ReadInt32(v));
    EXPECT_EQ(static_cast<uint32_t>(v), 0xAABB2211u);
    uint8_t b = 7;
    // The failed integer read used up both bytes, so the stream is at its end, and the variable
    // keeps its 7.
    EXPECT_FALSE(in.ReadByte(b));
    EXPECT_EQ(b, 7);
}

// A FIFO would block the opening until a writer comes, a device may never end:
// neither is a file, and both are refused at once, naming the path.
TEST(FileStream, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempDir dir;
    // No one opens the other end, so an opening that waits would hang the test instead of failing
    // it.
    ASSERT_EQ(mkfifo((dir / "PIPE").c_str(), 0644), 0);
    const struct {
        std::string path;
        FileStream::Mode mode;
        std::string message;
    } kCases[] = {
        {dir / "PIPE", FileStream::Mode::OpenRead, "Cannot open file \"" + dir / "PIPE" + "\". Not a regular file"},
        {dir / "PIPE", FileStream::Mode::Create, "Cannot create file \"" + dir / "PIPE" + "\". Not a regular file"},
        {"/dev/zero", FileStream::Mode::OpenRead, "Cannot open file \"/dev/zero\". Not a regular file"},
    };
    for (const auto& c : kCases) {
        try {
            FileStream in(c.path, c.mode);
            ADD_FAILURE() << c.path << " opened";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A whole file is read up to a bound its format sets; a larger one is refused
// before a byte of it is read, however large it is.
TEST(FileStream, ReadAllTakesAFileUpToItsBoundAndRefusesALargerOneUnread) {
    TempDir dir;
    dir.Write("TEN", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The bound is inclusive: ten bytes pass with a bound of 10. The expected string needs its
    // explicit length because its first byte is zero; \10 and \11 are octal for 8 and 9.
    EXPECT_EQ(FileStream(dir / "TEN", FileStream::Mode::OpenRead).ReadAll(10),
              std::string("\0\1\2\3\4\5\6\7\10\11", 10));
    dir.Write("HUGE", {});
    std::filesystem::resize_file(dir / "HUGE", 2ull << 30);  // sparse: no disk is used
    // One file is a single byte over its bound, ten against 9; the other is 2 GiB against 1 MiB.
    for (const auto& [name, bound] :
         {std::pair{std::string("TEN"), size_t(9)}, {std::string("HUGE"), size_t(1) << 20}}) {
        try {
            FileStream(dir / name, FileStream::Mode::OpenRead).ReadAll(bound);
            ADD_FAILURE() << name << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot read file \"" + dir / name + "\". File too large");
        }
    }
}
