// SPDX-License-Identifier: MIT
// story as its program start builds it, watched for the benchmarks:
//   story_probe start FOLDER    reports "painted" once the opening's first step has painted
//   story_probe ending FOLDER   plays the whole ending and its closing letters without the
//                               waits between steps, then reports "played"
// FOLDER holds "MiniTail.bmp", with a trailing "/".
#include <QApplication>
#include <cstdio>
#include <string>

#include "bench/FirstPaint.h"
#include "story/player/StoryWindow.h"

namespace {

// Every remaining step of the ending and every letter tick, each painted
// before the next, as the timers would run them.
void PlayEnding(story::StoryWindow& form) {
    while (!form.Timer3.isActive()) {
        form.Timer2Timer();
        form.repaint();
    }
    for (int k = 0; k < 5; ++k) {
        form.Timer3Timer();
        if (form.isVisible()) form.repaint();
    }
    bench::ReportAndExit("played");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: story_probe start|ending FOLDER\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode != "start" && mode != "ending") {
        std::fprintf(stderr, "story_probe: unknown mode %s\n", mode.c_str());
        return 2;
    }
    const bool ending = mode == "ending";
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QZ  ストーリー（霧原編）"));
    story::StoryWindow form(ending ? QStringList{QStringLiteral("/e")} : QStringList{}, argv[2]);
    // Painted with the first step on it.
    bench::FirstPaint painted(
        &form, [&form, ending] { return (ending ? form.Timer2.Tag : form.Timer1.Tag) >= 1; },
        ending ? std::function<void()>([&form] { PlayEnding(form); }) : std::function<void()>());
    form.show();
    QApplication::exec();
    return 0;
}
