// SPDX-License-Identifier: MIT
// Where the start-up goes: a program's start taken apart into its phases, in
// the order its program start runs them, for the breakdown of the start-up.
//   startup_phases qz|qz-title|story|bare|sheets FOLDER
// writes "mark <phase> <monotonic ns> <anonymous kB> <file kB> <processor ns>"
// at the end of each phase and, once the window has painted, "pages <kind> <resident kB>" for
// every kind of page, then ends. "qz-title" is the title window alone with the
// sprite sheets checked by their headers; "sheets" only reads
// the game's two sprite sheets as the game window does. FOLDER is the installation folder, with a
// trailing "/". The phases that only reach a shared resource early (the font
// database, the first face of a family) are work the windows after them
// would otherwise do, so the sum stays the program's start-up.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "bench/FirstPaint.h"
#include "game/app/TitleWindow.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/BoardPainter.h"
#include "game/window/GameWindow.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "story/player/StoryWindow.h"

namespace {

// The processor time of this process so far: on a machine shared with other
// work it moves less than the wall clock.
long long ProcessorNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void Mark(const char* phase) {
    std::printf("mark %s %lld %ld %ld %lld\n", phase, bench::MonotonicNs(), bench::StatusKb("RssAnon"),
                bench::StatusKb("RssFile"), ProcessorNs());
}

[[noreturn]] void ReportPagesAndExit() {
    Mark("painted");
    for (const auto& [kind, kb] : bench::ResidentByKind()) std::printf("pages %s %ld\n", kind.c_str(), kb);
    std::fflush(stdout);
    _exit(0);
}

// The font system's list of every installed font, which the first font a
// window asks for makes Qt build.
void FontDatabase() {
    QFontDatabase::families();
    Mark("font-database");
}

// The first use of a family opens its font file and makes its face.
void FirstFace(platform::Face face, const char* phase) {
    QFontMetrics(platform::WindowFont(face, 12)).height();
    Mark(phase);
}

int Bare() {
    QWidget window;
    window.setFixedSize(536, 348);
    bench::FirstPaint painted(&window, {}, ReportPagesAndExit);
    window.show();
    return QApplication::exec();
}

// As QzProgram builds it: the title window, then the game window, which
// builds its controls at its first showing; the dialogs wait for their first
// use.
int Qz(const std::string& folder) {
    QApplication::setApplicationName("Qz");
    FontDatabase();
    FirstFace(platform::Face::PGothic, "face-IPAPGothic");
    FirstFace(platform::Face::Mincho, "face-IPAMincho");
    TitleWindow title;
    Mark("title-window");
    std::optional<dialogs::MenuWindow> menu;
    std::optional<dialogs::MessageWindow> message;
    std::optional<dialogs::StageSelectWindow> stageSelect;
    const auto made = [](auto& window) -> auto& {
        if (!window) window.emplace();
        return *window;
    };
    GameWindow game({[&]() -> dialogs::MenuWindow& { return made(menu); },
                     [&]() -> dialogs::MessageWindow& { return made(message); },
                     [&]() -> dialogs::StageSelectWindow& { return made(stageSelect); }},
                    folder);
    Mark("game-window");
    bench::FirstPaint painted(&title, {}, ReportPagesAndExit);
    title.show();
    return QApplication::exec();
}

// The title window alone; the sprite sheets only checked by their headers,
// so that a missing one could still be reported at start.
int QzTitleAlone(const std::string& folder) {
    QApplication::setApplicationName("Qz");
    FontDatabase();
    FirstFace(platform::Face::PGothic, "face-IPAPGothic");
    FirstFace(platform::Face::Mincho, "face-IPAMincho");
    TitleWindow title;
    Mark("title-window");
    for (const char* sheet : {"MAPCHR01.BMP", "MYCHR01.BMP"}) {
        QImageReader reader(QString::fromStdString(folder + sheet), "BMP");
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead() || reader.size().isEmpty()) std::fprintf(stderr, "startup_phases: no %s\n", sheet);
    }
    Mark("sheets-checked");
    bench::FirstPaint painted(&title, {}, ReportPagesAndExit);
    title.show();
    return QApplication::exec();
}

// As StoryProgram builds it, painted with the opening's first step on it.
int Story(const std::string& folder) {
    QApplication::setApplicationName(QStringLiteral("QZ  ストーリー（霧原編）"));
    FontDatabase();
    FirstFace(platform::Face::PGothic, "face-IPAPGothic");
    FirstFace(platform::Face::PMincho, "face-IPAPMincho");
    story::StoryWindow form({}, folder);
    Mark("story-window");
    bench::FirstPaint painted(
        &form, [&form] { return form.Timer1.Tag >= 1; }, ReportPagesAndExit);
    form.show();
    return QApplication::exec();
}

// The game window's sprite sheets read and their mask built, apart.
int Sheets(const std::string& folder) {
    window::BoardPainter painter;
    painter.LoadSheets(folder);
    Mark("sheets");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Mark("main");
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_phases qz|qz-title|story|bare|sheets FOLDER\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string folder = argv[2];
    QApplication app(argc, argv);
    Mark("application");
    if (program == "qz") return Qz(folder);
    if (program == "qz-title") return QzTitleAlone(folder);
    if (program == "story") return Story(folder);
    if (program == "bare") return Bare();
    if (program == "sheets") return Sheets(folder);
    std::fprintf(stderr, "startup_phases: unknown program %s\n", program.c_str());
    return 2;
}
