// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "game/board/Routes.h"
#include "tests/tools/StageFixtures.h"
#include "tools/ChapterAnalysis.h"
#include "tools/ChapterLimits.h"
#include "tools/StageAnalysis.h"

using namespace qzstage;

namespace {

const std::string kHead = "hero 1 1\nlife 10\n";

// A corridor: the crystal two cells short of its raised gate.
const std::vector<std::string> kTwoPushes = {
    "#############",
    "#..B.Z#######",
};

// The crystal pushed left reaches its gate; pushed right it sticks in the
// corner for good. From the start (5,2) the mistake takes four keys: L L U R.
const std::vector<std::string> kCornerTrap = {
    "#############",
    "#Z..B.#######",
    "##....#######",
};
const std::string kCornerHead = "hero 5 2\nlife 10\n";

}  // namespace

TEST(AnalysisTest, ShortestSolutionCountsItsPushesAndObjects) {
    const StageAnalysis a = AnalyzeStage(StageFrom(kHead, kTwoPushes));
    ASSERT_TRUE(a.complete);
    ASSERT_EQ(a.exits.size(), 1u);
    const ExitAnalysis& e = a.exits[0];
    EXPECT_EQ(e.route, board::rtB);
    EXPECT_EQ(e.keys, "RRR");
    EXPECT_EQ(e.figures.keys, 3u);
    EXPECT_EQ(e.figures.pushes, 2);
    EXPECT_EQ(e.figures.casts, 0);
    EXPECT_EQ(e.figures.objects, 1);
    EXPECT_EQ(e.figures.mechanics, uint32_t(mkPush));
    EXPECT_EQ(a.dead, 0u);
    EXPECT_FALSE(a.lostIn);
    EXPECT_FALSE(a.enemies);
}

TEST(AnalysisTest, FindsTheDeadPositionsAndTheFewestKeysIntoOne) {
    const StageAnalysis a = AnalyzeStage(StageFrom(kCornerHead, kCornerTrap));
    ASSERT_TRUE(a.complete);
    ASSERT_EQ(a.exits.size(), 1u);
    EXPECT_EQ(a.exits[0].keys, "ULLL");
    EXPECT_EQ(a.exits[0].figures.pushes, 3);
    EXPECT_GT(a.dead, 0u);
    EXPECT_LT(a.dead, a.positions);
    EXPECT_EQ(a.lostIn, 4u);
}

TEST(AnalysisTest, AStoppedSearchClaimsNoDeadPositions) {
    const StageAnalysis a = AnalyzeStage(StageFrom(kCornerHead, kCornerTrap), 5);
    EXPECT_FALSE(a.complete);
    EXPECT_EQ(a.dead, 0u);
    EXPECT_FALSE(a.lostIn);
}

TEST(AnalysisTest, MeasuresWhatASolutionUses) {
    struct Case {
        const char* what;
        std::string head;
        std::vector<std::string> rows;
        std::string keys;
        uint32_t uses;
        int casts;
    };
    const Case cases[] = {
        {"a switch, then over a lowered gate of another family",
         "hero 1 1\nlife 10\n",
         {"#############", "#.b.#########", "#x###########"},
         "RLD",
         mkSwitch | mkGate,
         0},
        {"over fixed floor, bar, pick-up, item",
         "hero 1 1\nlife 10\n",
         {"#############", "#.:=1*#######"},
         "RRRR",
         mkWalkerBar | mkPickup | mkMagicItem,
         0},
        {"a block made, then erased",
         "hero 1 1\nlife 10\nmagic make\n",
         {"#############", "#...#########", "#*..#########"},
         "r*DUr*",
         mkMakeBlock | mkMagicItem | mkEraseBlock,
         2},
    };
    for (const Case& c : cases) {
        const SolutionFigures f = MeasureSolution(StageFrom(c.head, c.rows), c.keys);
        EXPECT_EQ(MechanicNames(f.mechanics), MechanicNames(c.uses)) << c.what;
        EXPECT_EQ(f.casts, c.casts) << c.what;
    }
}

// Fixed floor counts where it is in the way: the crystal has to go round it.
TEST(AnalysisTest, FixedFloorIsNeededWhereItBlocksTheStraightWay) {
    const std::vector<std::string> rows = {
        "#############", "#......######", "#.B.:.Z######", "#......######", "#......######",
    };
    const StageAnalysis a = AnalyzeStage(StageFrom("hero 1 2\nlife 10\n", rows));
    ASSERT_EQ(a.exits.size(), 1u);
    EXPECT_GT(a.exits[0].figures.keys, 4u);
    EXPECT_TRUE(a.exits[0].figures.mechanics & mkFixedFloor);

    std::vector<std::string> walkedOver = rows;
    walkedOver[2] = "#.B...Z######";
    walkedOver[3] = "#...:..######";
    const StageAnalysis b = AnalyzeStage(StageFrom("hero 1 2\nlife 10\n", walkedOver));
    ASSERT_EQ(b.exits.size(), 1u);
    EXPECT_FALSE(b.exits[0].figures.mechanics & mkFixedFloor);
}

