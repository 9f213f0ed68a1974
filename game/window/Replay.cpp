// SPDX-License-Identifier: MIT
// The replay menu and the playback of tapes in the game window.
#include "game/window/Replay.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "game/board/Routes.h"
#include "game/files/StageFiles.h"
#include "game/files/TapeShelf.h"
#include "game/play/TapePlayer.h"
#include "game/window/BoardDisplay.h"
#include "game/window/GamePause.h"
#include "game/window/HintArrow.h"
#include "game/window/StageTitleCard.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Fonts.h"

namespace window {

namespace {

// Plays recorded tapes on the live game's board and shows hints for the game in play. Play holds
// the game, builds a Playback and shows the stage's card; after that ScheduleNext and StepOnce
// alternate through a timer until the tape ends. The last picture then stays until End drops the
// playback, redraws the live game and releases the hold. A hint search takes a hold of its own,
// which HintFound gives back. The fields paused_, speed_ and shownMs_ describe the running
// playback, and Play resets them.
constexpr int kMaxSpeed = 8;
constexpr int kCardMs = 2000;
constexpr int kLegendHeight = 18;

// The one line on the board's bottom edge that says how to leave a playback.
QLabel* NewLegend(QWidget& board) {
    auto* legend = new QLabel(&board);
    legend->setFont(platform::WindowFont(platform::Face::PGothic, 12));
    legend->setAlignment(Qt::AlignCenter);
    legend->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 40, 200);"));
    // Placed once from the board's present size, so the board must have its final size before the
    // legend is made.
    legend->setGeometry(0, board.height() - kLegendHeight, board.width(), kLegendHeight);
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    legend->hide();
    return legend;
}

// Drops the reason for a failure: an absent tape and an unreadable one both come back empty.
// ChooseCleared loads its tape directly because it shows that reason.
std::optional<files::Tape> Loaded(const std::string& path) {
    files::TapeLoad load = files::LoadTape(path);
    return std::move(load.tape);
}

// The stages with a kept best clear.
QStringList ClearedStages(const std::string& chapterPath) {
    QStringList stages;
    for (const std::string& name : files::BestTapeStages(chapterPath)) stages << QString::fromStdString(name);
    return stages;
}

}  // namespace

// One tape played on a display of its own: a copy of the live painter, so
// that it starts from the picture on screen and never draws into the game's,
// over the live display's panel. Its messages are the window's; the timers
// and the end of the window are not its to touch.
class Replay::Playback : public board::BoardView {
public:
    Playback(const files::Tape& tape, BoardDisplay& live, const std::function<int(const std::string&)>& message)
        : painter_(live.Painter()),
          player_(tape, *this, std::make_unique<files::DiskStages>()),
          display_(painter_, live.Panel(), player_.Session().Game()),
          message_(message) {
        display_.ShowAgain();
    }

    play::TapePlayer& Player() { return player_; }

    void PutChip(int x, int y, uint8_t code, uint8_t mode) override { display_.PutChip(x, y, code, mode); }
    void PutMap() override { display_.PutMap(); }
    void PutMyChara(int x, int y, uint8_t show) override { display_.PutMyChara(x, y, show); }
    void PutStatus(uint8_t life, uint8_t magic, uint8_t rest) override { display_.PutStatus(life, magic, rest); }
    int PutMes(const std::string& text) override { return message_(text); }
    void ShowFlag(board::Flag flag) override { display_.ShowFlag(flag); }
    void SetStageLabel(const std::string& text) override { display_.SetStageLabel(text); }
    void SetHenName(const std::string&) override {}
    void SetKeyPreview(bool) override {}
    void SetTimer(int, int, bool) override {}
    void EnableTimer(int, bool) override {}
    void SetModalResult(int) override {}
    void Close() override {}

private:
    // The order of these fields matters: display_ is built from painter_ and from the game inside
    // player_, so both must come before it.
    BoardPainter painter_;
    play::TapePlayer player_;
    BoardDisplay display_;
    // A reference to the function kept by the Replay, which must outlive the playback.
    const std::function<int(const std::string&)>& message_;
};

Replay::Replay(play::PlaySession& session, BoardDisplay& live, GamePause& pause, StageTitleCard& words,
               std::function<int(const std::string&)> message)
    : session_(session),
      live_(live),
      pause_(pause),
      words_(words),
      message_(std::move(message)),
      timer_(new QTimer(this)) {
    legend = NewLegend(*live_.Panel().board);
    // The wait differs from input to input, so the timer fires once and is armed again after each
    // step.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (stepping_ || !playback_) return;  // a message of the last input is still open
        platform::Guarded([this] { StepOnce(); });
        if (playback_ && !paused_) ScheduleNext();
    });
}

// A window closed while the hint thinks never sees the answer that gives the
// cursor back.
Replay::~Replay() {
    if (waitCursor_) QApplication::restoreOverrideCursor();
}

