// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/TempDir.h"
#include "tools/FileBytes.h"

namespace {

namespace fs = std::filesystem;

const std::string kBuilt = std::string(QZ_INSTALL_DIR) + "/QZ_DAT/HAJIMARI";

// A player's folder with a built chapter to install beside it: the chapter
// as the build made it, its entry naming the folder given.
class Install : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "download");
        fs::copy(kBuilt, chapter, fs::copy_options::recursive);
        SetEntry("Mine", "MINE");
        dir.Write("qz/USEHEN.INI", {'u'});
    }

    void SetEntry(const std::string& name, const std::string& folder) const {
        qzstage::WriteFileBytes(chapter + "/HENIDX.ENT", Entry(name, folder));
    }
    void SetFolder(const std::string& folder) const { SetEntry("Mine", folder); }
    static std::vector<uint8_t> Entry(const std::string& name, const std::string& folder) {
        const std::string entry = "[Name]\r\nHen1=" + name + "\r\n[Path]\r\nPath1=" + folder + "\r\n";
        return {entry.begin(), entry.end()};
    }

    // qzstage install for a player whose data folder is dir, as the player
    // runs it; what it said is kept.
    int Qzstage(const std::string& args, const std::string& limits = "") {
        const std::string command =
            limits + "HOME='" + dir.Path() + "' XDG_DATA_HOME='" + dir.Path() + "' " + QZSTAGE + " " + args + " 2>&1";
        said.clear();
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buf[4096];
        while (const size_t n = fread(buf, 1, sizeof buf, pipe)) said.append(buf, n);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Run() { return Qzstage("install '" + chapter + "'") == 0; }
    const std::string& Said() const { return said; }

    // Every path below the player's folder.
    std::set<std::string> Tree() const {
        std::set<std::string> paths;
        for (const auto& e : fs::recursive_directory_iterator(dir / "qz"))
            paths.insert(e.path().lexically_relative(dir.Path()).string());
        return paths;
    }

    TempDir dir;
    const std::string chapter = dir / "download/HAJIMARI";
    const std::string chapters = dir / "qz/chapters";
    const std::string installed = chapters + "/MINE";
    std::string said;
};

}  // namespace

// The folder a built chapter names obeys the rule of a source chapter's:
// nothing outside the player's chapters is written or removed.
TEST_F(Install, AFolderNameThatLeadsElsewhereIsRefusedAndNothingMoves) {
    dir.Write("elsewhere/keep", {'k'});
    const std::string elsewhere = dir / "elsewhere";
    for (const std::string& folder :
         {std::string(".."), std::string("../.."), elsewhere, std::string("a/b"), std::string("."), std::string("")}) {
        SCOPED_TRACE(folder);
        SetFolder(folder);
        const std::set<std::string> before = Tree();
        EXPECT_FALSE(Run());
        EXPECT_NE(Said().find("folder"), std::string::npos) << Said();
        EXPECT_EQ(Tree(), before);
        EXPECT_EQ(dir.Read("qz/USEHEN.INI"), std::vector<uint8_t>{'u'});
        EXPECT_EQ(dir.Read("elsewhere/keep"), std::vector<uint8_t>{'k'});
    }
}

// Reinstalling keeps all the game wrote: save slots, the popup commands'
// stage file and the tapes.
TEST_F(Install, AReinstallKeepsWhatTheGameWrote) {
    ASSERT_TRUE(Run()) << Said();
    const char* kWritten[] = {"USR_DATA._1_", "USR_DATA._3_", "MAP_DATA.N01", "TAPES/LAST.TAP", "TAPES/B01.TAP"};
    for (const char* file : kWritten) dir.Write("qz/chapters/MINE/" + std::string(file), {'p', 'l'});
    ASSERT_TRUE(Run()) << Said();
    for (const char* file : kWritten)
        EXPECT_EQ(dir.Read("qz/chapters/MINE/" + std::string(file)), (std::vector<uint8_t>{'p', 'l'})) << file;
    EXPECT_TRUE(fs::exists(installed + "/MAP_DATA.N00"));
}

