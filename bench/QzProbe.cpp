// SPDX-License-Identifier: MIT
// Qz as its program start builds it, watched for the benchmarks. Run it with
// the installation folder as the current directory:
//   qz_probe start FOLDER          reports "painted" once the title window has painted
//   qz_probe play FOLDER           starts a game of the first chapter and plays keys while
//                                  the enemies move, then reports "played"
//   qz_probe wait FOLDER SECONDS   has the title window run a story that only sleeps, then
//                                  reports "wait <processor ns> <wall ns>" of that time
// FOLDER holds the sprite sheets, with a trailing "/".
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>

#include "bench/FirstPaint.h"
#include "game/app/QzProgram.h"
#include "game/app/TitleWindow.h"
#include "game/window/GameWindow.h"
#include "platform/qt/ListBox.h"

namespace {

long long ProcessorNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

void Press(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// Walks the hero round in squares, one key every 25 ms, while the enemy timers
// run; a message window in the way is answered with Enter, as a player would.
void Play(GameWindow& game) {
    static const int kKeys[] = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                                Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Up,   Qt::Key_Up};
    constexpr int kPresses = 80;
    auto* keys = new QTimer(&game);
    QObject::connect(keys, &QTimer::timeout, keys, [&game, n = 0]() mutable {
        if (n == kPresses) bench::ReportAndExit("played");
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &game)
            Press(modal, Qt::Key_Return);
        else
            Press(&game, kKeys[n % std::size(kKeys)]);
        ++n;
    });
    keys->start(25);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qz_probe start|play|wait FOLDER [SECONDS]\n");
        return 2;
    }
    const std::string mode = argv[1];
    QApplication app(argc, argv);
    QApplication::setApplicationName("Qz");
    QzProgram program(argv[2]);
    TitleWindow& title = program.Title();
    GameWindow& game = program.Game();

    std::function<void()> afterTitle;
    if (mode == "play") {
        afterTitle = [&] {
            // The game window is shown modally from inside the click, so its
            // watch is set up first.
            new bench::FirstPaint(&game, {}, [&game] { Play(game); });
            title.lstBox_Menu1->setCurrentRow(0);
            title.lstBox_Menu1Click();
            title.lstBox_Menu2->setCurrentRow(1);
            title.lstBox_Menu2Click();
        };
    } else if (mode == "wait" && argc > 3) {
        afterTitle = [&title, seconds = std::string(argv[3])] {
            const long long cpu = ProcessorNs();
            const long long wall = bench::MonotonicNs();
            title.ExecStory("/bin/sleep " + seconds);
            std::printf("wait %lld %lld\n", ProcessorNs() - cpu, bench::MonotonicNs() - wall);
            std::fflush(stdout);
            _exit(0);
        };
    } else if (mode != "start") {
        std::fprintf(stderr, "qz_probe: unknown mode %s\n", mode.c_str());
        return 2;
    }
    bench::FirstPaint painted(&title, {}, afterTitle);
    return program.Run();
}
