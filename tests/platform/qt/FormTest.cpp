// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "platform/qt/Form.h"

namespace {

// The outer frame that CentredFramePosition gives lies in the middle of the
// screen: what it has to spare, halved, on each side.
TEST(FormTest, TheFrameGoesWhereItIsCentredOnTheScreen) {
    const struct {
        const char* what;
        QRect screen;
        QSize outer;
        QPoint topLeft;
    } kCases[] = {
        {"game window with the default frame", {0, 0, 1024, 768}, {648, 467}, {188, 150}},
        {"title window with the default frame", {0, 0, 1024, 768}, {544, 375}, {240, 196}},
        {"odd spare pixels are dropped", {0, 0, 1025, 769}, {648, 467}, {188, 151}},
        {"a second screen to the right", {1920, 0, 1280, 1024}, {648, 467}, {1920 + 316, 278}},
        {"a screen above", {0, -600, 800, 600}, {369, 80}, {215, -340}},
        {"wider and taller than the screen: truncated toward zero", {0, 0, 640, 400}, {648, 467}, {-4, -33}},
        {"as large as the screen", {0, 0, 800, 600}, {800, 600}, {0, 0}},
    };
    for (const auto& c : kCases) EXPECT_EQ(platform::CentredFramePosition(c.screen, c.outer), c.topLeft) << c.what;
}

QPoint ScreenCentreOffset(const QWidget& window) {
    return window.frameGeometry().center() - window.screen()->geometry().center();
}

// A main window gets its size from its menu bar and client area only when it
// is shown, and the offscreen platform gives it a frame of 2 pixels only
// then: it must be centred by that size and that frame, not by the size it
// had when it was made.
TEST(FormTest, AWindowIsCentredByTheFrameItHasWhenShown) {
    QMainWindow window;
    auto* client = new QWidget;
    client->setFixedSize(640, 420);
    window.setCentralWidget(client);
    window.menuBar()->addMenu(QStringLiteral("File"));
    platform::CentreWhenShown(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_NE(window.frameGeometry(), window.geometry()) << "the window has a frame";
    EXPECT_EQ(window.frameGeometry().topLeft(),
              platform::CentredFramePosition(window.screen()->geometry(), window.frameGeometry().size()));
    const QPoint off = ScreenCentreOffset(window);
    EXPECT_LE(std::abs(off.x()), 1) << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << off.y();
}

// Centring is for the first showing: a window the player moved stays where
// he put it when it is shown again.
TEST(FormTest, AWindowShownAgainStaysWhereItWas) {
    QWidget window;
    window.resize(300, 200);
    platform::CentreWhenShown(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(10, 20);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 20));
}

// The pixels of a hidden window are given up, and it is painted whole when
// shown again: the same picture as before, nothing left over from the small
// store (the offscreen screen grabs a window from its store).
TEST(FormTest, AHiddenWindowGivesUpItsPixelsAndIsPaintedWholeAgain) {
    QWidget window;
    window.resize(300, 200);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    window.setPalette(palette);
    platform::ReleasePixelsWhenHidden(window);
    const auto shownPixels = [&window] {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    const QImage first = shownPixels();
    ASSERT_EQ(first.pixelColor(150, 100), QColor(0x12, 0x34, 0x56));
    window.hide();
    EXPECT_EQ(window.backingStore()->size(), QSize(1, 1));
    EXPECT_EQ(shownPixels(), first);
    EXPECT_EQ(window.backingStore()->size(), QSize(300, 200));
}

// A result set while the window is being shown ends its modal run before any
// loop starts; the run counts as running from the showing to the hiding.
TEST(FormTest, AResultSetWhileShowingEndsTheModalRun) {
    QWidget window;
    platform::ModalLoop modal;
    bool runningWhileShown = false, visibleWhileShown = false;
    const int result = modal.Run(window, [&] {
        runningWhileShown = modal.Running();
        visibleWhileShown = window.isVisible();
        modal.SetResult(platform::kModalCancel);
    });
    EXPECT_EQ(result, platform::kModalCancel);
    EXPECT_TRUE(runningWhileShown);
    EXPECT_TRUE(visibleWhileShown);
    EXPECT_FALSE(modal.Running());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

}  // namespace
