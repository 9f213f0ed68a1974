// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <memory>

#include "game/app/TitleWindow.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Form.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ShiftJis.h"
#include "tests/support/Installation.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/StrokeWidth.h"
#include "tests/support/TempDir.h"

namespace {

// Copies char by char, so the Shift-JIS bytes above 127 keep their bit pattern as unsigned values.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Records every story start and whether the title window was visible then.
class FakeRunner : public platform::ProcessRunner {
public:
    // The visibility has to be taken during the call, because the title is hidden only while the
    // story runs and is back when the click returns. Without a title set, it records false.
    bool Run(const std::string& commandLine) override {
        lines.push_back(commandLine);
        titleVisible.push_back(title && title->isVisible());
        return starts;
    }
    std::vector<std::string> lines;
    std::vector<bool> titleVisible;
    // Set by Open after the window is made: the window needs the runner in its constructor, so the
    // runner can't know the window earlier.
    QWidget* title = nullptr;
    // The answer of Run; false plays a story program that cannot be started.
    bool starts = true;
};

// Rows of lstBox_Menu2, as Choose takes them.
enum { kStory = 0, kGameStart = 1, kCancel = 2 };

// An installation in a fresh current folder: chapter 1 "第一章" in QZ_DAT\Ch1
// with three stages, chapter 2 "Two" in QZ_DAT\Ch2 without a descriptor.
class TitleWindowTest : public ::testing::Test {
protected:
    // The window finds its index and data by paths relative to the current folder, so the folder
    // is changed before a test calls Open. Tests that need another index or descriptor overwrite
    // these files first.
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        Index(".\\QZ_DAT");
        dir_.Write("QZ_DAT/Ch1/HENDATA.QZ", Descriptor(3));
    }
    void TearDown() override {
        // The window goes first, while the folder it worked in is still the current one.
        title_.reset();
        std::filesystem::current_path(old_);
    }

    // Writes the index anew. Both chapters are always listed under [Name] and [Path]; only IdxCnt
    // changes, so with chapters at 1 the second entry is present but must not be shown. Names are
    // stored in Shift-JIS.
    void Index(const std::string& cmnDataPath, int chapters = 2) {
        dir_.Write("HENIDX.INI",
                   Bytes("[Hen-Data]\r\nIdxCnt=" + std::to_string(chapters) + "\r\nCmnDataPath=" + cmnDataPath +
                         "\r\n[Name]\r\nHen1=" + platform::ToShiftJis(QStringLiteral("第一章")) +
                         "\r\nHen2=Two\r\n[Path]\r\nPath1=Ch1\r\nPath2=Ch2\r\n"));
    }

    // Creates the title window, shows it, and has the game end with result.
    TitleWindow& Open(int result = 2) {
        // A second Open in one test replaces the window, and with it the selection and the open
        // submenu. The runner and the counters belong to the fixture and carry on, so tests that
        // loop over cases clear them or compare with earlier values.
        title_ = std::make_unique<TitleWindow>(&runner_);
        runner_.title = title_.get();
        title_->GameReadHenInfo = [this] { ++henInfoReads_; };
        // Stands in for the whole game: it notes whether the title was visible and returns the
        // result at once, without any window.
        title_->GameShowModal = [this, result] {
            gameTitleVisible_.push_back(title_->isVisible());
            return result;
        };
        title_->show();
        return *title_;
    }
    // Makes the title window the active one and gives the widget the keyboard,
    // as the player has them: a list that takes the focus has a current row
    // but no selection.
    void Focus(QWidget* widget) {
        QApplication::setActiveWindow(title_.get());
        // A widget has the focus in Qt only while its window is the active one, so the wait comes
        // before setFocus. A failed assertion here leaves only this helper, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(title_.get()));
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus());
    }
    void ChooseChapter(int row) { ClickItem(title_->lstBox_Menu1, row); }
    void Choose(int item) { ClickItem(title_->lstBox_Menu2, item); }
    // Both halves count: the submenu takes the place of the chapter list instead of standing
    // beside it.
    bool SubmenuOpen() const { return title_->gpbox_Menu2->isVisible() && !title_->gpbox_Menu1->isVisible(); }

    TempDir dir_;
    std::filesystem::path old_;
    FakeRunner runner_;
    std::unique_ptr<TitleWindow> title_;
    int henInfoReads_ = 0;
    std::vector<bool> gameTitleVisible_;
};

}  // namespace