// A wanderer passes diagonally between two walls; a chaser steps only
// along a row or a column. A walker bar cages a wanderer but not a chaser.
TEST(AnalysisTest, TellsWhetherEachEnemyCanReachTheHero) {
    struct Case {
        const char* what;
        std::string enemy;
        bool reaches;
    };
    const Case cases[] = {
        {"wanderer walled in", "enemy 1 on 11 3 wanderer M", false},
        {"wanderer at a diagonal gap", "enemy 1 on 10 1 wanderer M", true},
        {"chaser at a diagonal gap", "enemy 1 on 10 1 chaser M", false},
        {"chaser in the hero's room", "enemy 1 on 8 2 chaser M", true},
        {"wanderer below a bar", "enemy 1 on 1 4 wanderer M", false},
        {"chaser below a bar", "enemy 1 on 1 4 chaser M", true},
    };
    const std::vector<std::string> rows = {
        "#############", "#..B.Z####.##", "#.........###", "#=#########.#", "#.###########",
    };
    for (const Case& c : cases) {
        const StageAnalysis a = AnalyzeStage(StageFrom(kHead + c.enemy + "\n", rows));
        ASSERT_TRUE(a.enemies) << c.what;
        EXPECT_EQ(a.reaches[0], c.reaches) << c.what;
        EXPECT_FALSE(a.reaches[1]) << c.what;
    }
}

// With one life point, a chaser in the hero's row catches him while he stands
// still; a walled-in wanderer never does, at any pace.
TEST(AnalysisTest, MeasuresWhatStandingStillCosts) {
    const std::vector<std::string> rows = {
        "#############",
        "#..B.Z#...#.#",
        "#......####.#",
        "#############",
    };
    const StageAnalysis caught = AnalyzeStage(StageFrom("hero 1 1\nlife 1\nenemy 1 on 2 2 chaser B\n", rows));
    ASSERT_EQ(caught.exits.size(), 1u);
    EXPECT_GT(caught.exits[0].pauseCostsLife, 0.0);
    EXPECT_GE(caught.exits[0].pauseHurts, caught.exits[0].pauseCostsLife);

    const StageAnalysis safe = AnalyzeStage(StageFrom("hero 1 1\nlife 1\nenemy 1 on 11 2 wanderer M\n", rows));
    ASSERT_EQ(safe.exits.size(), 1u);
    EXPECT_EQ(safe.exits[0].pauseHurts, 0.0);
    for (const PaceFigures& p : safe.exits[0].paces) {
        EXPECT_EQ(p.hits, 0);
        EXPECT_FALSE(p.lifeLost);
        EXPECT_TRUE(p.cleared);
    }
}

// A chaser two cells behind: a key every 0.3 s outruns its 0.35 s steps, a
// key every 0.6 s lets it catch up on the third key's cell.
TEST(AnalysisTest, CountsTheHitsAtEachPace) {
    const std::vector<std::string> rows = {
        "#############",
        "#....B.Z#####",
    };
    const StageAnalysis a = AnalyzeStage(StageFrom("hero 3 1\nlife 10\nenemy 1 on 1 1 chaser B\n", rows));
    ASSERT_EQ(a.exits.size(), 1u);
    ASSERT_EQ(a.exits[0].keys, "RRR");
    const auto& paces = a.exits[0].paces;
    EXPECT_EQ(paces.front().hits, 0);
    EXPECT_GT(paces.back().hits, 0);
    for (const PaceFigures& p : paces) EXPECT_TRUE(p.cleared);
    // At 0.45 s a key the clear (1.35 s) comes before the chaser's fourth
    // step; at 0.475 s the hero still stands on the cell it steps onto.
    EXPECT_EQ(a.exits[0].slowestSafeMs, 450);
}

