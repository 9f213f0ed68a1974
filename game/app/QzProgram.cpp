#include "game/app/QzProgram.h"

#include <QApplication>

#include "game/files/ChapterFiles.h"
#include "game/dialogs/MessageWindow.h"
#include "game/window/GameWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/dialogs/MenuWindow.h"
#include "game/app/TitleWindow.h"

QzProgram::QzProgram(const std::string& sheetFolder, platform::ProcessRunner* runner)
    : title_(std::make_unique<TitleWindow>(runner)), game_(std::make_unique<GameWindow>(nullptr, sheetFolder)) {
    dialogs::SelWin();
    dialogs::MesWin();
    dialogs::SelStageWin();
    title_->GameReadHenInfo = [this] { files::ReadHenInfo(game_->Game().HenInfo); };
    title_->GameShowModal = [this] { return game_->ShowModal(); };
}

QzProgram::~QzProgram() = default;

int QzProgram::Run() {
    // The game and story come and go while the title window is hidden; only
    // the title window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(title_.get(), &TitleWindow::Closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    title_->show();
    return QApplication::exec();
}
