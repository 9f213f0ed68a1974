#include <gtest/gtest.h>

#include "platform/qt/Controls.h"
#include <QMouseEvent>

#include "game/window/GameWindow.h"
#include "game/app/QzProgram.h"
#include "game/dialogs/MenuWindow.h"
#include "game/app/TitleWindow.h"
#include "tests/support/Installation.h"
#include "platform/qt/ListBox.h"

namespace {

void ClickItem(platform::ListBox* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
}

enum { kStory = 0, kGameStart = 1 };

class ProgramStart : public ::testing::Test, public Installation {
protected:
    ProgramStart() : program(QZ_INSTALL_DIR "/") { program.Title().show(); }

    void Choose(int chapter, int item) {
        ClickItem(program.Title().lstBox_Menu1, chapter);
        ClickItem(program.Title().lstBox_Menu2, item);
    }
    void StepRight() { Press(&program.Game(), Qt::Key_Right); }

    QzProgram program;
};

}  // namespace

TEST_F(ProgramStart, OnlyTheTitleWindowIsShownAndListsTheChapters) {
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_FALSE(program.Game().isVisible());
    ASSERT_EQ(program.Title().lstBox_Menu1->count(), 2);
    EXPECT_EQ(program.Title().lstBox_Menu1->item(0)->text(), QStringLiteral("第一章"));
    EXPECT_EQ(program.Game().Game().HenInfo.MaxStage, 0) << "no chapter in use yet";
}

TEST_F(ProgramStart, StoryRunsWithoutArgument) {
    Choose(0, kStory);
    EXPECT_EQ(StoryLog(), "0:\n");
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
}

TEST_F(ProgramStart, AChapterPlayedToItsEndRunsTheEnding) {
    GameWindow& game = program.Game();
    ModalScript script({{&game, [&] {
                             StepRight();  // N-00 cleared, G-01 starts
                             StepRight();  // G-01 cleared: the chapter is complete
                         }}});
    Choose(0, kGameStart);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.MessagesClosed(), 2);
    EXPECT_EQ(game.Game().UsrData.ClearN00, 1);
    EXPECT_EQ(game.Game().UsrData.Clear[board::ClearIndex(1, board::rtG)], 1);
    EXPECT_EQ(StoryLog(), "1:/e\n");
    EXPECT_FALSE(game.isVisible());
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
}

TEST_F(ProgramStart, QuittingFromTheMenuRunsNoEnding) {
    GameWindow& game = program.Game();
    dialogs::MenuWindow& menu = dialogs::SelWin();
    ModalScript script({
        {&game, [&] { Press(&game, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }},
        {&menu, [&] {
             Press(&menu, Qt::Key_Down);
             Press(&menu, Qt::Key_Down);
             Press(&menu, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
         }},
    });
    Choose(0, kGameStart);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(game.isVisible());
    EXPECT_EQ(game.ModalResult(), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "story.log"));
    EXPECT_TRUE(program.Title().isVisible());
}

TEST_F(ProgramStart, AMissingStoryProgramBringsTheTitleBackAtOnce) {
    Choose(1, kStory);
    EXPECT_TRUE(program.Title().isVisible());
    EXPECT_TRUE(program.Title().gpbox_Menu2->isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir / "story.log"));
}

// The chapter in use that an earlier run wrote is read when the game window
// is created, before any game starts.
TEST(GameWindowCreation, ReadsTheChapterInUse) {
    Installation installation;
    const std::string name = platform::ToShiftJis(QStringLiteral("第一章"));
    const std::string useHen = "[Use-Hen]\r\nName=" + name + "\r\nPath=.\\QZ_DAT\\Ch1\r\nMaxStage=40\r\n";
    installation.dir.Write("USEHEN.INI", {useHen.begin(), useHen.end()});

    GameWindow game(nullptr, QZ_INSTALL_DIR "/");

    const board::Board& board = game.Game();
    EXPECT_EQ(board.HenInfo.Name, name);
    EXPECT_EQ(board.HenInfo.Path, ".\\QZ_DAT\\Ch1");
    EXPECT_EQ(board.HenInfo.MaxStage, 33);
    EXPECT_EQ(board.MyZan, 5);
    EXPECT_EQ(board.UsrData.Route, 0);
}

TEST_F(ProgramStart, ClosingTheTitleWindowEndsTheMessageLoop) {
    QTimer::singleShot(0, [this] { program.Title().close(); });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(program.Title().isVisible());
}
