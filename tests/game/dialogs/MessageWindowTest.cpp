// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "game/dialogs/MessageWindow.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Form.h"
#include "tests/support/ModalAnswers.h"

namespace {

class MessageWindowTest : public ::testing::Test {
protected:
    dialogs::MessageWindow w;
};

TEST_F(MessageWindowTest, LayoutAndAFreeRunningTimer) {
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(369, 80));
    EXPECT_EQ(w.frame->geometry(), QRect(0, 0, 369, 80));
    EXPECT_EQ(w.panel->geometry(), QRect(8, 8, 353, 65));
    EXPECT_EQ(w.lbMes->geometry(), QRect(16, 16, 337, 48));
    EXPECT_EQ(w.lbMes->font().family(), "IPAPGothic");
    EXPECT_EQ(w.lbMes->font().pixelSize(), 48);
    EXPECT_TRUE(w.lbMes->font().bold());
    EXPECT_EQ(w.lbMes->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(w.lbMes->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(w.lbMes->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(w.lbMes->wordWrap());
    EXPECT_EQ(w.closeTimer->interval(), 3200);
    EXPECT_TRUE(w.closeTimer->isActive()) << "running before any message was shown";
    EXPECT_FALSE(w.isVisible());
}

// A restarted count shows as more time left than before. Each case starts
// the count afresh and lets it run down half a second first, then compares
// the time left before and after; setting the interval restarts the count,
// as the class library's timers do, which proves that a restart is seen.
TEST_F(MessageWindowTest, ShowingAMessageDoesNotRestartTheTimersCount) {
    const struct {
        const char* what;
        std::function<int(dialogs::MessageWindow&)> timeLeftAfter;
        bool restarts;
    } kCases[] = {
        {"setting the interval",
         [](dialogs::MessageWindow& w) {
             w.closeTimer->setInterval(3200);
             return w.closeTimer->remainingTime();
         },
         true},
        {"showing a message",
         [](dialogs::MessageWindow& w) {
             int left = -1;
             Soon([&] {
                 left = w.closeTimer->remainingTime();
                 w.lbMesClick();
             });
             w.ShowModal();
             return left;
         },
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        w.closeTimer->start();
        ASSERT_TRUE(WaitFor([&] { return w.closeTimer->remainingTime() < 2700; }));
        const int before = w.closeTimer->remainingTime();
        const int after = c.timeLeftAfter(w);
        EXPECT_EQ(after > before, c.restarts) << before << " ms left before, " << after << " after";
        EXPECT_EQ(w.closeTimer->interval(), 3200);
        EXPECT_TRUE(w.closeTimer->isActive());
    }
}

TEST_F(MessageWindowTest, ATickWhileHiddenDoesNothing) {
    w.setResult(0);
    w.closeTimerTick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
}

// The message stands in the middle of the screen.
TEST_F(MessageWindowTest, ShownInTheMiddleOfTheScreen) {
    QRect shown;
    Soon([&] {
        shown = w.frameGeometry();
        w.lbMesClick();
    });
    w.ShowModal();
    EXPECT_EQ(shown.size(), QSize(369, 80)) << "no frame";
    EXPECT_EQ(shown.topLeft(), platform::CentredFramePosition(w.screen()->geometry(), shown.size()));
}

}  // namespace
