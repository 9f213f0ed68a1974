// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/IniFile.h"
#include "tests/support/TempDir.h"
#include "tests/tools/StageFixtures.h"
#include "tools/Chapter.h"

using namespace qzstage;

namespace {

// Four characters of two bytes each, written as escapes so that the expected bytes depend neither
// on the encoding of this source nor on ToShiftJis, which is itself under test.
const std::string kNameSjis = "\x93\xfc\x96\xe5\x82\xcc\x8f\xcd";  // 入門の章

// Lets byte vectors be compared as strings, which googletest prints readably on failure.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::string kStage = StageSource("hero 2 1\nlife 1", {"#############", "#..G.X#######"});

}  // namespace

TEST(ChapterTest, ReadsNameFolderAndLastStage) {
    // One text covers several reading rules: a comment line is skipped, padding after the keyword
    // and at the line end is dropped, a space inside the name is kept, and numbers may be
    // hexadecimal. 0x21 is 33, the highest last stage allowed.
    const ChapterParse p =
        ParseChapterText("# intro\nname   入門の章 その一 \nfolder INTRO_1\nmaxstage 0x21\n", "chapter.txt");
    ASSERT_TRUE(p.chapter) << p.errors.at(0).ToString();
    EXPECT_EQ(p.chapter->name, "入門の章 その一");
    EXPECT_EQ(p.chapter->folder, "INTRO_1");
    EXPECT_EQ(p.chapter->maxStage, 33);
}

TEST(ChapterTest, MalformedSourcesNameFileAndLine) {
    const struct {
        const char* what;
        const char* text;
        int line;
        const char* message;
    } kCases[] = {
        {"unknown keyword", "name a\nfolder F\nmaxstage 1\ntitle x\n", 4, "unknown keyword 'title'"},
        {"name twice", "name a\nname b\nfolder F\nmaxstage 1\n", 2, "name given twice (first on line 1)"},
        {"empty name", "name\nfolder F\nmaxstage 1\n", 1, "name is empty"},
        {"name beyond Shift-JIS", "name 😀\nfolder F\nmaxstage 1\n", 1, "Shift-JIS cannot hold"},
        {"name in quotes", "name \"x\"\nfolder F\nmaxstage 1\n", 1, "name in quotes"},
        {"folder with a slash", "name a\nfolder a/b\nmaxstage 1\n", 2, "folder 'a/b' must be made of"},
        {"folder with a backslash", "name a\nfolder a\\b\nmaxstage 1\n", 2, "must be made of"},
        {"folder dot-dot", "name a\nfolder ..\nmaxstage 1\n", 2, "must be made of"},
        {"folder two words", "name a\nfolder a b\nmaxstage 1\n", 2, "'folder' takes 1 value"},
        {"maxstage 0", "name a\nfolder F\nmaxstage 0\n", 3, "maxstage must be a number in 1..33, not '0'"},
        {"maxstage 34", "name a\nfolder F\nmaxstage 34\n", 3, "not '34'"},
        {"no maxstage", "name a\nfolder F\n", 2, "no 'maxstage' line"},
        {"no name", "folder F\nmaxstage 3\n", 2, "no 'name' line"},
        {"no folder", "name a\nmaxstage 3\n", 2, "no 'folder' line"},
    };
    for (const auto& c : kCases) {
        const ChapterParse p = ParseChapterText(c.text, "ch/chapter.txt");
        // A single error is enough to withhold the chapter; callers never get a half-filled one.
        EXPECT_FALSE(p.chapter) << c.what;
        ASSERT_FALSE(p.errors.empty()) << c.what;
        const std::string first = p.errors[0].ToString();
        const std::string prefix = "ch/chapter.txt:" + std::to_string(c.line) + ": ";
        EXPECT_EQ(first.substr(0, prefix.size()), prefix) << c.what << ": " << first;
        EXPECT_NE(first.find(c.message), std::string::npos) << c.what << ": " << first;
    }
}