TEST_F(TitleWindowTest, ListsTheChaptersOfTheIndex) {
    TitleWindow& title = Open();
    EXPECT_EQ(title.windowTitle(), QStringLiteral("Mirok"));
    EXPECT_EQ(title.lbTitle->text(), QStringLiteral("Mirok"));
    ASSERT_EQ(title.lstBox_Menu1->count(), 2);
    EXPECT_EQ(title.lstBox_Menu1->item(0)->text(), QStringLiteral("第一章"));
    EXPECT_EQ(title.lstBox_Menu1->item(1)->text(), QStringLiteral("Two"));
    EXPECT_TRUE(title.gpbox_Menu1->isVisible());
    EXPECT_FALSE(title.gpbox_Menu2->isVisible());
}

TEST_F(TitleWindowTest, NoIndexListsNothing) {
    // Removed before Open, as SetUp has already written an index and the list is filled by the
    // time the window is returned.
    std::filesystem::remove(dir_ / "HENIDX.INI");
    EXPECT_EQ(Open().lstBox_Menu1->count(), 0);
}

TEST_F(TitleWindowTest, ChoosingAChapterOpensItsSubmenu) {
    const struct {
        const char* what;
        std::function<void(TitleWindow&)> choose;
        QString caption;
    } kCases[] = {
        {"a click", [](TitleWindow& t) { ClickItem(t.lstBox_Menu1, 1); }, QStringLiteral("Two")},
        {"the keyboard",
         [this](TitleWindow& t) {
             // The list has the focus but no selection, so the first Down lands on the first
             // chapter. That is why this case expects another caption than the click on row 1.
             Focus(t.lstBox_Menu1);
             Press(t.lstBox_Menu1, Qt::Key_Down);
         },
         QStringLiteral("第一章")},
    };
    for (const auto& c : kCases) {
        // A new window for each case, so that no selection is left from the one before.
        TitleWindow& title = Open();
        c.choose(title);
        EXPECT_TRUE(SubmenuOpen()) << c.what;
        EXPECT_EQ(title.gpbox_Menu2->title(), c.caption) << c.what;
    }
}

// Without a selection no key moves relative to a row: even Up, Left or a Down with two chapters
// ends on row 0, and that counts as a choice.
TEST_F(TitleWindowTest, AnArrowKeyOnAChapterListWithoutSelectionChoosesTheFirst) {
    const struct {
        const char* what;
        int chapters;
        Qt::Key key;
    } kCases[] = {
        {"Down, two chapters", 2, Qt::Key_Down},
        {"Down, one chapter", 1, Qt::Key_Down},
        {"Up, one chapter", 1, Qt::Key_Up},
        {"Up, two chapters", 2, Qt::Key_Up},
        {"Home", 2, Qt::Key_Home},
        {"Right", 2, Qt::Key_Right},
        {"Left", 2, Qt::Key_Left},
    };
    for (const auto& c : kCases) {
        // The index is read while the window is made, so it is rewritten before Open.
        Index(".\\QZ_DAT", c.chapters);
        TitleWindow& title = Open();
        Focus(title.lstBox_Menu1);
        Press(title.lstBox_Menu1, c.key);
        EXPECT_TRUE(SubmenuOpen()) << c.what;
        EXPECT_EQ(title.gpbox_Menu2->title(), QStringLiteral("第一章")) << c.what;
        EXPECT_EQ(title.lstBox_Menu1->currentRow(), 0) << c.what;
    }
}

TEST_F(TitleWindowTest, KeyboardMoveInTheSubmenuActsLikeAClick) {
    TitleWindow& title = Open();
    ChooseChapter(0);
    // ChooseChapter was a click on the other list, so this one still has no selection: the first
    // Down reaches row 0, the story, and the second reaches row 1, the game start.
    Focus(title.lstBox_Menu2);
    Press(title.lstBox_Menu2, Qt::Key_Down);
    EXPECT_EQ(runner_.lines, std::vector<std::string>{".\\QZ_DAT\\Ch1\\STORY.EXE"});
    EXPECT_EQ(henInfoReads_, 0) << "the first item, not the second";
    Press(title.lstBox_Menu2, Qt::Key_Down);
    EXPECT_EQ(henInfoReads_, 1) << "the next key goes on to the game start";
}

