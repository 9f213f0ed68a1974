// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/files/Tape.h"
#include "game/window/GamePause.h"
#include "game/window/GameWindow.h"
#include "game/window/Replay.h"
#include "platform/qt/Timer.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/TempDir.h"

namespace {

// A shown game window on a floor room, the hero in the middle and enemy slots
// 1 and 3 running, as in a game under way.
class GamePauseTest : public ::testing::Test {
protected:
    GamePauseTest() {
        SetOpenField(game);
        game.MyX = 6, game.MyY = 6, game.MyDir = 1;
        for (int n = 1; n <= 3; ++n) game.Enemy[n] = {};
        form.show();
        form.SetTimer(1, 1000, true);
        form.SetTimer(2, 1000, false);
        form.SetTimer(3, 1000, true);
    }

    bool Enabled(int n) const { return form.enemyTimers[n - 1]->Enabled(); }
    bool OverlayShown() const {
        for (const QLabel* label : form.imgBoard->findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains(QStringLiteral("PAUSE"))) return true;
        return false;
    }
    void ExpectRunningAsBefore() {
        EXPECT_FALSE(form.Pausing().Paused());
        EXPECT_FALSE(OverlayShown());
        EXPECT_TRUE(Enabled(1));
        EXPECT_FALSE(Enabled(2)) << "a slot that was off stays off";
        EXPECT_TRUE(Enabled(3));
    }
    void ExpectPaused() {
        EXPECT_TRUE(form.Pausing().Paused());
        EXPECT_TRUE(OverlayShown());
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Enabled(n)) << "slot " << n;
    }

    TempDir dir;
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
    board::Board& game = form.Game();
};

QAction* Action(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

}  // namespace

TEST_F(GamePauseTest, PauseKeyAndPStopAndResumeTheEnemies) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } kKeys[] = {
        {"Pause", Qt::Key_Pause, Qt::NoModifier},
        {"p", Qt::Key_P, Qt::NoModifier},
        {"P", Qt::Key_P, Qt::ShiftModifier},
    };
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k.what);
        QTest::keyClick(&form, k.key, k.modifiers);
        ExpectPaused();
        QTest::keyClick(&form, k.key, k.modifiers);
        ExpectRunningAsBefore();
    }
}

TEST_F(GamePauseTest, WhilePausedTheHeroStaysAndOtherKeysDoNotResume) {
    QTest::keyClick(&form, Qt::Key_Pause);
    QTest::keyClick(&form, Qt::Key_Right);
    QTest::keyClick(&form, Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(game.MyX, 6);
    EXPECT_EQ(game.MyY, 6);
    ExpectPaused();
    QTest::keyClick(&form, Qt::Key_P);
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(game.MyX, 7) << "keys reach the game again once resumed";
}

TEST_F(GamePauseTest, LeavingForAnotherProgramPausesUntilAKey) {
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    ExpectPaused();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ExpectPaused();
    QTest::keyClick(&form, Qt::Key_P);
    ExpectRunningAsBefore();
}

TEST_F(GamePauseTest, WithoutAGameUnderWayLeavingDoesNotPause) {
    for (int n = 1; n <= 3; ++n) form.EnableTimer(n, false);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(form.Pausing().Paused());
    form.EnableTimer(1, true);
    form.hide();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(form.Pausing().Paused()) << "a hidden game window is not in play";
}

// The stage file command of the popup menu switches the slots on; while
// paused that waits for the resume.
TEST_F(GamePauseTest, SlotsSwitchedWhilePausedTakeTheirStateOnResuming) {
    QTest::keyClick(&form, Qt::Key_Pause);
    form.EnableTimer(2, true);
    form.EnableTimer(3, false);
    form.SetTimer(1, 200, false);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Enabled(n)) << "slot " << n;
    EXPECT_EQ(form.enemyTimers[0]->Interval(), 200);
    QTest::keyClick(&form, Qt::Key_Pause);
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_FALSE(Enabled(3));
}

// The game's own windows hold the enemies while they are open, through the
// same pause, without the word; each lets them go on when it closes.
TEST_F(GamePauseTest, OurOwnWindowsHoldTheEnemiesWhileOpen) {
    QMenu* help = form.menuBar()->actions().last()->menu();
    window::Replay& replay = form.Replays();
    const struct {
        const char* what;
        std::function<void()> open;
    } kWindows[] = {
        {"Qz について", [&] { Action(*help, QStringLiteral("Qz について"))->trigger(); }},
        // A room without a crystal has no way; the answer comes from the hint's thread.
        {"the hint's message",
         [&] {
             replay.ShowHint();
             while (replay.Thinking()) QTest::qWait(10);
             QTest::qWait(50);
         }},

        {"a refused tape", [&] { replay.Play(files::Tape{}); }},
    };
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.what);
        bool held = false, word = true;
        {
            MessageBoxes boxes([&] {
                held = form.Pausing().Stopped() && !Enabled(1) && !Enabled(3);
                word = OverlayShown();
            });
            w.open();
            ASSERT_EQ(boxes.Seen().size(), 1u);
        }
        EXPECT_TRUE(held);
        EXPECT_FALSE(word) << "PAUSE shows only for the player's pause";
        ExpectRunningAsBefore();
    }
}

// The window goes while the hint thinks: its answer never arrives, and the
// wait cursor goes with the window.
TEST(HintCursorTest, AWindowClosedWhileTheHintThinksGivesTheCursorBack) {
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    {
        PreparedGameWindow form(menu, message, stageSelect);
        SetOpenField(form.Game());
        form.Replays().ShowHint();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// An enemy standing on the hero hurts him at every tick; with 操作方法 open
// for three seconds it stands still.
TEST_F(GamePauseTest, HowToPlayOpenForThreeSecondsCostsNoLife) {
    game.Enemy[1] = {};
    game.Enemy[1].Active = 1;
    game.Enemy[1].Kind = 7;  // never moves, hurts on the hero's cell
    game.Enemy[1].X = game.MyX;
    game.Enemy[1].Y = game.MyY;
    game.MyLife = 10;
    form.SetTimer(1, 50, true);
    QMenu* help = form.menuBar()->actions().last()->menu();
    bool closed = false;
    Soon([&] {
        QTest::qWait(3000);
        QWidget* how = QApplication::activeModalWidget();
        ASSERT_NE(how, nullptr);
        how->close();
        closed = true;
    });
    Action(*help, QStringLiteral("操作方法"))->trigger();
    ASSERT_TRUE(closed);
    EXPECT_EQ(game.MyLife, 10);
    EXPECT_TRUE(Enabled(1)) << "the enemies go on once it is closed";
    ASSERT_TRUE(WaitFor([&] { return game.MyLife < 10; })) << "and hurt again";
}
