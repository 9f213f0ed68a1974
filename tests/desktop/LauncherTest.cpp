// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Tree = std::map<std::string, Bytes>;  // relative path -> content

// Runs the installed launcher as a process of its own and checks what it leaves in the player's
// folder. The fixture installs the build into a temporary prefix, puts a logging script in the
// game's place and points the environment at temporary folders. Files compares whole trees by
// content as seen through links, ExpectLinksToTheInstallation looks at the links themselves, and
// Log tells how the game was started. The state lies on disk: tests change the installation or the
// player's folder between two starts, so the order of their steps matters.
Bytes Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below root as a program reading it sees it, through links.
Tree Files(const std::string& root) {
    Tree tree;
    // is_regular_file follows links too, so a linked tree gives the same map as the real one.
    // Folders and dangling links leave no entry; tests that care about those must look for them
    // separately.
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink))
        if (entry.is_regular_file()) tree[entry.path().lexically_relative(root).string()] = Content(entry.path());
    return tree;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// An exit code of -1 stands for a program that crashed, did not start or did not finish in time,
// so no check for 0 can pass by default.
struct Outcome {
    int exitCode = -1;
    std::string errors;
};

Outcome Finish(QProcess& process) {
    // Waits up to two minutes. On failure the default Outcome goes back, without the error output.
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

Outcome Start(const std::string& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), arguments);
    return Finish(process);
}

// The game installed into a prefix whose name needs quoting, its program
// replaced by a script that notes where and with what it was started.
class Launcher : public testing::Test {
protected:
    // Tests call this again later to imitate an update: it installs over the same prefix and puts
    // the script back. The chapter is looked up afresh each time.
    void SetUpInstallation() {
        const Outcome install = Start(QZ_CMAKE, {"--install", QZ_BUILD_DIR, "--prefix", QString::fromStdString(prefix)},
                                      QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(install.exitCode, 0) << install.errors;
        // The installed Qz is a link into the programs folder, and writing goes through it, so the
        // link itself stays. The script starts the log anew with its working folder and adds one
        // line per argument, so the log tells of the last start only. The stream is a temporary
        // and closes at the end of the statement, before anything runs the script.
        std::ofstream(game) << "#!/bin/sh\npwd > '" << log << "'\nfor a in \"$@\"; do echo \"$a\"; done >> '" << log
                            << "'\n";
        fs::permissions(game, fs::perms::owner_all);
        // The order of a directory iteration is not specified, so where several chapters are
        // installed the tests work with whichever folder comes last.
        for (const auto& entry : fs::directory_iterator(installation + "/QZ_DAT"))
            if (entry.is_directory()) chapter = "QZ_DAT/" + entry.path().filename().string();
        ASSERT_FALSE(chapter.empty()) << "a chapter is installed";
    }

    void SetUp() override {
        SetUpInstallation();
        // Both folders lie in the temporary directory, which keeps the tests away from the real
        // home of whoever runs them. Neither is created here: making the player's folder is the
        // launcher's work, and some tests check that it is still absent.
        environment.insert("HOME", QString::fromStdString(home));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
    }

    Outcome Launch(const QStringList& arguments = {}) { return Start(prefix + "/bin/qz", arguments, environment); }

    std::vector<std::string> Log() const {
        // If the game never started there is no log, and the result is empty.
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The player's folder holds no copy: its only folders are its own, the
    // one of the chapters and the chapters, and every other entry is a link
    // to the same entry of the installation, but for the files named.
    void ExpectLinksToTheInstallation(const std::string& folder, const std::vector<std::string>& own = {}) const {
        // This iterator does not enter linked folders, so a linked folder counts as one entry and
        // is checked as a link.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder).string();
            SCOPED_TRACE(name);
            if (std::find(own.begin(), own.end(), name) != own.end()) {
                EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink());
            } else if (entry.is_directory() && !entry.is_symlink()) {
                // For example, QZ_DAT/X has the parent QZ_DAT and may be real, while QZ_DAT/X/_B_
                // has the parent QZ_DAT/X and must be a link.
                EXPECT_TRUE(name == "QZ_DAT" || fs::path(name).parent_path() == "QZ_DAT") << "a real folder";
            } else {
                EXPECT_TRUE(entry.is_symlink());
                // Compares the files both paths lead to, so a link with the right name but another
                // target fails.
                EXPECT_TRUE(fs::equivalent(entry.path(), installation + "/" + name));
            }
        }
    }