void Replay::AddMenu(QMenuBar& bar) {
    menu = bar.addMenu(tr("リプレイ"));
    mnuReplayAttempt = menu->addAction(tr("この面をはじめから見る"));
    mnuReplayLast = menu->addAction(tr("前の面を見る"));
    mnuReplayCleared = menu->addAction(tr("クリアした面を見る…"));
    mnuReplaySolution = menu->addAction(tr("解き方を見る"));
    mnuHint = menu->addAction(tr("ヒント"));
    // The entries depend on tapes on disk and on the running playback, so their state is worked
    // out at each opening.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    connect(mnuReplayAttempt, &QAction::triggered, this, [this] {
        if (const auto& attempt = session_.Attempt()) Play(*attempt);
    });
    connect(mnuReplayLast, &QAction::triggered, this, [this] {
        if (const auto tape = LastTape()) Play(*tape);
    });
    connect(mnuReplayCleared, &QAction::triggered, this, [this] { ChooseCleared(); });
    connect(mnuReplaySolution, &QAction::triggered, this, [this] {
        if (const auto tape = SolutionTape()) Play(*tape);
    });
    connect(mnuHint, &QAction::triggered, this, [this] { ShowHint(); });
}

// Searches from the game as it stands, enemies left out; changes nothing.
// The enemies are held as for our own windows; the answer comes back to
// this thread.
void Replay::ShowHint() {
    const bool started = hints_.Start(session_.Game(), [this](const play::Hint& hint) {
        // Queued, so HintFound runs from the event loop after ShowHint has finished, even if the
        // search answers at once. Otherwise the release could come before the hold.
        QMetaObject::invokeMethod(
            this, [this, hint] { HintFound(hint); }, Qt::QueuedConnection);
    });
    // Without a search no answer would come to release the hold and restore the cursor, so neither
    // is set.
    if (!started) return;
    pause_.Hold();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
}

void Replay::PrepareHints() { hints_.Prepare(session_.Game()); }

// The enemies go on once the answer is in.
void Replay::HintFound(const play::Hint& hint) {
    // Cursor and hold are given back before the kind is looked at, so a cancelled search returns
    // them too. The message boxes below take holds of their own.
    QApplication::restoreOverrideCursor();
    waitCursor_ = false;
    pause_.Release();
    const board::Board& game = session_.Game();
    QWidget* board = live_.Panel().board;
    switch (hint.kind) {
        // The board owns the arrow, and the arrow deletes itself when its time is up, so no
        // pointer is kept.
        case play::Hint::Kind::Step: new HintArrow(*board, game.MyX, game.MyY, hint.direction); break;
        case play::Hint::Kind::NoClear: {
            const HeldWhileOpen held(pause_);
            QMessageBox::information(board->window(), tr("ヒント"), tr("この面はもうクリアできません：G でやりなおし"));
            break;
        }
        case play::Hint::Kind::TooFar: {
            const HeldWhileOpen held(pause_);
            QMessageBox::information(board->window(), tr("ヒント"),
                                     tr("探索の上限までにクリアへの道が見つかりませんでした。"));
            break;
        }
        case play::Hint::Kind::Cancelled: break;
    }
}

void Replay::UpdateMenu() {
    const bool idle = !Playing();
    const std::string& chapter = session_.Game().HenInfo.Path;
    mnuReplayAttempt->setEnabled(idle && session_.Attempt().has_value());
    // Loads the tape instead of only looking for it, so an unreadable one leaves the entry
    // disabled. The list of cleared stages is only checked for names, and a tape chosen there can
    // still be refused.
    mnuReplayLast->setEnabled(idle && LastTape().has_value());
    mnuReplayCleared->setEnabled(idle && !ClearedStages(chapter).isEmpty());
    mnuReplaySolution->setEnabled(idle && SolutionTape().has_value());
    mnuHint->setEnabled(idle);
}

std::optional<files::Tape> Replay::LastTape() const {
    return Loaded(files::LastTapePath(session_.Game().HenInfo.Path));
}

// The chapter's shipped tape of the stage in play, for the first route that has one.
std::optional<files::Tape> Replay::SolutionTape() const {
    const board::Board& game = session_.Game();
    // Counts upward through the route values, so rtB to rtM must stay consecutive. A route whose
    // tape does not load is skipped: if the one for rtB fails and the next one loads, the next is
    // played.
    for (int32_t route = board::rtB; route <= board::rtM; ++route) {
        const std::string path =
            files::SolutionTapePath(game.HenInfo.Path, game.UsrData.Route, game.UsrData.StageNo, route);
        if (auto tape = Loaded(path)) return tape;
    }
    return std::nullopt;
}

