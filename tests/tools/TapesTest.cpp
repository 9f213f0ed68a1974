// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "game/files/Tape.h"
#include "game/files/TapeShelf.h"
#include "tests/support/TempDir.h"
#include "tools/FileBytes.h"
#include "tools/Tapes.h"

namespace {

// The shipped chapter is only read. Tests that add or remove tapes inside a chapter work on a copy
// in a temporary folder.
const std::string kChapter = std::string(QZ_INSTALL_DIR) + "/QZ_DAT/SANSHOKU";

files::Tape Shipped(const std::string& name) {
    // A tape that fails to load is a non-fatal failure and yields an empty tape, so the reason is
    // reported and the calling test goes on.
    const files::TapeLoad load = files::LoadTape(kChapter + "/SOLUTION/" + name);
    EXPECT_TRUE(load.tape) << name << ": " << load.error;
    return load.tape.value_or(files::Tape{});
}

void Put(const TempDir& dir, const std::string& name, const files::Tape& tape) {
    const std::string text = files::WriteTape(tape);
    dir.Write(name, {text.begin(), text.end()});
}

int QzstageStatus(const std::string& args) {
    // The command goes through the shell with its output dropped, so only the exit status counts.
    // A run that didn't end normally gives -1, which no test expects.
    const int status = std::system((std::string(QZSTAGE) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first key that moved the hero, turned into a turn on the spot.
size_t HoldFirstStep(files::Tape& tape) {
    // No key seen yet. The first key only sets the position to compare with, so a move made by
    // that key is not noticed. With keys at (2,5), (2,5), (3,5) the third gets the shift and 3 is
    // returned. Other kinds of input are skipped but still counted, because the result is a number
    // from 1 into the whole tape; 0 means no move was found.
    int32_t x = -1, y = -1;
    for (size_t i = 0; i < tape.inputs.size(); ++i) {
        files::TapeInput& in = tape.inputs[i];
        if (in.kind != files::TapeInput::Kind::Key) continue;
        if (x >= 0 && (in.x != x || in.y != y)) {
            in.shift = true;
            return i + 1;
        }
        x = in.x, y = in.y;
    }
    return 0;
}

}  // namespace

// A shipped tape with one input edited fails at that input, by number; the
// command's exit status tells it.
TEST(TapesTest, AnEditedTapeFailsAtTheEditedInput) {
    for (const char* name : {"B04-B.tap", "M08-M.tap", "G06-G.tap"}) {
        files::Tape tape = Shipped(name);
        const size_t edited = HoldFirstStep(tape);
        ASSERT_GT(edited, 0u) << name;
        TempDir dir;
        Put(dir, "TAPES/edited.tap", tape);
        const std::vector<qzstage::VerifyRow> rows = qzstage::VerifyTapes(kChapter, dir / "TAPES", false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(rows[0].ok);
        // rfind with position 0 matches at the start alone, so this is a prefix test. The space
        // and colon after the number keep input 1 from matching input 12.
        EXPECT_EQ(rows[0].result.rfind("ends at input " + std::to_string(edited) + ": the hero at ", 0), 0u)
            << name << ": " << rows[0].result;
    }
}

TEST(TapesTest, ForeignAndChangedTapesAreRefused) {
    TempDir dir;
    files::Tape changed = Shipped("B04-B.tap");
    // Flipping one bit is enough to make the digest differ from the stage's, while the tape itself
    // stays well formed.
    changed.digest ^= 1;
    Put(dir, "TAPES/changed.tap", changed);
    files::Tape foreign = Shipped("B04-B.tap");
    foreign.chapter = ".\\QZ_DAT\\HAJIMARI";
    Put(dir, "TAPES/foreign.tap", foreign);
    dir.Write("TAPES/cut.tap", {'q', 'z'});
    const std::vector<qzstage::VerifyRow> rows = qzstage::VerifyTapes(kChapter, dir / "TAPES", false);
    // The rows come in order of file name, not in the order written above: changed, cut, foreign.
    // The indexes below depend on that.
    ASSERT_EQ(rows.size(), 3u);
    for (const qzstage::VerifyRow& r : rows) EXPECT_FALSE(r.ok) << r.tape;
    EXPECT_EQ(rows[0].result, "stage changed since recorded");
    EXPECT_NE(rows[1].result.find("cut.tap:1: "), std::string::npos) << rows[1].result;
    EXPECT_NE(rows[2].result.find("foreign.tap:2: a tape of chapter"), std::string::npos) << rows[2].result;
    EXPECT_EQ(QzstageStatus("verify --tapes " + (dir / "TAPES")), 1);
}

// A player's tapes as the game keeps them verify like the shipped ones.
TEST(TapesTest, APlayersKeptTapesVerify) {
    TempDir dir;
    // The kept name has an upper-case extension and no route letter, so the stage and route can't
    // depend on the shipped naming. The route in the result comes from playing the tape.
    Put(dir, "TAPES/B05.TAP", Shipped("B05-B.tap"));
    const std::vector<qzstage::VerifyRow> rows = qzstage::VerifyTapes(kChapter, dir / "TAPES", false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].ok) << rows[0].result;
    EXPECT_EQ(rows[0].result, "clears to route B");
    EXPECT_EQ(QzstageStatus("verify " + kChapter), 0);
}

// The tapes' folder named as a player types it, from inside the chapter
// folder or from the tapes' own.
TEST(TapesTest, APlayersTapesVerifyByARelativePath) {
    TempDir dir;
    const std::string chapter = dir / "SANSHOKU";
    // The whole chapter is copied so that TAPES can lie inside it, as it does for a player. The
    // command is given just the tapes' path and has to find the chapter from there, even when that
    // path is a bare "." or ends in a slash.
    std::filesystem::copy(kChapter, chapter, std::filesystem::copy_options::recursive);
    Put(dir, "SANSHOKU/TAPES/B05.TAP", Shipped("B05-B.tap"));
    for (const auto& [from, path] : {std::pair<std::string, std::string>{chapter, "TAPES"},
                                     {chapter, "TAPES/"},
                                     {chapter, "./TAPES"},
                                     {chapter + "/TAPES", "."},
                                     {dir.Path(), "SANSHOKU/TAPES"}}) {
        SCOPED_TRACE(from + " " + path);
        // The cd takes place before the program starts, so QZSTAGE must not be a relative path.
        const std::string command = "cd '" + from + "' && " + QZSTAGE + " verify --tapes " + path + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    }
}

// Every stage must have a tape that clears it: a chapter missing one fails.
TEST(TapesTest, AStageWithoutATapeFails) {
    TempDir dir;
    const std::string chapter = dir / "SANSHOKU";
    std::filesystem::copy(kChapter, chapter, std::filesystem::copy_options::recursive);
    // Every tape of the stage, whichever route it clears to.
    std::vector<std::filesystem::path> tapes;
    // The paths are collected first and removed afterwards, because it is unspecified whether a
    // directory iterator notices files deleted while it runs.
    for (const auto& e : std::filesystem::directory_iterator(chapter + "/SOLUTION"))
        if (e.path().filename().string().rfind("G08-", 0) == 0) tapes.push_back(e.path());
    ASSERT_FALSE(tapes.empty());
    for (const std::filesystem::path& tape : tapes) std::filesystem::remove(tape);
    // With true, a stage that no tape clears gets a row of its own after the tapes' rows. The
    // tests above pass false and get one row per tape, though their folders lack tapes for most
    // stages.
    const std::vector<qzstage::VerifyRow> rows = qzstage::VerifyTapes(chapter, chapter + "/SOLUTION", true);
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_TRUE(rows[i].ok) << rows[i].tape << ": " << rows[i].result;
    EXPECT_EQ(rows.back().stage, "G08");
    EXPECT_EQ(rows.back().result, "no tape clears it");
    EXPECT_FALSE(rows.back().ok);
}
