// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "game/dialogs/MenuWindow.h"
#include "platform/qt/Controls.h"
#include "tests/support/KeysAndClicks.h"
#include "tests/support/ModalAnswers.h"

namespace {

// Drives the menu window with synthetic key presses and checks the cursor, entry colours, modal
// result and layout. The fixture fills four of the five entries before each test, and the looping
// tests call SetUp again so that each case starts with the cursor on 1. Tests of the modal result
// queue their keys with Soon before calling ShowModal, which returns only once one of those keys
// has closed the window.
struct Key {
    int code;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};
const Key kUp{Qt::Key_Up, Qt::NoModifier, ""};
const Key kDown{Qt::Key_Down, Qt::NoModifier, ""};
const Key kMain8{Qt::Key_8, Qt::NoModifier, "8"};
const Key kMain2{Qt::Key_2, Qt::NoModifier, "2"};
// The pad keys share code and text with the main ones and differ only in the modifier. If code and
// text were both acted on, pad 8 would move twice from entry 1 and end on 3 instead of 4.
const Key kPad8{Qt::Key_8, Qt::KeypadModifier, "8"};
const Key kPad2{Qt::Key_2, Qt::KeypadModifier, "2"};

void Send(QWidget* w, const Key& k) { Press(w, k.code, k.modifiers, QString::fromUtf8(k.text)); }

QRgb FontColor(const QLabel* label) { return label->palette().color(QPalette::WindowText).rgb(); }

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        menu.FormDataClr();
        menu.SetMenuName(QStringLiteral("《 ＭＥＮＵ 》"));
        const char* entries[] = {" ＳＡＶＥ ", " ＬＯＡＤ ", "　終　了　", "キャンセル"};
        for (int i = 0; i < 4; ++i) menu.SetItemText(i + 1, QString::fromUtf8(entries[i]));
        // Must come after FormDataClr, which sets the count back to 5. With 4 the cursor cannot
        // reach the fifth entry.
        menu.ItemCount = 4;
    }
    // Only the entry under the cursor is white, the others aqua.
    void ExpectCursorOn(int position, const char* what) {
        EXPECT_EQ(menu.CurItem, position) << what;
        // Runs to 5 although only four entries are in use, so the unreachable fifth label is
        // checked for aqua as well.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(FontColor(menu.ItemLabels[i]),
                      platform::ColorOf(i == position ? platform::clWhite : platform::clAqua).rgb())
                << what << ", entry " << i;
    }
    dialogs::MenuWindow menu;
};

}  // namespace

TEST_F(MenuWindowTest, CursorWrapsWithinTheReachableEntries) {
    const struct {
        const char* what;
        std::vector<Key> keys;
        int position;
    } kCases[] = {
        {"starts on the first", {}, 1},
        {"up on the first goes to the fourth", {kUp}, 4},
        {"down walks down", {kDown, kDown}, 3},
        {"down on the fourth goes to the first, never the fifth", {kDown, kDown, kDown, kDown}, 1},
        {"main keyboard 8 is up", {kMain8}, 4},
        {"main keyboard 2 is down", {kMain2}, 2},
        {"keypad 8 moves once", {kPad8}, 4},
        {"keypad 2 moves once", {kPad2, kPad2}, 3},
        {"up then down comes back", {kUp, kDown}, 1},
    };
    for (const auto& c : kCases) {
        // All cases share one menu object, so without this the cursor would start where the
        // previous case left it.
        SetUp();
        for (const Key& k : c.keys) Send(&menu, k);
        ExpectCursorOn(c.position, c.what);
    }
}

TEST_F(MenuWindowTest, MoveCursorStepsAndLimits) {
    EXPECT_EQ(menu.MoveCursor(0), 1);
    ExpectCursorOn(1, "step 0 keeps the cursor");
    // 9 is more than the five labels. The step up from 1 wraps to 5, and MoveCursor also writes
    // the reduced count back to ItemCount.
    menu.ItemCount = 9;
    EXPECT_EQ(menu.MoveCursor(-1), 5);
    EXPECT_EQ(menu.ItemCount, 5);
    ExpectCursorOn(5, "more than five entries count as five");
}

TEST_F(MenuWindowTest, FormDataClrEmptiesEveryEntry) {
    // Two steps take the cursor to 3, so finding it on 1 afterwards is the work of the clear.
    menu.MoveCursor(+1);
    menu.MoveCursor(+1);
    menu.FormDataClr();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(menu.ItemLabels[i]->text().isEmpty()) << i;
    EXPECT_EQ(menu.ItemCount, 5);
    ExpectCursorOn(1, "cleared");
}

TEST_F(MenuWindowTest, EnterAndSpaceChooseTenTimesThePosition) {
    const struct {
        const char* what;
        int downs;
        Key choose;
        int result;
    } kCases[] = {
        {"enter on the first", 0, {Qt::Key_Return, Qt::NoModifier, "\r"}, 10},
        {"space on the second", 1, {Qt::Key_Space, Qt::NoModifier, " "}, 20},
        {"keypad enter on the third", 2, {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, 30},
        {"space on the fourth", 3, {Qt::Key_Space, Qt::NoModifier, " "}, 40},
    };
    for (const auto& c : kCases) {
        SetUp();
        // Queued first because ShowModal blocks. Two downs lead from 1 to 3, for example, and
        // Enter there returns 30.
        Soon([&] {
            for (int i = 0; i < c.downs; ++i) Send(&menu, kDown);
            Send(&menu, c.choose);
        });
        EXPECT_EQ(menu.ShowModal(), c.result) << c.what;
        EXPECT_FALSE(menu.isVisible()) << c.what;
    }
}

TEST_F(MenuWindowTest, OtherKeysLeaveTheWindowOpen) {
    bool openAfterKeys = false;
    Soon([&] {
        Press(&menu, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        Press(&menu, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        Press(&menu, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        Press(&menu, Qt::Key_Q, Qt::ShiftModifier, QStringLiteral("Q"));
        Press(&menu, Qt::Key_Left);
        Press(&menu, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        // Sampled before Space closes the window. The result 20 then shows that the cursor was
        // still on 1 before the single Down.
        openAfterKeys = menu.isVisible();
        Send(&menu, kDown);
        Press(&menu, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    });
    EXPECT_EQ(menu.ShowModal(), 20);
    EXPECT_TRUE(openAfterKeys);
}

TEST_F(MenuWindowTest, LayoutOfTheWindow) {
    EXPECT_EQ(menu.size(), QSize(143, 176));
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(menu.panel->geometry(), QRect(6, 6, 131, 164));
    // Index 0 is a filler so that tops[i] belongs to ItemLabels[i], which counts from 1.
    const int tops[] = {0, 24, 50, 76, 102, 128};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(menu.ItemLabels[i]->pos(), QPoint(32, tops[i])) << i;
        EXPECT_EQ(menu.ItemLabels[i]->objectName(), QStringLiteral("StaticText%1").arg(i));
    }
    EXPECT_EQ(menu.stxtMenuName->pos(), QPoint(32, 0));
    // Entries are as wide as their text.
    EXPECT_GT(menu.ItemLabels[4]->width(), menu.ItemLabels[5]->width());
}
