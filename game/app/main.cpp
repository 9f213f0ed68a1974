// SPDX-License-Identifier: MIT
// Qz: the title window lists the chapters; a chapter's story or a game.
#include <QApplication>
#include <QCoreApplication>

#include "game/app/QzProgram.h"
#include "platform/qt/CommandLine.h"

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
        if (const auto answered = platform::AnswerHelpOrVersion(QCoreApplication::arguments(), Usage())) return *answered;
    }
    QApplication app(argc, argv);
    // The name on the task bar and the caption of error reports.
    QApplication::setApplicationName("Qz");
    if (const auto answered = platform::AnswerHelpOrVersion(QApplication::arguments(), Usage())) return *answered;
    QzProgram program;
    return program.Run();
}
