// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/Path.h"
#include "tests/support/TempDir.h"
#include "tests/tools/StageFixtures.h"
#include "tools/Chapter.h"
#include "tools/Check.h"
#include "tools/FileBytes.h"

using namespace qzstage;
using board::StageData;

namespace {

// A walled room of 11 x 10 cells with the hero inside.
StageData Room() {
    // Twelve rows of 13 cells: walls at y 0 and 11, and free cells at x 1 to 11 and y 1 to 10. The
    // hero starts at (2, 2) with life 3, and no check should object to the room unchanged.
    std::vector<std::string> rows(1, "#############");
    for (int y = 1; y < 11; ++y) rows.push_back("#...........#");
    rows.push_back("#############");
    return StageFrom("hero 2 2\nlife 3", rows);
}

// The grid is stored row by row, so (12, 4) is cell 12 + 13 * 4 = 64. Coordinates are not checked
// and must lie on the 13 by 12 board.
void Set(StageData& s, int x, int y, uint8_t code) { s.MapGrid[size_t(x + 13 * y)] = code; }

// Searches the printed form, so a text may span the file name and the message, as in
// "MAP_DATA.N00: missing".
bool Mentions(const Diagnostics& list, const std::string& text) {
    for (const Diagnostic& d : list)
        if (d.ToString().find(text) != std::string::npos) return true;
    return false;
}

// Joins a list for failure output, so that an unexpected diagnostic can be read without a rerun.
std::string All(const Diagnostics& list) {
    std::string all;
    for (const Diagnostic& d : list) all += d.ToString() + "\n";
    return all;
}

}  // namespace

