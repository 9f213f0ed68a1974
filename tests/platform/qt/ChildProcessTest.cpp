// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTimer>
#include <fstream>

#include "platform/qt/ChildProcess.h"
#include "tests/support/TempDir.h"

using platform::CommandLine;
using platform::SplitCommandLine;

namespace {

// Checks how a Windows-style command line is split into program and arguments, and how
// QtProcessRunner runs it. The programs are shell scripts with .EXE names, written to a temporary
// folder and made executable; they leave their findings in a file that the test reads after Run
// returns. Those files have relative names, so such a test first enters the folder with InDir.
void WriteScript(const TempDir& dir, const std::string& name, const std::string& body) {
    dir.Write(name, std::vector<uint8_t>(body.begin(), body.end()));
    ::chmod((dir / name).c_str(), 0755);
}

std::string ReadText(const TempDir& dir, const std::string& name) {
    const auto bytes = dir.Read(name);
    return {bytes.begin(), bytes.end()};
}

// Runs in dir as the current directory, then goes back.
class InDir {
public:
    // The old directory is saved in the initializer, before the body changes it. Declare an InDir
    // after its TempDir: locals are destroyed in reverse order, so the process leaves the folder
    // before that object goes.
    explicit InDir(const std::string& path) : old_(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(path));
    }
    ~InDir() { QDir::setCurrent(old_); }

private:
    QString old_;
};

}  // namespace

TEST(ChildProcessTest, SplitCommandLineTakesTheFirstPrefixThatNamesAFile) {
    TempDir dir;
    dir.Write("QZ_DAT/Ch 1/STORY.EXE", {0});
    dir.Write("QZ_DAT/Sh", {0});
    dir.Write("QZ_DAT/Plain/STORY.EXE", {0});
    const std::string root = dir.Path();
    const struct {
        const char* what;
        std::string line;
        std::string program;
        std::vector<std::string> arguments;
    } kCases[] = {
        {"no argument", root + "\\QZ_DAT\\Plain\\STORY.EXE", root + "/QZ_DAT/Plain/STORY.EXE", {}},
        {"one argument", root + "\\QZ_DAT\\Plain\\STORY.EXE /e", root + "/QZ_DAT/Plain/STORY.EXE", {"/e"}},
        {"blanks between arguments",
         root + "\\QZ_DAT\\Plain\\STORY.EXE  a   b",
         root + "/QZ_DAT/Plain/STORY.EXE",
         {"a", "b"}},
        {"blank in the folder, no shorter file",
         root + "\\QZ_DAT\\Ch 1\\STORY.EXE /e",
         root + "/QZ_DAT/Ch 1/STORY.EXE",
         {"/e"}},
        {"a shorter prefix that names a file wins",
         root + "\\QZ_DAT\\Sh 2\\STORY.EXE",
         root + "/QZ_DAT/Sh",
         {"2\\STORY.EXE"}},
        {"nothing exists", root + "\\QZ_DAT\\None\\STORY.EXE /e", "", {}},
        {"a folder is no program", root + "\\QZ_DAT\\Plain /e", "", {}},
        {"empty line", "", "", {}},
    };
    // Prefixes ending at a blank are tried from the shortest on. For "Ch 1", the prefix ending in
    // "Ch" names no file, so the search goes on to STORY.EXE; "Sh" does name one and wins, leaving
    // the rest as an argument. Backslashes become slashes in the program only: that argument stays
    // "2\STORY.EXE". If no prefix names a file, both parts are empty.
    for (const auto& c : kCases) {
        const CommandLine got = SplitCommandLine(c.line);
        EXPECT_EQ(got.program, c.program) << c.what;
        EXPECT_EQ(got.arguments, c.arguments) << c.what;
    }
}

TEST(ChildProcessTest, SplitCommandLineRelativeLineIsTakenFromTheCurrentDirectory) {
    TempDir dir;
    dir.Write("QZ_DAT/P/STORY.EXE", {0});
    InDir in(dir.Path());
    const CommandLine got = SplitCommandLine(".\\QZ_DAT\\P\\STORY.EXE /e");
    // The path stays relative, only its separators change, so it holds only while the current
    // directory does.
    EXPECT_EQ(got.program, "./QZ_DAT/P/STORY.EXE");
    EXPECT_EQ(got.arguments, std::vector<std::string>{"/e"});
}

