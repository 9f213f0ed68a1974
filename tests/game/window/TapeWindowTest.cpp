// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "game/board/Routes.h"
#include "game/board/SilentView.h"
#include "game/board/StageData.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/files/StageFiles.h"
#include "game/files/TapeShelf.h"
#include "game/play/TapePlayer.h"
#include "game/window/GameWindow.h"
#include "game/window/Replay.h"
#include "platform/qt/Timer.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/TapeRoom.h"
#include "tests/support/TempDir.h"

namespace {

using namespace board;

std::vector<uint8_t> Room() { return TapeRoom(9); }

// The game window on a two-stage chapter of its own folder, its attempts
// kept as the game keeps them and collected with the state after each input.
class TapeWindowTest : public ::testing::Test {
protected:
    TapeWindowTest() {
        dir.Write("MAP_DATA.N00", Room());
        dir.Write("_B_/MAP_DATA.B01", Room());
        form.Game().HenInfo = {"Ch", dir.Path(), 1};
        form.Session().OnAttemptEnd([this](const files::Tape& t) {
            tapes.push_back(t);
            files::KeepTape(t);
        });
        // The message of a clear closes on its own; a fault must not hang the test.
        QTimer::singleShot(20000, &message, [this] {
            if (message.isVisible()) message.lbMesClick();
        });
    }

    // One event at the window: a key click may bring the session two inputs
    // (its key down and its character), so the tape's length is noted too.
    void Input(const std::function<void()>& input) {
        const size_t attempt = tapes.size();
        input();
        const size_t inputs =
            tapes.size() > attempt ? tapes[attempt].inputs.size() : form.Session().Attempt()->inputs.size();
        states.resize(std::max(states.size(), attempt + 1));
        states[attempt].push_back({inputs, play::StateImage(form.Game())});
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Input([&] { QTest::keyClick(&form, key, modifiers); });
    }
    void Tick(int n) {
        Input([&] { emit form.enemyTimers[n - 1]->Tick(); });
    }

    TempDir dir;
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
    std::vector<files::Tape> tapes;
    struct State {
        size_t inputs;  // on the attempt's tape so far
        std::vector<uint8_t> image;
    };
    std::vector<std::vector<State>> states;
};

}  // namespace

// Keys and enemy ticks interleaved at the window, enemies active, a clear in
// the middle: each attempt's tape, replayed without a window, gives the same
// state after every input, byte for byte.
TEST_F(TapeWindowTest, APlayAtTheWindowReplaysWithoutIt) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int n = 1; n <= 3; ++n) form.enemyTimers[n - 1]->SetEnabled(false);  // the test ticks them
    form.FormActivate();
    for (int n = 1; n <= 3; ++n) form.enemyTimers[n - 1]->SetEnabled(false);
    for (int i = 0; i < 5; ++i) {
        Tick(1);
        Tick(2);
    }
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Tick(1);
    Key(Qt::Key_Space);
    Tick(2);
    Key(Qt::Key_Up);
    Tick(1);
    Key(Qt::Key_Up);  // clears N-00 to B
    ASSERT_EQ(tapes.size(), 1u);
    EXPECT_EQ(tapes[0].end, (files::TapeEnd{files::TapeEnd::Kind::Clear, rtB}));
    for (int n = 1; n <= 3; ++n) form.enemyTimers[n - 1]->SetEnabled(false);
    for (int i = 0; i < 6; ++i) {
        Tick(1 + i % 2);
        Key(i % 2 ? Qt::Key_Right : Qt::Key_Down);
    }
    form.Session().Quit();
    ASSERT_EQ(tapes.size(), 2u);

    for (size_t attempt = 0; attempt < tapes.size(); ++attempt) {
        SilentView view;
        play::TapePlayer player(tapes[attempt], view, std::make_unique<files::DiskStages>());
        ASSERT_TRUE(player.Start()) << player.Problem();
        for (const State& state : states[attempt]) {
            while (player.Played() < state.inputs) ASSERT_TRUE(player.Step()) << player.Problem();
            EXPECT_EQ(play::StateImage(player.Session().Game()), state.image)
                << "attempt " << attempt << ", input " << player.Played();
        }
        EXPECT_TRUE(player.AtEnd());
        EXPECT_EQ(player.Problem(), "");
    }

    // Kept beside the slots: the last attempt and the stage's clear.
    const files::TapeLoad best = files::LoadTape(files::BestTapePath(dir.Path(), rtN, 0));
    ASSERT_TRUE(best.tape) << best.error;
    EXPECT_EQ(*best.tape, tapes[0]);
    const files::TapeLoad last = files::LoadTape(files::LastTapePath(dir.Path()));
    ASSERT_TRUE(last.tape) << last.error;
    EXPECT_EQ(*last.tape, tapes[1]);
}

