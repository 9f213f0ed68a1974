// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>

#include "game/app/QzProgram.h"
#include "tests/support/Installation.h"

namespace {

// How many top-level windows of the kind exist.
template <typename Window>
int Existing() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<Window*>(w) != nullptr;
    return n;
}

class LateWindowsTest : public ::testing::Test, public Installation {};

}  // namespace

// The start makes only what the title window needs: the game window's
// controls wait for its first showing, the dialogs for their first use.
TEST_F(LateWindowsTest, TheStartMakesNeitherTheGameWindowsControlsNorTheDialogs) {
    QzProgram program(QZ_INSTALL_DIR "/");
    EXPECT_EQ(program.Game().centralWidget(), nullptr);
    EXPECT_EQ(Existing<dialogs::MenuWindow>(), 0);
    EXPECT_EQ(Existing<dialogs::MessageWindow>(), 0);
    EXPECT_EQ(Existing<dialogs::StageSelectWindow>(), 0);

    dialogs::MenuWindow& menu = program.Menu();
    EXPECT_EQ(&program.Menu(), &menu) << "made once";
    EXPECT_EQ(Existing<dialogs::MenuWindow>(), 1);
    EXPECT_EQ(Existing<dialogs::MessageWindow>(), 0);
}