TEST(ChildProcessTest, RunsTheProgramWithItsArgumentsInTheCurrentDirectory) {
    TempDir dir;
    WriteScript(dir, "bin dir/STORY.EXE", "#!/bin/sh\necho \"$#:$*\" > args.txt\npwd >> args.txt\n");
    InDir in(dir.Path());
    platform::QtProcessRunner runner;
    ASSERT_TRUE(runner.Run(".\\bin dir\\STORY.EXE /e $HOME;x"));
    // The script writes the number of its arguments, then the arguments. A shell in between would
    // have replaced $HOME and cut the line at the semicolon; here both arrive as typed.
    EXPECT_EQ(ReadText(dir, "args.txt"), "2:/e $HOME;x\n" + QDir::currentPath().toStdString() + "\n");
}

// Chapter folders are named in Shift-JIS, bytes that are no UTF-8; the
// program is found by those very bytes, a 0x5C inside a character included.
TEST(ChildProcessTest, RunsAProgramInAFolderNamedInShiftJis) {
    const struct {
        const char* what;
        std::string folder;
    } kCases[] = {
        {"第２部", "\x91\xE6\x82\x51\x95\x94"},
        {"表 (second byte 0x5C)", "\x95\x5C"},
        {"ソフト", "\x83\x5C\x83\x74\x83\x67"},
    };
    for (const auto& c : kCases) {
        TempDir dir;
        WriteScript(dir, "QZ_DAT/" + c.folder + "/STORY.EXE", "#!/bin/sh\necho \"$#:$*\" > args.txt\n");
        InDir in(dir.Path());
        platform::QtProcessRunner runner;
        // The line mixes backslashes that separate folders with a 0x5C that is the second byte of
        // a character. Turning that one into a slash as well would split the folder name in two,
        // and the program would not be found.
        ASSERT_TRUE(runner.Run(".\\QZ_DAT\\" + c.folder + "\\STORY.EXE /e")) << c.what;
        EXPECT_EQ(ReadText(dir, "args.txt"), "1:/e\n") << c.what;
    }
}

TEST(ChildProcessTest, AProgramThatCannotStartReturnsAtOnce) {
    TempDir dir;
    // Written with dir.Write and not WriteScript, so the step that sets the execute permission is
    // left out: the file is found but cannot be started.
    dir.Write("NOTEXEC.EXE", {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    const struct {
        const char* what;
        std::string line;
    } kCases[] = {
        {"missing file", dir.Path() + "\\MISSING.EXE"},
        {"not executable", dir.Path() + "\\NOTEXEC.EXE"},
    };
    platform::QtProcessRunner runner;
    for (const auto& c : kCases) EXPECT_FALSE(runner.Run(c.line)) << c.what;
}

TEST(ChildProcessTest, KeepsHandlingEventsWhileTheChildRuns) {
    TempDir dir;
    // The child ends early only when the parent's timer has made the file.
    WriteScript(dir, "WAIT.EXE",
                "#!/bin/sh\nfor i in $(seq 1 100); do\n"
                "  if [ -e go ]; then echo seen > result; exit 0; fi\n  sleep 0.05\ndone\n"
                "echo unseen > result\n");
    InDir in(dir.Path());
    const std::string go = dir / "go";
    // The timer can fire only once an event loop runs, and the first chance for that is inside
    // Run. If Run blocked instead, the script would give up after 100 waits of 0.05 seconds and
    // write "unseen", so the test would fail rather than hang.
    QTimer::singleShot(0, [go] { std::ofstream(go) << "go"; });
    platform::QtProcessRunner runner;
    ASSERT_TRUE(runner.Run(dir.Path() + "\\WAIT.EXE"));
    EXPECT_EQ(ReadText(dir, "result"), "seen\n");
}
