// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>

#include "game/files/Tape.h"
#include "game/files/TapeShelf.h"
#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "tests/support/TempDir.h"

using files::Tape;
using files::TapeEnd;
using files::TapeInput;

namespace {

// Checks tapes as text and the shelf that keeps them in a chapter folder. Sample builds a valid
// tape, WriteTape turns it into lines, and ReadTape gives back either an equal tape or an error
// that starts with file and line. The shelf tests pass tapes to KeepTape and load the last attempt
// and the stage's best again to see which one was stored. Many cases edit the written text by
// searching for Sample's values, so a change to those values has to be carried into the search
// strings and line numbers.
Tape Sample(const std::string& chapter = "./QZ_DAT/SANSHOKU") {
    Tape t;
    t.chapter = chapter;
    t.route = 2;
    t.stage = 5;
    t.digest = 0x0123456789abcdefull;
    t.seed = 0xfedcba9876543210ull;
    t.rest = 4;
    t.maxStage = 8;
    t.cleared.ClearN00 = 1;
    t.cleared.Clear[6] = 1;
    // The second field is written as '>' and the fifth as "shift": the second input becomes "120
    // key 37 shift @6,7" and the sixth "910 > enemy 1 @-1,12".
    t.inputs = {{0, 0, TapeInput::Kind::Key, 38, 0, 6, 7},    {120, 0, TapeInput::Kind::Key, 37, 1, 6, 7},
                {125, 0, TapeInput::Kind::Char, 32, 0, 6, 7}, {350, 0, TapeInput::Kind::Enemy, 2, 0, 10, 3},
                {900, 0, TapeInput::Kind::Key, 'G', 0, 6, 8}, {910, 1, TapeInput::Kind::Enemy, 1, 0, -1, 12},
                {990, 0, TapeInput::Kind::Save, 3, 0, 6, 8}};
    t.end = {TapeEnd::Kind::Clear, 3};
    return t;
}

}  // namespace

TEST(TapeTest, WrittenTapesReadBackTheSame) {
    for (const TapeEnd end :
         {TapeEnd{TapeEnd::Kind::Clear, 1}, TapeEnd{TapeEnd::Kind::GiveUp, 0}, TapeEnd{TapeEnd::Kind::GameOver, 0},
          TapeEnd{TapeEnd::Kind::Left, 0}, TapeEnd{TapeEnd::Kind::Quit, 0}}) {
        // The blank, the backslashes and the non-ASCII letters show that the path is taken to the
        // end of its line, not to the first blank.
        Tape t = Sample(".\\QZ_DAT\\はじまり 2");
        t.end = end;
        const files::TapeParse back = files::ReadTape(files::WriteTape(t), "t.tap");
        ASSERT_TRUE(back.tape) << back.error;
        EXPECT_EQ(*back.tape, t) << files::EndText(end);
    }
}

TEST(TapeTest, OneInputALineThatAPersonCanRead) {
    const std::string text = files::WriteTape(Sample());
    EXPECT_NE(text.find("\nstage G05\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n120 key 37 shift @6,7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n910 > enemy 1 @-1,12\n"), std::string::npos) << text;
    // 7 is the number of inputs, which the reader checks against the lines it found, and M is the
    // route 3 of the clear.
    EXPECT_NE(text.find("\nend 7 clear M\n"), std::string::npos) << text;
}

