// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <climits>
#include <vector>

#include "game/dialogs/StageSelectWindow.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/ModalAnswers.h"

namespace {

// Checks the stage selection window: row texts, paging, cursor movement, jump results and layout.
// Tests build a StageList with List, hand it to SetSelForm, mostly through Open, then send keys
// and read the window's public fields. A page holds ten stages, and page 1 has stage 0 as an extra
// row 0. Columns 1 to 3 stand for the routes Ｂ, Ｇ and Ｍ, while route 0 goes with stage 0. Except
// in the ESC test the keys are sent without ShowModal, so the outcome is read from result().
const QString kOpen = QStringLiteral("[  －  ]");
const QString kDone = QStringLiteral("[  ○  ]");

// One window serves a whole test. Looping cases reopen it with a new list, and anything a new list
// does not reset must be reset by the case itself.
class StageSelectWindowTest : public ::testing::Test {
protected:
    // The list while route/stage is played, flags as given.
    static dialogs::StageList List(int32_t route, int32_t stage, const std::vector<int>& clearedIndexes = {}) {
        dialogs::StageList list;
        // Index 0 means the separate stage-0 flag, and index i from 1 up means Clear[i - 1].
        // Flag(12, 3) is 36, for instance, and sets Clear[35].
        for (int i : clearedIndexes) (i == 0 ? list.ClearFlags.ClearN00 : list.ClearFlags.Clear[i - 1]) = 1;
        list.NowRoute = route;
        list.NowStage = stage;
        // With 33 as the last stage, page 4 has only three rows, which the wrapping and visibility
        // cases rely on.
        list.LastStage = 33;
        return list;
    }
    void Open(int32_t route, int32_t stage, const std::vector<int>& clearedIndexes = {}) {
        win.SetSelForm(List(route, stage, clearedIndexes));
    }
    static board::ClearedStages EveryStageCleared() {
        board::ClearedStages all;
        all.ClearN00 = 1;
        std::fill(std::begin(all.Clear), std::end(all.Clear), 1);
        return all;
    }
    // Each stage has three flags in route order, counted from 1 because List keeps 0 for ClearN00.
    // Stage 1 route 1 gives 1, and stage 33 route 3 gives 1 + 96 + 2 = 99. Valid only for stages
    // from 1 and routes 1 to 3.
    static int Flag(int stage, int route) { return 1 + 3 * (stage - 1) + (route - 1); }

    void Key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Press(&win, code, modifiers); }

    // Turns the cursor's page and row back into a stage, so page 4 row 3 reads as 33.
    int64_t CursorStage() const { return dialogs::StageSelectWindow::StageOfRow(win.SelPage, win.SelRow); }
    std::vector<int> VisibleRows() const {
        std::vector<int> rows;
        // The window is not shown in these tests, so isVisible() would be false for every row.
        // isVisibleTo asks whether the row would appear if the window did.
        if (win.lbStageNo0->isVisibleTo(&win)) rows.push_back(0);
        for (int i = 1; i <= 10; ++i)
            if (win.StageLabels[i]->isVisibleTo(&win)) rows.push_back(i);
        return rows;
    }

    dialogs::StageSelectWindow win;
};

}  // namespace

TEST_F(StageSelectWindowTest, NothingClearedShowsOpenMarksAndWarnsOnSpace) {
    Open(0, 0);
    EXPECT_EQ(win.lbStageNo0->text(), QStringLiteral("0面   [              －             ]"));
    for (int i = 1; i <= 10; ++i) {
        const QString text = win.StageLabels[i]->text();
        EXPECT_EQ(text.count(kOpen), 3) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QString::number(i) + QStringLiteral("面   "))) << text.toStdString();
    }
    EXPECT_EQ(win.lbCurMark->text(), QStringLiteral("   －   "));

    {
        // Has to exist before the key is sent, because the warning comes up while the key press is
        // being handled.
        MessageBoxes boxes;
        Key(Qt::Key_Space);
        // A fatal check, since front() on an empty list would be undefined.
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& warning = boxes.Seen().front();
        EXPECT_EQ(warning.title, QStringLiteral("警告"));
        EXPECT_EQ(warning.text, QStringLiteral("クリアされていないステージへは、\r\nジャンプ出来ません"));
        EXPECT_EQ(warning.icon, QMessageBox::Warning);
        EXPECT_EQ(warning.buttons, 1);
    }
    EXPECT_EQ(win.result(), 0) << "the window stays open";
}

