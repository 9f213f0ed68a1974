// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "game/files/StageFiles.h"
#include "game/files/TapeShelf.h"
#include "game/play/PlaySession.h"
#include "platform/Path.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"
#include "tools/Check.h"
#include "tools/FileBytes.h"
#include "tools/Tapes.h"

using namespace qzstage;
namespace fs = std::filesystem;

namespace {

// Returns the folders right below QZ_CHAPTER_SOURCES that hold a regular chapter.txt. Directory
// iteration has no specified order, so the sort is what gives the build, and the chapter numbers
// it hands out, the same order on every machine.
std::vector<std::string> ChapterSources() {
    std::vector<std::string> dirs;
    for (const fs::directory_entry& e : fs::directory_iterator(QZ_CHAPTER_SOURCES))
        if (fs::is_regular_file(e.path() / "chapter.txt")) dirs.push_back(e.path().string());
    std::sort(dirs.begin(), dirs.end());
    return dirs;
}

// A text that does not parse yields a default ChapterInfo rather than an error. SetUpTestSuite
// calls this only after the build has accepted the same sources.
ChapterInfo Info(const std::string& dir) {
    const std::vector<uint8_t> bytes = ReadFileBytes(dir + "/chapter.txt");
    return ParseChapterText(std::string(bytes.begin(), bytes.end()), dir).chapter.value_or(ChapterInfo{});
}

// Indexed by route number, 0 for N to 3 for M. The letters are full-width, as the game shows them
// in its stage label.
const char* const kLabels[] = {"Ｎ", "Ｂ", "Ｇ", "Ｍ"};

}  // namespace

// The bundled chapters built once into a temporary installation and checked.
class BundledChaptersTest : public ::testing::Test {
protected:
    // Pairs what the source text says with what CheckChapter found in the built folder, so a test
    // can hold one against the other.
    struct Chapter {
        ChapterInfo info;
        std::string folder;
        ChapterReport report;
    };

    // Runs once for the suite, because building and solving every chapter for each test would
    // repeat the same work. On a failed build it returns early, leaving built_ false and chapters_
    // empty, which is why every test asserts built_ first.
    static void SetUpTestSuite() {
        install_ = new TempDir;
        const std::vector<std::string> sources = ChapterSources();
        built_ = BuildInstallation(install_->Path(), sources, {}, buildErrors_);
        if (!built_) return;
        for (const std::string& dir : sources) {
            const ChapterInfo info = Info(dir);
            // Built chapters lie below QZ_DAT under the folder name from chapter.txt, which need
            // not be the name of the source directory.
            const std::string folder = *install_ / ("QZ_DAT/" + info.folder);
            chapters_.push_back({info, folder, CheckChapter(folder)});
        }
    }
    static void TearDownTestSuite() {
        delete install_;
        chapters_.clear();
    }

    // These are static because googletest creates a new fixture object for each test. The tests
    // only read them, so they can run in any order. The directory has to stay until the last test,
    // since each folder in chapters_ points into it.
    static TempDir* install_;
    static bool built_;
    static Diagnostics buildErrors_;
    static std::vector<Chapter> chapters_;
};

TempDir* BundledChaptersTest::install_ = nullptr;
bool BundledChaptersTest::built_ = false;
Diagnostics BundledChaptersTest::buildErrors_;
std::vector<BundledChaptersTest::Chapter> BundledChaptersTest::chapters_;

TEST_F(BundledChaptersTest, EveryChapterBuildsAndPassesTheCheck) {
    // The streamed text is evaluated only when the assertion fails, so at(0) is not reached with
    // the empty error list of a good build.
    ASSERT_TRUE(built_) << buildErrors_.at(0).ToString();
    ASSERT_FALSE(chapters_.empty());
    for (const Chapter& c : chapters_) {
        // ADD_FAILURE does not end the test, so one run lists the errors and warnings of every
        // chapter. Warnings fail here too, a stricter rule than the build itself applies.
        for (const Diagnostic& d : c.report.errors) ADD_FAILURE() << d.ToString();
        for (const Diagnostic& d : c.report.warnings) ADD_FAILURE() << "warning: " << d.ToString();
        // The left side was read back from the built chapter and the right side from chapter.txt,
        // so this catches a last stage number lost or altered while building.
        EXPECT_EQ(c.report.maxStage, c.info.maxStage) << c.folder;
        EXPECT_FALSE(c.report.stages.empty()) << c.folder;
    }
}