TEST(ChapterTest, StageSourceNames) {
    // A source name is one capital of N, B, G or M, exactly two digits and ".txt"; the letters map
    // to routes 0 to 3 in that order. The refused names each break one of these parts.
    const struct {
        const char* name;
        bool ok;
        StageId id;
    } kCases[] = {
        {"N00.txt", true, {0, 0}}, {"B01.txt", true, {1, 1}}, {"G05.txt", true, {2, 5}}, {"M33.txt", true, {3, 33}},
        {"X01.txt", false, {}},    {"B1.txt", false, {}},     {"B001.txt", false, {}},   {"b01.txt", false, {}},
        {"B0a.txt", false, {}},    {"B01.bin", false, {}},
    };
    for (const auto& c : kCases) {
        const auto id = StageIdFromSourceName(c.name);
        EXPECT_EQ(bool(id), c.ok) << c.name;
        // Guards the dereference. A mismatch between id and c.ok has already been reported by the
        // line above.
        if (id && c.ok) {
            EXPECT_EQ(*id, c.id) << c.name;
        }
    }
    // The way back from id to name, padding the number to two digits.
    EXPECT_EQ(StageName({0, 0}), "N00");
    EXPECT_EQ(StageName({3, 12}), "M12");
}

TEST(ChapterTest, DescriptorHoldsOnlyTheLastStage) {
    // Four different bytes make a wrong byte order visible. The number is stored little-endian at
    // offsets 76 to 79, as 05 03 02 01, and the remaining 332 bytes must be zero. The value is far
    // beyond 33, so HenDataBytes does not limit it; range checks belong to the parser and the
    // checker.
    const std::vector<uint8_t> bytes = HenDataBytes(0x01020305);
    ASSERT_EQ(bytes.size(), 336u);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t want = i == 76 ? 0x05 : i == 77 ? 0x03 : i == 78 ? 0x02 : i == 79 ? 0x01 : 0;
        EXPECT_EQ(bytes[i], want) << "offset " << i;
    }
}

TEST(ChapterTest, IndexBytes) {
    // Entries are numbered from 1 in the order given, and the same number ties a name to its path.
    // Lines end in CR LF and names are in Shift-JIS. The last stage numbers passed in, 1 and 5, do
    // not appear, since they belong in the descriptor of each chapter.
    const std::string expected =
        "[Hen-Data]\r\nIdxCnt=2\r\nCmnDataPath=.\\QZ_DAT\r\n"
        "[Name]\r\nHen1=" +
        kNameSjis +
        "\r\nHen2=Two\r\n"
        "[Path]\r\nPath1=INTRO\r\nPath2=SECOND\r\n";
    EXPECT_EQ(Text(HenIdxBytes({{"入門の章", "INTRO", 1}, {"Two", "SECOND", 5}})), expected);
}

TEST(ChapterTest, ShiftJisNames) {
    EXPECT_EQ(ToShiftJis("入門の章"), kNameSjis);
    // Half-width katakana take a single byte in Shift-JIS, so this five-character name becomes
    // five bytes.
    EXPECT_EQ(ToShiftJis("ABC ｶ"), std::string("ABC \xb6"));
    // An empty optional reports both kinds of failure: a character Shift-JIS does not have, and,
    // in the next line, a byte that is not valid UTF-8.
    EXPECT_FALSE(ToShiftJis("😀"));
    EXPECT_FALSE(ToShiftJis("\xff"));
}