// A playback draws its own game on the window and changes nothing of the
// game in play: Esc puts the screen, the panel and the timers back.
TEST_F(TapeWindowTest, APlaybackLeavesTheGameAsItWas) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    for (int n = 1; n <= 3; ++n) form.enemyTimers[n - 1]->SetEnabled(false);
    Tick(1);
    Key(Qt::Key_Left);
    Tick(2);
    const std::vector<uint8_t> game = play::StateImage(form.Game());
    const QImage screen = form.Painter().Screen().Image();
    const QString life = form.lblMyLife->text();
    form.enemyTimers[1]->SetEnabled(true);

    window::Replay& replay = form.Replays();
    replay.menu->aboutToShow();
    EXPECT_TRUE(replay.mnuReplayAttempt->isEnabled());
    EXPECT_FALSE(replay.mnuReplayLast->isEnabled());
    EXPECT_FALSE(replay.mnuReplayCleared->isEnabled());
    replay.mnuReplayAttempt->trigger();
    ASSERT_TRUE(replay.Playing());
    EXPECT_FALSE(form.enemyTimers[1]->Ticking());
    ASSERT_NE(replay.ShownBoard(), &form.Game());
    EXPECT_EQ(replay.ShownBoard()->MyX, 6);  // the start of the stage
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_TRUE(replay.Paused());
    for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(play::StateImage(*replay.ShownBoard()), game);  // three inputs on: where the game stands
    QTest::keyClick(&form, Qt::Key_Plus);
    QTest::keyClick(&form, Qt::Key_Plus);
    EXPECT_EQ(replay.Speed(), 4);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(replay.Playing());

    EXPECT_EQ(play::StateImage(form.Game()), game);
    EXPECT_EQ(form.Painter().Screen().Image(), screen);
    EXPECT_EQ(form.lblMyLife->text(), life);
    EXPECT_TRUE(form.enemyTimers[1]->Ticking());
    EXPECT_TRUE(tapes.empty());  // the attempt in play goes on
}

// A playback that ends on another stage draws nothing of itself into the
// game: after Esc, a turn and an enemy tick leave the window as a fresh full
// redraw of the game shows it.
TEST_F(TapeWindowTest, AfterAPlaybackTheGameIsDrawnAsAFreshRedrawDrawsIt) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    for (platform::Timer* timer : form.enemyTimers) timer->SetEnabled(false);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);  // clears N-00 to B
    ASSERT_EQ(tapes.size(), 1u);
    form.Session().StartStage(rtN, 0);
    for (platform::Timer* timer : form.enemyTimers) timer->SetEnabled(false);

    window::Replay& replay = form.Replays();
    replay.Play(tapes[0]);
    ASSERT_TRUE(replay.Playing());
    ModalWatch closer([](QWidget* modal) {
        if (auto* shown = qobject_cast<dialogs::MessageWindow*>(modal)) shown->lbMesClick();
    });
    for (int i = 0; i < 100 && replay.ShownBoard()->UsrData.Route == rtN; ++i) replay.StepOnce();
    ASSERT_EQ(replay.ShownBoard()->UsrData.Route, rtB) << "the tape played on to B-01";
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_FALSE(replay.Playing());
    for (platform::Timer* timer : form.enemyTimers) timer->SetEnabled(false);

    // The hero faces down at a stage's start: the turn draws him as he stands.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Tick(2);
    const QImage shown = form.grab().toImage();
    form.PutMap();
    form.PutStatus(1, 1, 1);
    form.SetStageLabel(StageLabel(form.Game().UsrData.Route, form.Game().UsrData.StageNo));
    EXPECT_EQ(form.grab().toImage(), shown);
}

// Keeping a tape is a convenience: where the chapter folder takes no tapes
// (here a file stands where their folder goes), a clear, a give-up and a quit
// show no box, and the trouble is said once on standard error.
TEST_F(TapeWindowTest, TapesThatCannotBeKeptNeverInterruptPlay) {
    dir.Write("TAPES", {'x'});
    PreparedGameWindow kept(menu, message, stageSelect);  // keeps its tapes as the program does
    kept.Game().HenInfo = {"Ch", dir.Path(), 1};
    kept.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept));
    ModalWatch closer([](QWidget* modal) {
        if (auto* shown = qobject_cast<dialogs::MessageWindow*>(modal)) shown->lbMesClick();
    });
    testing::internal::CaptureStderr();
    {
        MessageBoxes boxes;
        kept.FormActivate();
        for (platform::Timer* timer : kept.enemyTimers) timer->SetEnabled(false);
        QTest::keyClick(&kept, Qt::Key_Up);
        QTest::keyClick(&kept, Qt::Key_Up);  // a clear
        EXPECT_EQ(kept.Game().UsrData.Route, rtB);
        for (platform::Timer* timer : kept.enemyTimers) timer->SetEnabled(false);
        QTest::keyClick(&kept, Qt::Key_G);  // a give-up
        kept.Session().Quit();              // a quit
        EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen().front().text.toStdString();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("TAPES"), std::string::npos) << said;
}