    // A chapter of the player's own, as qzstage installs it: a copy of an
    // installed chapter whose entry gives the name and the folder.
    void PutOwnChapter(const std::string& folder, const std::string& entryFolder) const {
        const std::string own = mine + "/chapters/" + folder;
        fs::create_directories(mine + "/chapters");
        fs::copy(installation + "/" + chapter, own, fs::copy_options::recursive);
        // The recursive copy follows file links, so it holds the story program itself. Without it
        // the chapter has no program of its own unless a test adds one.
        fs::remove(own + "/STORY.EXE");
        std::ofstream(own + "/HENIDX.ENT", std::ios::binary)
            << "[Name]\r\nHen1=" << folder << "\r\n[Path]\r\nPath1=" << entryFolder << "\r\n";
    }

    std::string Index() const {
        const Bytes index = Content(mine + "/HENIDX.INI");
        return {index.begin(), index.end()};
    }

    // Must stay the first member: the paths below are built from it in order of declaration, and
    // it is destroyed after them.
    TempDir dir;
    const std::string prefix = dir / "my games $1";
    const std::string installation = prefix + "/share/qz";
    const std::string programs = prefix + "/libexec/qz";
    const std::string game = installation + "/Qz";
    // Lies outside both the installation and the player's folder, so it never shows up when their
    // trees are compared.
    const std::string log = dir / "started";
    const std::string home = dir / "home";
    const std::string dataHome = dir / "data home";
    const std::string mine = dataHome + "/qz";
    // Relative, as in "QZ_DAT/" plus the folder's name, so the same string finds the chapter in
    // the installation and in the player's folder.
    std::string chapter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Launcher, FirstStartLinksTheInstallationAndStartsTheGameInThePlayersFolder) {
    // Taken before the start, so that anything the launcher changed in the installation shows in
    // the second comparison.
    const Tree installed = Files(installation);
    // An argument split at its space would give an extra line in the log, and a "$HOME" expanded
    // on the way would give a path.
    const Outcome run = Launch({"two words", "$HOME"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Files(mine), installed);
    EXPECT_EQ(Files(installation), installed) << "the installation is left as it was";
    ExpectLinksToTheInstallation(mine);
    EXPECT_EQ(Log(), (std::vector<std::string>{mine, "two words", "$HOME"}));
    // The story program finds its pattern tile beside itself, where the link
    // leads.
    const fs::path story = fs::canonical(mine + "/" + chapter + "/STORY.EXE");
    EXPECT_NE(fs::status(story).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::exists(story.parent_path() / "MiniTail.bmp"));
}

TEST_F(Launcher, ProgramsLieApartFromTheDataThatLinksToThem) {
    const struct {
        const char* what;
        std::string link;
        std::string target;
    } kLinks[] = {
        {"the game beside its sheets", installation + "/Qz", programs + "/Qz"},
        {"the chapter's story program", installation + "/" + chapter + "/STORY.EXE", programs + "/story"},
        {"a sheet beside the game", programs + "/MAPCHR01.BMP", installation + "/MAPCHR01.BMP"},
        {"the pattern tile beside story", programs + "/MiniTail.bmp", installation + "/MiniTail.bmp"},
    };
    for (const auto& l : kLinks) {
        SCOPED_TRACE(l.what);
        ASSERT_TRUE(fs::is_symlink(l.link));
        EXPECT_TRUE(fs::read_symlink(l.link).is_relative()) << "the installed tree can move";
        EXPECT_TRUE(fs::equivalent(l.link, l.target));
        // symlink_status does not follow links, so the target has to be the file itself and not
        // one more link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(l.target)));
    }
    for (const auto& entry : fs::recursive_directory_iterator(installation))
        if (entry.is_regular_file() && !entry.is_symlink()) {
            // Linked programs are passed over, which leaves the real files of the data folder;
            // none of them may be executable.
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(fs::status(entry).permissions() & fs::perms::owner_exec, fs::perms::none) << "data only";
        }
}

TEST_F(Launcher, LaterStartsKeepWhatTheGameWroteByteForByte) {
    ASSERT_EQ(Launch().exitCode, 0);
    const struct {
        const char* what;
        std::string file;
    } kWritten[] = {
        {"chapter in use", "USEHEN.INI"},
        {"save slot", chapter + "/USR_DATA._1_"},
        {"last save slot", chapter + "/USR_DATA._3_"},
        {"stage file of the popup commands", chapter + "/MAP_DATA.N01"},
    };
    // Keeps a second copy of what the player's files held, to compare with after the next start.
    TempDir written;
    for (const auto& w : kWritten) {
        written.Write(w.file, Text(std::string("the player's ") + w.what));
        fs::copy_file(written / w.file, mine + "/" + w.file, fs::copy_options::overwrite_existing);
        // Even a stray file of the same name in the installation wins nothing.
        std::ofstream(installation + "/" + w.file) << "installed " << w.what;
    }
    // Now a file of the same name exists on both sides, with different content, and the player's
    // has to win.
    ASSERT_EQ(Launch().exitCode, 0);
    for (const auto& w : kWritten) EXPECT_EQ(Content(mine + "/" + w.file), written.Read(w.file)) << w.what;
}

TEST_F(Launcher, WhatTheGameWroteInTheInstallationBecomesThePlayersOnce) {
    // Saves of a game played in the build's installation folder itself.
    const std::string save = chapter + "/USR_DATA._2_";
    // Written before the first start, so the launcher meets the save while the player's folder
    // does not exist yet.
    std::ofstream(installation + "/" + save) << "saved before";
    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_EQ(Content(mine + "/" + save), Text("saved before"));
    // The save is named as the player's own, so it must be a real file; a link would send later
    // saves into the installation.
    ExpectLinksToTheInstallation(mine, {save});

    // The second start must not bring the earlier save back over this one.
    std::ofstream(mine + "/" + save) << "saved later";
    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_EQ(Content(mine + "/" + save), Text("saved later"));
}

TEST_F(Launcher, LaterStartsBringNewChaptersAndReplaceAnOldCopy) {
    ASSERT_EQ(Launch().exitCode, 0);
    std::ofstream(installation + "/MAPCHR01.BMP", std::ios::binary) << "redrawn sheet";
    const Bytes index = Content(installation + "/HENIDX.INI");
    std::ofstream(installation + "/HENIDX.INI", std::ios::binary)
        << std::string(index.begin(), index.end()) << "; a newer index\r\n";
    // A chapter without a HENIDX.ENT, two levels deep, so that both its stage and its route folder
    // have to appear.
    fs::create_directories(installation + "/QZ_DAT/LATER/_B_");
    std::ofstream(installation + "/QZ_DAT/LATER/MAP_DATA.N00", std::ios::binary) << "first stage";
    std::ofstream(installation + "/QZ_DAT/LATER/_B_/MAP_DATA.B01", std::ios::binary) << "route B";
    // A stage the installation no longer has leaves no dangling link.
    fs::remove(installation + "/" + chapter + "/MAP_DATA.N00");
    // The copy an older launcher made: a file and a folder of its own.
    fs::remove(mine + "/MYCHR01.BMP");
    // The link had to go first: opening it for writing would follow it and damage the installed
    // sheet instead.
    std::ofstream(mine + "/MYCHR01.BMP", std::ios::binary) << "damaged";
    // Removes the link only, not the folder it leads to.
    fs::remove(mine + "/" + chapter + "/_B_");
    // Without the recursive option this makes the folder and copies the files directly in it,
    // which gives a real folder where a link is expected.
    fs::copy(installation + "/" + chapter + "/_B_", mine + "/" + chapter + "/_B_");

    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_EQ(Files(mine), Files(installation));
    // Equal content alone would also accept the old copies; this requires that links have taken
    // their place again.
    ExpectLinksToTheInstallation(mine);
    // Asks about the link itself. A plain exists follows it and would call a dangling link absent,
    // and Files would leave it out as well.
    EXPECT_FALSE(fs::exists(fs::symlink_status(mine + "/" + chapter + "/MAP_DATA.N00")));
}

TEST_F(Launcher, SavesSurviveAnUpdateOfTheInstallation) {
    ASSERT_EQ(Launch().exitCode, 0);
    const std::string save = chapter + "/USR_DATA._1_";
    std::ofstream(mine + "/" + save) << "the player's save";
    std::ofstream(mine + "/USEHEN.INI") << "the player's chapter";
    // The installation of an older version, updated in place.
    std::ofstream(installation + "/MAPCHR01.BMP", std::ios::binary) << "old sheet";
    // The update has to bring this stage back, and the next start has to show it to the player.
    fs::remove(installation + "/" + chapter + "/MAP_DATA.N00");
    SetUpInstallation();
    const Tree updated = Files(installation);
    // Makes sure that the second installation really replaced the sheet; otherwise the comparison
    // at the end would prove nothing about an update.
    ASSERT_NE(updated.at("MAPCHR01.BMP"), Text("old sheet"));

    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_EQ(Content(mine + "/" + save), Text("the player's save"));
    EXPECT_EQ(Content(mine + "/USEHEN.INI"), Text("the player's chapter"));
    Tree seen = Files(mine);
    // With the player's two files taken out, the rest must match the installation exactly, with
    // nothing stale and nothing lost.
    seen.erase(save);
    seen.erase("USEHEN.INI");
    EXPECT_EQ(seen, updated);
}

TEST_F(Launcher, FirstStartsAtOnceAllStartTheGame) {
    // Several rounds, as the starts interleave differently each time.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Makes each round a first start again. remove_all deletes links without following them,
        // so the installation stays whole.
        fs::remove_all(dataHome);
        // Held by pointer because a QProcess can be neither copied nor moved.
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int n = 0; n < 3; ++n) {
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->setProcessEnvironment(environment);
            // Returns without waiting for the launcher to end, so the three run side by side; they
            // are waited for only once all have been started.
            starts.back()->start(QString::fromStdString(prefix + "/bin/qz"), {});
        }
        for (auto& start : starts) {
            const Outcome run = Finish(*start);
            EXPECT_EQ(run.exitCode, 0) << run.errors;
        }
        EXPECT_EQ(Files(mine), Files(installation));
        ExpectLinksToTheInstallation(mine);
    }
}