// An install stopped at any point of the swap loses nothing at the next:
// the old folder aside comes back, or what the game wrote in it joins the
// new one; no scratch folder stays.
TEST_F(Install, AnInterruptedInstallIsUndoneOrFinished) {
    const struct {
        const char* what;
        bool oldAside, newInPlace, scratch;
    } kStops[] = {
        {"the copy half made", false, false, true},
        {"the old folder aside", true, false, true},
        {"the new folder in place", true, true, false},
    };
    for (const auto& s : kStops) {
        SCOPED_TRACE(s.what);
        fs::remove_all(chapters);
        ASSERT_TRUE(Run()) << Said();
        dir.Write("qz/chapters/MINE/USR_DATA._2_", {'s'});
        dir.Write("qz/chapters/MINE/TAPES/LAST.TAP", {'t'});
        if (s.oldAside) fs::rename(installed, installed + "~old");
        if (s.scratch) {
            fs::create_directories(installed + "~new");
            fs::copy(kBuilt + "/_B_", installed + "~new/_B_", fs::copy_options::recursive);
        }
        if (s.newInPlace) fs::copy(kBuilt, installed, fs::copy_options::recursive);
        ASSERT_TRUE(Run()) << Said();
        EXPECT_EQ(dir.Read("qz/chapters/MINE/USR_DATA._2_"), std::vector<uint8_t>{'s'});
        EXPECT_EQ(dir.Read("qz/chapters/MINE/TAPES/LAST.TAP"), std::vector<uint8_t>{'t'});
        EXPECT_EQ(Tree().count("qz/chapters/MINE~old") + Tree().count("qz/chapters/MINE~new"), 0u);
    }
}

// A copy that fails half-way (here a file larger than the process may
// write) leaves the installed chapter as it was and no scratch folder.
TEST_F(Install, AFailedCopyLeavesTheInstalledChapterAndNoScratch) {
    ASSERT_TRUE(Run()) << Said();
    dir.Write("qz/chapters/MINE/USR_DATA._1_", {'s'});
    dir.Write("download/HAJIMARI/BIG.BIN", std::vector<uint8_t>(4096, 'b'));
    const std::set<std::string> before = Tree();
    EXPECT_NE(Qzstage("install '" + chapter + "'", "trap '' XFSZ; ulimit -f 1; "), 0);
    EXPECT_EQ(Tree(), before) << Said();
    EXPECT_EQ(dir.Read("qz/chapters/MINE/USR_DATA._1_"), std::vector<uint8_t>{'s'});
}

// A chapter brings data, never a program, a link or a special file: its
// story is the game's own, and a link is not followed, not even one that
// leads back into the chapter.
TEST_F(Install, OnlyDataIsInstalled) {
    std::ofstream(chapter + "/STORY.EXE") << "#!/bin/sh\necho ran >" << dir.Path() << "/ran\n";
    std::ofstream(chapter + "/run.sh") << "#!/bin/sh\n";
    fs::permissions(chapter + "/run.sh", fs::perms::owner_all);
    dir.Write("outside/secret", {'s'});
    fs::create_directory_symlink(dir / "outside", chapter + "/OUT");
    fs::create_symlink(dir / "outside/secret", chapter + "/SECRET");
    fs::create_directory_symlink("..", chapter + "/LOOP");
    ASSERT_EQ(::mkfifo((chapter + "/PIPE").c_str(), 0644), 0);
    dir.Write("download/HAJIMARI/NOTES.TXT", {'n'});

    ASSERT_TRUE(Run()) << Said();
    for (const char* name : {"STORY.EXE", "run.sh", "OUT", "SECRET", "LOOP", "PIPE"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(installed + "/" + name))) << name;
    EXPECT_EQ(dir.Read("qz/chapters/MINE/NOTES.TXT"), std::vector<uint8_t>{'n'});
    for (const auto& e : fs::recursive_directory_iterator(chapters)) {
        SCOPED_TRACE(e.path().string());
        EXPECT_TRUE(e.is_directory() || e.is_regular_file());
        EXPECT_FALSE(e.is_symlink());
        if (e.is_regular_file())
            EXPECT_EQ(e.status().permissions() & fs::perms::all & fs::perms::owner_exec, fs::perms::none);
    }
    for (const char* name : {"run.sh", "OUT", "SECRET", "LOOP", "PIPE"})
        EXPECT_NE(Said().find(name), std::string::npos) << "what was left out is told: " << Said();
}

