/*
 * Finds shortest key sequences that clear a stage, by a breadth-first search over positions with
 * the enemies switched off. Solve uses one Board throughout: for each key it puts the position
 * back, arms the progress record, presses the key and reads whether the record now names a route.
 * Positions are byte strings, so a hash map tells known ones from new, and nodes remember parent
 * and key so that a solution can be read back. The folder of ClearWatch has to exist as long as
 * keys are pressed.
 */
#include "tools/Solver.h"

#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "game/board/SilentView.h"
#include "platform/FileError.h"
#include "platform/Path.h"

namespace qzstage {

using namespace board;

namespace {

// The order settles ties: of two equally long solutions, the one met first is kept.
constexpr char kKeys[] = "UDLRudlr*";

// What a position holds: the board, the hero's cell, facing and spell.
constexpr size_t kPositionSize = kMapCells + 4 * sizeof(int32_t);

std::string TakePosition(const Board& b) {
    std::string pos(kPositionSize, '\0');
    std::memcpy(pos.data(), b.MapGrid, kMapCells);
    const int32_t hero[4] = {b.MyX, b.MyY, b.MyDir, b.MyMagic};
    std::memcpy(pos.data() + kMapCells, hero, sizeof hero);
    return pos;
}

// Reads the hero's values in the order TakePosition wrote them; a value added there needs adding
// here and in kPositionSize.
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

// A clear is seen as the game sees it: the next stage is started. Each
// route's first stage is an empty file here, so starting it changes nothing
// but the progress record, which then names the route.
class ClearWatch {
public:
    // The board made here only supplies the names from MapDataPath, so the empty files lie where
    // the searching board looks once it has the same HenInfo.Path.
    ClearWatch() {
        if (!dir_.isValid()) throw platform::FileError(dir_.path().toStdString(), "Cannot create a folder");
        const std::string root = dir_.path().toStdString();
        board::SilentView view;
        SeededRandom random(0);
        Board b(view, random);
        b.HenInfo.Path = root;
        for (int32_t route = rtB; route <= rtM; ++route) {
            const std::string path = b.MapDataPath(route, 1);
            std::filesystem::create_directories(std::filesystem::path(platform::NativePath(path)).parent_path());
            WriteFileBytes(path, {});
        }
    }
    std::string Path() const { return dir_.path().toStdString(); }

    // Arms the board for one key press from stage 0 of a one-stage chapter.
    static void Arm(Board& b) {
        // Needed again before each press, since a clear overwrites the record; ClearedTo looks for
        // the step from stage 0 to 1.
        b.UsrData.Route = rtN;
        b.UsrData.StageNo = 0;
        b.HenInfo.MaxStage = 1;
    }
    static int32_t ClearedTo(const Board& b) { return b.UsrData.StageNo == 1 ? b.UsrData.Route : 0; }

private:
    QTemporaryDir dir_;
};

}  // namespace

std::optional<KeyPress> KeyFor(char key) {
    switch (key) {
    case 'U': return KeyPress{acUp, true};
    case 'D': return KeyPress{acDown, true};
    case 'L': return KeyPress{acLeft, true};
    case 'R': return KeyPress{acRight, true};
    case 'u': return KeyPress{acUp, false};
    case 'd': return KeyPress{acDown, false};
    case 'l': return KeyPress{acLeft, false};
    case 'r': return KeyPress{acRight, false};
    case '*': return KeyPress{acMagic, true};
    default: return std::nullopt;
    }
}

void LoadWithoutEnemies(Board& b, const StageData& stage) {
    std::memcpy(b.MapGrid, stage.grid.data(), kMapCells);
    b.MapHeader = stage.header;
    b.MyX = stage.heroX;
    b.MyY = stage.heroY;
    b.MyLife = stage.life;
    b.MyMagic = stage.magic;
    b.MyDir = 1;
    b.MyDX = b.MyDY = 0;
    // Slots count from 1 on the board and from 0 in the stage: slot 3 takes enemies[2].
    for (int n = 1; n <= 3; ++n) {
        const EnemyEntry& e = stage.enemies[size_t(n - 1)];
        b.Enemy[n] = EnemySlot{};
        b.Enemy[n].X = e.x;
        b.Enemy[n].Y = e.y;
        b.Enemy[n].Kind = e.kind;
        b.Enemy[n].Color = e.color;
        b.Enemy[n].Active = 0;
    }
}

const char* RouteName(int32_t route) {
    switch (route) {
    case rtB: return "B";
    case rtG: return "G";
    case rtM: return "M";
    default: return "-";
    }
}

SolveResult Solve(const StageData& stage, size_t stateLimit) {
    ClearWatch watch;
    board::SilentView view;
    SeededRandom random(0);
    Board b(view, random);
    b.HenInfo.Path = watch.Path();
    LoadWithoutEnemies(b, stage);

    struct Step {
        uint32_t parent;
        char key;
    };
    // The value is the position's node number, also its index in steps; the two grow together from
    // node 0, the start.
    std::unordered_map<std::string, uint32_t> seen;
    std::vector<Step> steps;
    // The pointers go to keys of seen, which stay in place when an unordered_map rehashes.
    std::vector<std::pair<const std::string*, uint32_t>> queue;  // position, node

    // Walks back to node 0, whose own key is never read. If R led to node 1 and U from there to
    // node 2, keysTo(2, 'L') gives RUL.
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
        for (const char* k = kKeys; *k; ++k) {
            PutPosition(b, pos);
            ClearWatch::Arm(b);
            const KeyPress press = *KeyFor(*k);
            b.PushKey(press.code, press.move);
            // Nodes leave the queue in order of their key count, so the first clear to a route is
            // a shortest one and later ones are ignored. A clear is not queued, as the stage is
            // over.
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
            // One new position too many ends the search with complete unset; the routes found so
            // far are still shortest.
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

}  // namespace qzstage