TEST(CheckTest, RangesAndEnclosureOfAStage) {
    // Each case makes one change to a fresh room, apart from the inner wall cases, so the expected
    // error can be traced to it. Values just inside a limit stand beside values just outside, such
    // as spell 3 and spell 4. The hero on the wall ring is within the board but fails the
    // enclosure check, because the area is followed from where he stands.
    const struct {
        const char* what;
        std::function<void(StageData&)> change;
        const char* error;  // nullptr: the stage stays valid
    } kCases[] = {
        {"the room as it is", [](StageData&) {}, nullptr},
        {"hero left of the board", [](StageData& s) { s.MyX = -1; }, "the hero starts at (-1, 2), outside"},
        {"hero below the board", [](StageData& s) { s.MyY = 12; }, "outside the board"},
        {"hero on the last cell inside", [](StageData& s) { s.MyX = 11, s.MyY = 10; }, nullptr},
        {"life 0", [](StageData& s) { s.MyLife = 0; }, "life at stage start is 0"},
        {"spell 4", [](StageData& s) { s.MyMagic = 4; }, "spell 4 is none of 0..3"},
        {"spell -1", [](StageData& s) { s.MyMagic = -1; }, "spell -1"},
        {"spell 3", [](StageData& s) { s.MyMagic = 3; }, nullptr},
        {"enemy state 2", [](StageData& s) { s.Enemy[1].Active = 2; }, "enemy 2: state 2 is neither"},
        {"active enemy outside",
         [](StageData& s) {
             // The fields are state, x, y, kind and colour. Columns end at 12, so x 13 is outside.
             // Messages count enemies from 1, so slot 0 is enemy 1.
             s.Enemy[0] = {1, 13, 3, 0, 0};
         },
         "enemy 1 starts at (13, 3)"},
        {"active enemy kind 3",
         [](StageData& s) {
             s.Enemy[2] = {1, 5, 5, 3, 0};
         },
         "enemy 3: kind 3"},
        {"active enemy colour 3",
         [](StageData& s) {
             // Kind 2 is valid, which leaves the colour as the one thing to object to.
             s.Enemy[2] = {1, 5, 5, 2, 3};
         },
         "enemy 3: colour 3"},
        {"inactive slot holds anything",
         [](StageData& s) {
             // With state 0 the other fields are not looked at, however far out of range they are.
             s.Enemy[0] = {0, -9, 99, 7, -4};
         },
         nullptr},
        {"active enemy in the room",
         [](StageData& s) {
             // Kind 2 and colour 2 are the highest values accepted.
             s.Enemy[0] = {1, 6, 6, 2, 2};
         },
         nullptr},
        {"gap in the top wall", [](StageData& s) { Set(s, 5, 0, board::mcFloor); }, "reaches the edge at (5, 0)"},
        {"nothing in the wall", [](StageData& s) { Set(s, 12, 4, board::mcNone); }, "reaches the edge at (12, 4)"},
        {"raised gate in the wall", [](StageData& s) { Set(s, 0, 3, board::mcGateUpG); }, "not enclosed"},
        {"obstacle in the wall", [](StageData& s) { Set(s, 0, 3, board::mcObstacle); }, nullptr},
        {"hero on the wall ring", [](StageData& s) { s.MyX = 0; }, "reaches the edge at (0, 2)"},
        {"gap beyond an inner wall",
         [](StageData& s) {
             // A full column of wall at x 6 cuts the room in two. The hero is on the left, so the
             // gap at (12, 5) cannot be reached and the stage stays valid.
             for (int y = 1; y < 11; ++y) Set(s, 6, y, board::mcWall);
             Set(s, 12, 5, board::mcFloor);
         },
         nullptr},
        {"enemy beyond the inner wall reaches the gap",
         [](StageData& s) {
             // The same wall and gap, but an active enemy at (9, 9) stands on the right side. The
             // enclosure check starts from active enemies as well as from the hero, so it finds
             // the gap.
             for (int y = 1; y < 11; ++y) Set(s, 6, y, board::mcWall);
             Set(s, 12, 5, board::mcFloor);
             s.Enemy[1] = {1, 9, 9, 0, 1};
         },
         "reaches the edge at (12, 5)"},
    };
    for (const auto& c : kCases) {
        StageData s = Room();
        c.change(s);
        const StageProblems p = CheckStage(s, "MAP_DATA.N00");
        if (!c.error) {
            // Only errors have to be absent; a warning would not make the stage invalid.
            EXPECT_TRUE(p.errors.empty()) << c.what << ":\n" << All(p.errors);
            continue;
        }
        EXPECT_TRUE(Mentions(p.errors, c.error)) << c.what << ":\n" << All(p.errors);
        // The name passed to CheckStage is taken over unchanged as the file of the diagnostic.
        EXPECT_EQ(p.errors.at(0).file, "MAP_DATA.N00") << c.what;
    }
}

TEST(CheckTest, UnknownTileCodesAreWarnedOnce) {
    StageData s = Room();
    // Code 6 is placed twice but gives one warning, naming its first place, (3, 3). Code 200 gives
    // the second, hence two in total. Unknown codes do not make the stage invalid.
    Set(s, 3, 3, 6);
    Set(s, 4, 4, 6);
    Set(s, 5, 5, 200);
    const StageProblems p = CheckStage(s, "f");
    EXPECT_TRUE(p.errors.empty());
    ASSERT_EQ(p.warnings.size(), 2u) << All(p.warnings);
    EXPECT_TRUE(Mentions(p.warnings, "tile code 6 at (3, 3)"));
    EXPECT_TRUE(Mentions(p.warnings, "tile code 200 at (5, 5)"));
}

