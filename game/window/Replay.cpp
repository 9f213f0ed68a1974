// SPDX-License-Identifier: MIT
// The replay menu and the playback of tapes in the game window.
#include "game/window/Replay.h"

#include <QApplication>
#include <QPainter>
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
#include "game/play/Solver.h"
#include "game/play/TapePlayer.h"
#include "game/window/GameWindow.h"
#include "game/window/StageWordsBanner.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Timer.h"

namespace window {

namespace {

constexpr int kMaxSpeed = 8;
constexpr int kHintMs = 2000;
constexpr int kCell = 32;

// An arrow over the board from the hero's cell one cell the given way; it
// takes no clicks and goes away by itself.
class HintArrow : public QWidget {
public:
    HintArrow(QWidget* board, int x, int y, int direction) : QWidget(board), x_(x), y_(y), direction_(direction) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(board->rect());
        show();
        QTimer::singleShot(kHintMs, this, [this] { deleteLater(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        static const QPointF kStep[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        const QPointF step = kStep[direction_];
        const QPointF from(x_ * kCell + kCell / 2.0, y_ * kCell + kCell / 2.0);
        const QPointF tip = from + step * kCell * 1.2;
        const QPointF side(-step.y(), step.x());
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, tip - step * 8);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(255, 255, 0));
        p.drawPolygon(QPolygonF({tip, tip - step * 14 + side * 10, tip - step * 14 - side * 10}));
    }

private:
    int x_, y_, direction_;
};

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

Replay::Replay(GameWindow& window) : QObject(&window), window_(window), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (stepping_ || !player_) return;  // a message of the last input is still open
        platform::Guarded([this] { StepOnce(); });
        if (player_ && !paused_) ScheduleNext();
    });
}

Replay::~Replay() = default;

void Replay::AddMenu(QMenuBar& bar) {
    menu = bar.addMenu(tr("リプレイ"));
    mnuReplayAttempt = menu->addAction(tr("この面を最初から"));
    mnuReplayLast = menu->addAction(tr("前の面"));
    mnuReplayCleared = menu->addAction(tr("クリアした面…"));
    mnuReplaySolution = menu->addAction(tr("解き方を見る"));
    mnuHint = menu->addAction(tr("ヒント"));
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    connect(mnuReplayAttempt, &QAction::triggered, this, [this] {
        if (const auto& attempt = window_.Session().Attempt()) Play(*attempt);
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
void Replay::ShowHint() {
    const board::Board& game = window_.Game();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<int32_t> direction = play::HintDirection(game);
    QApplication::restoreOverrideCursor();
    if (!direction) {
        QMessageBox::information(&window_, tr("ヒント"), tr("探索の上限までにクリアへの道が見つかりませんでした。"));
        return;
    }
    new HintArrow(window_.imgBoard, game.MyX, game.MyY, *direction);
}

void Replay::UpdateMenu() {
    const bool idle = !Playing();
    const std::string& chapter = window_.Game().HenInfo.Path;
    mnuReplayAttempt->setEnabled(idle && window_.Session().Attempt().has_value());
    mnuReplayLast->setEnabled(idle && LastTape().has_value());
    mnuReplayCleared->setEnabled(idle && !ClearedStages(chapter).isEmpty());
    mnuReplaySolution->setEnabled(idle && SolutionTape().has_value());
    mnuHint->setEnabled(idle);
}

std::optional<files::Tape> Replay::LastTape() const {
    return Loaded(files::LastTapePath(window_.Game().HenInfo.Path));
}

// The chapter's shipped tape of the stage in play, for the first route that has one.
std::optional<files::Tape> Replay::SolutionTape() const {
    const board::Board& game = window_.Game();
    for (int32_t route = board::rtB; route <= board::rtM; ++route) {
        const std::string path =
            files::SolutionTapePath(game.HenInfo.Path, game.UsrData.Route, game.UsrData.StageNo, route);
        if (auto tape = Loaded(path)) return tape;
    }
    return std::nullopt;
}

void Replay::ChooseCleared() {
    const std::string& chapter = window_.Game().HenInfo.Path;
    bool chosen = false;
    const QString stage = QInputDialog::getItem(&window_, tr("クリアした面"), tr("再生する面"),
                                                ClearedStages(chapter), 0, false, &chosen);
    if (!chosen) return;
    const files::TapeLoad load = files::LoadTape(files::BestTapePath(chapter, stage.toStdString()));
    if (!load.tape) return Refuse(QString::fromStdString(load.error));
    Play(*load.tape);
}

void Replay::Refuse(const QString& why) {
    QMessageBox::warning(&window_, tr("リプレイ"), tr("このテープは再生できません。") + "\n" + why);
}

void Replay::Play(const files::Tape& recorded) {
    if (Playing()) return;
    const std::string& chapter = window_.Game().HenInfo.Path;
    if (play::ChapterFolderName(recorded.chapter) != play::ChapterFolderName(chapter))
        return Refuse(tr("ほかの章のテープです。"));
    files::Tape tape = recorded;
    tape.chapter = chapter;  // the chapter in use, wherever it was recorded
    Keep();
    player_ = std::make_unique<play::TapePlayer>(tape, window_, std::make_unique<files::DiskStages>());
    if (!player_->Start()) {
        player_.reset();
        Restore();
        return Refuse(tr("面が記録の後に変わっています。"));
    }
    window_.StageWords().Show(tape.route, tape.stage);
    paused_ = false;
    speed_ = 1;
    shownMs_ = 0;
    ScheduleNext();
}

const board::Board* Replay::ShownBoard() const { return player_ ? &player_->Session().Game() : nullptr; }

void Replay::ScheduleNext() {
    if (!player_ || player_->AtEnd() || !player_->Problem().empty()) return;
    timer_->start(int(std::max<int64_t>(0, player_->NextMs() - shownMs_) / speed_));
}

void Replay::StepOnce() {
    if (!player_ || player_->AtEnd()) return;
    stepping_ = true;
    shownMs_ = player_->NextMs();
    player_->Step();
    stepping_ = false;
}

void Replay::Key(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
            paused_ = !paused_;
            if (paused_) timer_->stop();
            else ScheduleNext();
            break;
        case Qt::Key_Right:
            if (paused_) StepOnce();
            break;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            speed_ = event.key() == Qt::Key_Plus ? std::min(kMaxSpeed, speed_ * 2) : std::max(1, speed_ / 2);
            if (!paused_) ScheduleNext();
            break;
        case Qt::Key_Escape: End(); break;
        default: break;
    }
}

void Replay::End() {
    if (!player_) return;
    timer_->stop();
    player_.reset();
    window_.StageWords().Dismiss();
    Restore();
}

// What a playback draws over: the board, the panel, the label, the flag; the
// game's timers wait.
void Replay::Keep() {
    screen_ = window_.Painter().Screen();
    flag_ = std::make_unique<QPixmap>(window_.imgGetFlag->pixmap());
    for (int n = 0; n < 3; ++n) {
        timersOn_[n] = window_.enemyTimers[n]->Ticking();
        window_.enemyTimers[n]->SetEnabled(false);
    }
}

void Replay::Restore() {
    window_.Painter().Screen() = screen_;
    window_.Painter().ScreenChanged();
    const board::Board& game = window_.Game();
    window_.PutStatus(1, 1, 1);
    window_.SetStageLabel(board::StageLabel(game.UsrData.Route, game.UsrData.StageNo));
    window_.imgGetFlag->setPixmap(*flag_);
    for (int n = 0; n < 3; ++n) window_.enemyTimers[n]->SetEnabled(timersOn_[n]);
}

}  // namespace window