TEST_F(StageSelectWindowTest, RowTextsMarkEachClearedRoute) {
    // These are flags 0, 34, 36 and 99. Stage 13 begins at flag 37, so its row of open marks shows
    // that nothing spills over from stage 12.
    Open(0, 0, {0, Flag(12, 1), Flag(12, 3), Flag(33, 3)});
    const struct {
        int64_t stage;
        QString text;
    } kCases[] = {
        {0, QStringLiteral("0面   [              ○             ]")},
        {12, QStringLiteral("12面   ") + kDone + "   " + kOpen + "   " + kDone},
        {13, QStringLiteral("13面   ") + kOpen + "   " + kOpen + "   " + kOpen},
        {33, QStringLiteral("33面   ") + kOpen + "   " + kOpen + "   " + kDone},
    };
    // RowText works for a stage that is not on the current page: the window is on page 1 while
    // rows 12, 13 and 33 are asked for.
    for (const auto& c : kCases) EXPECT_EQ(win.RowText(c.stage), c.text) << c.stage;
}

TEST_F(StageSelectWindowTest, NowStagePanelNamesTheStageBeingPlayed) {
    const struct {
        int32_t route, stage;
        // Routes outside 1 to 3, such as 7 and -1, read as Ｎ. The stage is padded to at least two
        // digits and never cut: 7 gives 07, 123 stays 123, and -5 gives -05 because the sign is
        // not counted.
        QString text;
    } kCases[] = {
        {0, 0, QStringLiteral("現在：Ｎ－00")},   {1, 7, QStringLiteral("現在：Ｂ－07")},
        {2, 15, QStringLiteral("現在：Ｇ－15")},  {3, 33, QStringLiteral("現在：Ｍ－33")},
        {7, 5, QStringLiteral("現在：Ｎ－05")},   {-1, 123, QStringLiteral("現在：Ｎ－123")},
        {2, -5, QStringLiteral("現在：Ｇ－-05")},
    };
    for (const auto& c : kCases) {
        Open(c.route, c.stage);
        EXPECT_EQ(win.pnlNowStage->text(), c.text) << c.route << "/" << c.stage;
    }
}

TEST_F(StageSelectWindowTest, CursorStartsOnTheStageBeingPlayed) {
    const struct {
        const char* what;
        int32_t route, stage;
        // The page is stage / 10 + 1 and the row is the remainder, except that a remainder of 0
        // beyond page 1 becomes row 1. Stage 15 gives page 2 row 5, while 20 gives page 3 row 1,
        // which is stage 21.
        int32_t page, col, row;
        // In columns 1 to 3 x is 8 + 72 * column, and y is 16 + 16 * row, so column 2 row 5 stands
        // at 152, 96. Column 0 on the stage-0 row uses the x of column 2.
        QPoint cursor;
    } kCases[] = {
        {"G-15", 2, 15, 2, 2, 5, {152, 96}},
        {"G-20 starts on 21", 2, 20, 3, 2, 1, {152, 32}},
        {"B-10 starts on 11", 1, 10, 2, 1, 1, {80, 32}},
        {"M-33", 3, 33, 4, 3, 3, {224, 64}},
        {"B-01", 1, 1, 1, 1, 1, {80, 32}},
        {"N-00: column 0 on the stage-0 row", 0, 0, 1, 0, 0, {152, 16}},
    };
    for (const auto& c : kCases) {
        Open(c.route, c.stage);
        EXPECT_EQ(win.SelPage, c.page) << c.what;
        EXPECT_EQ(win.SelCol, c.col) << c.what;
        EXPECT_EQ(win.SelRow, c.row) << c.what;
        EXPECT_EQ(win.lbCurMark->pos(), c.cursor) << c.what;
    }
}

TEST_F(StageSelectWindowTest, FirstKeyAfterN00SettlesTheColumn) {
    const struct {
        const char* what;
        int key;
        // N-00 opens with the column at 0, outside 1 to 3. Right steps from 0 to 1, while the
        // other keys tried here leave a value below 1, which wraps to 3.
        int32_t col;
    } kCases[] = {
        {"right gives B", Qt::Key_Right, 1},
        {"left gives M", Qt::Key_Left, 3},
        {"down gives M", Qt::Key_Down, 3},
        {"a letter gives M", Qt::Key_Q, 3},
    };
    for (const auto& c : kCases) {
        // Reopening puts the column back to 0, as the key of the case before has already settled
        // it.
        Open(0, 0);
        Key(c.key);
        EXPECT_EQ(win.SelCol, c.col) << c.what;
    }
}

