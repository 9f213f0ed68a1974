// SPDX-License-Identifier: MIT
// tapebench: what recording costs per input, beside what the input itself
// costs, without a window and at the offscreen game window.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "game/board/SilentView.h"
#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/files/StageFiles.h"
#include "game/window/GameWindow.h"
#include "platform/KeyCodes.h"
#include "tests/support/PreparedGameWindow.h"

namespace {

const std::string kChapter = std::string(QZ_INSTALL_DIR) + "/QZ_DAT/SANSHOKU";
constexpr int32_t kRoute = board::rtB, kStage = 4;  // two chasers and a wanderer
constexpr int kInputsPerStart = 1000;

// A play of ticks and steps; the stage starts again now and then, untimed,
// so that the hero and the tape stay in bounds.
template <class Input, class Restart>
void Play(benchmark::State& state, Input&& input, Restart&& restart) {
    int n = 0;
    for (auto _ : state) {
        if (++n == kInputsPerStart) {
            state.PauseTiming();
            restart();
            n = 0;
            state.ResumeTiming();
        }
        input(n % 5);
    }
    state.SetItemsProcessed(state.iterations());
}

void Drive(play::PlaySession& s, int step) {
    switch (step) {
        case 0: s.MoveEnemy(1); break;
        case 1: s.KeyDown(platform::VK_LEFT, false); break;
        case 2: s.MoveEnemy(2); break;
        case 3: s.KeyDown(platform::VK_RIGHT, false); break;
        default: s.MoveEnemy(3); break;
    }
}

// The same inputs on the rules alone: no session, no recording.
void Drive(board::Board& b, int step) {
    switch (step) {
        case 0: b.MoveEnemy(1); break;
        case 1: b.PushKey(board::acLeft, true); break;
        case 2: b.MoveEnemy(2); break;
        case 3: b.PushKey(board::acRight, true); break;
        default: b.MoveEnemy(3); break;
    }
}

struct Silent {
    board::SilentView view;
    play::PlaySession session{view, std::make_unique<board::SeededRandom>(1), std::make_unique<files::DiskStages>()};
    Silent() {
        session.Game().HenInfo = {"", kChapter, 8};
        session.StartStage(kRoute, kStage);
    }
};

void RulesOnly(benchmark::State& state) {
    Silent g;
    Play(
        state, [&](int step) { Drive(g.session.Game(), step); }, [&] { g.session.StartStage(kRoute, kStage); });
}

void SessionRecording(benchmark::State& state) {
    Silent g;
    Play(
        state, [&](int step) { Drive(g.session, step); }, [&] { g.session.StartStage(kRoute, kStage); });
}

struct Window {
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
    Window() {
        form.Session().OnAttemptEnd(nullptr);  // nothing kept in the installation
        form.Game().HenInfo = {"", kChapter, 8};
        form.Session().StartStage(kRoute, kStage);
    }
};

void WindowRulesOnly(benchmark::State& state) {
    Window w;
    Play(
        state, [&](int step) { Drive(w.form.Game(), step); }, [&] { w.form.Session().StartStage(kRoute, kStage); });
}

void WindowRecording(benchmark::State& state) {
    Window w;
    Play(
        state, [&](int step) { Drive(w.form.Session(), step); }, [&] { w.form.Session().StartStage(kRoute, kStage); });
}

}  // namespace

BENCHMARK(RulesOnly);
BENCHMARK(SessionRecording);
BENCHMARK(WindowRulesOnly);
BENCHMARK(WindowRecording);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
