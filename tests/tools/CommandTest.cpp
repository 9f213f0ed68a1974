// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "game/board/StageData.h"
#include "tests/support/TempDir.h"
#include "tests/tools/StageFixtures.h"

namespace {

// Runs the qzstage program through the shell and checks its exit status, its printed text and the
// files it leaves. A test first writes its inputs into a temporary folder of its own with Put,
// then hands their paths to Qzstage, which waits for the program and returns an Outcome. The
// statuses expected are 0 for success, 1 for input that is refused or has no proven solution, and
// 2 for a wrong command line; -1 means the command could not be started or did not exit normally.
struct Outcome {
    int status;
    std::string output;  // standard output and error together
};

// The arguments reach the shell unquoted, so a path with a space in it would fall apart into two.
// The pipe is read to its end before pclose, which waits for the command and gives a wait status,
// not the exit status itself; WEXITSTATUS holds a value only when WIFEXITED is true.
Outcome Qzstage(const std::string& args) {
    const std::string command = std::string(QZSTAGE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buf[4096];
    while (const size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Writes the characters as they are, with no terminator or added newline. The name may lead into a
// subfolder, as in ch/N00.txt.
void Put(const TempDir& dir, const std::string& name, const std::string& text) {
    dir.Write(name, {text.begin(), text.end()});
}

}  // namespace

TEST(CommandTest, ExitStatusAndMessages) {
    TempDir dir;
    // The hero starts in column 2, the crystal is in column 3 and its gate in column 5. The first
    // R pushes the crystal to column 4 and the second into the gate, hence the "RR (2 keys)"
    // expected of solve below.
    Put(dir, "good.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.X#######"}));
    // The same corridor with Y for X: that gate does not take a G crystal, so no route can be
    // cleared.
    Put(dir, "none.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.Y#######"}));
    // The second row has no wall at its right end. Compiling only warns of this and still
    // succeeds, while build refuses such a stage.
    Put(dir, "open.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.X......."}));
    Put(dir, "bad.txt", "hero 2 1\nlife 1\nspeed 3\n");
    dir.Write("short.bin", std::vector<uint8_t>(100));
    const std::string d = dir.Path() + "/";
    // The text in says need only occur somewhere in the output, so a case pins the part that
    // matters and not the whole wording.
    const struct {
        std::string args;
        int status;
        std::string says;
    } kCases[] = {
        {"", 2, "usage:"},
        {"compile " + d + "good.txt", 2, "usage:"},
        {"compile " + d + "bad.txt " + d + "bad.bin", 1, "bad.txt:3: unknown keyword 'speed'"},
        {"compile " + d + "missing.txt " + d + "x.bin", 1, "Cannot open file"},
        {"compile " + d + "open.txt " + d + "open.bin", 0, "warning: " + d + "open.txt:5: the playing area"},
        {"decompile " + d + "short.bin", 1, "a stage file has 224 bytes, this one 100"},
        {"solve " + d + "good.txt", 0, "shortest: RR (2 keys) to route G\nroute B: none\nroute G: RR (2 keys)\n"},
        {"solve " + d + "none.txt", 1, "shortest: none"},
        {"solve --limit 3 " + d + "good.txt", 1, "(search stopped: routes not proven)"},
        {"solve --limit x " + d + "good.txt", 2, "--limit takes a number"},
        {"check " + d, 1, "HENDATA.QZ: missing"},
    };
    for (const auto& c : kCases) {
        const Outcome r = Qzstage(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(CommandTest, CompileAndDecompileThroughFiles) {
    TempDir dir;
    const std::string source =
        StageSource("hero 2 1\nlife 7\nenemy 2 on 3 1 wanderer B", {"#############", "#..G.X#####%#"});
    Put(dir, "s.txt", source);
    const std::string d = dir.Path() + "/";
    ASSERT_EQ(Qzstage("compile " + d + "s.txt " + d + "s.bin").status, 0);
    const std::vector<uint8_t> bytes = dir.Read("s.bin");
    ASSERT_EQ(bytes.size(), board::kStageFileSize);
    EXPECT_EQ(bytes[165], 7);  // life

    // Without a second path the text goes to standard output; with one, as below, it goes to that
    // file.
    const Outcome text = Qzstage("decompile " + d + "s.bin");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.output.find("enemy 2 on 3 1 wanderer B\n"), std::string::npos) << text.output;
    ASSERT_EQ(Qzstage("decompile " + d + "s.bin " + d + "back.txt").status, 0);
    EXPECT_EQ(dir.Read("back.txt"), std::vector<uint8_t>(text.output.begin(), text.output.end()));
    ASSERT_EQ(Qzstage("compile " + d + "back.txt " + d + "again.bin").status, 0);
    EXPECT_EQ(dir.Read("again.bin"), bytes);
}

// A chapter the game could not play through is refused as check refuses it,
// each complaint at the line of the stage text it is about.
TEST(CommandTest, BuildRefusesWhatCheckRefuses) {
    const std::string clears = StageSource("hero 2 1\nlife 1", {"#############", "#..G.X#######"});
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> stages;
        std::string says;  // after the chapter source folder
    } kCases[] = {
        {"first stage leads to a missing stage", {{"N00.txt", clears}}, "N00.txt:3: clears to route G, but "},
        {"no clear",
         {{"N00.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.Y#######"})}},
         "N00.txt:3: cannot be cleared"},
        {"hero off the board",
         {{"N00.txt", clears}, {"G01.txt", StageSource("life 1\nhero 2 12", {})}},
         "G01.txt:2: the hero starts at (2, 12)"},
        {"enemy off the board",
         {{"N00.txt", StageSource("hero 2 1\nlife 1\nenemy 2 on 40 1 wanderer B", {"#############", "#..G.X#######"})}},
         "N00.txt:3: enemy 2 starts at (40, 1)"},
        {"open area",
         {{"N00.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.X.......", "#..........##"})}},
         "N00.txt:5: the playing area is not enclosed"},
    };
    for (const auto& c : kCases) {
        TempDir dir;
        Put(dir, "ch/chapter.txt", "name A\nfolder CH\nmaxstage 2\n");
        for (const auto& [name, text] : c.stages) Put(dir, "ch/" + name, text);
        const Outcome r = Qzstage("build " + dir.Path() + "/out " + dir.Path() + "/ch");
        EXPECT_EQ(r.status, 1) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(dir.Path() + "/ch/" + c.says), std::string::npos) << c.what << "\n" << r.output;
        // A refused build must stop before the chapter index is written; the status and message
        // alone would not show that.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/out/HENIDX.INI")) << c.what;
    }
}

