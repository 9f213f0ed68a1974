// SPDX-License-Identifier: MIT
// A save slot of any content loaded into a game through the play session, then
// the stage select window opened on its progress and driven by keys; a jump
// starts the chosen stage, after which the window is opened again, as the "T"
// key does. The input: slot length and bytes, then the keys.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "game/board/SilentView.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/play/PlaySession.h"
#include "platform/FileError.h"
#include "platform/qt/VirtualKey.h"
#include "tests/support/FuzzWindow.h"

namespace {

// Runs long enough to wander over every page; longer ones add nothing.
constexpr size_t kMaxKeys = 64;

// The keys the window knows, and two it does not.
constexpr int kKeys[] = {
    'Z',  'X',  0x67, 0x69, platform::VK_LEFT,  platform::VK_RIGHT,  platform::VK_UP,     platform::VK_DOWN,
    0x64, 0x66, 0x68, 0x62, platform::VK_SPACE, platform::VK_ESCAPE, platform::VK_RETURN, 'A'};

// What the game window's StageSelWin hands the window before showing it.
void Open(dialogs::StageSelectWindow& window, const board::Board& game) {
    dialogs::StageList list;
    list.NowRoute = game.UsrData.Route;
    list.NowStage = game.UsrData.StageNo;
    list.LastStage = board::kMaxStage;
    list.ClearFlags = game.UsrData.Cleared;
    window.SetSelForm(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::OffscreenApp();
    FuzzedDataProvider in(data, size);
    const std::vector<uint8_t> slot = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 120));
    const std::vector<uint8_t> keys = in.ConsumeBytes<uint8_t>(kMaxKeys);

    // The board is not drawn here: the stage harness draws every stage start.
    // No stage is there: each start is reported, and play goes on.
    board::SilentView view;
    play::PlaySession session(view, std::make_unique<board::SeededRandom>(1), std::make_unique<board::MemoryStages>());
    const board::Board& game = session.Game();
    session.Game().HenInfo.MaxStage = board::kMaxStage;
    session.Reset();
    // The slot's bytes as its file would give them; the file's reading is the
    // save slot tests' business.
    try {
        session.LoadSlotBytes(slot);
    } catch (const platform::FileError&) {
    }

    // One window for the whole run, as the program has one.
    static dialogs::StageSelectWindow& window = *new dialogs::StageSelectWindow;
    Open(window, game);
    for (const uint8_t k : keys) {
        const int key = kKeys[k % std::size(kKeys)];
        // The refusal of a stage not cleared is a modal message box; its
        // condition is all the harness needs of it.
        if (key == platform::VK_SPACE &&
            !window.IsCleared(window.SelCol, dialogs::StageSelectWindow::StageOfRow(window.SelPage, window.SelRow)))
            continue;
        window.FormKeyDown(key);
        if (key == platform::VK_SPACE) {
            try {
                session.StartStage(window.JumpRoute, window.JumpStage);
            } catch (const platform::FileError&) {
            }
            Open(window, game);
        }
    }
    return 0;
}
