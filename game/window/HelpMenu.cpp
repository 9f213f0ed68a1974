// SPDX-License-Identifier: MIT
// The game window's "ヘルプ" menu: how to play and the about box.
#include "game/window/HelpMenu.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "game/window/GamePause.h"
#include "game/window/HowToPlayWindow.h"
#include "platform/qt/ErrorReport.h"

namespace window {

QMenu* AddHelpMenu(QMainWindow& window, const BoardPainter& painter, GamePause& pause) {
    QMenu* help = window.menuBar()->addMenu(QCoreApplication::translate("HelpMenu", "ヘルプ"));
    QAction* howTo = help->addAction(QCoreApplication::translate("HelpMenu", "操作方法"));
    QObject::connect(howTo, &QAction::triggered, &window, [&window, &painter, &pause] {
        platform::Guarded([&] {
            const HeldWhileOpen held(pause);
            HowToPlayWindow how(painter, &window);
            how.exec();
        });
    });
    QAction* about = help->addAction(QCoreApplication::translate("HelpMenu", "Qz について"));
    QObject::connect(about, &QAction::triggered, &window, [&window, &pause] {
        platform::Guarded([&] {
            const HeldWhileOpen held(pause);
            ShowAbout(window);
        });
    });
    return help;
}

// The program's own name and version, and the game's title and version as
// its caption shows them: a player reporting a problem can name both.
void ShowAbout(QMainWindow& window) {
    QMessageBox box(
        QMessageBox::Information, QCoreApplication::translate("HelpMenu", "Qz について"),
        QCoreApplication::translate("HelpMenu",
                                    "Qz %1\nゲーム：%2\n\n"
                                    "タイルパズルゲーム。クリスタルを押して、同じ色の上がったゲートに当てるとクリア。\n"
                                    "MIT ライセンス")
            .arg(QStringLiteral(QZ_VERSION), window.windowTitle()),
        QMessageBox::Ok, &window);
    box.exec();
}

}  // namespace window