TEST_F(Launcher, WithoutAnAbsoluteXdgDataHomeThePlayersFolderLiesInTheHomeFolder) {
    const struct {
        const char* what;
        const char* xdgDataHome;  // nullptr: not set
    } kCases[] = {{"not set", nullptr}, {"empty", ""}, {"relative", "relative/share"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::create_directories(home);
        environment.remove("XDG_DATA_HOME");
        // An empty value and an unset variable are different environments, and the launcher has to
        // treat both, like a relative path, as no answer.
        if (c.xdgDataHome) environment.insert("XDG_DATA_HOME", c.xdgDataHome);
        ASSERT_EQ(Launch().exitCode, 0);
        const std::string inHome = home + "/.local/share/qz";
        // The script's working folder shows where the game really ran, and the log has no second
        // line as no arguments were given.
        EXPECT_EQ(Log(), std::vector<std::string>{inHome});
        EXPECT_EQ(Files(inHome), Files(installation));
    }
}

// What only asks for an answer sets nothing up: the game answers, and the
// player's folder stays as it was (here: not there at all).
TEST_F(Launcher, HelpAndVersionLeaveThePlayersFolderAlone) {
    // Unlike the fixture's script, this one writes all arguments on one line, so "--scale 2 -v"
    // gives a log of two lines: the folder and the arguments.
    std::ofstream(game) << "#!/bin/sh\npwd > '" << log << "'\necho \"$@\" >> '" << log << "'\n";
    // The last case has its option behind another option and a value, so looking at the first
    // argument alone is not enough.
    for (const QStringList& arguments :
         {QStringList{"--version"}, QStringList{"--help"}, QStringList{"-h"}, QStringList{"--scale", "2", "-v"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // A log left by the case before could otherwise pass for this one's answer.
        fs::remove(log);
        const Outcome run = Launch(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        // Checks the parent of the player's folder, so not even that may have been created.
        EXPECT_FALSE(fs::exists(dataHome)) << "the player's folder is not made";
        // An assertion and not an expectation, because the next line reads the second entry.
        ASSERT_EQ(Log().size(), 2u);
        EXPECT_EQ(Log()[1], arguments.join(' ').toStdString()) << "the game answers";
    }
}

TEST_F(Launcher, APlayersFolderThatCannotBeMadeStopsTheStartWithAMessage) {
    // A plain file in the path makes creating the folder fail for any user, which removed write
    // permission would not do for root.
    std::ofstream(dataHome) << "a file where the folder should be";
    const Outcome run = Launch();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.errors.empty());
    EXPECT_FALSE(fs::exists(log)) << "the game did not start";
}

TEST_F(Launcher, TheMenuEntryStartsTheLauncherAndItsIconIsInstalled) {
    std::ifstream in(prefix + "/share/applications/io.github.qz.Qz.desktop");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    // Quoted, with $ escaped for the quotes and that backslash doubled for
    // the string.
    const std::string exec = "Exec=\"" + dir.Path() + "/my games \\\\$1/bin/qz\"";
    EXPECT_NE(std::find(lines.begin(), lines.end(), exec), lines.end()) << exec;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Icon=qz"), lines.end());
    EXPECT_TRUE(fs::exists(prefix + "/share/metainfo/io.github.qz.Qz.metainfo.xml"));

    const std::string theme = prefix + "/share/icons/hicolor";
    std::vector<int> sizes;
    for (const auto& size : fs::directory_iterator(theme)) {
        SCOPED_TRACE(size.path().string());
        // stoi reads the leading digits and stops at the first other character, so "48x48" gives
        // 48. A folder whose name does not start with a number makes it throw, and the test fails.
        const int n = std::stoi(size.path().filename().string());
        sizes.push_back(n);
        const QImage icon(QString::fromStdString(size.path().string() + "/apps/qz.png"));
        // An icon that is missing or unreadable loads as a null image of size 0 by 0 and fails
        // here.
        EXPECT_EQ(icon.size(), QSize(n, n));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners are transparent";
        EXPECT_EQ(qAlpha(icon.pixel(n / 2, n / 2)), 255);
    }
    // Directory order is not specified, so the sizes are sorted first. The comparison is exact: a
    // size added to the installation has to be added here too.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

}  // namespace

// A chapter the player installed with qzstage joins the installed ones in
// the game's index, and stays, with its save, across an update.
TEST_F(Launcher, PlayersOwnChapterIsListedAndKeptAcrossAnUpdate) {
    TempDir src;
    // The map is 13 columns by 12 rows: the two rows written out and ten rows of wall from the
    // lambda, which is called on the spot.
    const std::string stage = "hero 2 1\nlife 1\nmap\n#############\n#..G.X#######\n" + [] {
        std::string rest;
        for (int r = 2; r < 12; ++r) rest += "#############\n";
        return rest;
    }();
    src.Write("mine/chapter.txt", Text("name Own\nfolder OWN\nmaxstage 1\n"));
    for (const char* name : {"mine/N00.txt", "mine/G01.txt"}) src.Write(name, Text(stage));
    const Outcome install =
        Start(prefix + "/bin/qzstage", {"install", QString::fromStdString(src / "mine")}, environment);
    ASSERT_EQ(install.exitCode, 0) << install.errors;

    // Reads the file again at each call, as a start may have written it anew.
    const auto index = [&] { return Content(mine + "/HENIDX.INI"); };
    const auto expectListed = [&] {
        const Bytes listed = index();
        const std::string text(listed.begin(), listed.end());
        const Bytes installed = Content(installation + "/HENIDX.INI");
        const std::string base(installed.begin(), installed.end());
        // "IdxCnt=" is 7 characters long and stoul stops at the line end. An installed index with
        // IdxCnt=1 gives n = 2, so the player's must have IdxCnt=2, Hen2=Own and Path2=OWN.
        const size_t count = std::stoul(base.substr(base.find("IdxCnt=") + 7));
        const std::string n = std::to_string(count + 1);
        EXPECT_NE(text.find("IdxCnt=" + n + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Hen" + n + "=Own\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Path" + n + "=OWN\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Path1="), std::string::npos) << "the installed chapters stay listed: " << text;
        EXPECT_TRUE(fs::exists(mine + "/QZ_DAT/OWN/MAP_DATA.N00"));
    };
    ASSERT_EQ(Launch().exitCode, 0);
    expectListed();
    std::ofstream(mine + "/QZ_DAT/OWN/USR_DATA._1_") << "the player's save";
    std::ofstream(mine + "/" + chapter + "/USR_DATA._2_") << "a save of an installed chapter";

    // Installs over the old prefix; after the next start the own chapter must be listed again and
    // both saves must be unchanged.
    SetUpInstallation();
    ASSERT_EQ(Launch().exitCode, 0);
    expectListed();
    EXPECT_EQ(Content(mine + "/QZ_DAT/OWN/USR_DATA._1_"), Text("the player's save"));
    EXPECT_EQ(Content(mine + "/" + chapter + "/USR_DATA._2_"), Text("a save of an installed chapter"));
}

// Where a link would replace a real folder that holds what the game or the
// player wrote, the folder stays and the launcher says so.
TEST_F(Launcher, RealFoldersWithThePlayersFilesStay) {
    ASSERT_EQ(Launch().exitCode, 0);
    // A chapter the installation had once: its folder with a save and a tape,
    // and a chapter of the player's own named like it.
    dir.Write("data home/qz/QZ_DAT/GONE/USR_DATA._1_", Text("save of the chapter gone"));
    // The temporary directory's "data home/qz" is the player's folder, so this lies in a real
    // chapter folder the installation has no match for.
    dir.Write("data home/qz/QZ_DAT/GONE/TAPES/LAST.TAP", Text("tape of the chapter gone"));
    // Its place in QZ_DAT is already taken by the real folder with the save, so it cannot be
    // linked there.
    PutOwnChapter("GONE", "GONE");
    // Tapes an installation ships in a chapter's TAPES/, beside the player's own.
    dir.Write("my games $1/share/qz/" + chapter + "/TAPES/B01.TAP", Text("installed tape"));
    // Both sides now have a TAPES folder with different files, and replacing the player's with a
    // link would lose this tape.
    dir.Write("data home/qz/" + chapter + "/TAPES/LAST.TAP", Text("the player's tape"));

    const Outcome run = Launch();
    // Keeping a folder is no failure: the game still starts, and the folder is only named in the
    // error output.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const struct {
        const char* what;
        std::string folder, file, content;
    } kKept[] = {
        {"a chapter gone", "QZ_DAT/GONE", "QZ_DAT/GONE/USR_DATA._1_", "save of the chapter gone"},
        {"its tape", "QZ_DAT/GONE/TAPES", "QZ_DAT/GONE/TAPES/LAST.TAP", "tape of the chapter gone"},
        {"the player's tapes", chapter + "/TAPES", chapter + "/TAPES/LAST.TAP", "the player's tape"},
    };
    for (const auto& k : kKept) {
        SCOPED_TRACE(k.what);
        // Looks at the folder itself, because the content would read the same through a link.
        EXPECT_FALSE(fs::is_symlink(mine + "/" + k.folder));
        EXPECT_EQ(Content(mine + "/" + k.file), Text(k.content));
    }
    EXPECT_NE(run.errors.find("QZ_DAT/GONE"), std::string::npos) << run.errors;
    EXPECT_EQ(Index().find("=GONE"), std::string::npos) << "the player's chapter is left out: " << Index();
}

// An older launcher linked a chapter's tapes into the installation: the
// folder becomes the player's own again, with the tapes written through it.
TEST_F(Launcher, TapesLinkedIntoTheInstallationBecomeThePlayersFolder) {
    dir.Write("my games $1/share/qz/" + chapter + "/TAPES/B01.TAP", Text("installed tape"));
    ASSERT_EQ(Launch().exitCode, 0);
    const std::string tapes = mine + "/" + chapter + "/TAPES";
    // Clears whatever the first start left there, so that the link can be made in its place.
    fs::remove_all(tapes);
    fs::create_directory_symlink(installation + "/" + chapter + "/TAPES", tapes);
    // Goes through the link, so the tape lands in the installation's TAPES and the launcher has to
    // fetch it from there.
    std::ofstream(tapes + "/LAST.TAP") << "the player's tape";

    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_FALSE(fs::is_symlink(tapes));
    EXPECT_EQ(Content(tapes + "/LAST.TAP"), Text("the player's tape"));
}

// The index names an own chapter by the folder it lies in, whatever its
// entry says, and its story is the installation's own program.
TEST_F(Launcher, AnOwnChapterIsListedByItsFolderAndPlaysTheInstalledStory) {
    // The entry claims "..", a path that leads out of the chapters' folder; the index must say OWN
    // instead.
    PutOwnChapter("OWN", "..");
    std::ofstream(mine + "/chapters/OWN/STORY.EXE") << "#!/bin/sh\necho a program of the chapter's own\n";
    // Made executable so that it could really run if the launcher linked it in place of the
    // installed story program.
    fs::permissions(mine + "/chapters/OWN/STORY.EXE", fs::perms::owner_all);
    // Here the folder's own name has a space. The chapter must stay out of the index and be named
    // in the error output, while the start still succeeds.
    PutOwnChapter("bad name", "BAD");

    const Outcome run = Launch();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(Index().find("=OWN\r\n"), std::string::npos) << Index();
    EXPECT_EQ(Index().find("=..\r\n"), std::string::npos) << Index();
    EXPECT_EQ(Index().find("=bad name\r\n"), std::string::npos) << Index();
    EXPECT_NE(run.errors.find("bad name"), std::string::npos) << run.errors;
    // Follows the links to the end: the program reached must be the installed one and not the
    // script written above.
    EXPECT_TRUE(fs::equivalent(mine + "/QZ_DAT/OWN/STORY.EXE", programs + "/story"));
}

// A package adds a chapter as a folder of its own beside the installed ones,
// with its entry and without touching the installation's index.
TEST_F(Launcher, ChapterAPackageAddsIsListed) {
    const std::string extra = installation + "/QZ_DAT/EXTRA";
    // Copies an installed chapter with its entry, so only the name and the folder in that entry
    // need changing below.
    fs::copy(installation + "/" + chapter, extra, fs::copy_options::recursive);
    const Bytes own = Content(extra + "/HENIDX.ENT");
    std::string entry(own.begin(), own.end());
    // The pattern stops before the carriage return, so the entry keeps its line endings.
    entry = std::regex_replace(entry, std::regex("Hen1=[^\\r]*"), "Hen1=Extra");
    entry = std::regex_replace(entry, std::regex("Path1=[^\\r]*"), "Path1=EXTRA");
    std::ofstream(extra + "/HENIDX.ENT", std::ios::binary) << entry;

    ASSERT_EQ(Launch().exitCode, 0);
    const Bytes listed = Content(mine + "/HENIDX.INI");
    const std::string text(listed.begin(), listed.end());
    const Bytes installed = Content(installation + "/HENIDX.INI");
    const std::string base(installed.begin(), installed.end());
    // The added chapter takes the number after the installed ones: with IdxCnt=1 in the installed
    // index it is number 2.
    const std::string n = std::to_string(std::stoul(base.substr(base.find("IdxCnt=") + 7)) + 1);
    EXPECT_NE(text.find("IdxCnt=" + n + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Hen" + n + "=Extra\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Path" + n + "=EXTRA\r\n"), std::string::npos) << text;
    // The copied chapter has an entry file as well and is already in the installed index. Had it
    // been appended a second time, there would be a path numbered n + 1.
    EXPECT_EQ(text.find("Path" + std::to_string(std::stoul(n) + 1) + "="), std::string::npos)
        << "the installed chapters are not listed twice: " << text;
    EXPECT_TRUE(fs::exists(mine + "/QZ_DAT/EXTRA/MAP_DATA.N00"));
}
