// SPDX-License-Identifier: MIT
// Qz: the title window lists the chapters; a chapter's story or a game.
#include <QApplication>
#include <QCommandLineOption>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <optional>
#include <vector>

#include "game/app/QzProgram.h"
#include "game/window/ViewScale.h"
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

QList<QCommandLineOption> Options() {
    return {QCommandLineOption(
        QStringLiteral("scale"),
        QCoreApplication::translate("QzProgram", "ウィンドウを N 倍（1、2、3）の大きさで表示します（この起動だけ）。"),
        QStringLiteral("N"))};
}

// The height of the screen in its own pixels, asked of a short-lived
// application before the scale is set; on a copy of the command line, as Qt
// takes its own options out of it.
int ScreenHeight(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->geometry().height() * screen->devicePixelRatio()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (platform::AsksForHelpOrVersion(argc, argv)) {
        const QCoreApplication core(argc, argv);
        platform::InstallTranslation(QStringLiteral("qz"));
        const auto answered = platform::AnswerHelpOrVersion(QCoreApplication::arguments(), Usage(),
                                                            platform::UnknownOptions::Refused, Options());
        if (answered) return *answered;
    }
    const std::optional<int> scale = window::ScaleAsked(argc, argv);
    if (scale == 0) {
        std::fputs("Qz: --scale takes 1, 2 or 3\n", stderr);
        return 2;
    }
    window::SetStartScale(scale, window::kSettingsFile, [argc, argv] { return ScreenHeight(argc, argv); });
    QApplication app(argc, argv);
    // The name on the task bar and the caption of error reports.
    QApplication::setApplicationName("Qz");
    // Its environment passes the language on to story.
    platform::InstallTranslation(QStringLiteral("qz"));
    const auto answered =
        platform::AnswerHelpOrVersion(QApplication::arguments(), Usage(), platform::UnknownOptions::Refused, Options());
    if (answered) return *answered;
    QzProgram program;
    return program.Run();
}
