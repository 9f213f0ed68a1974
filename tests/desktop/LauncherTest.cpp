#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Tree = std::map<std::string, Bytes>;  // relative path -> content

Tree Files(const std::string& root) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    return tree;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

Outcome Start(const std::string& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), arguments);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

// The game installed into a prefix whose name needs quoting, its program
// replaced by a script that notes where and with what it was started.
class Launcher : public testing::Test {
protected:
    void SetUpInstallation() {
        const Outcome install = Start(QZ_CMAKE, {"--install", QZ_BUILD_DIR, "--prefix", QString::fromStdString(prefix)},
                                  QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(install.exitCode, 0) << install.errors;
        std::ofstream(game) << "#!/bin/sh\npwd > '" << log << "'\nfor a in \"$@\"; do echo \"$a\"; done >> '" << log
                            << "'\n";
        fs::permissions(game, fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(installation + "/QZ_DAT"))
            if (entry.is_directory()) chapter = "QZ_DAT/" + entry.path().filename().string();
        ASSERT_FALSE(chapter.empty()) << "a chapter is installed";
    }

    void SetUp() override {
        SetUpInstallation();
        environment.insert("HOME", QString::fromStdString(home));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
    }

    Outcome Launch(const QStringList& arguments = {}) { return Start(prefix + "/bin/qz", arguments, environment); }

    std::vector<std::string> Log() const {
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempDir dir;
    const std::string prefix = dir / "my games $1";
    const std::string installation = prefix + "/share/qz";
    const std::string game = installation + "/Qz";
    const std::string log = dir / "started";
    const std::string home = dir / "home";
    const std::string dataHome = dir / "data home";
    const std::string copy = dataHome + "/qz";
    std::string chapter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Launcher, FirstStartCopiesTheInstallationAndStartsTheGameInTheCopy) {
    const Tree installed = Files(installation);
    const Outcome run = Launch({"two words", "$HOME"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Files(copy), installed);
    EXPECT_EQ(Files(installation), installed) << "the installation is left as it was";
    EXPECT_EQ(Log(), (std::vector<std::string>{copy, "two words", "$HOME"}));
    // The story program finds its pattern tile beside itself: it must be a
    // file of the copy, not a link into the installation.
    const fs::path story = copy + "/" + chapter + "/STORY.EXE";
    EXPECT_FALSE(fs::is_symlink(story));
    EXPECT_NE(fs::status(story).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::exists(copy + "/" + chapter + "/MiniTail.bmp"));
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
        {"developer's stage file", chapter + "/MAP_DATA.N01"},
    };
    TempDir written;
    for (const auto& w : kWritten) {
        written.Write(w.file, Text(std::string("the player's ") + w.what));
        fs::copy_file(written / w.file, copy + "/" + w.file, fs::copy_options::overwrite_existing);
        // Even a stray file of the same name in the installation wins nothing.
        std::ofstream(installation + "/" + w.file) << "installed " << w.what;
    }
    ASSERT_EQ(Launch().exitCode, 0);
    for (const auto& w : kWritten) {
        std::ifstream in(copy + "/" + w.file, std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), written.Read(w.file)) << w.what;
    }
}

TEST_F(Launcher, LaterStartsBringProgramsPicturesAndNewChaptersUpToDate) {
    ASSERT_EQ(Launch().exitCode, 0);
    std::ofstream(installation + "/MAPCHR01.BMP", std::ios::binary) << "redrawn sheet";
    std::ofstream(installation + "/HENIDX.INI", std::ios::binary) << "[Hen-Data]\r\nIdxCnt=3\r\n";
    fs::create_directories(installation + "/QZ_DAT/LATER/_B_");
    std::ofstream(installation + "/QZ_DAT/LATER/MAP_DATA.N00", std::ios::binary) << "first stage";
    std::ofstream(installation + "/QZ_DAT/LATER/_B_/MAP_DATA.B01", std::ios::binary) << "route B";
    // A file of the copy that differs from the installation is replaced too.
    std::ofstream(copy + "/MYCHR01.BMP", std::ios::binary) << "damaged";

    ASSERT_EQ(Launch().exitCode, 0);
    EXPECT_EQ(Files(copy), Files(installation));
}

TEST_F(Launcher, WithoutAnAbsoluteXdgDataHomeTheCopyLiesInTheHomeFolder) {
    const struct {
        const char* what;
        const char* xdgDataHome;  // nullptr: not set
    } kCases[] = {{"not set", nullptr}, {"empty", ""}, {"relative", "relative/share"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::create_directories(home);
        environment.remove("XDG_DATA_HOME");
        if (c.xdgDataHome) environment.insert("XDG_DATA_HOME", c.xdgDataHome);
        ASSERT_EQ(Launch().exitCode, 0);
        const std::string inHome = home + "/.local/share/qz";
        EXPECT_EQ(Log(), std::vector<std::string>{inHome});
        EXPECT_EQ(Files(inHome), Files(installation));
    }
}

TEST_F(Launcher, ACopyThatCannotBeMadeStopsTheStartWithAMessage) {
    std::ofstream(dataHome) << "a file where the folder should be";
    const Outcome run = Launch();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.errors.empty());
    EXPECT_FALSE(fs::exists(log)) << "the game did not start";
}

TEST_F(Launcher, TheMenuEntryStartsTheLauncherAndItsIconIsInstalled) {
    std::ifstream in(prefix + "/share/applications/qz.desktop");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    // Quoted, with $ escaped for the quotes and that backslash doubled for
    // the string.
    const std::string exec = "Exec=\"" + dir.Path() + "/my games \\\\$1/bin/qz\"";
    EXPECT_NE(std::find(lines.begin(), lines.end(), exec), lines.end()) << exec;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Icon=qz"), lines.end());

    const std::string theme = prefix + "/share/icons/hicolor";
    ASSERT_TRUE(fs::exists(theme + "/48x48/apps/qz.png"));
    for (const auto& size : fs::directory_iterator(theme)) {
        SCOPED_TRACE(size.path().string());
        const int n = std::stoi(size.path().filename().string());
        const QImage icon(QString::fromStdString(size.path().string() + "/apps/qz.png"));
        EXPECT_EQ(icon.size(), QSize(n, n));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners are transparent";
        EXPECT_EQ(qAlpha(icon.pixel(n / 2, n / 2)), 255);
    }
}

}  // namespace
