// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "game/app/QzProgram.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TempDir.h"

namespace {

// The whole program run in a folder, closed as soon as its title shows.
std::vector<SeenBox> RunIn(const std::string& folder) {
    // The current folder belongs to the whole process, so it is kept here and put back at the end;
    // otherwise later tests would start in a folder that the caller's TempDir has since given up.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::vector<SeenBox> seen;
    {
        // The inner scope ends the program while its folder is still the current one.
        QzProgram program(QZ_INSTALL_DIR "/");
        MessageBoxes boxes;
        // Asked for before Run, which returns only after the title has closed; a line placed after
        // Run could not end it.
        Soon([&] { program.Title().close(); });
        EXPECT_EQ(program.Run(), 0);
        seen = boxes.Seen();
    }
    std::filesystem::current_path(old);
    return seen;
}

}  // namespace

TEST(MissingIndexTest, AFolderWithoutAnIndexIsNamedInAWarning) {
    const TempDir empty;
    const std::vector<SeenBox> seen = RunIn(empty.Path());
    // Asserted, as the lines below read the first box.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
    const QString where =
        QDir::toNativeSeparators(QDir(QString::fromStdString(empty.Path())).absoluteFilePath("HENIDX.INI"));
    EXPECT_TRUE(seen[0].text.contains(where)) << seen[0].text.toStdString();
}

TEST(MissingIndexTest, AnInstallationStartsWithoutAWord) { EXPECT_TRUE(RunIn(QZ_INSTALL_DIR).empty()); }