// A chapter the game would not tell from one it lists is refused, saying
// which and how to rename, and nothing changes; so is a folder that is not
// there.
TEST_F(Install, AClashingChapterIsRefusedAndNothingChanges) {
    ASSERT_TRUE(Run()) << Said();
    dir.Write("qz/chapters/MINE/USR_DATA._1_", {'s'});
    const std::string bundled = "\x82\xCD\x82\xB6\x82\xDC\x82\xE8\x82\xCC\x93\xB9";  // はじまりの道
    const struct {
        const char* what;
        std::string name, folder, says;
    } kClashes[] = {
        {"the folder of an installed chapter", "Other", "HAJIMARI",
         "folder HAJIMARI is that of the chapter はじまりの道"},
        {"the name of an installed chapter", bundled, "OTHER", "name はじまりの道 is that of the chapter はじまりの道"},
        {"the name of another chapter of the player's", "Mine", "OTHER",
         "name Mine is that of the chapter Mine in " + installed},
    };
    for (const auto& c : kClashes) {
        SCOPED_TRACE(c.what);
        SetEntry(c.name, c.folder);
        const std::set<std::string> before = Tree();
        EXPECT_EQ(Qzstage("install '" + chapter + "'"), 1);
        EXPECT_NE(Said().find(c.says), std::string::npos) << Said();
        EXPECT_NE(Said().find("give yours another"), std::string::npos) << Said();
        EXPECT_EQ(Tree(), before);
    }
    EXPECT_EQ(Qzstage("install '" + (dir / "nosuch") + "'"), 1);
    EXPECT_NE(Said().find("nosuch: no such folder"), std::string::npos) << Said();
    SetEntry("Mine", "MINE");
    EXPECT_TRUE(Run()) << "a reinstall is no clash: " << Said();
}

// list names the chapters the game shows and where each comes from;
// uninstall removes a chapter of the player's, keeping what the game wrote
// unless told to purge, and never one of the installation's.
TEST_F(Install, ListAndUninstall) {
    ASSERT_TRUE(Run()) << Said();
    ASSERT_EQ(Qzstage("list"), 0);
    EXPECT_NE(Said().find("はじまりの道  HAJIMARI  installed: " + std::string(QZ_INSTALL_DIR)), std::string::npos)
        << Said();
    EXPECT_NE(Said().find("Mine  MINE  yours: " + installed), std::string::npos) << Said();

    for (const char* bundled : {"HAJIMARI", "はじまりの道"}) {
        EXPECT_EQ(Qzstage(std::string("uninstall ") + bundled), 1);
        EXPECT_NE(Said().find("only your own"), std::string::npos) << Said();
    }
    EXPECT_TRUE(fs::exists(std::string(QZ_INSTALL_DIR) + "/QZ_DAT/HAJIMARI/HENIDX.ENT"));

    dir.Write("qz/chapters/MINE/USR_DATA._2_", {'s'});
    dir.Write("qz/chapters/MINE/TAPES/LAST.TAP", {'t'});
    ASSERT_EQ(Qzstage("uninstall Mine"), 0) << Said();
    EXPECT_EQ(Tree(), (std::set<std::string>{"qz/USEHEN.INI", "qz/chapters", "qz/chapters/MINE",
                                             "qz/chapters/MINE/USR_DATA._2_", "qz/chapters/MINE/TAPES",
                                             "qz/chapters/MINE/TAPES/LAST.TAP"}));
    ASSERT_EQ(Qzstage("list"), 0);
    EXPECT_EQ(Said().find("MINE"), std::string::npos) << Said();
    ASSERT_TRUE(Run()) << Said();
    EXPECT_EQ(dir.Read("qz/chapters/MINE/USR_DATA._2_"), std::vector<uint8_t>{'s'}) << "a new install finds its saves";

    ASSERT_EQ(Qzstage("uninstall --purge MINE"), 0) << Said();
    EXPECT_EQ(Tree(), (std::set<std::string>{"qz/USEHEN.INI", "qz/chapters"}));
    EXPECT_EQ(Qzstage("uninstall MINE"), 1);
    EXPECT_NE(Said().find("no chapter of yours"), std::string::npos) << Said();
}