namespace {

// A compiled chapter of three stages: N00 clears to B and G, both of which
// clear to M; 1 is the last stage.
struct ChapterFolder {
    ChapterFolder() {
        // The hero starts between B with Z on his left and G with X on his right, which gives the
        // stage its two clears.
        Write("N00", StageFrom("hero 3 1\nlife 1", {"#############", "#ZB..G.X#####"}));
        Write("G01", StageFrom("hero 2 1\nlife 1", {"#############", "#..M.Y#######"}));
        Write("B01", StageFrom("hero 2 1\nlife 1", {"#############", "#..M.Y#######"}));
        // With 1 as last stage, the M clears of G01 and B01 need no M02.
        dir.Write("chapter/HENDATA.QZ", HenDataBytes(1));
    }
    // The ".txt" is added because StageIdFromSourceName accepts only source file names. The result
    // is dereferenced unchecked, so name must be a valid one such as "G01". The parent folder is
    // created first, since the B and G stages lie in subfolders.
    void Write(const std::string& name, const StageData& s) const {
        const StageId id = *StageIdFromSourceName(name + ".txt");
        std::filesystem::create_directories(std::filesystem::path(Native(id)).parent_path());
        WriteFileBytes(Native(id), board::EncodeStage(s));
    }
    // Takes the path from StageFilePath, so the tests touch the very files that belong to a stage
    // id without spelling out the layout.
    std::string Native(StageId id) const { return platform::NativePath(StageFilePath(Folder(), id)); }
    std::string Folder() const { return dir / "chapter"; }
    ChapterReport Check() const { return CheckChapter(Folder()); }

    TempDir dir;
};

}  // namespace

TEST(CheckTest, AGoodChapterPasses) {
    // The temporary folder is gone after this statement; the report is returned by value and stays
    // usable.
    const ChapterReport r = ChapterFolder().Check();
    EXPECT_TRUE(r.errors.empty()) << All(r.errors);
    EXPECT_TRUE(r.warnings.empty()) << All(r.warnings);
    EXPECT_EQ(r.maxStage, 1);
    ASSERT_EQ(r.stages.size(), 3u);
    EXPECT_EQ(r.stages[0].id, (StageId{0, 0}));
    // Index 1 is B, 2 is G and 3 is M, so N00 has its two clears and none to M.
    EXPECT_TRUE(r.stages[0].solution.routes[1]);
    EXPECT_TRUE(r.stages[0].solution.routes[2]);
    EXPECT_FALSE(r.stages[0].solution.routes[3]);
}

TEST(CheckTest, EachRouteANonLastStageClearsToMustExist) {
    ChapterFolder f;
    // Route 2, number 1 is G01, one of the two stages that N00 clears to.
    std::filesystem::remove(f.Native({2, 1}));
    const ChapterReport r = f.Check();
    EXPECT_TRUE(Mentions(r.errors, "MAP_DATA.N00: clears to route G, but")) << All(r.errors);
    EXPECT_TRUE(Mentions(r.errors, "MAP_DATA.G01 is missing")) << All(r.errors);
    // Both texts above belong to the same diagnostic, and the missing file is reported once. B01
    // is still there, so route B gives no error.
    EXPECT_EQ(r.errors.size(), 1u) << All(r.errors);
}

TEST(CheckTest, TheLastStageNeedsNoNextStage) {
    // G01 clears to M; there is no M02 and none is needed with 1 as last stage.
    ChapterFolder f;
    EXPECT_TRUE(f.Check().errors.empty());
    // Raising the last stage to 2 makes G01 and B01 stages that must lead on. Both clear to M and
    // there is no M02, so each gets an error of its own.
    f.dir.Write("chapter/HENDATA.QZ", HenDataBytes(2));
    const ChapterReport r = f.Check();
    EXPECT_TRUE(Mentions(r.errors, "MAP_DATA.G01: clears to route M, but")) << All(r.errors);
    EXPECT_TRUE(Mentions(r.errors, "MAP_DATA.B01: clears to route M, but")) << All(r.errors);
}

