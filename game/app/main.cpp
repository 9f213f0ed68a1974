// SPDX-License-Identifier: MIT
// Qz: the title window lists the chapters; a chapter's story or a game.
#include <QApplication>
#include <QCoreApplication>

#include "game/app/QzProgram.h"
#include "platform/qt/CommandLine.h"
#include "platform/qt/Translation.h"

namespace {

platform::ProgramUsage Usage() {
    return {
        QStringLiteral("Qz"),
        QCoreApplication::translate("QzProgram",
                                    "タイルパズルゲーム。タイトル画面で章を選び、ストーリーを見るかゲームを始めます。\n"
                                    "章の索引 HENIDX.INI を現在のフォルダから読みます。ふつうは起動スクリプト qz が\n"
                                    "プレイヤーのフォルダを用意してから Qz を起動します。"),
        QString()};
}

}  // namespace

int main(int argc, char** argv) {
    if (platform::AsksForHelpOrVersion(argc, argv)) {
        const QCoreApplication core(argc, argv);
        platform::InstallTranslation(QStringLiteral("qz"));
        if (const auto answered = platform::AnswerHelpOrVersion(QCoreApplication::arguments(), Usage())) return *answered;
    }
    QApplication app(argc, argv);
    // The name on the task bar and the caption of error reports.
    QApplication::setApplicationName("Qz");
    // Its environment passes the language on to story.
    platform::InstallTranslation(QStringLiteral("qz"));
    if (const auto answered = platform::AnswerHelpOrVersion(QApplication::arguments(), Usage())) return *answered;
    QzProgram program;
    return program.Run();
}
