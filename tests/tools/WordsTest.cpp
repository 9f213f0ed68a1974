// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "game/board/Routes.h"
#include "game/files/StageWords.h"
#include "tests/support/TempDir.h"
#include "tests/tools/StageFixtures.h"
#include "tools/Chapter.h"
#include "tools/Check.h"
#include "tools/Words.h"

using namespace qzstage;

namespace {

const std::string kStage = StageSource("hero 2 1\nlife 1", {"#############", "#..G.X#######"});
// With maxstage 1 the chapter consists of N00 and G01, the two stages Source writes. Its folder IN
// is where the build puts it, under QZ_DAT.
const std::string kChapter = "name A\nfolder IN\nmaxstage 1\n";
const std::string kIppoSjis = "\x88\xea\x95\xe0";  // 一歩

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// One line for each diagnostic and an empty string for none, so comparing with "" checks that
// there are none and shows them if there are.
std::string All(const Diagnostics& list) {
    std::string out;
    for (const Diagnostic& d : list) out += d.ToString() + "\n";
    return out;
}

// A chapter source whose N00 starts with the given lines.
struct Source {
    // The files lie in this object's own temporary folder, so a Source has to outlive each build
    // that reads from Folder(). G01 gets no words, which lets tests see how a stage without them
    // is treated.
    explicit Source(const std::string& n00Head) {
        dir.Write("ch/chapter.txt", {kChapter.begin(), kChapter.end()});
        const std::string n00 = n00Head + kStage;
        dir.Write("ch/N00.txt", {n00.begin(), n00.end()});
        dir.Write("ch/G01.txt", {kStage.begin(), kStage.end()});
    }
    std::string Folder() const { return dir / "ch"; }
    TempDir dir;
};

}  // namespace

TEST(WordsTest, TheBuildWritesTheWordsOnlyForAChapterThatHasThem) {
    TempDir out;
    Diagnostics errors;
    const Source worded("title 一歩\nhint 押す前に \"よく\" 見て\n");
    ASSERT_TRUE(BuildInstallation(out.Path(), {worded.Folder()}, {}, errors)) << All(errors);
    const std::string file = Text(out.Read("QZ_DAT/IN/MAPWORDS.INI"));
    // The 19 bytes are 7 for the section line, 6 for "Title=", 4 for the two Shift-JIS characters
    // and 2 for the line end. The UTF-8 of the source would take 6 bytes for the same title.
    EXPECT_EQ(file.substr(0, 19), "[N00]\r\nTitle=" + kIppoSjis + "\r\n");
    const files::ChapterWords read = files::ParseChapterWords(file);
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.stages.size(), 1u) << "G01 has no words";
    EXPECT_EQ(read.Of(board::rtN, 0)->title, kIppoSjis);
    EXPECT_EQ(All(CheckChapter(out / "QZ_DAT/IN").errors), "");

    // The same chapter rebuilt without words: no file, not even the old one.
    const Source plain("");
    // Builds into the same folder as before, so the words file of the first build is still there
    // and the build has to remove it.
    ASSERT_TRUE(BuildInstallation(out.Path(), {plain.Folder()}, {}, errors)) << All(errors);
    EXPECT_FALSE(std::filesystem::exists(out / "QZ_DAT/IN/MAPWORDS.INI"));
    EXPECT_EQ(All(CheckChapter(out / "QZ_DAT/IN").errors), "");
}

TEST(WordsTest, WordsTheGameCouldNotShowAsWrittenStopTheBuild) {
    // One byte over the limit of 64. The hint case below has just 240 characters, but its last one
    // takes two bytes in Shift-JIS: 239 + 2 = 241, over the limit of 240. So the limits count
    // encoded bytes, not characters.
    const std::string longTitle(65, 'x');
    const struct {
        const char* what;
        std::string head;
        std::string error;
    } kCases[] = {
        {"no Shift-JIS form", "# words\ntitle smile \xF0\x9F\x99\x82\n",
         "N00.txt:2: title has a character that Shift-JIS cannot hold"},
        {"title the game would cut", "title " + longTitle + "\n", "N00.txt:1: title is longer than 64 Shift-JIS bytes"},
        {"hint the game would cut", "hint " + std::string(239, 'x') + "あ\n",
         "N00.txt:1: hint is longer than 240 Shift-JIS bytes"},
        {"quotes the file would lose", "title \"一歩\"\n", "N00.txt:1: title in quotes"},
    };
    for (const auto& c : kCases) {
        // A new output folder and error list for each case, so that one case's message can't
        // satisfy the next.
        TempDir out;
        const Source source(c.head);
        Diagnostics errors;
        EXPECT_FALSE(BuildInstallation(out.Path(), {source.Folder()}, {}, errors)) << c.what;
        EXPECT_NE(All(errors).find(c.error), std::string::npos) << c.what << ": " << All(errors);
    }
}

