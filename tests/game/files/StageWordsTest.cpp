// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board/Routes.h"
#include "game/files/StageWords.h"
#include "tests/support/TempDir.h"

using files::ChapterWords;
using files::StageWords;

namespace {

// Shift-JIS: "一歩" and "ソ", whose second byte is a backslash.
const std::string kIppo = "\x88\xea\x95\xe0";
const std::string kSo = "\x83\x5c";

// Here n counts copies, not bytes: 32 copies of the two-byte kSo make 64 bytes.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Joins the problems into one text in their order, so a single comparison covers their number,
// line numbers and wording. An empty result means there were none.
std::string Problems(const ChapterWords& words) {
    std::string out;
    for (const auto& p : words.problems) out += std::to_string(p.line) + ": " + p.message + "\n";
    return out;
}

}  // namespace

TEST(StageWordsTest, ReadsWhatIsWritten) {
    const std::map<ChapterWords::StageKey, StageWords> stages = {
        {{board::rtN, 0}, {kIppo, "push " + kSo}},
        {{board::rtB, 5}, {"only a title", ""}},
        {{board::rtM, 33}, {"", "only a hint"}},
        {{board::rtG, 2}, {"", ""}},
    };
    const std::string bytes = files::ChapterWordsBytes(stages);
    EXPECT_EQ(bytes.find("[G02]"), std::string::npos) << "a stage without words has no section";
    // Pins the layout: CRLF line ends, Title before Hint, and the Shift-JIS bytes unchanged. The
    // hint ends in the backslash byte of kSo, right before the line end, where it must not act as
    // an escape.
    EXPECT_NE(bytes.find("[N00]\r\nTitle=" + kIppo + "\r\nHint=push " + kSo + "\r\n"), std::string::npos);
    const ChapterWords read = files::ParseChapterWords(bytes);
    EXPECT_EQ(Problems(read), "");
    auto expected = stages;
    // G02 had two empty texts and so got no section; reading cannot bring it back. B05 and M33,
    // with one empty text each, do return.
    expected.erase({board::rtG, 2});
    EXPECT_EQ(read.stages, expected);
    ASSERT_NE(read.Of(board::rtB, 5), nullptr);
    EXPECT_EQ(read.Of(board::rtB, 5)->title, "only a title");
    // A stage without a section gives a null pointer, not empty words.
    EXPECT_EQ(read.Of(board::rtB, 6), nullptr);
}

