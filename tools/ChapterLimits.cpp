// SPDX-License-Identifier: MIT
// The content goals checked against a chapter's analysis, each by name.
#include "tools/ChapterLimits.h"

#include <bit>
#include <set>
#include <string>

#include "game/board/Routes.h"
#include "game/board/TileCodes.h"
#include "tools/StageText.h"

namespace qzstage {

using namespace board;

namespace {

struct LimitField {
    const char* name;
    int ChapterLimits::*value;
};

const LimitField kFields[] = {
    {"thin-pushes", &ChapterLimits::thinPushes},
    {"thin-casts", &ChapterLimits::thinCasts},
    {"drop-percent", &ChapterLimits::dropPercent},
    {"max-drops", &ChapterLimits::maxDrops},
    {"last-stage-factor", &ChapterLimits::lastStageFactor},
    {"two-object-percent", &ChapterLimits::twoObjectPercent},
    {"min-cells-apart", &ChapterLimits::minCellsApart},
    {"max-pause-percent", &ChapterLimits::maxPausePercent},
    {"first-stage-cells", &ChapterLimits::firstStageCells},
    {"first-stage-dead-percent", &ChapterLimits::firstStageDeadPercent},
    {"new-per-stage", &ChapterLimits::newPerStage},
};

std::string Percent(double share) { return std::to_string(int(100 * share + 0.5)) + "%"; }

class Breaches {
public:
    void Add(StageId id, const std::string& message) {
        if (seen_.insert(StageName(id) + message).second) list.push_back({StageName(id), 0, message});
    }
    Diagnostics list;

private:
    std::set<std::string> seen_;
};

void CheckExits(const ChapterAnalysis& a, const ChapterLimits& l, Breaches& out) {
    constexpr size_t kHalfSecond = 2;
    static_assert(kPacesMs[kHalfSecond] == 500);
    for (const auto& [id, s] : a.stages) {
        const ExitAnalysis* own = OwnExit(id, s);
        for (const ExitAnalysis& e : s.exits) {
            const std::string exit = std::string("exit ") + RouteLetter(e.route);
            if (id.route != rtN && e.figures.pushes <= l.thinPushes && e.figures.casts <= l.thinCasts)
                out.Add(id, exit + " is thin: " + std::to_string(e.figures.pushes) + " pushes, " +
                                std::to_string(e.figures.casts) + " casts");
            if (own && &e != own && e.keys.size() < own->keys.size())
                out.Add(id, exit + " (" + std::to_string(e.keys.size()) + " keys) is shorter than the stage's own (" +
                                std::to_string(own->keys.size()) + ")");
            if (s.enemies && e.paces[kHalfSecond].lifeLost) out.Add(id, exit + " loses a life at 0.5 s a key");
            if (s.enemies && 100 * e.pauseCostsLife > l.maxPausePercent)
                out.Add(id, exit + ": a 3 s pause costs a life at " + Percent(e.pauseCostsLife) + " of positions");
        }
        for (size_t slot = 0; slot < s.reaches.size(); ++slot)
            if (s.reaches[slot] == false) out.Add(id, "enemy " + std::to_string(slot + 1) + " never reaches the hero");
    }
}

void CheckRamps(const ChapterAnalysis& a, const ChapterLimits& l, Breaches& out) {
    int fromFour = 0, twoObjects = 0;
    for (int32_t route = rtB; route <= rtM; ++route) {
        int drops = 0;
        const ExitAnalysis* previous = nullptr;
        const ExitAnalysis* first = nullptr;
        const ExitAnalysis* last = nullptr;
        StageId lastId{};
        for (int32_t n = 1; n <= a.maxStage; ++n) {
            const auto it = a.stages.find({route, n});
            const ExitAnalysis* own = it == a.stages.end() ? nullptr : OwnExit(it->first, it->second);
            if (!own) continue;
            if (previous && 100 * (previous->keys.size() - std::min(previous->keys.size(), own->keys.size())) >
                                size_t(l.dropPercent) * previous->keys.size())
                ++drops;
            if (n >= 4) {
                ++fromFour;
                twoObjects += own->figures.objects >= 2;
            }
            if (!first) first = own;
            if (n == 8) {
                last = own;
                lastId = it->first;
            }
            previous = own;
        }
        if (drops > l.maxDrops)
            out.Add({route, 1}, "the ramp of route " + std::string(RouteLetter(route)) + " falls " +
                                    std::to_string(drops) + " times");
        auto weight = [&](const ExitAnalysis* e) { return route == rtG ? e->figures.casts : e->figures.pushes; };
        if (first && last && weight(last) < l.lastStageFactor * weight(first))
            out.Add(lastId, std::string(route == rtG ? "casts " : "pushes ") + std::to_string(weight(last)) +
                                " are under " + std::to_string(l.lastStageFactor) + " times stage 1's");
    }
    if (fromFour && 100 * twoObjects < l.twoObjectPercent * fromFour)
        out.Add({rtN, 0}, "from stage 4 on only " + std::to_string(twoObjects) + " of " + std::to_string(fromFour) +
                              " stages move two objects or more");
}

void CheckAlike(const ChapterStages& c, const ChapterLimits& l, Breaches& out) {
    for (auto a = c.stages.begin(); a != c.stages.end(); ++a)
        for (auto b = std::next(a); b != c.stages.end(); ++b) {
            int apart = 0;
            for (size_t i = 0; i < a->second.MapGrid.size(); ++i) apart += a->second.MapGrid[i] != b->second.MapGrid[i];
            if (apart < l.minCellsApart)
                out.Add(a->first, "differs from " + StageName(b->first) + " in " + std::to_string(apart) + " cells");
        }
}

// A cell of code 0 draws nothing, so the board shows there whatever the
// window showed before: the stage floats in white or in the last stage.
void CheckEmptyCells(const ChapterStages& c, Breaches& out) {
    for (const auto& [id, stage] : c.stages)
        for (size_t i = 0; i < stage.MapGrid.size(); ++i)
            if (stage.MapGrid[i] == mcNone)
                out.Add(id, "cell " + std::to_string(i % kMapWidth) + "," + std::to_string(i / kMapWidth) +
                                " is empty (code 0)");
}

constexpr uint32_t kEnemyKinds = mkChaser | mkSwapChaser | mkWanderer;

// A path reaches a stage knowing a set of mechanics.
using PathState = std::pair<StageId, uint32_t>;

// Walks every path from N-00 through the exits: each stage may bring few new
// mechanics, and the stage that brings one is small and forgiving; where an
// enemy kind is new, a pause costs no life.
void CheckTeaching(const ChapterAnalysis& a, const ChapterLimits& l, StageId id, uint32_t taught, Breaches& out,
                   std::set<PathState>& walked) {
    const auto it = a.stages.find(id);
    if (it == a.stages.end() || !walked.insert({id, taught}).second) return;
    const StageAnalysis& s = it->second;
    for (const ExitAnalysis& e : s.exits) {
        const uint32_t needs = e.figures.mechanics | s.enemyMechanics;
        const uint32_t fresh = needs & ~taught;
        const std::string exit = std::string("exit ") + RouteLetter(e.route);
        if (std::popcount(fresh) > l.newPerStage)
            out.Add(id, exit + " needs " + MechanicNames(fresh) + " untaught on some path");
        if (fresh && s.walkable > size_t(l.firstStageCells))
            out.Add(id, exit + " brings " + MechanicNames(fresh) + " on " + std::to_string(s.walkable) + " cells");
        if (fresh && 100 * s.DeadShare() > l.firstStageDeadPercent)
            out.Add(id, exit + " brings " + MechanicNames(fresh) + " with " + Percent(s.DeadShare()) + " dead");
        if ((fresh & kEnemyKinds) && e.pauseCostsLife > 0)
            out.Add(id, exit + " brings " + MechanicNames(fresh & kEnemyKinds) + ", and a 3 s pause costs a life");
        if (id.number < a.maxStage) CheckTeaching(a, l, {e.route, id.number + 1}, taught | needs, out, walked);
    }
}

}  // namespace

bool ChapterLimits::Set(const std::string& assignment) {
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos) return false;
    const auto value = ParseNumber(assignment.substr(eq + 1), 0, 1000000);
    for (const LimitField& f : kFields)
        if (assignment.compare(0, eq, f.name) == 0 && value) {
            this->*f.value = int(*value);
            return true;
        }
    return false;
}

std::string ChapterLimits::Names() {
    std::string names;
    const ChapterLimits defaults;
    for (const LimitField& f : kFields)
        names += (names.empty() ? "" : " ") + std::string(f.name) + "=" + std::to_string(defaults.*f.value);
    return names;
}

Diagnostics CheckLimits(const ChapterStages& stages, const ChapterAnalysis& analysis, const ChapterLimits& limits) {
    Breaches out;
    CheckExits(analysis, limits, out);
    CheckRamps(analysis, limits, out);
    CheckAlike(stages, limits, out);
    CheckEmptyCells(stages, out);
    std::set<PathState> walked;
    CheckTeaching(analysis, limits, {rtN, 0}, 0, out, walked);
    return out.list;
}

}  // namespace qzstage