TEST(ChapterTest, LaysOutTheChapterAsTheGameReadsIt) {
    TempDir src, out;
    src.Write("intro/chapter.txt", {'n', 'a', 'm',  'e', ' ', 'A', '\n', 'f', 'o', 'l', 'd', 'e', 'r', ' ',
                                    'I', 'N', '\n', 'm', 'a', 'x', 's',  't', 'a', 'g', 'e', ' ', '1', '\n'});
    // With 1 as last stage, N00 leads to G01 and the chain ends there. No clear leads to M01, yet
    // it is built and does not stop the build.
    for (const char* name : {"intro/N00.txt", "intro/G01.txt", "intro/M01.txt"})
        src.Write(name, {kStage.begin(), kStage.end()});
    const std::string second = "name 入門の章\nfolder SECOND\nmaxstage 2\n";
    src.Write("second/chapter.txt", {second.begin(), second.end()});
    // With 2 as last stage the chain is N00, G01, G02, so both G stages are needed. B02 is in
    // range but not led to, and is written all the same.
    for (const char* name : {"second/N00.txt", "second/G01.txt", "second/G02.txt", "second/B02.txt"})
        src.Write(name, {kStage.begin(), kStage.end()});

    Diagnostics errors;
    // The order of the sources decides the numbering in the index: intro becomes Hen1 and second
    // becomes Hen2.
    ASSERT_TRUE(BuildInstallation(out.Path(), {src / "intro", src / "second"}, {}, errors))
        << (errors.empty() ? "" : errors[0].ToString());
    // All sources share one text, so a single encoding serves as the expected content of every
    // stage file.
    const std::vector<uint8_t> stage = EncodeStage(*ParseStageText(kStage, "s").stage);
    // The N stage lies in the chapter folder itself, the others in a subfolder named after their
    // route letter.
    for (const char* file : {"QZ_DAT/IN/MAP_DATA.N00", "QZ_DAT/IN/_G_/MAP_DATA.G01", "QZ_DAT/IN/_M_/MAP_DATA.M01",
                             "QZ_DAT/SECOND/MAP_DATA.N00", "QZ_DAT/SECOND/_B_/MAP_DATA.B02"})
        EXPECT_EQ(out.Read(file), stage) << file;
    EXPECT_EQ(out.Read("QZ_DAT/IN/HENDATA.QZ"), HenDataBytes(1));
    EXPECT_EQ(out.Read("QZ_DAT/SECOND/HENDATA.QZ"), HenDataBytes(2));
    EXPECT_TRUE(std::filesystem::is_directory(out / "QZ_DAT/SECOND/_G_"));
    // Each chapter carries its own index entry, readable as the index is.
    const platform::IniFile entry(out / "QZ_DAT/SECOND/HENIDX.ENT");
    EXPECT_EQ(entry.ReadString("Name", "Hen1", ""), kNameSjis);
    EXPECT_EQ(entry.ReadString("Path", "Path1", ""), "SECOND");

    // The game's INI reader finds every key of the index.
    const platform::IniFile ini(out / "HENIDX.INI");
    EXPECT_EQ(ini.ReadInteger("Hen-Data", "IdxCnt", 0), 2);
    EXPECT_EQ(ini.ReadString("Hen-Data", "CmnDataPath", ""), ".\\QZ_DAT");
    EXPECT_EQ(ini.ReadString("Name", "Hen1", ""), "A");
    EXPECT_EQ(ini.ReadString("Name", "Hen2", ""), kNameSjis);
    EXPECT_EQ(ini.ReadString("Path", "Path1", ""), "IN");
    EXPECT_EQ(ini.ReadString("Path", "Path2", ""), "SECOND");
}

