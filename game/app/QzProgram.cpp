// Qz's program start: the windows in their order and the title window's link to the game window.
#include "game/app/QzProgram.h"

#include <QApplication>

#include "game/files/ChapterFiles.h"

QzProgram::QzProgram(const std::string& sheetFolder, platform::ProcessRunner* runner)
    : title_(runner),
      game_({[this]() -> dialogs::MenuWindow& { return Menu(); },
             [this]() -> dialogs::MessageWindow& { return Message(); },
             [this]() -> dialogs::StageSelectWindow& { return StageSelect(); }},
            sheetFolder, GameWindow::Build::AtFirstShow) {
    title_.GameReadHenInfo = [this] { files::ReadHenInfo(game_.Game().HenInfo); };
    title_.GameShowModal = [this] { return game_.ShowModal(); };
}

int QzProgram::Run() {
    // The game and story come and go while the title window is hidden; only
    // the title window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&title_, &TitleWindow::Closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    title_.show();
    return QApplication::exec();
}