// The bundled set is meant to be worth playing: at least sixty stages in at
// least three chapters, so that a chapter dropped from the sources shows here.
TEST_F(BundledChaptersTest, ThreeChaptersHoldSixtyStages) {
    ASSERT_TRUE(built_) << buildErrors_.at(0).ToString();
    size_t stages = 0;
    // Counts the stages the checker reported, not the source files.
    for (const Chapter& c : chapters_) stages += c.report.stages.size();
    EXPECT_GE(chapters_.size(), 3u);
    EXPECT_GE(stages, 60u);
}

// Every solution the checker finds, pressed key by key into the game in the
// installed chapter: the stage clears on the last key, and the game goes on to
// the route's next stage or, after the last stage, ends the chapter.
TEST_F(BundledChaptersTest, EverySolutionClearsItsStageInTheGame) {
    ASSERT_TRUE(built_) << buildErrors_.at(0).ToString();
    for (const Chapter& c : chapters_) {
        const ChapterInfo& info = c.info;
        for (const StageReport& stage : c.report.stages) {
            // Routes 1 to 3 are B, G and M. Index 0 stands for N, the opening stage, to which no
            // clear leads.
            for (int32_t route = 1; route <= 3; ++route) {
                const auto& keys = stage.solution.routes[size_t(route)];
                if (!keys) continue;
                const std::string what =
                    info.folder + " " + StageName(stage.id) + " to " + board::RouteLetter(route) + ": " + *keys;
                Recorder view;
                // Each solution gets a fresh view and session, so no message or board state
                // carries over from the one before. The fixed seed keeps the run repeatable.
                play::PlaySession session(view, std::make_unique<board::SeededRandom>(1),
                                          std::make_unique<files::DiskStages>());
                board::Board& b = session.Game();
                // The chapter must be set before StartStage, so that the stage comes from the
                // installed folder and the session knows which stage is the last.
                b.HenInfo = {info.name, c.folder, info.maxStage};
                session.StartStage(stage.id.route, stage.id.number);
                // The search plays without enemies, so its keys are only valid on a board without
                // them. This has to follow StartStage, which sets the stage up. The board counts
                // its enemies from 1, unlike StageData, which counts from 0.
                for (int n = 1; n <= 3; ++n) b.Enemy[n].Active = 0;
                size_t pressed = 0;
                for (const char k : *keys) {
                    // Stops at the first message, so pressed counts the keys up to and including
                    // the one that cleared. If a 12-key solution cleared on its 10th key, pressed
                    // would stay 10 and the comparison below would fail. If the stage never
                    // clears, the counts agree and the message check fails instead.
                    if (!view.messages.empty()) break;
                    play::Press(session, play::KeyFor(k).value());
                    ++pressed;
                }
                EXPECT_EQ(pressed, keys->size()) << what << ": cleared early";
                // Compares the whole list, so a second message or a different one fails as well.
                ASSERT_EQ(view.messages, std::vector<std::string>{"STAGE CLEAR"}) << what;
                // Clearing N00 to route 2 leads to G01: the route just cleared becomes the current
                // one and the number goes up by one.
                if (stage.id.number < info.maxStage) {
                    EXPECT_EQ(b.UsrData.Route, route) << what;
                    EXPECT_EQ(b.UsrData.StageNo, stage.id.number + 1) << what;
                    char number[16];
                    // The precision pads to two digits, so stage 5 on route 2 is expected as
                    // "Ｇ－05", with a full-width dash.
                    std::snprintf(number, sizeof number, "%.2d", stage.id.number + 1);
                    EXPECT_EQ(view.stageLabel, std::string(kLabels[route]) + "－" + number) << what;
                } else {
                    EXPECT_EQ(view.modalResult, board::kChapterComplete) << what;
                }
            }
        }
    }
}

