// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The built program plays the opening to its end by itself, from its own
// folder with the pattern tile beside it, and leaves no file behind.
TEST(StoryRunTest, OpeningPlaysToItsEndAndExitsWithZero) {
    TempDir install, work;
    std::filesystem::copy_file(STORY_EXE, install / "story");
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::darkCyan);
    ASSERT_TRUE(tile.save(QString::fromStdString(install / "MiniTail.bmp"), "BMP"));

    QProcess story;
    story.setWorkingDirectory(QString::fromStdString(work.Path()));
    story.start(QString::fromStdString(install / "story"), {});
    ASSERT_TRUE(story.waitForStarted());
    ASSERT_TRUE(story.waitForFinished(120000)) << "the opening ends by itself";
    EXPECT_EQ(story.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(story.exitCode(), 0);
    EXPECT_EQ(Names(install.Path()), (std::set<std::string>{"MiniTail.bmp", "story"}));
    EXPECT_TRUE(Names(work.Path()).empty());
}

}  // namespace