TEST_F(StageSelectWindowTest, PagesAndRowsWrapAndClamp) {
    const struct {
        const char* what;
        int32_t route, stage;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        // The stage under the cursor after the last key. Opening on 10 really starts on 11, so
        // that case goes Up to 20, Z to 10 and Down to stage 0. X from stage 0 ends on 20 because
        // page 2 has no row 0 and the cursor lands on its tenth row.
        int64_t cursorStage;
        int32_t col;
    } kCases[] = {
        {"up from the stage-0 row wraps to 10", 1, 0, {{Qt::Key_Up, Qt::NoModifier}}, 10, 1},
        {"down from 10 wraps to the stage-0 row",
         1,
         10,
         {{Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Z, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}},
         0,
         1},
        {"X on the stage-0 row goes to stage 20", 2, 0, {{Qt::Key_X, Qt::NoModifier}}, 20, 2},
        {"keypad 9 is X", 2, 0, {{Qt::Key_9, Qt::KeypadModifier}}, 20, 2},
        {"down on 33 wraps to 31", 3, 33, {{Qt::Key_Down, Qt::NoModifier}}, 31, 3},
        {"up on 31 wraps to 33", 3, 31, {{Qt::Key_8, Qt::KeypadModifier}}, 33, 3},
        {"X on page 4 stays", 1, 32, {{Qt::Key_X, Qt::NoModifier}}, 32, 1},
        {"Z on page 1 stays", 1, 5, {{Qt::Key_Z, Qt::NoModifier}}, 5, 1},
        {"Z from page 4 keeps the row", 1, 32, {{Qt::Key_7, Qt::KeypadModifier}}, 22, 1},
        {"column wraps right", 3, 5, {{Qt::Key_6, Qt::KeypadModifier}}, 5, 1},
        {"column wraps left", 1, 5, {{Qt::Key_4, Qt::KeypadModifier}}, 5, 3},
        {"keypad 2 is down", 1, 5, {{Qt::Key_2, Qt::KeypadModifier}}, 6, 1},
        {"enter does nothing", 1, 5, {{Qt::Key_Return, Qt::NoModifier}}, 5, 1},
    };
    for (const auto& c : kCases) {
        Open(c.route, c.stage);
        // The modifier matters for digits: with the keypad modifier 8, 2, 4 and 6 act as arrows,
        // and 7 and 9 as Z and X.
        for (const auto& [key, modifiers] : c.keys) Key(key, modifiers);
        EXPECT_EQ(CursorStage(), c.cursorStage) << c.what;
        EXPECT_EQ(win.SelCol, c.col) << c.what;
        EXPECT_EQ(win.result(), 0) << c.what;
    }
}

TEST_F(StageSelectWindowTest, PagesShowTheirRows) {
    Open(1, 1);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Open(1, 15);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Labels are indexed by row on the page and not by stage, so label 1 on page 2 carries stage
    // 11.
    EXPECT_TRUE(win.StageLabels[1]->text().startsWith(QStringLiteral("11面")));
    Open(3, 31);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(win.StageLabels[3]->text().startsWith(QStringLiteral("33面")));
}

// The rows are kept while the list stays the same; any other list shows its own.
TEST_F(StageSelectWindowTest, ReopeningShowsTheNewListsRows) {
    Open(1, 12, {Flag(12, 1)});
    // X leaves page 2 and Z comes back to it, so the row checked next has been through a page
    // change.
    Key(Qt::Key_X);
    Key(Qt::Key_Z);
    EXPECT_EQ(win.StageLabels[2]->text(), QStringLiteral("12面   ") + kDone + "   " + kOpen + "   " + kOpen);

    // Same stage and page as before but another flag, so rows kept from the old list would still
    // show the mark under Ｂ.
    Open(2, 12, {Flag(12, 2)});
    EXPECT_EQ(win.StageLabels[2]->text(), QStringLiteral("12面   ") + kOpen + "   " + kDone + "   " + kOpen);
    EXPECT_EQ(win.lbCurMark->text(), QStringLiteral("   ○   "));

    dialogs::StageList shorter = List(2, 12, {Flag(12, 2)});
    // The list now ends before the stage being played. Page 2 is still the one opened, and only
    // its row for stage 11 is left.
    shorter.LastStage = 11;
    win.SetSelForm(shorter);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{1}));

    // Going back to the longer list proves that rows hidden by the short one appear again.
    Open(2, 2, {Flag(12, 2)});
    EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(win.pnlNowStage->text(), QStringLiteral("現在：Ｇ－02"));
}

