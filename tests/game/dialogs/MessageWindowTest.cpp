#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "game/dialogs/MessageWindow.h"
#include "game/window/GameWindow.h"
#include "tests/support/WindowHelpers.h"
#include "platform/qt/Controls.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Clicks the text if the window is still open long after its timer should
// have closed it, so that a fault fails the test instead of hanging it.
void ClickIfStillOpenLater() {
    QTimer::singleShot(10000, [] {
        if (dialogs::MesWin().isVisible()) dialogs::MesWin().lbMesClick();
    });
}

TEST(MessageWindow, LayoutAndAFreeRunningTimer) {
    dialogs::MessageWindow& w = dialogs::MesWin();
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(369, 80));
    EXPECT_EQ(w.Shape1->geometry(), QRect(0, 0, 369, 80));
    EXPECT_EQ(w.Shape2->geometry(), QRect(8, 8, 353, 65));
    EXPECT_EQ(w.lbMes->geometry(), QRect(16, 16, 337, 48));
    EXPECT_EQ(w.lbMes->font().family(), "IPAPGothic");
    EXPECT_EQ(w.lbMes->font().pixelSize(), 48);
    EXPECT_TRUE(w.lbMes->font().bold());
    EXPECT_EQ(w.lbMes->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(w.lbMes->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(w.lbMes->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(w.lbMes->wordWrap());
    EXPECT_EQ(w.Timer1->interval(), 3200);
    EXPECT_TRUE(w.Timer1->isActive()) << "running before any message was shown";
    EXPECT_FALSE(w.isVisible());
}

// A restarted count shows as more time left than before. Each case starts
// the count afresh and lets it run down half a second first, then compares
// the time left before and after; setting the interval restarts the count,
// as the class library's timers do, which proves that a restart is seen.
TEST(MessageWindow, ShowingAMessageDoesNotRestartTheTimersCount) {
    const struct {
        const char* what;
        std::function<int(dialogs::MessageWindow&)> timeLeftAfter;
        bool restarts;
    } kCases[] = {
        {"setting the interval",
         [](dialogs::MessageWindow& w) {
             w.Timer1->setInterval(3200);
             return w.Timer1->remainingTime();
         },
         true},
        {"showing a message",
         [](dialogs::MessageWindow& w) {
             int left = -1;
             Soon([&] {
                 left = w.Timer1->remainingTime();
                 w.lbMesClick();
             });
             w.ShowModal();
             return left;
         },
         false},
    };
    dialogs::MessageWindow& w = dialogs::MesWin();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        w.Timer1->start();
        ASSERT_TRUE(WaitFor([&] { return w.Timer1->remainingTime() < 2700; }));
        const int before = w.Timer1->remainingTime();
        const int after = c.timeLeftAfter(w);
        EXPECT_EQ(after > before, c.restarts) << before << " ms left before, " << after << " after";
        EXPECT_EQ(w.Timer1->interval(), 3200);
        EXPECT_TRUE(w.Timer1->isActive());
    }
}

TEST(MessageWindow, ATickWhileHiddenDoesNothing) {
    dialogs::MessageWindow& w = dialogs::MesWin();
    w.setResult(0);
    w.Timer1Timer();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
}

// Keys pressed while the message shows change nothing; its own timer closes it.
TEST(MessageWindow, ClosesOnItsTimerAndIgnoresKeys) {
    GameWindow form(nullptr, QZ_INSTALL_DIR "/");
    bool openAfterKeys = false;
    Soon([&] {
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
            QTest::keyClick(&dialogs::MesWin(), key);
        openAfterKeys = dialogs::MesWin().isVisible();
    });
    ClickIfStillOpenLater();
    EXPECT_EQ(form.PutMes("STAGE CLEAR"), 1);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_FALSE(dialogs::MesWin().isVisible());
    EXPECT_EQ(dialogs::MesWin().lbMes->text(), "STAGE CLEAR") << "the text stays until the next message";
}

TEST(MessageWindow, OnlyAClickOnTheTextClosesIt) {
    GameWindow form(nullptr, QZ_INSTALL_DIR "/");
    bool openAfterMisses = false;
    Soon([&] {
        dialogs::MessageWindow& w = dialogs::MesWin();
        QTest::mouseClick(w.Shape1, Qt::LeftButton, {}, QPoint(2, 2));    // the white frame
        QTest::mouseClick(w.Shape2, Qt::LeftButton, {}, QPoint(3, 3));    // blue, outside the text
        QTest::mouseClick(w.lbMes, Qt::RightButton, {}, QPoint(100, 20)); // not a click
        openAfterMisses = w.isVisible();
        QTest::mouseClick(w.lbMes, Qt::LeftButton, {}, QPoint(100, 20));
    });
    ClickIfStillOpenLater();
    EXPECT_EQ(form.PutMes("ＧＩＶＥ　ＵＰ"), 2);
    EXPECT_TRUE(openAfterMisses);
    EXPECT_EQ(dialogs::MesWin().lbMes->text(), U("ＧＩＶＥ　ＵＰ"));
}

TEST(MessageWindow, TwoMessagesInARowEachWaitForTheirOwnClose) {
    GameWindow form(nullptr, QZ_INSTALL_DIR "/");
    for (const char* text : {"ＧＩＶＥ　ＵＰ", "ＧＡＭＥ　ＯＶＥＲ"}) {
        QString shown;
        Soon([&] {
            shown = dialogs::MesWin().lbMes->text();
            dialogs::MesWin().lbMesClick();
        });
        EXPECT_EQ(form.PutMes(text), 2);
        EXPECT_EQ(shown, U(text));
    }
}

}  // namespace
