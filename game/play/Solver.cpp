// SPDX-License-Identifier: MIT
// A breadth-first search over the positions of a stage, enemies left out.
#include "game/play/Solver.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "game/board/SilentView.h"
#include "platform/KeyCodes.h"

namespace play {

using namespace board;

std::string TakePosition(const Board& b) {
    std::string pos(kPositionSize, '\0');
    std::memcpy(pos.data(), b.MapGrid, kMapCells);
    const int32_t hero[4] = {b.MyX, b.MyY, b.MyDir, b.MyMagic};
    std::memcpy(pos.data() + kMapCells, hero, sizeof hero);
    return pos;
}

void PutPosition(Board& b, const std::string& pos) {
    std::memcpy(b.MapGrid, pos.data(), kMapCells);
    int32_t hero[4];
    std::memcpy(hero, pos.data() + kMapCells, sizeof hero);
    b.MyX = hero[0];
    b.MyY = hero[1];
    b.MyDir = hero[2];
    b.MyMagic = hero[3];
    b.MyDX = b.MyDY = 0;
}

std::unique_ptr<StageSource> ClearWatch::NextStages() {
    auto stages = std::make_unique<MemoryStages>();
    for (int32_t route = rtB; route <= rtM; ++route) stages->Put(route, 1, {});
    return stages;
}

void ClearWatch::Arm(Board& b) {
    b.UsrData.Route = rtN;
    b.UsrData.StageNo = 0;
    b.HenInfo.MaxStage = 1;
}

int32_t ClearWatch::ClearedTo(const Board& b) { return b.UsrData.StageNo == 1 ? b.UsrData.Route : 0; }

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

namespace {

SolveResult SolveFacing(const StageData& stage, int32_t facing, size_t stateLimit) {
    SilentView view;
    PlaySession session(view, std::make_unique<SeededRandom>(0), ClearWatch::NextStages());
    session.SetRecording(false);
    Board& b = session.Game();
    LoadWithoutEnemies(b, stage);
    b.MyDir = facing;

    struct Step {
        uint32_t parent;
        char key;
    };
    std::unordered_map<std::string, uint32_t> seen;
    std::vector<Step> steps;
    std::vector<std::pair<const std::string*, uint32_t>> queue;  // position, node

    auto keysTo = [&](uint32_t node, char last) {
        std::string keys(1, last);
        for (uint32_t n = node; n != 0; n = steps[n].parent) keys.insert(keys.begin(), steps[n].key);
        return keys;
    };

    SolveResult result;
    queue.push_back({&seen.emplace(TakePosition(b), 0).first->first, 0});
    steps.push_back({0, 0});
    size_t head = 0;
    while (head < queue.size()) {
        const std::string& pos = *queue[head].first;
        const uint32_t node = queue[head].second;
        ++head;
        for (const char* k = kSolutionKeys; *k; ++k) {
            PutPosition(b, pos);
            ClearWatch::Arm(b);
            Press(session, *KeyFor(*k));
            if (const int32_t route = ClearWatch::ClearedTo(b)) {
                if (!result.routes[size_t(route)]) result.routes[size_t(route)] = keysTo(node, *k);
                if (!result.shortestRoute) {
                    result.shortestRoute = route;
                    result.shortest = *result.routes[size_t(route)];
                }
                continue;
            }
            std::string next = TakePosition(b);
            if (seen.count(next)) continue;
            if (seen.size() >= stateLimit) {
                result.states = seen.size();
                return result;
            }
            const auto it = seen.emplace(std::move(next), uint32_t(steps.size())).first;
            steps.push_back({node, *k});
            queue.push_back({&it->first, it->second});
        }
    }
    result.complete = true;
    result.states = seen.size();
    return result;
}

}  // namespace

SolveResult Solve(const StageData& stage, size_t stateLimit) { return SolveFacing(stage, 1, stateLimit); }

std::optional<int32_t> HintDirection(const Board& game, size_t stateLimit) {
    const SolveResult r = SolveFacing(game.TakeStage(), game.MyDir, stateLimit);
    if (!r.Solvable()) return std::nullopt;
    switch (r.shortest[0]) {
    case 'U': case 'u': return 0;
    case 'D': case 'd': return 1;
    case 'L': case 'l': return 2;
    case 'R': case 'r': return 3;
    default: return game.MyDir;
    }
}

}  // namespace play
