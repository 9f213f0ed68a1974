// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "tests/support/TempDir.h"

using platform::FileError;
using platform::FileFault;
using platform::FileStream;

namespace {

// Checks FileStream in Replace mode, where the new bytes take the file's name only at Commit and
// the old file stays whole until then. The tests end a stream by commit, by error, by dropping it
// or by killing its process, then compare the file's bytes and often the names in its folder,
// where a forgotten temporary file would show. The old and new contents differ in length and in
// their bytes, so a mixture of both cannot pass for either. FileFault supplies the disk errors,
// and forked children play the killed writers.
const std::vector<uint8_t> kOld = {'o', 'l', 'd', 0, 1, 2, 3, 0xFF};

std::vector<uint8_t> NewBytes() {
    // The length of 112 is what the budgets of 50 and 111 and the half write of 56 bytes further
    // down are measured against. Values run from 0xA0 and wrap to 0 after 0xFF, at index 96.
    std::vector<uint8_t> b(112);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0xA0 + i);
    return b;
}

// The names in the folder: a replacement must leave nothing of its own behind.
std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename());
    // A directory is listed in no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteAll(FileStream& out, const std::vector<uint8_t>& bytes) { out.Write(bytes.data(), bytes.size()); }

}  // namespace

TEST(ReplaceFile, CommitPutsTheNewBytesInPlaceAndNothingElse) {
    TempDir dir;
    dir.Write("SLOT", kOld);
    {
        // The path is joined with a backslash, which the stream must take as a folder separator
        // for dir.Read to find the same file.
        FileStream out(dir.Path() + "\\SLOT", FileStream::Mode::Replace);
        WriteAll(out, NewBytes());
        EXPECT_EQ(dir.Read("SLOT"), kOld) << "the old file stays until the commit";
        out.Commit();
        // Read while the stream is still open: the commit itself puts the file in place, not the
        // destructor.
        EXPECT_EQ(dir.Read("SLOT"), NewBytes());
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"SLOT"});
}

TEST(ReplaceFile, ANewFileAppearsOnlyWithTheCommit) {
    TempDir dir;
    FileStream out(dir / "NEW", FileStream::Mode::Replace);
    WriteAll(out, NewBytes());
    EXPECT_FALSE(std::filesystem::exists(dir / "NEW"));
    out.Commit();
    EXPECT_EQ(dir.Read("NEW"), NewBytes());
}

TEST(ReplaceFile, FailuresLeaveTheOldFileByteForByte) {
    // With 112 bytes to write, a budget of 111 fails on the very last one, the case where a nearly
    // whole file could be mistaken for a good one.
    const struct {
        const char* what;
        FileFault::Where where;
        size_t budget;
        const char* message;  // what the error says before the file's name
    } kCases[] = {
        {"disk full before the first byte", FileFault::Where::Write, 0, "Cannot write file"},
        {"disk full half-way", FileFault::Where::Write, 50, "Cannot write file"},
        {"disk full one byte short", FileFault::Where::Write, 111, "Cannot write file"},
        {"folder takes no new file", FileFault::Where::Create, 0, "Cannot create file"},
    };
    for (const auto& c : kCases) {
        TempDir dir;
        dir.Write("SLOT", kOld);
        const std::string path = dir.Path() + "\\SLOT";
        try {
            // Declared before the stream, the fault outlives it. Unwinding destroys both before
            // the handler runs, so the checks below see what is finally left on disk.
            FileFault fault(c.where, ENOSPC, c.budget);
            FileStream out(path, FileStream::Mode::Replace);
            WriteAll(out, NewBytes());
            out.Commit();
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const FileError& e) {
            // The error must carry the path as the caller gave it, backslash included, and not the
            // name of a temporary file.
            EXPECT_EQ(e.Path(), path) << c.what;
            EXPECT_EQ(std::string(e.what()), std::string(c.message) + " \"" + path + "\". No space left on device")
                << c.what;
        }
        EXPECT_EQ(dir.Read("SLOT"), kOld) << c.what;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"SLOT"}) << c.what;
    }
}

TEST(ReplaceFile, AStreamDroppedWithoutCommitChangesNothing) {
    TempDir dir;
    dir.Write("SLOT", kOld);
    {
        FileStream out(dir / "SLOT", FileStream::Mode::Replace);
        WriteAll(out, NewBytes());
    }
    // The block has ended, so the stream's destructor has run and must have removed its temporary
    // file without touching SLOT.
    EXPECT_EQ(dir.Read("SLOT"), kOld);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"SLOT"});
}

