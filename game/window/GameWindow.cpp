// SPDX-License-Identifier: MIT
// The game window's controls, creation, drawing calls, status panel, timers, keys and menus.
#include "game/window/GameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <utility>

#include "game/dialogs/BoardTexts.h"
#include "game/dialogs/MessageWindow.h"
#include "game/files/ChapterFiles.h"
#include "game/files/StageFiles.h"
#include "game/files/TapeShelf.h"
#include "game/window/GamePause.h"
#include "game/window/HelpMenu.h"
#include "game/window/Replay.h"
#include "game/window/StageTitleCard.h"
#include "game/window/StatusPictures.h"
#include "game/window/ViewScale.h"
#include "platform/Path.h"
#include "platform/qt/Controls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Timer.h"
#include "platform/qt/VirtualKey.h"

namespace {

using platform::Face;

// The caption and the version box read the same words.
QString Caption() { return QCoreApplication::translate("GameWindow", "Mirok   Ver 1.02  Sola版"); }

// Plain text keeps Qt from reading a "<" in a stage or chapter name as markup.
QLabel* Label(QWidget* parent, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setGeometry(left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Without a pixmap the picture starts empty, as the flag icon does until a flag is shown.
QLabel* Picture(QWidget* parent, int left, int top, int width, int height, const QPixmap& pixmap = {}) {
    QLabel* picture = Label(parent, left, top, width, height);
    picture->setPixmap(pixmap);
    return picture;
}

}  // namespace

GameWindow::GameWindow(const GameDialogs& dialogs, const std::string& sheetFolder)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      sheetFolder_(sheetFolder.empty() ? platform::ExeFolder() : sheetFolder),
      session_(*this, std::make_unique<board::SeededRandom>(), std::make_unique<files::DiskStages>()) {
    setFont(platform::WindowFont(Face::PGothic, 12));
    // The timers are made here, ahead of the first Prepare, because BuildWindow hands them to the
    // pause.
    CreateTimers();
    session_.OnAttemptEnd([this](const files::Tape& tape) { KeepTape(tape); });
    FormCreate();
}

// May be called again before each showing: the controls are built once, while the sheets are tried
// again as long as the painter is not Ready. After a failed load the next call therefore goes
// straight to LoadSheets.
void GameWindow::Prepare() {
    if (!display_) BuildWindow();
    if (!painter_.Ready()) painter_.LoadSheets(sheetFolder_);
}

// What only a shown window needs: its controls, its display and its menus.
void GameWindow::BuildWindow() {
    // The order matters. The display copies the label pointers, so the controls must exist first;
    // the pause needs the board picture, the card needs the pause, and CreateMenus hands the
    // display, pause and card to the playback by reference.
    CreateControls();
    display_ = std::make_unique<window::BoardDisplay>(painter_,
                                                      window::StatusPanel{imgBoard,
                                                                          lblMyLife,
                                                                          lblMyZan,
                                                                          {imgMagic1, imgMagic2, imgMagic3},
                                                                          imgGetFlag,
                                                                          {imgGetFlag_G, imgGetFlag_B, imgGetFlag_M},
                                                                          lbStage},
                                                      session_.Game());
    // Owned by imgBoard as its Qt parent, so the window does not delete it.
    pause_ = new window::GamePause(*imgBoard, {enemyTimers[0], enemyTimers[1], enemyTimers[2]});
    words_ = new window::StageTitleCard(*imgBoard, *pause_);
    CreateMenus();
    // Focus taken by another program, not by the game's own windows.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Fires for any state but active; ApplicationLeft itself checks that a timer runs and the
        // board is visible, so leaving at another time pauses nothing.
        if (state != Qt::ApplicationActive) pause_->ApplicationLeft();
    });
    // A stage with words starts behind its card; play, and the tape's clock,
    // begin when the card goes.
    session_.OnStageStart([this] {
        // The card gets BeginPlay as a callback instead of it being called here, since Show does
        // not stand for the start of play.
        replay_->PrepareHints();
        words_->Show(Game().UsrData.Route, Game().UsrData.StageNo, [this] { session_.BeginPlay(); });
    });
    window::AddViewMenu(*this, window::kSettingsFile);
    // The words of the stage on view, a playback's included.
    words_->AddMenuEntry(*window::AddHelpMenu(*this, painter_, *pause_), [this] {
        // Asked when the entry is used, not when the menu is built, so the route and stage are the
        // current ones.
        const board::Board& shown = replay_->Playing() ? *replay_->ShownBoard() : Game();
        return std::pair(shown.UsrData.Route, shown.UsrData.StageNo);
    });
    // update only schedules a repaint, so several copies of the back buffer in one go, as PutMap
    // makes for the hero and enemies, can end in a single paint.
    painter_.OnScreenChanged([this] { imgBoard->update(); });
    lbTitle->setText(tr("－Mirok－"));
}

