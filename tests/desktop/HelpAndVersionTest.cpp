// SPDX-License-Identifier: MIT
// Each program's --help and --version, run as a user would from a shell.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

struct Ran {
    int exitCode = -1;
    QString out, err;
};

// Runs the program offscreen, or with display false as in a terminal
// without any display.
Ran Start(const QString& program, const QStringList& arguments, bool display = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    else
        environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

const struct {
    const char* name;
    const char* path;
    const char* usageMark;  // a word only that program's usage has
    const char* usageLine;  // its first line
} kPrograms[] = {
    {"Qz", QZ_PROGRAM, "HENIDX.INI", "Usage: Qz [options]"},
    {"story", QZ_STORY, "/e", "Usage: story [options] [/e]"},
    {"qzstage", QZSTAGE, "qzstage build", "Usage: qzstage [options] COMMAND [ARGUMENTS...]"},
};

}  // namespace

TEST(HelpAndVersionTest, HelpIsTheUsageOnStandardOutput) {
    for (const auto& p : kPrograms)
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(p.name) + " " + option);
            const Ran run = Start(p.path, {option});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.out.contains("--version")) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(p.usageMark)) << run.out.toStdString();
            EXPECT_FALSE(run.err.contains("--version")) << "the usage goes to standard output only";
            // Named as typed, whatever path started it, with no placeholder for arguments.
            EXPECT_EQ(run.out.section(QLatin1Char('\n'), 0, 0).toStdString(), p.usageLine);
            EXPECT_FALSE(run.out.contains("Arguments:")) << run.out.toStdString();
        }
}

TEST(HelpAndVersionTest, VersionIsTheProjectVersion) {
    for (const auto& p : kPrograms) {
        SCOPED_TRACE(p.name);
        const Ran run = Start(p.path, {"--version"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.toStdString(), std::string(p.name) + " " QZ_VERSION "\n");
    }
}

// story refuses nothing: an unknown option plays the opening (its own test).
TEST(HelpAndVersionTest, AnUnknownOptionIsAnErrorWithTheUsage) {
    for (const auto& p : kPrograms) {
        if (std::string(p.name) == "story") continue;
        SCOPED_TRACE(p.name);
        const Ran run = Start(p.path, {"--no-such-option"}, true);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("no-such-option")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Options after a command are the command's: the parser leaves them alone.
TEST(HelpAndVersionTest, QzstageCommandsKeepTheirOwnOptions) {
    const Ran run = Start(QZSTAGE, {"solve", "--limit", "5", "no-such-stage.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("no-such-stage.txt")) << run.err.toStdString();
}
