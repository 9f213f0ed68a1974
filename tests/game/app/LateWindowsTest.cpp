// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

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

// The message window's timer runs from the program's start, whenever the
// window is made: its next tick falls on a whole number of periods after the
// start. Times are taken on one clock, started just before the program.
TEST_F(LateWindowsTest, AMessageWindowMadeLateKeepsTheBeatOfTheProgramsStart) {
    constexpr qint64 kPeriod = 3200, kSlack = 40;
    QElapsedTimer clock;
    clock.start();
    QzProgram program(QZ_INSTALL_DIR "/");
    const qint64 started = clock.elapsed();  // the start lies in 0 .. started
    QTest::qWait(int(kPeriod / 2));
    const qint64 asked = clock.elapsed();
    const int left = program.Message().closeTimer->remainingTime();
    const qint64 answered = clock.elapsed();
    const qint64 beat = (asked + left) % kPeriod;
    const bool onTheBeat = beat <= started + kSlack || beat >= kPeriod - kSlack - (answered - asked);
    EXPECT_TRUE(onTheBeat) << "made " << asked << " ms after the start, next tick in " << left << " ms: " << beat
                           << " ms past a beat";
    program.Message().closeTimerTick();
    EXPECT_EQ(program.Message().closeTimer->interval(), kPeriod) << "from the first tick on, whole periods";
    EXPECT_TRUE(program.Message().closeTimer->isActive());
}