TEST_F(StageSelectWindowTest, SpaceJumpsToAClearedStage) {
    const struct {
        const char* what;
        int32_t route, stage;
        std::vector<int> flags;
        std::vector<int> keys;
        // On the stage-0 row the column does not matter: the jump is route 0, stage 0 from any of
        // them. The last case starts on 32 and moves Up, so the jump must follow the cursor and
        // not the stage being played.
        int32_t jumpRoute, jumpStage;
    } kCases[] = {
        {"N-00 from column B", 1, 0, {0}, {}, 0, 0}, {"N-00 from column G", 2, 0, {0}, {}, 0, 0},
        {"N-00 from column M", 3, 0, {0}, {}, 0, 0}, {"N-00 from column 0", 0, 0, {0}, {}, 0, 0},
        {"M-12", 3, 12, {Flag(12, 3)}, {}, 3, 12},   {"G-31 after a move", 2, 32, {Flag(31, 2)}, {Qt::Key_Up}, 2, 31},
    };
    for (const auto& c : kCases) {
        Open(c.route, c.stage, c.flags);
        // The case before left 1 here, which would hide a Space that did nothing.
        win.setResult(0);
        for (int k : c.keys) Key(k);
        Key(Qt::Key_Space);
        EXPECT_EQ(win.result(), 1) << c.what;
        EXPECT_EQ(win.JumpRoute, c.jumpRoute) << c.what;
        EXPECT_EQ(win.JumpStage, c.jumpStage) << c.what;
    }
}

TEST_F(StageSelectWindowTest, EscClosesWithMinusOne) {
    Open(2, 15);
    // Queued because ShowModal blocks until the window closes. The value -1 keeps a cancel apart
    // from 1, the result of a jump.
    Soon([this] { Key(Qt::Key_Escape); });
    EXPECT_EQ(win.ShowModal(), -1);
}

TEST_F(StageSelectWindowTest, CursorMarkFollowsTheClearedFlag) {
    Open(2, 15, {Flag(15, 2)});
    EXPECT_EQ(win.lbCurMark->text(), QStringLiteral("   ○   "));
    // Moves from Ｇ to Ｍ on the same row. Only Ｇ is cleared there, so the mark changes while x goes
    // from 152 to 224.
    Key(Qt::Key_Right);
    EXPECT_EQ(win.lbCurMark->text(), QStringLiteral("   －   "));
    EXPECT_EQ(win.lbCurMark->pos(), QPoint(224, 96));
}

TEST_F(StageSelectWindowTest, OutOfRangeRoutesAndStagesReadAsNotCleared) {
    dialogs::StageList list = List(0, 0);
    list.ClearFlags = EveryStageCleared();
    // The field after the flags holds bytes of 1 too, so a read past the
    // flags would answer "cleared".
    list.LastStage = 0x01010101;
    win.SetSelForm(list);
    const struct {
        // Stage 34 on route 1 would be flag 100, one past the last flag 99. Stage 1000000 still
        // lies below this LastStage, so the refusal has to come from the bounds of the flags.
        // Stage 0 reads its own flag whatever the route, even INT_MIN.
        int64_t route, stage;
        bool cleared;
    } kCases[] = {
        {1, 1, true},
        {3, 33, true},
        {0, 0, true},
        {INT_MIN, 0, true},
        {0, 1, false},
        {4, 1, false},
        {-1, 5, false},
        {1, 34, false},
        {3, 34, false},
        {1, -1, false},
        {2, 1000000, false},
        {INT_MAX, INT_MAX, false},
        {INT_MIN, INT_MIN, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(win.IsCleared(c.route, c.stage), c.cleared) << c.route << "/" << c.stage;
}

TEST_F(StageSelectWindowTest, ARecordFromASaveSlotWithWildValuesStaysInRange) {
    const struct {
        int32_t route, stage;
    } kCases[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {7, 95}, {-3, -17}, {2, 340}};
    for (const auto& c : kCases) {
        dialogs::StageList list = List(c.route, c.stage);
        list.ClearFlags = EveryStageCleared();
        // Stage 0 is now the only stage not cleared. If a wild record were taken for any of the
        // others, Space would jump and the result would be 1.
        list.ClearFlags.ClearN00 = 0;
        win.SetSelForm(list);
        {
            MessageBoxes warnings;
            Key(Qt::Key_Space);
        }
        EXPECT_EQ(win.result(), 0) << c.route << "/" << c.stage << ": no jump outside the record";
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_X, Qt::Key_Z}) {
            // Reopening makes each key the first one after the wild record, and that single key
            // must already bring the column into 1 to 3.
            Open(c.route, c.stage);
            Key(key);
            EXPECT_GE(win.SelCol, 1);
            EXPECT_LE(win.SelCol, 3);
        }
    }
}