// Takes the window off the application's event filters if key preview is still on; otherwise it
// does nothing.
GameWindow::~GameWindow() { SetKeyPreview(false); }

void GameWindow::CreateControls() {
    using namespace platform;
    auto* client = new QWidget(this);
    // The board takes 416 by 384 at the top left and the status panel starts at 420 with a width
    // of 220, which ends exactly at 640.
    client->setFixedSize(640, 420);
    setCentralWidget(client);

    imgBoard = new window::BoardScreen(client, painter_);
    imgBoard->setGeometry(0, 0, window::kBoardWidth, window::kBoardHeight);

    // The pictures are drawn for the screen's pixel density.
    const qreal dpr = devicePixelRatioF();
    // Made before the labels and orbs that lie on it: Qt stacks a later sibling above an earlier
    // one, so a later panel picture would hide them.
    imgStatus = Picture(client, 420, 0, 220, 420, window::StatusPanelPicture(dpr));

    const QFont number = WindowFont(Face::PGothic, 19, true);
    lblMyLife = Label(client, 544, 112, 56, 19);
    lblMyZan = Label(client, 544, 272, 56, 19);
    for (QLabel* label : {lblMyLife, lblMyZan}) {
        label->setFont(number);
        SetColors(label, clWhite, clBlue);
    }

    imgMagic1 = Picture(client, 472, 192, 17, 17, window::MagicOrbPicture(QColor(0, 255, 255), dpr));
    imgMagic2 = Picture(client, 472, 208, 17, 17, window::MagicOrbPicture(QColor(255, 255, 0), dpr));
    imgMagic3 = Picture(client, 472, 224, 17, 17, window::MagicOrbPicture(QColor(255, 0, 255), dpr));
    // Hidden until PutStatus is called with magic 1 and the board's spell picks one.
    for (QLabel* orb : {imgMagic1, imgMagic2, imgMagic3}) orb->hide();

    imgGetFlag = Picture(client, 516, 47, 32, 32);

    // The width of 177 is repeated as kStageLabelWidth in BoardDisplay.cpp, the least width the
    // label returns to; change both together.
    lbStage = Label(client, 440, 336, 177, 64);
    lbStage->setFont(WindowFont(Face::PGothic, 64));
    SetColors(lbStage, clWhite, clBlue);

    // Like the panel picture, the name plate has to come before the two labels that stand on it.
    imgTitleName = Picture(client, 0, 388, 416, 32, window::NamePlatePicture(dpr));
    lbTitle = Label(client, 152, 396, 115, 16);
    lbTitle->setFont(WindowFont(Face::PGothic, 16, true, true));
    SetColors(lbTitle, clWhite, clBlue);
    // SetHenName passes the same 75 as the least width of this label.
    lbHenName = Label(client, 288, 396, 75, 16);
    lbHenName->setFont(WindowFont(Face::PGothic, 16));
    lbHenName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColors(lbHenName, clWhite, clBlue);

    // Created after the panel's pictures, so it lies over them when MenuWindow shows it for the
    // time its menus are open.
    shpWinShadow = new Shape(client, clBlack, clBlack);
    shpWinShadow->setGeometry(456, 120, 145, 177);
    shpWinShadow->hide();

    // Holds the sources of the flag icon; never shown.
    flagSources = new QGroupBox(tr("内部作業用"), client);
    // A child of a hidden group box is not drawn either, yet its pixmap can still be read, which
    // is all ShowFlagPicture needs from these three.
    flagSources->setGeometry(240, 264, 129, 57);
    imgGetFlag_G = Picture(flagSources, 17, 17, 32, 32, window::FlagPicture(art::Family::G, dpr));
    imgGetFlag_B = Picture(flagSources, 49, 17, 32, 32, window::FlagPicture(art::Family::B, dpr));
    imgGetFlag_M = Picture(flagSources, 81, 17, 32, 32, window::FlagPicture(art::Family::M, dpr));
    flagSources->hide();

    maskButton = new QPushButton(tr("移動ｷｬﾗのﾏｽｸ表示"), client);
    maskButton->setGeometry(272, 216, 129, 25);
    // Without this a click would move the keyboard focus from the game to the button.
    maskButton->setFocusPolicy(Qt::NoFocus);
    maskButton->hide();
    connect(maskButton, &QPushButton::clicked, this, [this] { platform::Guarded([this] { maskButtonClick(); }); });
}

void GameWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("ファイル"));
    Exit1 = file->addAction(tr("終了"));
    connect(Exit1, &QAction::triggered, this, [this] { platform::Guarded([this] { Exit1Click(); }); });
    QMenu* system = menuBar()->addMenu(tr("システム"));
    mnuPutVersion = system->addAction(tr("バージョン"));
    connect(mnuPutVersion, &QAction::triggered, this, [this] { platform::Guarded([this] { mnuPutVersionClick(); }); });
    // PutMes is passed as a function, so the playback shows its messages through this window's own
    // message dialog.
    replay_ = std::make_unique<window::Replay>(session_, *display_, *pause_, *words_,
                                               [this](const std::string& text) { return PutMes(text); });
    replay_->AddMenu(*menuBar());

    // Not part of the menu bar: contextMenuEvent opens it at the mouse.
    stageFileMenu = new QMenu(this);
    ppMnu_MapDataWrite = stageFileMenu->addAction(tr("データ書き込み"));
    ppMnu_MapDataRead = stageFileMenu->addAction(tr("データ読み込み"));
    connect(ppMnu_MapDataWrite, &QAction::triggered, this,
            [this] { platform::Guarded([this] { ppMnu_MapDataWriteClick(); }); });
    connect(ppMnu_MapDataRead, &QAction::triggered, this,
            [this] { platform::Guarded([this] { ppMnu_MapDataReadClick(); }); });
}

void GameWindow::CreateTimers() {
    for (int n = 1; n <= 3; ++n) {
        platform::Timer* timer = enemyTimers[n - 1] = new platform::Timer(this);
        // n is captured by value, so each timer keeps its own slot number after the loop; slot 1
        // is enemyTimers[0].
        connect(timer, &platform::Timer::Tick, this,
                [this, n] { platform::Guarded([this, n] { session_.MoveEnemy(n); }); });
    }
    // Only slot 1 gets an interval here; SetTimer gives a slot its interval along with its switch.
    enemyTimers[0]->SetInterval(50);
}

void GameWindow::FormCreate() {
    platform::CentreWhenShown(*this);
    setWindowTitle(Caption());
    try {
        // Reads just the headers, to report a missing sheet early; the sheets themselves are
        // loaded by Prepare when the window is first to be shown.
        window::BoardPainter::CheckSheets(sheetFolder_);
    } catch (const std::exception& e) {
        // Nothing is drawn without the sheets; a game start says why again.
        platform::ReportError(e.what());
        return;
    }
    platform::Guarded([this] {
        files::ReadHenInfo(Game().HenInfo);
        session_.Reset();
    });
}