TEST(ChapterTest, GivesEveryChapterItsStoryProgramAndPatternTile) {
    TempDir src, out, tools;
    const std::string chapter = "name A\nfolder IN\nmaxstage 1\n";
    src.Write("intro/chapter.txt", {chapter.begin(), chapter.end()});
    for (const char* name : {"intro/N00.txt", "intro/G01.txt", "intro/M01.txt"})
        src.Write(name, {kStage.begin(), kStage.end()});
    tools.Write("story", {'#', '!'});
    // The file is written without relying on an execute bit, so it is added here; the check at the
    // end then shows that the build carries it over to the copy.
    std::filesystem::permissions(tools / "story", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    tools.Write("tile.bmp", {'B', 'M'});

    Diagnostics errors;
    // The third argument names the story program and the tile. The other tests pass it empty and
    // still build.
    ASSERT_TRUE(BuildInstallation(out.Path(), {src / "intro"}, {tools / "story", tools / "tile.bmp"}, errors))
        << (errors.empty() ? "" : errors[0].ToString());
    // The copies get fixed names in the chapter folder, whatever the source files are called.
    EXPECT_EQ(out.Read("QZ_DAT/IN/STORY.EXE"), (std::vector<uint8_t>{'#', '!'}));
    EXPECT_EQ(out.Read("QZ_DAT/IN/MiniTail.bmp"), (std::vector<uint8_t>{'B', 'M'}));
    const auto perms = std::filesystem::status(out / "QZ_DAT/IN/STORY.EXE").permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none)
        << "the story program stays runnable";
}

TEST(ChapterTest, WritesNothingWhenASourceIsWrong) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // below the chapter folder
        const char* error;
    } kCases[] = {
        {"stage with an error", {{"N00.txt", "hero 1 1\nlife 1\nmap\n"}}, "N00.txt:3: map has 0 rows"},
        {"stage beyond the last", {{"N00.txt", kStage}, {"G02.txt", kStage}}, "G02.txt: a stage source is named"},
        {"N01", {{"N00.txt", kStage}, {"N01.txt", kStage}}, "N01.txt: a stage source is named"},
        {"no first stage", {{"G01.txt", kStage}}, "no N00.txt"},
        {"open stage",
         {{"N00.txt", StageSource("hero 2 1\nlife 1", {"#############", "#..G.X......."})}},
         "N00.txt:5: the playing area is not enclosed"},
        {"hero outside",
         {{"N00.txt", StageSource("hero 13 1\nlife 1", {"#############", "#..G.X#######"})}},
         "N00.txt:1: the hero starts at (13, 1)"},
        {"first stage leads nowhere", {{"N00.txt", kStage}}, "N00.txt:3: clears to route G, but "},
    };
    for (const auto& c : kCases) {
        TempDir src, out;
        src.Write("ch/chapter.txt", {'n', 'a',  'm', 'e', ' ', 'A', '\n', 'f', 'o', 'l', 'd', 'e', 'r', ' ',
                                     'C', '\n', 'm', 'a', 'x', 's', 't',  'a', 'g', 'e', ' ', '1', '\n'});
        for (const auto& [name, text] : c.files) src.Write("ch/" + name, {text.begin(), text.end()});
        Diagnostics errors;
        // The chapter text is valid in each case, so the refusal comes from the stage sources.
        EXPECT_FALSE(BuildInstallation(out.Path(), {src / "ch"}, {}, errors)) << c.what;
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors[0].ToString().find(c.error), std::string::npos) << c.what << ": " << errors[0].ToString();
        // Nothing at all may be left behind, not even a folder, so every source has to be read and
        // checked before the first write.
        EXPECT_TRUE(std::filesystem::is_empty(out.Path())) << c.what;
    }
}

TEST(ChapterTest, ChapterFoldersMustDiffer) {
    TempDir src, out;
    const std::string chapter = "name A\nfolder SAME\nmaxstage 1\n";
    for (const char* dir : {"a", "b"}) {
        src.Write(std::string(dir) + "/chapter.txt", {chapter.begin(), chapter.end()});
        src.Write(std::string(dir) + "/N00.txt", {kStage.begin(), kStage.end()});
    }
    Diagnostics errors;
    EXPECT_FALSE(BuildInstallation(out.Path(), {src / "a", src / "b"}, {}, errors));
    // Both chapters also lack the G01 that their N00 clears to, yet the shared folder name must be
    // the sole error reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("folder 'SAME' is used by"), std::string::npos) << errors[0].message;
}