// A list of one column takes Left and Right as Up and Down: each move is a
// click on the item it reaches.
TEST_F(TitleWindowTest, LeftAndRightMoveTheSelectionAsUpAndDownDo) {
    const struct {
        const char* what;
        // The key towards the first row and the key towards the last.
        Qt::Key back, on;
    } kCases[] = {
        {"Up and Down", Qt::Key_Up, Qt::Key_Down},
        {"Left and Right", Qt::Key_Left, Qt::Key_Right},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TitleWindow& title = Open();
        ChooseChapter(0);
        Focus(title.lstBox_Menu2);
        // From no selection to row 0, which already runs the story once; the counts below are
        // therefore taken after it.
        Press(title.lstBox_Menu2, Qt::Key_Down);
        ASSERT_EQ(title.lstBox_Menu2->currentRow(), kStory);
        // The counts run on from case to case, so only the differences are checked. The first case
        // ends with two stories and one game; the second then starts its measurement at three
        // stories and expects four.
        const size_t stories = runner_.lines.size();
        const int games = henInfoReads_;
        Press(title.lstBox_Menu2, c.on);
        EXPECT_EQ(title.lstBox_Menu2->currentRow(), kGameStart);
        EXPECT_EQ(henInfoReads_, games + 1) << "the game start chosen";
        // Going back to an item chosen before is a new choice and runs the story again.
        Press(title.lstBox_Menu2, c.back);
        EXPECT_EQ(title.lstBox_Menu2->currentRow(), kStory);
        EXPECT_EQ(runner_.lines.size(), stories + 1) << "the story chosen again";
    }
}