void Replay::ChooseCleared() {
    const std::string& chapter = session_.Game().HenInfo.Path;
    bool chosen = false;
    // Still in force when Play takes the playback's hold, so holds must nest: this one ends with
    // the function, the other lasts until End.
    const HeldWhileOpen held(pause_);
    // The list is not editable, so the answer is one of the stages offered; chosen stays false
    // when the dialog is cancelled.
    const QString stage = QInputDialog::getItem(live_.Panel().board->window(), tr("クリアした面"), tr("再生する面"),
                                                ClearedStages(chapter), 0, false, &chosen);
    if (!chosen) return;
    const files::TapeLoad load = files::LoadTape(files::BestTapePath(chapter, stage.toStdString()));
    if (!load.tape) return Refuse(QString::fromStdString(load.error));
    Play(*load.tape);
}

void Replay::Refuse(const QString& why) {
    const HeldWhileOpen held(pause_);
    QMessageBox::warning(live_.Panel().board->window(), tr("リプレイ"),
                         tr("このテープは再生できません。") + "\n" + why);
}

void Replay::Play(const files::Tape& recorded) {
    if (Playing()) return;
    const std::string& chapter = session_.Game().HenInfo.Path;
    if (play::ChapterFolderName(recorded.chapter) != play::ChapterFolderName(chapter))
        return Refuse(tr("ほかの章のテープです。"));
    files::Tape tape = recorded;
    tape.chapter = chapter;  // the chapter in use, wherever it was recorded
    // Taken before the playback draws on the shared panel. From here every way out must release
    // it: the failed start below does so itself, and a started playback leaves it to End.
    pause_.Hold();
    playback_ = std::make_unique<Playback>(tape, live_, message_);
    if (!playback_->Player().Start()) {
        // The playback goes first, then the live picture returns, and only then is the game
        // released and the refusal shown.
        playback_.reset();
        live_.ShowAgain();
        pause_.Release();
        return Refuse(tr("面が記録の後に変わっています。"));
    }
    paused_ = false;
    speed_ = 1;
    // Tape time starts at zero, so the first wait is the full time up to the first input.
    shownMs_ = 0;
    ShowLegend();
    // The stage's card for a moment, then the play.
    if (!words_.Show(
            tape.route, tape.stage, [this] { ScheduleNext(); }, kCardMs))
        ScheduleNext();
}

void Replay::ShowLegend() {
    // The first placeholder names what Space will do next, not the present state: while paused it
    // reads as play.
    legend->setText(tr("Space：%1　→：1手すすむ　＋/－：速さ ×%2　Esc：もどる")
                        .arg(paused_ ? tr("再生") : tr("一時停止"))
                        .arg(speed_));
    legend->show();
    legend->raise();
}

const board::Board* Replay::ShownBoard() const { return playback_ ? &playback_->Player().Session().Game() : nullptr; }

void Replay::ScheduleNext() {
    if (!playback_) return;
    const play::TapePlayer& player = playback_->Player();
    if (player.AtEnd() || !player.Problem().empty()) return;
    // Waits for the tape time between the last input shown and the next, divided by the speed:
    // from 3800 to 5000 ms at speed 4 gives 300 ms. A negative gap counts as zero. Each call
    // begins the whole wait again, also after a pause.
    timer_->start(int(std::max<int64_t>(0, player.NextMs() - shownMs_) / speed_));
}

void Replay::StepOnce() {
    if (!playback_ || playback_->Player().AtEnd()) return;
    // A step may open a message that keeps events running; while this is set, the timer's handler
    // returns without starting another step.
    stepping_ = true;
    // Read before Step, which moves the player on to the following input.
    shownMs_ = playback_->Player().NextMs();
    playback_->Player().Step();
    stepping_ = false;
}

void Replay::Key(const QKeyEvent& event) {
    // A key other than Esc takes the card away and plays on.
    if (words_.Showing() && event.key() != Qt::Key_Escape) return words_.Dismiss();
    switch (event.key()) {
        case Qt::Key_Space:
            paused_ = !paused_;
            if (paused_)
                timer_->stop();
            else
                ScheduleNext();
            break;
        case Qt::Key_Right:
            // The step also moves shownMs_, so resuming waits from the input just shown.
            if (paused_) StepOnce();
            break;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            // Speeds run 1, 2, 4, 8. Halving 1 gives 0 in whole numbers, and the lower bound lifts
            // it back to 1, which also keeps ScheduleNext from dividing by zero.
            speed_ = event.key() == Qt::Key_Plus ? std::min(kMaxSpeed, speed_ * 2) : std::max(1, speed_ / 2);
            if (!paused_) ScheduleNext();
            break;
        // Returns at once, because ShowLegend below would bring back the legend that End has
        // hidden.
        case Qt::Key_Escape: End(); return;
        default: break;
    }
    ShowLegend();
}

void Replay::End() {
    // Without a playback there is no hold to give back, so a second call must not reach Release.
    if (!playback_) return;
    timer_->stop();
    playback_.reset();
    // The card was given ScheduleNext as its follow-up. With playback_ already empty, that call
    // arms no timer.
    words_.Dismiss();
    legend->hide();
    live_.ShowAgain();
    pause_.Release();
}

}  // namespace window
