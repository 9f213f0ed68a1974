// SPDX-License-Identifier: MIT
// The keys of a solution, and the silent game the search and the measures of a solution play them on.
#include "game/play/SilentPlay.h"

#include "game/play/PlaySession.h"
#include "platform/KeyCodes.h"

namespace play {

using namespace board;

std::optional<SolutionKey> KeyFor(char key) {
    switch (key) {
        case 'U': return SolutionKey{platform::VK_UP, false};
        case 'D': return SolutionKey{platform::VK_DOWN, false};
        case 'L': return SolutionKey{platform::VK_LEFT, false};
        case 'R': return SolutionKey{platform::VK_RIGHT, false};
        case 'u': return SolutionKey{platform::VK_UP, true};
        case 'd': return SolutionKey{platform::VK_DOWN, true};
        case 'l': return SolutionKey{platform::VK_LEFT, true};
        case 'r': return SolutionKey{platform::VK_RIGHT, true};
        case '*': return SolutionKey{platform::VK_SPACE, false};
        default: return std::nullopt;
    }
}

void Press(PlaySession& session, const SolutionKey& key) {
    session.KeyDown(key.virtualKey, key.shift);
    if (key.virtualKey == platform::VK_SPACE) session.KeyPress(' ');
}

void LoadWithoutEnemies(Board& b, const StageData& stage) {
    b.PutStage(stage);
    b.MyDir = 1;
    b.MyDX = b.MyDY = 0;
    for (int n = 1; n <= 3; ++n) b.Enemy[n].Active = 0;
}

// The chapter's last stage is the one in play (HenInfo.MaxStage 0): a clear
// reads no next stage.
SilentPlay::SilentPlay(const StageData& stage, int32_t facing) {
    LoadWithoutEnemies(board_, stage);
    board_.MyDir = facing;
}

// What the session does with the key: its key-down, then for the space bar
// the character it types.
int32_t SilentPlay::Press(char key) {
    const SolutionKey k = KeyFor(key).value();
    clearedTo_ = 0;
    board_.PushKey(ActionOfKey(k.virtualKey), !k.shift);
    if (k.virtualKey == platform::VK_SPACE) board_.PushKey(ActionOfChar(' '), true);
    return clearedTo_;
}

}  // namespace play
