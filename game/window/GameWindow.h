// SPDX-License-Identifier: MIT
// The game window: board view, status panel, menus, popup commands, enemy timers and keys.
#pragma once
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "game/board/BoardView.h"
#include "game/play/PlaySession.h"
#include "game/window/BoardDisplay.h"
#include "game/window/BoardPainter.h"
#include "platform/qt/Form.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace dialogs {
class MenuWindow;
class MessageWindow;
class StageSelectWindow;
}  // namespace dialogs

namespace platform {
class Shape;
class Timer;
}  // namespace platform

namespace window {
class GamePause;
class Replay;
class StageTitleCard;
}  // namespace window

// The modal windows the game window opens: the program owns them, and may
// make each at its first use.
struct GameDialogs {
    std::function<dialogs::MenuWindow&()> menu;
    std::function<dialogs::MessageWindow&()> message;
    std::function<dialogs::StageSelectWindow&()> stageSelect;
};

// The game window: the board, the status panel, the menus, the enemy timers
// and the keys. It holds the one game in play, and hands every key and timer
// tick to it.
class GameWindow : public QMainWindow, public board::BoardView {
    Q_OBJECT

public:
    // The sprite sheets are read from sheetFolder (with a trailing separator),
    // by default the folder of the executable. Creation checks the sheets'
    // headers, so a missing sheet is reported at once; the controls, menus
    // and pictures wait for Prepare, which spares the program's start their
    // fonts. The dialogs are used only once a game runs, so they may be
    // created after the game window.
    explicit GameWindow(const GameDialogs& dialogs, const std::string& sheetFolder = {});
    ~GameWindow() override;

    // Makes, once, what a shown window needs: its controls, menus and
    // pictures, and the decoded sprite sheets. ShowModal does it first; the
    // rules draw nothing before it. Raises FileError for a sheet that cannot
    // be read (the controls are made even then), and tries the sheets again
    // at the next call.
    void Prepare();

    play::PlaySession& Session() { return session_; }
    board::Board& Game() { return session_.Game(); }
    window::BoardPainter& Painter() { return painter_; }
    window::GamePause& Pausing() { return *pause_; }
    // The live game's board and status panel on screen.
    window::BoardDisplay& Display() { return *display_; }
    // The menu "リプレイ" and its playbacks, each on a display of its own.
    window::Replay& Replays() { return *replay_; }
    // The stage's title and hint on a card before it starts.
    window::StageTitleCard& TitleCard() { return *words_; }

    // Shows the window modally and starts a new game; returns the modal
    // result: 99 for a completed chapter, 2 when the window was closed.
    int ShowModal();
    int ModalResult() const { return modal_.Result(); }

    // ---- what the rules ask of the window ----
    void PutChip(int x, int y, uint8_t code, uint8_t mode) override;
    void PutMap() override;
    void PutMyChara(int x, int y, uint8_t show) override;
    void PutStatus(uint8_t life, uint8_t magic, uint8_t rest) override;
    int PutMes(const std::string& text) override;
    void ShowFlag(board::Flag flag) override;
    void SetStageLabel(const std::string& text) override;
    void SetHenName(const std::string& name) override;
    void SetKeyPreview(bool on) override;
    void SetTimer(int n, int intervalMs, bool enabled) override;
    void EnableTimer(int n, bool enabled) override;
    void SetModalResult(int result) override;
    void Close() override;

    // ---- handlers ----
    void FormActivate();
    void FormKeyDown(int key, bool shift);
    void FormKeyPress(int ch);
    void Exit1Click();
    void mnuPutVersionClick();
    void ppMnu_MapDataWriteClick();
    void ppMnu_MapDataReadClick();
    void maskButtonClick();
    // The menu window (mode 1: the main menu) and the stage select window.
    void MenuWindow(int mode);
    void StageSelWin();

    // ---- controls ----
    window::BoardScreen* imgBoard;
    QLabel* imgStatus;
    QLabel* lblMyLife;
    QLabel* lblMyZan;
    QLabel* imgMagic1;
    QLabel* imgMagic2;
    QLabel* imgMagic3;
    QLabel* imgGetFlag;
    QLabel* lbStage;
    QLabel* imgTitleName;
    QLabel* lbTitle;
    QLabel* lbHenName;
    platform::Shape* shpWinShadow;
    QGroupBox* flagSources;
    QLabel* imgGetFlag_G;
    QLabel* imgGetFlag_B;
    QLabel* imgGetFlag_M;
    QPushButton* maskButton;
    platform::Timer* enemyTimers[3];  // enemy slots 1, 2, 3
    QMenu* stageFileMenu;
    QAction* Exit1;
    QAction* mnuPutVersion;
    QAction* ppMnu_MapDataWrite;
    QAction* ppMnu_MapDataRead;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildWindow();
    void CreateControls();
    void CreateMenus();
    void CreateTimers();
    void HandleKey(QKeyEvent& event);
    void KeepTape(const files::Tape& tape);
    platform::Timer* TimerOf(int n) const;

    GameDialogs dialogs_;
    const std::string sheetFolder_;
    window::BoardPainter painter_;
    play::PlaySession session_;
    bool keyPreview_ = false;
    bool tapeTroubleSaid_ = false;
    platform::ModalLoop modal_;
    // Made by Prepare.
    std::unique_ptr<window::BoardDisplay> display_;
    window::GamePause* pause_ = nullptr;
    window::StageTitleCard* words_ = nullptr;
    std::unique_ptr<window::Replay> replay_;
};