TEST_F(TitleWindowTest, TheKeyboardAloneOpensAChapterAndItsStory) {
    TitleWindow& title = Open();
    Focus(title.lstBox_Menu1);
    // The key goes to whatever widget has the focus, not to a named list. The second press thus
    // reaches the submenu only if opening it has moved the focus there.
    Press(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(SubmenuOpen());
    EXPECT_EQ(QApplication::focusWidget(), title.lstBox_Menu2);
    Press(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(runner_.lines, std::vector<std::string>{".\\QZ_DAT\\Ch1\\STORY.EXE"});
}

TEST_F(TitleWindowTest, StoryRunsWhileTheTitleIsHiddenAndTheSubmenuStays) {
    TitleWindow& title = Open();
    ChooseChapter(0);
    Choose(kStory);
    // The same item again: a click on the row that is already current must still count, so two
    // identical command lines are expected.
    Choose(kStory);
    EXPECT_EQ(runner_.lines, std::vector<std::string>(2, ".\\QZ_DAT\\Ch1\\STORY.EXE"));
    EXPECT_EQ(runner_.titleVisible, std::vector<bool>(2, false));
    EXPECT_TRUE(title.isVisible());
    EXPECT_TRUE(SubmenuOpen());
    EXPECT_EQ(henInfoReads_, 0);
}

TEST_F(TitleWindowTest, AStoryThatCannotStartBringsTheTitleBack) {
    // Set before the click, as the runner reads it at the moment of the start.
    runner_.starts = false;
    TitleWindow& title = Open();
    // The second chapter, so the command line must carry its folder Ch2. A failed start is still
    // recorded, since the runner notes the line before it answers.
    ChooseChapter(1);
    Choose(kStory);
    EXPECT_EQ(runner_.lines, std::vector<std::string>{".\\QZ_DAT\\Ch2\\STORY.EXE"});
    EXPECT_TRUE(title.isVisible());
    EXPECT_TRUE(SubmenuOpen());
}

TEST_F(TitleWindowTest, GameStartPlaysAndAfterACompleteChapterTheEnding) {
    const struct {
        const char* what;
        // What the game window returns. Only 99 leads to the ending, which is the chapter's story
        // program with the argument /e.
        int result;
        std::vector<std::string> stories;
    } kCases[] = {
        {"chapter complete", 99, {".\\QZ_DAT\\Ch1\\STORY.EXE /e"}},
        {"closed or given up", 2, {}},
        {"any other result", 1, {}},
    };
    for (const auto& c : kCases) {
        // The fixture lives through all cases, so its records are emptied. USEHEN.INI is removed
        // as well, or the file of the case before would satisfy the checks at the end of the loop.
        runner_.lines.clear();
        henInfoReads_ = 0;
        gameTitleVisible_.clear();
        std::filesystem::remove(dir_ / "USEHEN.INI");
        TitleWindow& title = Open(c.result);
        ChooseChapter(0);
        Choose(kGameStart);
        EXPECT_EQ(henInfoReads_, 1) << c.what;
        // One entry that is false: the game was shown once, and the title was hidden at that time.
        EXPECT_EQ(gameTitleVisible_, std::vector<bool>{false}) << c.what;
        EXPECT_EQ(runner_.lines, c.stories) << c.what;
        EXPECT_TRUE(title.isVisible()) << c.what;
        EXPECT_TRUE(SubmenuOpen()) << c.what;
        const auto useHen = dir_.Read("USEHEN.INI");
        const std::string text(useHen.begin(), useHen.end());
        // The game start hands the chapter on through this file: its folder is the data path
        // joined with Path1, and its number of stages comes from the descriptor, three in SetUp.
        EXPECT_NE(text.find("Path=.\\QZ_DAT\\Ch1"), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find("MaxStage=3"), std::string::npos) << c.what << ": " << text;
    }
}

TEST_F(TitleWindowTest, ChapterWithoutStagesStartsNothing) {
    // Row 0 now has a descriptor with no stages, and row 1 has no descriptor at all. Both must be
    // treated alike.
    dir_.Write("QZ_DAT/Ch1/HENDATA.QZ", Descriptor(0));
    for (int row : {0, 1}) {
        // With 99 as the result, a game started by mistake would also run the ending and show up
        // in the runner's lines.
        Open(99);
        ChooseChapter(row);
        Choose(kGameStart);
        EXPECT_EQ(henInfoReads_, 0) << row;
        EXPECT_TRUE(gameTitleVisible_.empty()) << row;
        EXPECT_TRUE(runner_.lines.empty()) << row;
        // Nothing is written either: the chapter is turned down before it is made the one in use.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "USEHEN.INI")) << row;
        EXPECT_TRUE(title_->isVisible()) << row;
    }
}

TEST_F(TitleWindowTest, CancelGoesBackToTheChapterList) {
    TitleWindow& title = Open();
    ChooseChapter(0);
    Choose(kCancel);
    EXPECT_TRUE(title.gpbox_Menu1->isVisible());
    EXPECT_FALSE(title.gpbox_Menu2->isVisible());
    EXPECT_TRUE(runner_.lines.empty());
    // After a cancel the chapter list works as at first, and the submenu takes the caption of the
    // new choice instead of keeping the old one.
    ChooseChapter(1);
    EXPECT_EQ(title.gpbox_Menu2->title(), QStringLiteral("Two"));
}

TEST_F(TitleWindowTest, EmptyDataFolderMakesTheStoryPathStartAtTheRoot) {
    // The folder and the chapter's path are joined with a backslash even when the folder is empty:
    // "" and "Ch1" give "\Ch1\STORY.EXE", where ".\QZ_DAT" gives ".\QZ_DAT\Ch1\STORY.EXE".
    Index("");
    Open();
    ChooseChapter(0);
    Choose(kStory);
    EXPECT_EQ(runner_.lines, std::vector<std::string>{"\\Ch1\\STORY.EXE"});
}

TEST_F(TitleWindowTest, ExitButtonClosesTheWindow) {
    TitleWindow& title = Open();
    int closed = 0;
    QObject::connect(&title, &TitleWindow::Closed, [&] { ++closed; });
    ChooseChapter(0);
    // Choosing a chapter has hidden this box. It is shown again by hand, so the button is clicked
    // with both boxes up.
    title.gpbox_Menu1->show();
    title.bbtn_Exit->click();
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(TitleWindowTest, EnterOrSpaceOnTheFocusedExitButtonClosesTheWindow) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } kCases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {"Space", Qt::Key_Space, Qt::NoModifier, " "},
    };
    for (const auto& c : kCases) {
        TitleWindow& title = Open();
        int closed = 0;
        QObject::connect(&title, &TitleWindow::Closed, [&] { ++closed; });
        Focus(title.bbtn_Exit);
        // keyClick sends the press and the release. Both are needed, as a Qt button takes Space as
        // a click only when the key is let go.
        QTest::keyClick(title.bbtn_Exit, c.key, c.modifiers);
        EXPECT_FALSE(title.isVisible()) << c.what;
        // One signal for one close; the counter is new for each case, like the window.
        EXPECT_EQ(closed, 1) << c.what;
    }
}