// ---- modal showing ----

int GameWindow::ShowModal() {
    // Clears the result of the previous showing.
    modal_.SetResult(0);
    try {
        Prepare();
    } catch (const std::exception& e) {
        // The game window is not on screen yet, so the box belongs to whichever window is active.
        QMessageBox box(
            QMessageBox::Critical, platform::ErrorTitle(),
            tr("スプライトシートを読み込めなかったため、ゲームを開始できません。\n") + QString::fromStdString(e.what()),
            QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
        // Returns before modal_.Run, so no session is started and there is nothing to quit.
        return platform::kModalCancel;
    }
    // Activation by the title window starts a game; coming back from the
    // game's own modal windows does not.
    const int result = modal_.Run(*this, [this] { platform::Guarded([this] { FormActivate(); }); });
    session_.Quit();
    words_->Dismiss();
    return result;
}

void GameWindow::SetModalResult(int result) { modal_.SetResult(result); }

// Goes through Qt's close, so the exit entry, the menu's third choice and the window's own close
// button all end in closeEvent.
void GameWindow::Close() { close(); }

void GameWindow::closeEvent(QCloseEvent* event) {
    // Only a showing in progress takes the cancel result; a close outside one leaves the result
    // alone.
    if (modal_.Running()) SetModalResult(platform::kModalCancel);
    QMainWindow::closeEvent(event);
}

// ---- drawing ----

void GameWindow::PutChip(int x, int y, uint8_t code, uint8_t mode) { display_->PutChip(x, y, code, mode); }

// Like the other drawing and status calls, this needs display_, which exists once Prepare has
// built the window. Whether the sheets are loaded is checked in BoardDisplay.
void GameWindow::PutMap() { display_->PutMap(); }

void GameWindow::PutMyChara(int x, int y, uint8_t show) { display_->PutMyChara(x, y, show); }

// The mask replaces only the screen picture. The back buffer keeps the board, so the next drawing
// that copies it brings the board back.
void GameWindow::maskButtonClick() {
    if (painter_.Ready()) painter_.ShowMask();
}

// ---- status panel ----

void GameWindow::PutStatus(uint8_t life, uint8_t magic, uint8_t rest) { display_->PutStatus(life, magic, rest); }

void GameWindow::ShowFlag(board::Flag flag) { display_->ShowFlag(flag); }

void GameWindow::SetStageLabel(const std::string& text) { display_->SetStageLabel(text); }

// A name wider than 75 widens the label to the right, with its left edge staying at 288.
void GameWindow::SetHenName(const std::string& name) { window::ShowWhole(*lbHenName, dialogs::ChapterText(name), 75); }

// Blocks until the message window is closed and passes on its result.
int GameWindow::PutMes(const std::string& text) {
    dialogs::MessageWindow& message = dialogs_.message();
    message.lbMes->setText(dialogs::BoardText(text));
    return message.ShowModal();
}

// ---- timers ----

platform::Timer* GameWindow::TimerOf(int n) const { return n >= 1 && n <= 3 ? enemyTimers[n - 1] : nullptr; }

void GameWindow::SetTimer(int n, int intervalMs, bool enabled) {
    platform::Timer* timer = TimerOf(n);
    // A slot outside 1..3 is ignored.
    if (!timer) return;
    // The interval is set at once even while the game is held; only the switch waits.
    timer->SetInterval(intervalMs);
    EnableTimer(n, enabled);
}

// While the game is held a slot's switch waits for the resume.
void GameWindow::EnableTimer(int n, bool enabled) {
    // Switching the timer directly would let an enemy move during the pause, and Go would then
    // overwrite the switch with the old state. If slot 2 is enabled while held, enabled_[1]
    // becomes true and its timer starts on resuming.
    if (pause_->Stopped())
        pause_->KeepEnabled(n, enabled);
    else if (platform::Timer* timer = TimerOf(n))
        timer->SetEnabled(enabled);
}

// ---- keys ----

void GameWindow::SetKeyPreview(bool on) {
    // Keeps installing and removing in pairs, so a repeated call with the same value changes
    // nothing.
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// With key preview on, the window's handlers take the keys meant for any of
// its controls first.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the whole application and sees the events of other windows too.
    // isAncestorOf holds only within one window, so keys typed in a dialog pass through. The
    // window itself is left out because its keys reach HandleKey by keyPressEvent and would
    // otherwise be handled twice.
    if (event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched))) {
        HandleKey(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) { HandleKey(*event); }

// A key gives its key-down call first, then, when it types a character, the
// key-press call.
void GameWindow::HandleKey(QKeyEvent& event) {
    // The order decides who gets a key: the playback first, then the card, then the pause, and the
    // game last. A P pressed while the card shows therefore only dismisses it and does not pause.
    if (replay_->Playing()) return replay_->Key(event);
    // The key that takes the card away plays nothing.
    if (words_->Showing()) return words_->Dismiss();
    // True for the pause keys and, while paused, for any other key, so neither call below reaches
    // the session.
    if (pause_->TakeKey(event)) return;
    const int key = platform::VirtualKey(event);
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    platform::Guarded([&] { FormKeyDown(key, shift); });
    const int ch = platform::KeyChar(event);
    if (ch != 0) platform::Guarded([&] { FormKeyPress(ch); });
}

void GameWindow::FormKeyDown(int key, bool shift) { session_.KeyDown(key, shift); }

void GameWindow::FormKeyPress(int ch) {
    // The session only names the dialog a key asks for; the window opens it. Mode 1 makes
    // MenuWindow build the main menu's entries before showing it.
    switch (session_.KeyPress(ch)) {
        case play::KeyDialog::StageSelect: StageSelWin(); break;
        case play::KeyDialog::Menu: MenuWindow(1); break;
        case play::KeyDialog::None: break;
    }
}

// ---- tapes ----

// A tape is a convenience: one that cannot be kept is said once a run on
// standard error, never in a box in the middle of play.
void GameWindow::KeepTape(const files::Tape& tape) {
    try {
        // The namespace is needed: a bare KeepTape would find this method and call it again
        // without end.
        files::KeepTape(tape);
    } catch (const std::exception& e) {
        // exchange returns the old flag and sets it in one step: the first failure finds false and
        // prints, later ones find true and stay silent.
        if (!std::exchange(tapeTroubleSaid_, true)) std::fprintf(stderr, "Qz: tapes are not kept: %s\n", e.what());
    }
}

// ---- activation and menus ----

void GameWindow::FormActivate() {
    // Comes before NewGame: with a pause left over, EnableTimer would only note the new game's
    // switches instead of starting its timers.
    pause_->Forget();
    // The chapter's words are read before the game starts, so they are at hand when the start of a
    // stage asks for its card.
    words_->ReadChapter(Game().HenInfo.Path);
    session_.NewGame();
}

void GameWindow::Exit1Click() { Close(); }

void GameWindow::mnuPutVersionClick() {
    QMessageBox box(QMessageBox::Information, tr("バージョン"), Caption(), QMessageBox::Ok, this);
    box.exec();
}

// popup returns at once, unlike exec; the choice arrives later through the triggered connections
// made in CreateMenus.
void GameWindow::contextMenuEvent(QContextMenuEvent* event) { stageFileMenu->popup(event->globalPos()); }

void GameWindow::ppMnu_MapDataWriteClick() { session_.WriteStageFile(); }

void GameWindow::ppMnu_MapDataReadClick() { session_.ReadStageFile(); }