TEST(CheckTest, BrokenFilesAreNamed) {
    const struct {
        const char* what;
        std::function<void(const ChapterFolder&)> change;
        const char* error;
    } kCases[] = {
        {"short stage file",
         [](const ChapterFolder& f) {
             // The size has to be exact: one byte less is refused here and one byte more in the
             // next case.
             std::vector<uint8_t> bytes = ReadFileBytes(f.Native({2, 1}));
             bytes.pop_back();
             WriteFileBytes(f.Native({2, 1}), bytes);
         },
         "MAP_DATA.G01: a stage file has 224 bytes, this one 223"},
        {"long stage file",
         [](const ChapterFolder& f) {
             std::vector<uint8_t> bytes = ReadFileBytes(f.Native({1, 1}));
             bytes.push_back(0);
             WriteFileBytes(f.Native({1, 1}), bytes);
         },
         "MAP_DATA.B01: a stage file has 224 bytes, this one 225"},
        {"no first stage",
         [](const ChapterFolder& f) {
             std::filesystem::remove(f.Native({0, 0}));
         },
         "MAP_DATA.N00: missing: every game starts there"},
        {"no descriptor", [](const ChapterFolder& f) { std::filesystem::remove(f.dir / "chapter/HENDATA.QZ"); },
         "HENDATA.QZ: missing"},
        {"descriptor of 335 bytes",
         [](const ChapterFolder& f) {
             // One byte short of the fixed 336, although the last stage number near the start is
             // still complete.
             std::vector<uint8_t> bytes = HenDataBytes(1);
             bytes.pop_back();
             f.dir.Write("chapter/HENDATA.QZ", bytes);
         },
         "HENDATA.QZ: a chapter descriptor has 336 bytes, this one 335"},
        {"last stage 0", [](const ChapterFolder& f) { f.dir.Write("chapter/HENDATA.QZ", HenDataBytes(0)); },
         "last stage number 0 is none of 1..33"},
        {"last stage 34", [](const ChapterFolder& f) { f.dir.Write("chapter/HENDATA.QZ", HenDataBytes(34)); },
         "last stage number 34"},
        {"unsolvable stage",
         [](const ChapterFolder& f) {
             // Differs from the good G01 only in having X where that has Y, and this is enough to
             // leave the M stage without a clear.
             f.Write("G01", StageFrom("hero 2 1\nlife 1", {"#############", "#..M.X#######"}));
         },
         "MAP_DATA.G01: cannot be cleared"},
        {"open stage",
         [](const ChapterFolder& f) {
             // Row 1 is free up to x 12, the edge of the board, so the corridor is open on the
             // right.
             f.Write("B01", StageFrom("hero 2 1\nlife 1", {"#############", "#..M.Y......."}));
         },
         "MAP_DATA.B01: the playing area is not enclosed"},
    };
    for (const auto& c : kCases) {
        ChapterFolder f;
        c.change(f);
        const ChapterReport r = f.Check();
        // Looks for the expected error among possibly several, since one broken file can cause
        // further errors elsewhere in the chapter.
        EXPECT_TRUE(Mentions(r.errors, c.error)) << c.what << ":\n" << All(r.errors);
    }
}

TEST(CheckTest, StrayStagesAreWarned) {
    ChapterFolder f;
    // The bytes are copied from good stages, so both files are sound in themselves and only their
    // place in the chapter is reported.
    f.dir.Write("chapter/_M_/MAP_DATA.M01", ReadFileBytes(f.Native({2, 1})));  // no stage clears to M
    f.dir.Write("chapter/_B_/MAP_DATA.B02", ReadFileBytes(f.Native({1, 1})));  // beyond the last stage
    const ChapterReport r = f.Check();
    // Stray stages are warnings and not errors, which fits the build accepting sources that no
    // clear leads to.
    EXPECT_TRUE(r.errors.empty()) << All(r.errors);
    EXPECT_TRUE(Mentions(r.warnings, "MAP_DATA.M01: no clear of another stage leads here")) << All(r.warnings);
    EXPECT_TRUE(Mentions(r.warnings, "MAP_DATA.B02: not a stage of this chapter")) << All(r.warnings);
}