TEST_F(TitleWindowTest, LayoutOfTheWindow) {
    TitleWindow& title = Open();
    EXPECT_EQ(title.size(), QSize(536, 348));
    // The window can be minimised but not maximised.
    EXPECT_FALSE(title.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(title.windowFlags() & Qt::WindowMinimizeButtonHint);
    const struct {
        QWidget* control;
        QRect place;
    } kCases[] = {
        {title.lbTitle, {0, 0, 536, 97}},
        {title.gpbox_Menu1, {168, 112, 193, 185}},
        {title.gpbox_Menu2, {176, 136, 193, 89}},
        {title.bbtn_Exit, {8, 0, 169, 25}},
    };
    // Places are relative to each control's parent, so the exit button's is not a place in the
    // window.
    for (const auto& c : kCases) EXPECT_EQ(c.control->geometry(), c.place);
    // Only the title label follows the width of the window; its height and the place of the menu
    // box stay.
    title.resize(700, 400);
    EXPECT_EQ(title.lbTitle->geometry(), QRect(0, 0, 700, 97)) << "docked to the top edge";
    EXPECT_EQ(title.gpbox_Menu1->geometry(), QRect(168, 112, 193, 185));
    EXPECT_EQ(title.exitPanel->height(), 23);
    // QRect's bottom is the last row inside, so a panel 23 high directly under the list ends 23
    // rows below the list's last row, with no gap and no overlap.
    EXPECT_EQ(title.exitPanel->geometry().bottom(), title.lstBox_Menu1->geometry().bottom() + 23);
    EXPECT_EQ(title.lstBox_Menu2->visualItemRect(title.lstBox_Menu2->item(1)).height(), 21);
    // Opens the submenu, so that its list is measured while it is shown.
    ChooseChapter(0);
    // Three rows of 21 pixels need 63. The viewport is measured, not the list, as the list's frame
    // is not room for items.
    EXPECT_GE(title.lstBox_Menu2->viewport()->height(), 3 * 21) << "the three items fit without scrolling";
    EXPECT_GT(title.lstBox_Menu2->geometry().top(), 16) << "below the caption";
    EXPECT_EQ(title.bbtn_Exit->text(), QStringLiteral("終了"));
    EXPECT_EQ(title.gpbox_Menu1->title(), QStringLiteral("セレクトメニュー"));
    const QStringList items = {QStringLiteral("ストーリー[第２部]"), QStringLiteral("ゲームスタート"),
                               QStringLiteral("キャンセル")};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(title.lstBox_Menu2->item(i)->text(), items[i]);
}

// The fonts have no bold face, and Qt draws glyphs of 96 pixels without
// making them bold: the title's strokes are measured against the same text
// drawn regular, italic both.
TEST_F(TitleWindowTest, TheTitleIsDrawnBoldItalic) {
    TitleWindow& title = Open();
    // The picture is taken only after the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    EXPECT_TRUE(title.lbTitle->font().italic());
    EXPECT_EQ(title.lbTitle->font().pixelSize(), 96);
    EXPECT_EQ(title.lbTitle->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QLabel regular(title.lbTitle->text());
    QFont font = title.lbTitle->font();
    // The same font in everything but the weight, and below the same colours, alignment and size,
    // so a difference in stroke width can come only from the way the title is drawn.
    font.setBold(false);
    regular.setFont(font);
    platform::SetColors(&regular, platform::clAqua, platform::clBlack);
    regular.setAlignment(title.lbTitle->alignment());
    regular.resize(title.lbTitle->size());
    const double plain = StrokeWidth(regular.grab().toImage());
    // Taken from the window rather than from the label, cut to the label's place.
    const double bold = StrokeWidth(title.grab(title.lbTitle->geometry()).toImage());
    // Guards the comparison below: were nothing drawn, both widths would be near zero and their
    // ratio would say nothing. With regular strokes of 6 pixels, the title's must be wider than
    // 7.8.
    EXPECT_GT(plain, 5.0) << "the title is drawn";
    EXPECT_GT(bold, 1.3 * plain) << "regular strokes " << plain << " pixels wide";
}

// The window's own font, which its controls without a font of their own show.
TEST_F(TitleWindowTest, TheWindowFontIsTwelvePixelGothic) {
    const QFont font = Open().font();
    EXPECT_EQ(font.family(), "IPAPGothic");
    EXPECT_EQ(font.pixelSize(), 12);
}

// Centred by the size and frame it has once shown, not by an outer size
// assumed for the platform's default frame.
TEST_F(TitleWindowTest, ShownCentredOnTheScreenByItsFrame) {
    TitleWindow& title = Open();
    // The frame belongs to the window system and is known only once the window is up; before that
    // frameGeometry may lack it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    const QRect frame = title.frameGeometry();
    // The expected place is worked out from the frame's real size, so the test holds for frames of
    // any thickness.
    EXPECT_EQ(frame.topLeft(), platform::CentredFramePosition(title.screen()->geometry(), frame.size()));
}
