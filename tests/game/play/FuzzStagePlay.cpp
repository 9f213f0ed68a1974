// SPDX-License-Identifier: MIT
// A stage file of any content loaded into a game and played through the play
// session: keys, spells, giving up, enemy timer ticks and the two stage file
// commands of the game window's popup menu, in the order the input gives,
// drawn through the real painter. The stages and the sheets are held in
// memory. The input: generator seed, last stage number, stage file, events.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "game/play/PlaySession.h"
#include "platform/FileError.h"
#include "platform/KeyCodes.h"
#include "tests/support/FuzzWindow.h"

namespace {

// Long enough to clear a stage or two; longer plays add little but time.
constexpr size_t kMaxEvents = 400;

// Sheets of half a chip: every copy from them is a clipped one, which keeps
// the coordinates' whole road through the painter and costs next to nothing.
window::BoardPainter& Painter() {
    static window::BoardPainter* painter = [] {
        platform::Bitmap sheet(16, 16);
        sheet.SetPixel(3, 3, 0x000000);
        auto* p = new window::BoardPainter;
        p->UseSheets(sheet, sheet);
        return p;
    }();
    return *painter;
}

// One event of the game window; false once the window would have closed.
bool Apply(play::PlaySession& session, fuzz::DrawingView& view, uint8_t event) {
    static const int kArrows[] = {platform::VK_UP, platform::VK_DOWN, platform::VK_LEFT, platform::VK_RIGHT};
    const int op = event % 16;
    if (op < 4) {
        session.KeyDown(kArrows[op], false);
    } else if (op < 8) {
        session.KeyDown(kArrows[op - 4], true);  // with Shift: turn only
    } else if (op == 8) {
        session.KeyPress(' ');
    } else if (op == 9) {
        session.KeyDown('G', false);
    } else if (op < 14) {
        session.MoveEnemy(op - 10);  // slot 0 is no slot
    } else if (op == 14) {
        session.WriteStageFile();
    } else {
        session.ReadStageFile();
    }
    return !view.Ended();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const uint32_t seed = in.ConsumeIntegral<uint32_t>();
    const int32_t maxStage = std::min(in.ConsumeIntegral<int32_t>(), board::kMaxStage);
    const std::vector<uint8_t> stage =
        in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, board::kStageFileSize + 8));
    const std::vector<uint8_t> events = in.ConsumeBytes<uint8_t>(kMaxEvents);

    // The stage is every stage a clear of N-00 can lead to; later ones are missing.
    auto stages = std::make_unique<board::MemoryStages>();
    stages->Put(board::rtN, 0, stage);
    for (int32_t route = board::rtB; route <= board::rtM; ++route) stages->Put(route, 1, stage);

    fuzz::DrawingView view(Painter());
    play::PlaySession session(view, std::make_unique<board::SeededRandom>(seed), std::move(stages));
    view.Attach(session.Game());
    session.Game().HenInfo.MaxStage = maxStage;

    // Each handler runs on its own; a file error ends only that handler, as
    // the application's error report does.
    const auto guarded = [](auto&& handler) {
        try {
            handler();
        } catch (const platform::FileError&) {
        }
    };
    guarded([&] { session.NewGame(); });
    for (const uint8_t event : events) {
        bool open = true;
        guarded([&] { open = Apply(session, view, event); });
        if (!open) break;
    }
    return 0;
}