// A hero who stands still at the start is left alone as long as the nearest
// enemy needs to walk to him: a chaser d cells along his row takes d steps
// of 0.35 s, a swap chaser d steps of 0.3 s; a walled-in wanderer never comes.
TEST(AnalysisTest, MeasuresTheGraceAtTheStart) {
    const std::vector<std::string> rows = {
        "#############", "#...........#", "##B##########", "##Z##########", "#############", "#.#.#########",
    };
    struct Case {
        const char* what;
        std::string enemies;
        std::optional<int> grace;
    };
    const Case cases[] = {
        {"chaser 6 cells away", "enemy 1 on 7 1 chaser M", 6 * 350},
        {"swap chaser 6 cells away", "enemy 1 on 7 1 swapchaser M", 6 * 300},
        {"the nearer of two", "enemy 1 on 11 1 chaser M\nenemy 2 on 9 1 chaser M", 8 * 350},
        {"wanderer walled in", "enemy 1 on 3 5 wanderer M", std::nullopt},
    };
    for (const Case& c : cases) {
        const StageAnalysis a = AnalyzeStage(StageFrom("hero 1 1\nlife 10\n" + c.enemies + "\n", rows));
        EXPECT_EQ(a.startGraceMs, c.grace) << c.what;
    }
}

// Two boards are alike however one is turned, mirrored or moved: the
// count is of the cells that still differ where they fit best.
TEST(AnalysisTest, CountsTheCellsApartTurnedAndMoved) {
    const std::vector<std::string> room = {
        "#############",
        "#..B.Z#######",
        "#.m..########",
        "#....########",
    };
    const std::vector<std::string> mirroredAndMoved = {
        "#############", "#############", "#############", "#####Z.B..###", "######..m.###", "######....###",
    };
    const std::vector<std::string> turned = {
        "#############", "#...#########", "#.m.#########", "#B..#########", "#...#########", "#Z###########",
    };
    std::vector<std::string> oneCellOff = mirroredAndMoved;
    oneCellOff[5] = "######..%.###";
    struct Case {
        const char* what;
        std::vector<std::string> other;
        int apart;
    };
    const Case cases[] = {
        {"itself", room, 0},
        {"mirrored and moved", mirroredAndMoved, 0},
        {"turned and mirrored", turned, 0},
        {"mirrored, moved, one cell walled", oneCellOff, 1},
    };
    const board::StageData a = StageFrom(kHead, room);
    for (const Case& c : cases) {
        EXPECT_EQ(CellsApart(a, StageFrom(kHead, c.other)), c.apart) << c.what;
        EXPECT_EQ(CellsApart(StageFrom(kHead, c.other), a), c.apart) << c.what;
    }
}

// What one chapter taught, the next need not teach: a big switch stage is a
// lesson in a chapter of its own, and no breach after a chapter with switches.
TEST(AnalysisTest, AChapterBuildsOnWhatTheOnesBeforeTaught) {
    ChapterStages chapter;
    chapter.maxStage = 1;
    chapter.stages[{board::rtN, 0}] = StageFrom(kHead, kTwoPushes);
    chapter.stages[{board::rtB, 1}] = StageFrom("hero 1 1\nlife 10\n", {
                                                                           "#############",
                                                                           "#...........#",
                                                                           "#...........#",
                                                                           "#...........#",
                                                                           "#..b........#",
                                                                           "#...........#",
                                                                           "#..B..z.Z...#",
                                                                       });
    const ChapterAnalysis analysis = AnalyzeChapter(chapter);
    auto lessons = [&](uint32_t taught) {
        std::vector<std::string> found;
        for (const Diagnostic& d : CheckLimits(chapter, analysis, {}, taught))
            if (d.message.find("brings") != std::string::npos) found.push_back(d.ToString());
        return found;
    };
    EXPECT_EQ(lessons(0), (std::vector<std::string>{"B01: exit B brings switch on 65 cells",
                                                    "B01: exit B brings switch with 20% dead"}));
    EXPECT_TRUE(lessons(mkPush | mkSwitch).empty());
    EXPECT_EQ(TaughtMechanics(analysis) & (mkPush | mkSwitch), uint32_t(mkPush | mkSwitch));
}

