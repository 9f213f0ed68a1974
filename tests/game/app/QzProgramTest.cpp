// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "game/app/QzProgram.h"
#include "platform/qt/ListBox.h"
#include "tests/support/Installation.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/ModalScript.h"

namespace {

// Rows of the second list, as Choose takes them for its item.
enum { kStory = 0, kGameStart = 1 };

class QzProgramTest : public ::testing::Test, public Installation {
protected:
    // Most tests here never call Run, so the title is shown by hand to be there for the clicks.
    QzProgramTest() : program(QZ_INSTALL_DIR "/") { program.Title().show(); }

    // Clicks a chapter, which opens the second list, then an item of it. With kGameStart the
    // second click returns only once the game window has closed, so a ModalScript has to stand
    // ready before the call.
    void Choose(int chapter, int item) {
        ClickItem(program.Title().lstBox_Menu1, chapter);
        ClickItem(program.Title().lstBox_Menu2, item);
    }
    void StepRight() { Press(&program.Game(), Qt::Key_Right); }

    QzProgram program;
};

}  // namespace

TEST_F(QzProgramTest, OnlyTheTitleWindowIsShownAndListsTheChapters) {
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_FALSE(program.Game().isVisible());
    // Asserted, since item(0) is read next.
    ASSERT_EQ(program.Title().lstBox_Menu1->count(), 2);
    EXPECT_EQ(program.Title().lstBox_Menu1->item(0)->text(), QStringLiteral("第一章"));
    EXPECT_EQ(program.Game().Game().HenInfo.MaxStage, 0) << "no chapter in use yet";
}

TEST_F(QzProgramTest, StoryRunsWithoutArgument) {
    Choose(0, kStory);
    EXPECT_EQ(StoryLog(), "0:\n");
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
}

TEST_F(QzProgramTest, AChapterPlayedToItsEndRunsTheEnding) {
    GameWindow& game = program.Game();
    // Each entry pairs a window with what to do once it is up. The script is made before Choose
    // because the game runs inside that click.
    ModalScript script({{&game, [&] {
                             StepRight();  // N-00 cleared, G-01 starts
                             StepRight();  // G-01 cleared: the chapter is complete
                         }}});
    Choose(0, kGameStart);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.MessagesClosed(), 2);
    EXPECT_EQ(game.Game().UsrData.Cleared.ClearN00, 1);
    EXPECT_EQ(game.Game().UsrData.Cleared.Clear[board::ClearIndex(1, board::rtG)], 1);
    // The log line holds the number of arguments, a colon and the arguments: "1:/e" here, against
    // "0:" for a story chosen from the menu. A single line also shows that the ending ran once.
    EXPECT_EQ(StoryLog(), "1:/e\n");
    EXPECT_FALSE(game.isVisible());
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
}

TEST_F(QzProgramTest, QuittingFromTheMenuRunsNoEnding) {
    GameWindow& game = program.Game();
    dialogs::MenuWindow& menu = program.Menu();
    // Escape in the game brings up the menu, whose own entry then takes over: two steps down and
    // Return give up the game.
    ModalScript script({
        {&game, [&] { Press(&game, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }},
        {&menu,
         [&] {
             Press(&menu, Qt::Key_Down);
             Press(&menu, Qt::Key_Down);
             Press(&menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
         }},
    });
    Choose(0, kGameStart);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(game.isVisible());
    // The title runs the ending for another result than this one, so no story log may appear.
    EXPECT_EQ(game.ModalResult(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "story.log"));
    EXPECT_TRUE(program.Title().isVisible());
}

TEST_F(QzProgramTest, AMissingStoryProgramBringsTheTitleBackAtOnce) {
    // The second chapter has no story program in this installation, so the start fails and nothing
    // is logged.
    Choose(1, kStory);
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir / "story.log"));
}

TEST_F(QzProgramTest, ClosingTheTitleWindowEndsTheMessageLoop) {
    // Queued before Run, so it fires once the loop is turning; Run would otherwise not come back.
    QTimer::singleShot(0, [this] { program.Title().close(); });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(program.Title().isVisible());
}