// Every route the solver finds for a stage has a shipped tape, and every
// shipped tape clears its stage with the enemies on the board.
TEST_F(BundledChaptersTest, ShippedTapesClearEveryRouteWithTheEnemies) {
    ASSERT_TRUE(built_) << buildErrors_.at(0).ToString();
    for (const Chapter& c : chapters_) {
        for (const StageReport& stage : c.report.stages) {
            for (int32_t route = 1; route <= 3; ++route) {
                // Only routes the search found require a tape here. This loop checks that the file
                // exists; playing it is left to VerifyTapes below.
                if (!stage.solution.routes[size_t(route)]) continue;
                const std::string tape =
                    platform::NativePath(files::SolutionTapePath(c.folder, stage.id.route, stage.id.number, route));
                EXPECT_TRUE(fs::is_regular_file(tape)) << tape;
            }
        }
        // Goes through the tapes in the folder rather than the routes found above, so a tape for a
        // route the search misses is verified too.
        for (const VerifyRow& row :
             VerifyTapes(c.folder, platform::NativePath(files::SolutionFolder(c.folder)), true)) {
            EXPECT_TRUE(row.ok) << c.folder << " " << row.tape << ": " << row.result;
            // Checked apart from row.ok, so a tape whose result text reports hits fails even if
            // its row is marked ok.
            EXPECT_EQ(row.result.find(" hit"), std::string::npos) << c.folder << " " << row.tape << " takes hits";
        }
    }
}

// Routes a chaser opens by recolouring a crystal: the search, which plays
// without enemies, finds no clear to the route, while the shipped tape, played
// with the enemies, clears to it unhurt.
TEST_F(BundledChaptersTest, ChasersOpenRoutesTheSearchCannotReach) {
    ASSERT_TRUE(built_) << buildErrors_.at(0).ToString();
    struct Case {
        const char* folder;
        const char* stage;
        int32_t route;
    };
    const Case cases[] = {
        {"SANSHOKU", "M03", board::rtG},
    };
    for (const Case& k : cases) {
        // The asserts after this search and the two below stop the test before an end iterator
        // could be dereferenced.
        const auto chapter = std::find_if(chapters_.begin(), chapters_.end(),
                                          [&](const Chapter& c) { return c.info.folder == k.folder; });
        ASSERT_NE(chapter, chapters_.end()) << k.folder;
        const std::string what = std::string(k.folder) + " " + k.stage + " to " + board::RouteLetter(k.route);
        const auto stage = std::find_if(chapter->report.stages.begin(), chapter->report.stages.end(),
                                        [&](const StageReport& s) { return StageName(s.id) == k.stage; });
        ASSERT_NE(stage, chapter->report.stages.end()) << what;
        // Keeps the case meaningful: if the search came to find this route, the stage would no
        // longer show a route that needs a chaser.
        EXPECT_FALSE(stage->solution.routes[size_t(k.route)]) << what << ": the search clears it without enemies";
        // Tapes are named after the stage and the target route, here "M03-G.tap".
        const std::string tape = std::string(k.stage) + "-" + board::RouteLetter(k.route) + ".tap";
        const std::vector<VerifyRow> rows =
            VerifyTapes(chapter->folder, platform::NativePath(files::SolutionFolder(chapter->folder)), false);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const VerifyRow& r) { return r.tape == tape; });
        ASSERT_NE(row, rows.end()) << what << ": no shipped tape";
        // An exact match, so a result with anything added, such as a count of hits, does not pass.
        EXPECT_EQ(row->result, std::string("clears to route ") + board::RouteLetter(k.route)) << what;
    }
}