TEST(ReplaceFile, AProcessKilledMidwayLeavesTheOldFileWhole) {
    TempDir dir;
    dir.Write("SLOT", kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileStream out(dir / "SLOT", FileStream::Mode::Replace);
        out.Write(NewBytes().data(), 56);
        // Leaving by _exit also keeps the child from returning into the test runner and going on
        // with the tests.
        _exit(0);  // no commit, no destructor: as if killed
    }
    int status = 0;
    // Waiting for the child first makes the result independent of timing.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(dir.Read("SLOT"), kOld);
}

// What a killed write left goes at the next write of the same file; the
// temporary files of writers still running, and other files, stay.
TEST(ReplaceFile, TheNextWriteRemovesWhatKilledWritesOfTheFileLeft) {
    TempDir dir;
    dir.Write("SLOT", kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opening the streams is enough to create their temporary files, so nothing needs to be
        // written.
        FileStream out(dir / "SLOT", FileStream::Mode::Replace);
        FileStream other(dir / "OTHER", FileStream::Mode::Replace);
        _exit(0);
    }
    int status = 0;
    // Once waited for, the child is gone entirely, and the number in its files' names no longer
    // belongs to a running process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(Names(dir).size(), 3u) << "the killed write left its temporary files";
    // Names that must survive: process 1 and the test itself are both running, "x" is no process
    // number, and the last name has a tail after the pattern.
    const std::vector<std::string> kept = {"SLOT.~1-0", "SLOT.~" + std::to_string(getpid()) + "-999", "SLOT.~x-1",
                                           "SLOT.~1-0.txt"};
    for (const std::string& name : kept) dir.Write(name, {'k'});
    {
        FileStream out(dir / "SLOT", FileStream::Mode::Replace);
        WriteAll(out, NewBytes());
        out.Commit();
    }
    std::vector<std::string> names = Names(dir);
    std::vector<std::string> expected = kept;
    expected.push_back("SLOT");
    std::sort(expected.begin(), expected.end());
    // The name of OTHER's temporary file holds the child's process number, so it is taken out here
    // and only counted below: four kept names, SLOT and this one make six.
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("OTHER", 0) == 0; }),
        names.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Names(dir).size(), expected.size() + 1) << "another file's temporary file waits for its own write";
}

TEST(ReplaceFile, WhatCannotBeCreatedRaisesNamingTheFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "FOLDER");
    dir.Write("PLAIN", kOld);
    // Nothing is written or committed here, so each error must come from the constructor. For
    // FOLDER that means noticing the folder at once, although a temporary file could be created
    // beside it.
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } kCases[] = {
        {"missing folder", dir.Path() + "\\gone\\SLOT", "No such file or directory"},
        {"a folder in the file's place", dir.Path() + "\\FOLDER", "Is a directory"},
        {"a file in the folder's place", dir.Path() + "\\PLAIN\\SLOT", "Not a directory"},
    };
    for (const auto& c : kCases) {
        try {
            FileStream out(c.path, FileStream::Mode::Replace);
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + c.path + "\". " + c.reason) << c.what;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "FOLDER"));
    EXPECT_EQ(dir.Read("PLAIN"), kOld);
}

TEST(ReplaceFile, TheNewVersionKeepsTheOldPermissions) {
    TempDir dir;
    dir.Write("SLOT", kOld);
    // A replacement is a new file and would get default permissions, so the mode is set to one
    // that differs from the usual default.
    ASSERT_EQ(chmod((dir / "SLOT").c_str(), 0600), 0);
    FileStream out(dir / "SLOT", FileStream::Mode::Replace);
    WriteAll(out, NewBytes());
    out.Commit();
    struct stat st {};
    ASSERT_EQ(stat((dir / "SLOT").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ReplaceFile, CreateModeFailsUnderTheSameFault) {
    TempDir dir;
    FileFault fault(FileFault::Where::Create, EACCES);
    EXPECT_THROW(FileStream(dir / "X", FileStream::Mode::Create), FileError);
    // The failed stream must not leave an empty file under the name.
    EXPECT_FALSE(std::filesystem::exists(dir / "X"));
}