TEST(AnalysisTest, RampAndNeedsInTheMachineForm) {
    ChapterStages chapter;
    chapter.maxStage = 2;
    chapter.stages[{board::rtN, 0}] = StageFrom(kHead, kTwoPushes);
    chapter.stages[{board::rtB, 1}] = StageFrom(kCornerHead, kCornerTrap);
    chapter.stages[{board::rtB, 2}] = StageFrom(kHead, kTwoPushes);
    std::ostringstream out;
    PrintTsv(out, AnalyzeChapter(chapter));
    const std::string tsv = out.str();
    EXPECT_NE(tsv.find("exit\tN00\tB\t3\t2\t1\t0\t1\t"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("exit\tB01\tB\t4\t3\t2\t0\t1\t"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("ramp\tB\t4,3\t3,2\t0,0\t0\n"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("needs\tB01\tpush\n"), std::string::npos) << tsv;
}

TEST(AnalysisTest, GoalsAreSetByName) {
    ChapterLimits limits;
    EXPECT_TRUE(limits.Set("min-cells-apart=12"));
    EXPECT_EQ(limits.minCellsApart, 12);
    for (const char* wrong : {"min-cells-apart", "min-cells-apart=x", "no-such-goal=3", "=3"})
        EXPECT_FALSE(limits.Set(wrong)) << wrong;
    EXPECT_EQ(limits.minCellsApart, 12);
    EXPECT_NE(ChapterLimits::Names().find("thin-pushes=1"), std::string::npos);
}

// A chapter of two stages, each breaking one goal, and the goal that lets it pass.
TEST(AnalysisTest, LimitsNameEachBreach) {
    // Two pushes: the first one, then the one against the gate.
    const std::pair<std::string, std::vector<std::string>> kTwoPushesApart = {
        "hero 1 2\nlife 10\n",
        {"#############", "#############", "#..B.Z#######", "#############", "#############", "#...........#"}};
    // A chaser two cells behind (see CountsTheHitsAtEachPace). B01 of a chapter
    // of one stage is on the last third of its route.
    const std::pair<std::string, std::vector<std::string>> kChaserRow = {
        "hero 3 1\nlife 10\nenemy 1 on 1 1 chaser B\n",
        {"#############", "#....B.Z#####", "#############", "#############", "#############", "#.#.#.#.#.#.#"}};
    const std::vector<std::string> onePush = {
        "#############", "#.BZ#########", "#############", "#############", "#############", "#...........#",
    };
    struct Case {
        const char* what;
        std::pair<std::string, std::vector<std::string>> b01;
        std::string goal;
        std::string breach;
    };
    const Case cases[] = {
        {"a stage like N-00", {kHead, kTwoPushes}, "min-cells-apart=0", "N00: differs from B01 in 0 cells"},
        {"an exit of one push",
         {kHead, onePush},
         "thin-pushes=-1",
         "B01: exit B is trivial: 0 pushes before the clear, 0 casts"},
        {"an exit of one push before the clear", kTwoPushesApart, "thin-pushes=0",
         "B01: exit B is trivial: 1 pushes before the clear, 0 casts"},
        {"a chaser that hits while the hero stands still", kChaserRow, "late-pause-hit-percent=100",
         "B01: exit B: a 3 s pause costs a hit at"},
        {"a chaser that catches a slow player", kChaserRow, "late-safe-pace-ms=450",
         "B01: exit B is hit at a pace slower than 450 ms a key"},
        {"a chaser that comes at once", kChaserRow, "start-grace-ms=700",
         "B01: an enemy hits a hero standing still at the start after 700 ms"},
    };
    for (const Case& c : cases) {
        ChapterStages chapter;
        chapter.maxStage = 1;
        chapter.stages[{board::rtN, 0}] = StageFrom(kHead, kTwoPushes);
        chapter.stages[{board::rtB, 1}] = StageFrom(c.b01.first, c.b01.second);
        const ChapterAnalysis analysis = AnalyzeChapter(chapter);
        auto breaches = [&](const ChapterLimits& limits) {
            std::string all;
            for (const Diagnostic& d : CheckLimits(chapter, analysis, limits)) all += d.ToString() + "\n";
            return all;
        };
        EXPECT_NE(breaches({}).find(c.breach), std::string::npos) << c.what << "\n" << breaches({});
        ChapterLimits relaxed;
        ASSERT_TRUE(relaxed.Set(c.goal));
        EXPECT_EQ(breaches(relaxed).find(c.breach), std::string::npos) << c.what;
    }
}

// Code 0 draws nothing: the limits name every such cell, in the margin as in
// the playing area, and nothing in a chapter without one.
TEST(AnalysisTest, LimitsNameEveryEmptyCell) {
    ChapterStages chapter;
    chapter.maxStage = 1;
    chapter.stages[{board::rtN, 0}] = StageFrom(kHead, {"_############", "#..B.Z#######"});
    chapter.stages[{board::rtB, 1}] = StageFrom(kHead, {"############_", "#.._B.Z######"});
    auto empties = [&] {
        std::vector<std::string> found;
        for (const Diagnostic& d : CheckLimits(chapter, AnalyzeChapter(chapter), {}))
            if (d.message.find("empty") != std::string::npos) found.push_back(d.ToString());
        return found;
    };
    EXPECT_EQ(empties(),
              (std::vector<std::string>{"N00: cell 0,0 is empty (code 0)", "B01: cell 12,0 is empty (code 0)",
                                        "B01: cell 3,1 is empty (code 0)"}));
    chapter.stages[{board::rtN, 0}] = StageFrom(kHead, kTwoPushes);
    chapter.stages[{board::rtB, 1}] = StageFrom(kHead, kTwoPushes);
    EXPECT_TRUE(empties().empty());
}
