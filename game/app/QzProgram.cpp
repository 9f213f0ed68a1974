// SPDX-License-Identifier: MIT
// Qz's program start: the windows in their order and the title window's link to the game window.
#include "game/app/QzProgram.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>

#include "game/files/ChapterFiles.h"
#include "platform/Path.h"
#include "platform/qt/Form.h"

QzProgram::QzProgram(const std::string& sheetFolder, platform::ProcessRunner* runner)
    : running_([] {
          QElapsedTimer started;
          started.start();
          return started;
      }()),
      title_(runner),
      game_({[this]() -> dialogs::MenuWindow& { return Menu(); },
             [this]() -> dialogs::MessageWindow& { return Message(); },
             [this]() -> dialogs::StageSelectWindow& { return StageSelect(); }},
            sheetFolder) {
    // Only one of the two is shown at a time (neither while the story runs).
    platform::ReleasePixelsWhenHidden(title_);
    platform::ReleasePixelsWhenHidden(game_);
    title_.GameReadHenInfo = [this] { files::ReadHenInfo(game_.Game().HenInfo); };
    title_.GameShowModal = [this] { return game_.ShowModal(); };
}

dialogs::MessageWindow& QzProgram::Message() {
    if (!message_) message_.emplace(nullptr, std::chrono::milliseconds(running_.elapsed()));
    return *message_;
}

int QzProgram::Run() {
    // The game and story come and go while the title window is hidden; only
    // the title window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&title_, &TitleWindow::Closed, qApp, &QApplication::quit, Qt::QueuedConnection);
    title_.show();
    if (!platform::FileExists(files::kHenIdxFile)) SayThereIsNoIndex();
    return QApplication::exec();
}

// The title lists nothing then; a player started in the wrong folder learns
// why, and where the game looked.
void QzProgram::SayThereIsNoIndex() {
    const QString where = QDir::current().absoluteFilePath(QStringLiteral("HENIDX.INI"));
    const QString text = QCoreApplication::translate("QzProgram",
                                                     "章の索引が見つからないため、章を一覧にできません。\n"
                                                     "探した場所: %1\n"
                                                     "ゲームは起動スクリプト qz から始めてください。")
                             .arg(QDir::toNativeSeparators(where));
    std::fprintf(stderr, "Qz: %s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Qz"), text, QMessageBox::Ok, &title_);
    box.exec();
}