// Outside input: every fault refused with the file and the line it lies on.
TEST(TapeTest, MalformedTapesAreRefusedWithFileAndLine) {
    const std::string good = files::WriteTape(Sample());
    // Edits the first match in a fresh copy, so the cases do not affect each other. The searched
    // text has to occur in the sample, as replace throws when handed the npos of a failed find.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        std::string where;
    } kCases[] = {
        {"", "t.tap:0:"},
        {replaced("qztape 1", "qztape 2"), "t.tap:1:"},
        {replaced("chapter ./QZ_DAT/SANSHOKU", "chapter"), "t.tap:2:"},
        {replaced("stage G05", "stage Q05"), "t.tap:3:"},
        {replaced("stage G05", "stage G99"), "t.tap:3:"},
        {replaced("digest 0123456789abcdef", "digest 0123456789abcdeg"), "t.tap:4:"},
        {replaced("seed fedcba9876543210", "seed fedcba987654321"), "t.tap:5:"},
        {replaced("rest 4", "rest -1"), "t.tap:6:"},
        {replaced("maxstage 8", "maxstage 34"), "t.tap:7:"},
        {replaced("cleared 1", "cleared 2"), "t.tap:8:"},
        {replaced("0 key 38 @6,7\n", "0 key @6,7\n"), "t.tap:9:"},
        {replaced("0 key 38 @6,7\n", "0 key 38\n"), "t.tap:9:"},
        {replaced("0 key 38 @6,7\n", "0 key 38 @6;7\n"), "t.tap:9:"},
        {replaced("120 key 37 shift", "120 key 37 ctrl"), "t.tap:10:"},
        {replaced("125 char 32", "-125 char 32"), "t.tap:11:"},
        {replaced("350 enemy 2", "350 enemy 4"), "t.tap:12:"},
        {replaced("0 key 38", "0 > key 38"), "t.tap:9:"},
        {replaced("910 > enemy 1", "910 > > enemy 1"), "t.tap:14:"},
        {replaced("990 save 3", "990 jump 3"), "t.tap:15:"},
        {replaced("end 7", "end 6"), "t.tap:16:"},
        {replaced("clear M", "clear N"), "t.tap:16:"},
        {replaced("clear M", "won"), "t.tap:16:"},
        {good + "0 key 38 @6,7\n", "t.tap:17:"},
        {replaced("350 enemy", "99999999999999999999 enemy"), "t.tap:12:"},
        // Beyond a day: no attempt lasts that long, and a replay could not wait for it.
        {replaced("350 enemy", "86400001 enemy"), "t.tap:12:"},
        {replaced("350 enemy", "9223372036854775807 enemy"), "t.tap:12:"},
        {std::string(files::kMaxTapeBytes + 1, '\n'), "t.tap:0: larger than"},
    };
    for (const auto& c : kCases) {
        const files::TapeParse parsed = files::ReadTape(c.text, "t.tap");
        EXPECT_FALSE(parsed.tape) << c.text;
        EXPECT_EQ(parsed.error.rfind(c.where, 0), 0u) << parsed.error << "\n" << c.text;
    }
}

// A tape cut anywhere, at a line or inside one, is refused, never read as a
// shorter attempt.
TEST(TapeTest, TheLastMomentOfADayAndTheLargestTapeAreRead) {
    Tape t = Sample();
    // Exactly 24 * 60 * 60 * 1000 ms; one more is refused in the table above.
    t.inputs.back().ms = 86400000;
    const std::string text = files::WriteTape(t);
    EXPECT_TRUE(files::ReadTape(text, "t.tap").tape);
    // A chapter path may end in blanks: a tape of exactly the largest size.
    std::string padded = text;
    // The blanks go in just before the line end of the chapter line, where they count as part of
    // the path, and bring the text to the limit exactly.
    padded.insert(padded.find("\nstage"), files::kMaxTapeBytes - text.size(), ' ');
    ASSERT_EQ(padded.size(), files::kMaxTapeBytes);
    const files::TapeParse parsed = files::ReadTape(padded, "t.tap");
    EXPECT_TRUE(parsed.tape) << parsed.error;
}

TEST(TapeTest, TruncatedTapesAreRefused) {
    const std::string good = files::WriteTape(Sample());
    // Covers every shorter start, from the empty text to the one that lacks only the final line
    // end; even that one has to be refused.
    for (size_t n = 0; n < good.size(); ++n) {
        const files::TapeParse parsed = files::ReadTape(good.substr(0, n), "t.tap");
        EXPECT_FALSE(parsed.tape) << n;
        EXPECT_FALSE(parsed.error.empty()) << n;
    }
}

TEST(TapeTest, DigestTellsEveryByte) {
    std::vector<uint8_t> stage(224, 17);
    const uint64_t digest = files::StageDigest(stage);
    for (size_t i = 0; i < stage.size(); ++i) {
        std::vector<uint8_t> edited = stage;
        edited[i] = 18;
        EXPECT_NE(files::StageDigest(edited), digest) << i;
    }
    // Length counts as well: a single zero byte must not look like no bytes at all.
    EXPECT_NE(files::StageDigest({}), files::StageDigest({0}));
}

class TapeShelfTest : public ::testing::Test {
protected:
    // The number of inputs serves as the tape's mark, by which Kept tells which attempt a file
    // holds. The chapter is the temporary folder, since KeepTape is given no other path.
    Tape Attempt(size_t inputs, TapeEnd end) const {
        Tape t = Sample(dir.Path());
        t.inputs.assign(inputs, {0, 0, TapeInput::Kind::Enemy, 1, 0});
        t.end = end;
        return t;
    }
    // Returns 0 after recording a failure. The check is an EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    size_t Kept(const std::string& path) const {
        const files::TapeLoad load = files::LoadTape(path);
        EXPECT_TRUE(load.tape) << path << " " << load.error;
        return load.tape ? load.tape->inputs.size() : 0;
    }

    // Must stay above best and last, whose initialisers use its path.
    TempDir dir;
    const TapeEnd clear{TapeEnd::Kind::Clear, 1};
    // Route 2 and stage 5 repeat what Sample sets; the two have to change together.
    const std::string best = files::BestTapePath(dir.Path(), 2, 5);
    const std::string last = files::LastTapePath(dir.Path());
};