TEST(WordsTest, CheckReportsAMalformedWordsFileWithItsLines) {
    TempDir out;
    Diagnostics errors;
    const Source source("");
    // A good build comes first, so the words file written over it in each case is the one thing
    // that can be reported.
    ASSERT_TRUE(BuildInstallation(out.Path(), {source.Folder()}, {}, errors)) << All(errors);
    const std::string folder = out / "QZ_DAT/IN";
    const struct {
        const char* what;
        std::string file;
        std::string errors, warnings;
    } kCases[] = {
        {"good", "[N00]\r\nTitle=a\r\n[G01]\r\nHint=b\r\n", "", ""},
        {"a line of nothing", "[N00]\r\nTitle=a\r\nrubbish\r\n",
         folder + "/MAPWORDS.INI:3: neither a [section] nor a Key=value line\n", ""},
        {"an unknown key", "[G01]\nName=x\n", folder + "/MAPWORDS.INI:2: unknown key 'Name' (Title or Hint)\n", ""},
        {"no Shift-JIS", "[N00]\nTitle=\x81\x30\n", folder + "/MAPWORDS.INI: [N00]: a text that is no Shift-JIS\n", ""},
        {"a stage the chapter lacks", "[B01]\nTitle=x\n[G02]\nTitle=y\n", "",
         folder + "/MAPWORDS.INI: [B01]: no such stage in this chapter\n" + folder +
             "/MAPWORDS.INI: [G02]: no such stage in this chapter\n"},
    };
    for (const auto& c : kCases) {
        out.Write("QZ_DAT/IN/MAPWORDS.INI", {c.file.begin(), c.file.end()});
        const ChapterReport report = CheckChapter(folder);
        // The whole lists are compared, so an extra message fails too. Broken syntax, unknown keys
        // and bad encoding are errors, while a well-formed section for a stage the chapter lacks
        // is a warning. In the encoding case 0x81 opens a two-byte character that 0x30 can't
        // complete.
        EXPECT_EQ(All(report.errors), c.errors) << c.what;
        EXPECT_EQ(All(report.warnings), c.warnings) << c.what;
    }
}

TEST(WordsTest, TheTranslatorsListHoldsEveryNameAndTextOnceEscaped) {
    const Source first("title 一歩\nhint 押す \"前\" に \\ 見て\n");
    const Source second("title 一歩\n");
    Diagnostics errors;
    // One folder is given with a slash at the end and one without, and both must be labelled
    // "ch/". The second call below leaves the slash out and expects the identical list.
    const std::string list = WordsForTranslation({first.Folder() + "/", second.Folder()}, errors);
    EXPECT_EQ(All(errors), "");
    EXPECT_NE(list.find("    QT_TRANSLATE_NOOP(\"StageWords\", \"一歩\"),  // ch/N00.txt, title\n"), std::string::npos)
        << list;
    // The list is C++ source, so quotes and backslashes in a hint must come out escaped, or the
    // string literal would end early.
    EXPECT_NE(list.find("QT_TRANSLATE_NOOP(\"StageWords\", \"押す \\\"前\\\" に \\\\ 見て\"),"), std::string::npos)
        << list;
    EXPECT_NE(list.find("    QT_TRANSLATE_NOOP(\"StageWords\", \"A\"),  // ch/chapter.txt, name\n"), std::string::npos)
        << "the chapter's name, translated like its words: " << list;
    // The first and last places found are the same just when the text occurs once. It stands under
    // the first source that has it.
    EXPECT_EQ(list.find("一歩"), list.rfind("一歩")) << "a text two stages share is listed once";
    EXPECT_EQ(list, WordsForTranslation({first.Folder(), second.Folder()}, errors)) << "the same for the same sources";

    const Source broken("title\n");
    // The returned list is ignored: this call is about the syntax error reaching the caller's
    // diagnostics with its file and line.
    WordsForTranslation({broken.Folder()}, errors);
    EXPECT_NE(All(errors).find("N00.txt:1: 'title' needs its text after it"), std::string::npos) << All(errors);
}