TEST(CommandTest, BuildGivesChaptersTheirStoryUntoldAndWarnsWithLines) {
    TempDir dir;
    const std::string clears = StageSource("hero 2 1\nlife 1", {"#############", "#..G.X#######"});
    Put(dir, "ch/chapter.txt", "name A\nfolder CH\nmaxstage 1\n");
    // N00 clears to route G and so reaches G01. Nothing leads to M01, which earns a warning but
    // does not fail the build, and neither does the lack of a B01 that no clear asks for.
    for (const char* name : {"ch/N00.txt", "ch/G01.txt", "ch/M01.txt"}) Put(dir, name, clears);
    const Outcome r = Qzstage("build " + dir.Path() + "/out " + dir.Path() + "/ch");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("warning: " + dir.Path() + "/ch/M01.txt:3: no clear of another stage leads here"),
              std::string::npos)
        << r.output;
    // The chapter source holds no story and no such picture, so both files must come from the
    // build itself.
    for (const char* file : {"out/QZ_DAT/CH/STORY.EXE", "out/QZ_DAT/CH/MiniTail.bmp"})
        EXPECT_FALSE(dir.Read(file).empty()) << file;
    // Content is not enough for STORY.EXE: its owner must also be allowed to execute it.
    EXPECT_NE(std::filesystem::status(dir.Path() + "/out/QZ_DAT/CH/STORY.EXE").permissions() &
                  std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
}