TEST_F(TapeShelfTest, KeepsTheLastAttemptAndTheShortestClear) {
    EXPECT_FALSE(files::LoadTape(best).tape);
    // No file gives no tape and no error, which sets it apart from a file that is there but
    // unreadable.
    EXPECT_TRUE(files::LoadTape(best).error.empty());
    files::KeepTape(Attempt(20, clear));
    files::KeepTape(Attempt(25, clear));
    EXPECT_EQ(Kept(best), 20u);
    EXPECT_EQ(Kept(last), 25u);
    // Shorter than the best of 20 but not a clear, so it replaces only the last attempt.
    files::KeepTape(Attempt(5, {TapeEnd::Kind::GiveUp, 0}));
    EXPECT_EQ(Kept(best), 20u);
    EXPECT_EQ(Kept(last), 5u);
    files::KeepTape(Attempt(12, clear));
    EXPECT_EQ(Kept(best), 12u);
    EXPECT_EQ(best, dir.Path() + "\\TAPES\\G05.TAP");
}

// Beside the slots, in a folder of their own: the slots stay as they were.
TEST_F(TapeShelfTest, NeverTouchesTheSlots) {
    dir.Write("USR_DATA._1_", {1, 2, 3});
    files::KeepTape(Attempt(3, clear));
    EXPECT_EQ(dir.Read("USR_DATA._1_"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TAPES"));
}

TEST_F(TapeShelfTest, AFailedWriteLosesNoOlderTape) {
    files::KeepTape(Attempt(20, clear));
    {
        platform::FileFault full(platform::FileFault::Where::Write, ENOSPC, 10);
        // A clear of 3 inputs would replace both the last attempt and the best of 20, so both
        // files are at stake. The fault ends with the block, before Kept reads them.
        EXPECT_THROW(files::KeepTape(Attempt(3, clear)), platform::FileError);
    }
    EXPECT_EQ(Kept(best), 20u);
    EXPECT_EQ(Kept(last), 20u);
}

// A tape the reader would refuse is not kept: the older one stays.
TEST_F(TapeShelfTest, AnAttemptTooLongToReadBackIsNotKept) {
    files::KeepTape(Attempt(3, clear));
    Tape day = Attempt(2, clear);
    // With 2 inputs this clear would beat the best of 3; only the time, one millisecond over a
    // day, rules it out.
    day.inputs.back().ms = 86400001;
    // An input line takes at least 10 bytes, "0 enemy 1" and its line end, before its position is
    // added, so this many lines exceed the limit.
    const Tape huge = Attempt(files::kMaxTapeBytes / 10, clear);
    ASSERT_GT(files::WriteTape(huge).size(), files::kMaxTapeBytes);
    for (const Tape& t : {day, huge}) {
        files::KeepTape(t);
        EXPECT_EQ(Kept(last), 3u);
        EXPECT_EQ(Kept(best), 3u);
    }
}

// Only the names the shelf writes for a stage count as that stage's best: not
// the last attempt, nor a stray file, another case, a stage beyond the last or
// a folder.
TEST_F(TapeShelfTest, ListsOnlyTheStagesItKeepsABestOf) {
    // The content is no tape, yet G05, N00 and B33 are listed: the names decide, without the files
    // being read as tapes.
    for (const char* name : {"TAPES/G05.TAP", "TAPES/N00.TAP", "TAPES/B33.TAP", "TAPES/LAST.TAP", "TAPES/NOTES.TAP",
                             "TAPES/b06.tap", "TAPES/G06.tap", "TAPES/M34.TAP", "TAPES/B5.TAP", "TAPES/N01.TAP"})
        dir.Write(name, {'x'});
    std::filesystem::create_directories(dir / "TAPES/M07.TAP");
    // Sorted as text, so B33 comes before G05 and N00 last, not in route order.
    EXPECT_EQ(files::BestTapeStages(dir.Path()), (std::vector<std::string>{"B33", "G05", "N00"}));
    EXPECT_EQ(files::BestTapePath(dir.Path(), "G05"), best);
}

// A best tape spoilt on disk is replaced by the next clear, whatever its length.
TEST_F(TapeShelfTest, AnUnreadableBestIsReplaced) {
    files::KeepTape(Attempt(3, clear));
    dir.Write("TAPES/G05.TAP", {'x'});
    EXPECT_FALSE(files::LoadTape(best).error.empty());
    // Far longer than the earlier clear of 3, so it would lose on length; it is kept because the
    // file in its place cannot be read.
    files::KeepTape(Attempt(30, clear));
    EXPECT_EQ(Kept(best), 30u);
}
