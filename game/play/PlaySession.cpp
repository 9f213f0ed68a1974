// SPDX-License-Identifier: MIT
#include "game/play/PlaySession.h"

#include "game/files/SaveSlots.h"
#include "platform/KeyCodes.h"

namespace play {

namespace {

using namespace board;

// The popup menu's stage file, MAP_DATA.N01.
constexpr int32_t kDeveloperRoute = rtN;
constexpr int32_t kDeveloperStage = 1;

constexpr int kEscape = 27;
constexpr int kKatakanaKa = 0xB6;  // "ｶ", where T lies on a kana keyboard

Action ActionOfKey(int virtualKey) {
    switch (virtualKey) {
        case platform::VK_LEFT: return acLeft;
        case platform::VK_UP: return acUp;
        case platform::VK_RIGHT: return acRight;
        case platform::VK_DOWN: return acDown;
        case 'G': return acGiveUp;
        default: return acNone;
    }
}

// The keypad's digits lie like the arrows.
Action ActionOfChar(int ch) {
    switch (ch) {
        case '8': return acUp;
        case '2': return acDown;
        case '4': return acLeft;
        case '6': return acRight;
        case ' ': return acMagic;
        default: return acNone;
    }
}

KeyDialog DialogOfChar(int ch) {
    if (ch == 'T' || ch == 't' || ch == kKatakanaKa) return KeyDialog::StageSelect;
    if (ch == kEscape) return KeyDialog::Menu;
    return KeyDialog::None;
}

}  // namespace

PlaySession::PlaySession(BoardView& view, std::unique_ptr<Random> random, std::unique_ptr<StageSource> stages)
    : random_(std::move(random)), stages_(std::move(stages)), board_(view, *random_, *stages_) {}

void PlaySession::KeyDown(int virtualKey, bool shift) { board_.PushKey(ActionOfKey(virtualKey), !shift); }

KeyDialog PlaySession::KeyPress(int ch) {
    const KeyDialog dialog = DialogOfChar(ch);
    if (dialog == KeyDialog::None) board_.PushKey(ActionOfChar(ch), true);
    return dialog;
}

bool PlaySession::MoveEnemy(int n) { return board_.MoveEnemy(n); }

void PlaySession::NewGame() { board_.NewGame(); }

void PlaySession::Reset() {
    board_.ClearProgress();
    board_.InitMyChara(true);
}

bool PlaySession::LoadSlot(int slot) {
    const bool found = files::LoadUsrData(board_, slot);
    board_.StartStage(board_.UsrData.Route, board_.UsrData.StageNo);
    return found;
}

void PlaySession::SaveSlot(int slot) { files::SaveUsrData(board_, slot); }

void PlaySession::StartStage(int32_t route, int32_t number) { board_.StartStage(route, number); }

// The enemies run on with the period and sprite their slots held.
void PlaySession::ReadStageFile() {
    board_.ReadMapData(kDeveloperRoute, kDeveloperStage);
    BoardView& view = board_.View();
    view.PutStatus(1, 1, 1);
    view.PutMap();
    for (int n = 1; n <= 3; ++n) view.EnableTimer(n, board_.Enemy[n].Active != 0);
}

void PlaySession::WriteStageFile() { board_.WriteMapData(kDeveloperRoute, kDeveloperStage); }

}  // namespace play