TEST_F(StageSelectWindowTest, MarksStandInTheColumnsTheCursorCovers) {
    Open(3, 12, {Flag(12, 3)});
    const QImage row = win.StageLabels[2]->grab().toImage();
    // Counts pixels lighter than mid grey in the columns from up to, but not including, to. This
    // works only with text lighter than its background.
    const auto inkIn = [&row](int from, int to) {
        int ink = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < row.height(); ++y) ink += qGray(row.pixel(x, y)) > 128;
        return ink;
    };
    // The cursor's columns, in the row's coordinates.
    const int lefts[] = {80 - 24, 152 - 24, 224 - 24};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(inkIn(lefts[i], lefts[i] + 6), 0) << "opening bracket of column " << i;
        // The cursor is 46 pixels wide, so for column 0 it covers 56 to 101 of the row and the
        // closing bracket must leave ink in 96 to 101.
        EXPECT_GT(inkIn(lefts[i] + 46 - 6, lefts[i] + 46), 0) << "closing bracket of column " << i;
        // The middle 16 pixels, with 15 left over on either side: 15 + 16 + 15 = 46.
        EXPECT_GT(inkIn(lefts[i] + 15, lefts[i] + 31), 0) << "mark of column " << i;
    }
    // Columns are 72 apart and 46 wide, which leaves 26 pixels between them, here 102 to 127, that
    // must stay empty.
    EXPECT_EQ(inkIn(lefts[0] + 46, lefts[1]), 0) << "nothing between B and G";
    EXPECT_EQ(inkIn(lefts[1] + 46, lefts[2]), 0) << "nothing between G and M";
    EXPECT_EQ(win.lbCurMark->x(), lefts[2] + 24) << "the cursor over M";
}

TEST_F(StageSelectWindowTest, LayoutOfTheWindow) {
    Open(0, 0);
    EXPECT_EQ(win.size(), QSize(355, 323));
    EXPECT_TRUE(win.windowFlags() & Qt::FramelessWindowHint);
    const struct {
        QWidget* control;
        QRect place;
    } kCases[] = {
        {win.frame, {0, 0, 355, 323}},           {win.panel, {8, 8, 337, 305}},
        {win.pnlNowStage, {18, 16, 81, 17}},     {win.listHeading, {112, 16, 120, 17}},
        {win.columnHeading, {100, 48, 152, 16}}, {win.rows, {8, 72, 337, 209}},
        {win.lbStageNo0, {24, 16, 249, 16}},     {win.StageLabels[10], {24, 176, 249, 16}},
        {win.stTxtManual, {64, 288, 227, 16}},
    };
    // geometry() is measured from the control's parent, not from the screen. Label 10 at y 176 is
    // 16 + 10 * 16, the same row pitch the cursor uses.
    for (const auto& c : kCases) EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
    EXPECT_EQ(win.lbCurMark->size(), QSize(46, 16));
    EXPECT_EQ(win.listHeading->text(), QStringLiteral("クリアステージ一覧"));
    EXPECT_EQ(win.columnHeading->text(), QStringLiteral("Ｂ          Ｇ        Ｍ"));
    EXPECT_EQ(win.stTxtManual->text(), QStringLiteral("[SPACE]：決定       [ESC]：キャンセル"));
}