TEST(StageWordsTest, ToleratesWhatItCannotRead) {
    // 65 bytes: the 32nd kSo fills bytes 64 and 65, so a plain cut at 64 would keep its lead byte
    // alone. The expected title drops the whole character and has 63 bytes.
    const std::string title65 = "a" + Repeat(kSo, 32);
    const struct {
        const char* what;
        // The junk case passes its length of 9 because the text contains zero bytes, which would
        // otherwise end it early. Its '[' is not at the start of the line, so the '=' makes that
        // line a key.
        std::string file;
        ChapterWords::StageKey stage;
        StageWords words;  // of stage
        // Expected in full, with lines counted from 1 and names echoed as the file spells them,
        // such as [m02]. Keys below a refused or repeated section add no problem of their own, as
        // Title=y under [B34] shows.
        std::string problems;
    } kCases[] = {
        {"INI spelling: case, blanks, quotes, LF, comments",
         "; words\n [b07] \n title = ' A ' \nHINT=\"x\"\n",
         {board::rtB, 7},
         {" A ", "x"},
         ""},
        {"no final line end", "[G01]\r\nTitle=t", {board::rtG, 1}, {"t", ""}, ""},
        {"empty file", "", {board::rtN, 0}, {}, ""},
        {"binary junk",
         std::string("\0\xff[\x01=\n\xfe\0\n", 9),
         {board::rtN, 0},
         {},
         "1: a key before the first stage's section\n2: neither a [section] nor a Key=value line\n"},
        {"key before any section",
         "Title=x\n[N00]\nTitle=y\n",
         {board::rtN, 0},
         {"y", ""},
         "1: a key before the first stage's section\n"},
        {"section of no stage, its keys skipped",
         "[N01]\nTitle=x\n[B34]\nTitle=y\n[B00]\n[X05]\n[B5]\n",
         {board::rtN, 0},
         {},
         "1: [N01] names no stage (N00, B01 .. M33)\n3: [B34] names no stage (N00, B01 .. M33)\n"
         "5: [B00] names no stage (N00, B01 .. M33)\n6: [X05] names no stage (N00, B01 .. M33)\n"
         "7: [B5] names no stage (N00, B01 .. M33)\n"},
        {"unclosed section", "[M02\nTitle=x\n", {board::rtM, 2}, {}, "1: a section name ends with ']'\n"},
        {"section twice: the first kept",
         "[M02]\nTitle=a\n[m02]\nTitle=b\n",
         {board::rtM, 2},
         {"a", ""},
         "3: [m02] given twice: the first is used\n"},
        {"key twice: the first kept",
         "[M02]\nHint=a\nhint=b\n",
         {board::rtM, 2},
         {"", "a"},
         "3: hint given twice in this section: the first is used\n"},
        {"unknown key", "[M02]\nName=a\n", {board::rtM, 2}, {}, "2: unknown key 'Name' (Title or Hint)\n"},
        {"overlong title cut between characters",
         "[N00]\nTitle=" + title65 + "\n",
         {board::rtN, 0},
         {"a" + Repeat(kSo, 31), ""},
         "2: Title longer than 64 bytes: it is cut\n"},
        {"overlong hint cut",
         "[N00]\nHint=" + Repeat("h", 300) + "\n",
         {board::rtN, 0},
         {"", Repeat("h", 240)},
         "2: Hint longer than 240 bytes: it is cut\n"},
        {"a lead byte at the very end",
         "[N00]\nTitle=" + Repeat("a", 63) + "\x88" + "\n",
         {board::rtN, 0},
         {Repeat("a", 63) + "\x88", ""},
         ""},
    };
    for (const auto& c : kCases) {
        const ChapterWords read = files::ParseChapterWords(c.file);
        const StageWords* words = read.Of(c.stage.first, c.stage.second);
        // A stage that was not found compares as empty words, so the cases expecting {} do not
        // tell a missing section from an empty one.
        EXPECT_EQ(words ? *words : StageWords{}, c.words) << c.what;
        EXPECT_EQ(Problems(read), c.problems) << c.what;
    }
}

TEST(StageWordsTest, AHugeFileIsReadOnlyAtItsStart) {
    std::string file = "[N00]\r\nTitle=first\r\n";
    while (file.size() <= files::kMaxWordsFileBytes) file += "; padding\r\n";
    // The padding has already pushed the file past the limit, so this section starts beyond what
    // is read, while N00 lies at the very start.
    file += "[B01]\r\nTitle=beyond\r\n";
    const ChapterWords read = files::ParseChapterWords(file);
    ASSERT_NE(read.Of(board::rtN, 0), nullptr);
    EXPECT_EQ(read.Of(board::rtB, 1), nullptr);
    ASSERT_FALSE(read.problems.empty());
    EXPECT_EQ(read.problems[0].line, 0);
}

TEST(StageWordsTest, AChapterFolderWithoutTheFileHasNoWords) {
    TempDir dir;
    // A missing words file is a normal state and raises nothing.
    EXPECT_TRUE(files::ReadChapterWords(dir.Path()).stages.empty());
    std::filesystem::create_directory(dir / files::kStageWordsFile);  // there, but no file to read
    EXPECT_TRUE(files::ReadChapterWords(dir.Path()).stages.empty());
    // The folder has the words file's name and must go before a file can take its place.
    std::filesystem::remove(dir / files::kStageWordsFile);
    const std::string ini = "[G03]\r\nTitle=t\r\n";
    dir.Write(files::kStageWordsFile, {ini.begin(), ini.end()});
    const ChapterWords read = files::ReadChapterWords(dir.Path());
    ASSERT_NE(read.Of(board::rtG, 3), nullptr);
    EXPECT_EQ(read.Of(board::rtG, 3)->title, "t");
}
