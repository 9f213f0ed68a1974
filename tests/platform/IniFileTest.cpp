// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "tests/support/TempDir.h"

using platform::IniFile;

namespace {

// Checks IniFile against real files in a temporary folder: how text and integers are read, when
// the default is given, and that a write changes one key and keeps the other bytes. Most tests go
// through the fixture, whose Make puts the text in T.INI and returns an IniFile on it, and whose
// Content reads the same file back after a write. Text travels as raw bytes in both directions, so
// line ends and Shift-JIS pairs are compared exactly. ParseInteger is tested by itself, without a
// file.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

// A file written from text, read through an IniFile.
class IniFileTest : public ::testing::Test {
protected:
    IniFile Make(const std::string& content) {
        dir_.Write("T.INI", Bytes(content));
        return IniFile(dir_ / "T.INI");
    }
    std::string Content() const { return Text(dir_.Read("T.INI")); }
    // GoogleTest builds a new fixture for each test, so the fixed name T.INI does not clash
    // between tests.
    TempDir dir_;
};

}  // namespace

TEST(IniParseInteger, AcceptsDecimalAndHexOnly) {
    // Hex text may fill all 32 bits and is taken as a bit pattern, so $ffffffff gives -1, while
    // decimal text must fit the signed range and 2147483648 is refused. A sign goes with decimal
    // digits only. Blanks are refused too, so trimming is up to the caller.
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } kCases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"007", true, 7},
        {"+7", true, 7},
        {"-5", true, -5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"0x1F", true, 31},
        {"0X1f", true, 31},
        {"$FF", true, 255},
        {"$ffffffff", true, -1},
        {"0x80000000", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"0x100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"12a", false, 0},
        {"abc", false, 0},
        {"1.5", false, 0},
        {" 5", false, 0},
        {"$1G", false, 0},
        {"-0x10", false, 0},
    };
    for (const auto& c : kCases) {
        // No case expects 12345, so finding it afterwards proves that refused text left the output
        // alone.
        int32_t v = 12345;
        EXPECT_EQ(IniFile::ParseInteger(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 12345) << c.text;
    }
}

TEST_F(IniFileTest, ReadsTextByTheRulesOfTheFormat) {
    const IniFile ini = Make(
        "; a comment\r\n"
        "Top=outside any section\r\n"
        "[Hen-Data]\r\n"
        "  IdxCnt  =  12  \r\n"
        "\tSpaced = a b \r\n"
        "Quoted=\"  kept blanks \"\r\n"
        "Single='x'\r\n"
        "Unmatched=\"abc\r\n"
        "Lone=\"\r\n"
        "Eq=a=b\r\n"
        "Empty=\r\n"
        ";Hidden=1\r\n"
        "Twice=first\r\n"
        "Twice=second\r\n"
        "[ Name ]\r\n"
        "Hen1=\x82\xa0\x83\x41\r\n"
        "[Other]\r\n"
        "Key=other section\n"
        "Last=no line end");
    // Blanks around a key, a value or a section name go first, then one matching pair of quotes,
    // which is how quoted blanks survive. A quote without its partner stays. The line splits at
    // its first equals sign, so Eq gives "a=b". The first of two equal keys wins, and an empty
    // value is still a value: Empty gives "" and not the default.
    const struct {
        const char* section;
        const char* key;
        std::string expected;
    } kCases[] = {
        {"Hen-Data", "IdxCnt", "12"},
        {"hen-data", "IDXCNT", "12"},
        {"Hen-Data", "Spaced", "a b"},
        {"Hen-Data", "Quoted", "  kept blanks "},
        {"Hen-Data", "Single", "x"},
        {"Hen-Data", "Unmatched", "\"abc"},
        {"Hen-Data", "Lone", "\""},
        {"Hen-Data", "Eq", "a=b"},
        {"Hen-Data", "Empty", ""},
        {"Hen-Data", "Hidden", "default"},
        {"Hen-Data", ";Hidden", "default"},
        {"Hen-Data", "Twice", "first"},
        {"Hen-Data", "Key", "default"},
        {"Hen-Data", "Top", "default"},
        {"Name", "Hen1", "\x82\xa0\x83\x41"},
        {"Other", "Key", "other section"},
        {"Other", "Last", "no line end"},
        {"Missing", "Key", "default"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, CaseFoldingLeavesTheSecondByteOfShiftJisAlone) {
    // 0x83 0x41 and 0x83 0x61 are two different katakana, not "A" and "a".
    const IniFile ini = Make("[\x83\x41]\nK=1\n[Ab]\nK=2\n");
    // Folding byte by byte would turn 0x41 into 0x61, find the wrong section and return "1".
    EXPECT_EQ(ini.ReadString("\x83\x61", "K", "none"), "none");
    // The exact bytes still match, and the plain ASCII key is folded as usual.
    EXPECT_EQ(ini.ReadString("\x83\x41", "k", "none"), "1");
    EXPECT_EQ(ini.ReadString("aB", "K", "none"), "2");
}

TEST_F(IniFileTest, LongTextIsCutAt1023BytesWithoutSplittingACharacter) {
    const std::string ascii(1500, 'a');
    // The 1022 letters are followed by 0x82 as byte 1023 and 0xA0 as byte 1024. A plain cut at
    // 1023 would keep half a character, so the result must end at 1022.
    const std::string kanji = std::string(1022, 'b') + "\x82\xa0" + "tail";
    const IniFile ini = Make("[S]\nAscii=" + ascii + "\nKanji=" + kanji + "\nExact=" + std::string(1023, 'c') + "\n");
    EXPECT_EQ(ini.ReadString("S", "Ascii", ""), std::string(1023, 'a'));
    EXPECT_EQ(ini.ReadString("S", "Kanji", ""), std::string(1022, 'b'));
    // The limit is inclusive: a value of exactly 1023 bytes comes back whole.
    EXPECT_EQ(ini.ReadString("S", "Exact", ""), std::string(1023, 'c'));
}

TEST_F(IniFileTest, IntegersFallBackToTheDefault) {
    // Blanks and quotes come off before the number is parsed, so Dec and Quoted are valid. Junk
    // must give 99, not the 12 it starts with, and so must Empty, although its key is there.
    const IniFile ini = Make("[S]\nDec = -12 \nHex=$10\nOx=0x10\nJunk=12 apples\nEmpty=\nQuoted=\"33\"\n");
    const struct {
        const char* key;
        int32_t expected;
    } kCases[] = {{"Dec", -12}, {"Hex", 16}, {"Ox", 16}, {"Junk", 99}, {"Empty", 99}, {"Quoted", 33}, {"None", 99}};
    for (const auto& c : kCases) EXPECT_EQ(ini.ReadInteger("s", c.key, 99), c.expected) << c.key;
}

TEST_F(IniFileTest, MissingFileGivesDefaults) {
    const IniFile ini(dir_ / "NONE.INI");
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    EXPECT_EQ(ini.ReadInteger("S", "K", -3), -3);
}

TEST_F(IniFileTest, WriteCreatesTheFile) {
    const IniFile ini(dir_ / "NEW.INI");
    ini.WriteString("Use-Hen", "Name", "\x91\xe6\x88\xea");
    ini.WriteInteger("Use-Hen", "MaxStage", -40);
    // A file made from nothing gets CR LF line ends, and the second write joins the section the
    // first one made.
    EXPECT_EQ(Text(dir_.Read("NEW.INI")), "[Use-Hen]\r\nName=\x91\xe6\x88\xea\r\nMaxStage=-40\r\n");
    EXPECT_EQ(ini.ReadString("use-hen", "name", ""), "\x91\xe6\x88\xea");
    EXPECT_EQ(ini.ReadInteger("USE-HEN", "MAXSTAGE", 0), -40);
}

TEST_F(IniFileTest, WriteRewritesOnlyTheOneKey) {
    // The file mixes what a write might disturb: a comment, an indented key in other case, bare
    // line feeds, an empty line, and the same key in a later section.
    const std::string before =
        "; installed by hand\n"
        "[Use-Hen]\n"
        "  name = old  \n"
        "Path=.\\QZ_DAT\\A\n"
        "\n"
        "[Keep]\n"
        "Name=untouched\n";
    const IniFile ini = Make(before);
    ini.WriteString("USE-HEN", "Name", "new");
    // The key's line is written anew in the caller's spelling and without its old blanks, while
    // the header keeps its own spelling although it was asked for as USE-HEN.
    EXPECT_EQ(Content(),
              "; installed by hand\n"
              "[Use-Hen]\n"
              "Name=new\n"
              "Path=.\\QZ_DAT\\A\n"
              "\n"
              "[Keep]\n"
              "Name=untouched\n");
}

TEST_F(IniFileTest, WriteAddsAKeyAtTheEndOfItsSection) {
    const IniFile ini = Make("[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
    ini.WriteInteger("a", "Z", 3);
    // The new key goes after the section's last line with text, before the empty line that sets
    // [B] apart.
    EXPECT_EQ(Content(), "[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n");
    EXPECT_EQ(ini.ReadInteger("B", "Z", 0), 0);
}

TEST_F(IniFileTest, WriteAddsASectionAtTheEnd) {
    // New lines take the line end the file already uses, and CR LF where it has none. A last line
    // without an end gets one first, or the new header would run into "X=1". In the last case the
    // section exists already, so only the key is added.
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } kCases[] = {
        {"empty file", "", "[S]\r\nK=v\r\n"},
        {"line feeds kept", "[A]\nX=1\n", "[A]\nX=1\n[S]\nK=v\n"},
        {"no line end at the end", "[A]\r\nX=1", "[A]\r\nX=1\r\n[S]\r\nK=v\r\n"},
        {"header without line end", "[S]", "[S]\r\nK=v\r\n"},
    };
    for (const auto& c : kCases) {
        const IniFile ini = Make(c.before);
        ini.WriteString("S", "K", "v");
        EXPECT_EQ(Content(), c.after) << c.what;
    }
}

TEST_F(IniFileTest, WriteWhereNoFileCanBeCreatedRaises) {
    const IniFile ini(dir_ / "no/such/folder/X.INI");
    // A write does not make missing folders, and its failure must reach the caller, unlike a read
    // of a missing file.
    EXPECT_THROW(ini.WriteString("S", "K", "v"), platform::FileError);
}

// Only a missing file gives the defaults; a folder, a FIFO or a file larger
// than any INI file is refused naming it, at once and unread, by reads and
// writes alike, and a write leaves it as it was.
TEST_F(IniFileTest, WhatIsNoINIFileIsRefusedNamingIt) {
    std::filesystem::create_directory(dir_ / "FOLDER.INI");
    // Opening a FIFO for reading normally blocks until a writer comes, so a missing check would
    // hang here instead of failing.
    ASSERT_EQ(mkfifo((dir_ / "FIFO.INI").c_str(), 0644), 0);
    // The file starts with a valid section and key, so only its size can be the reason to refuse
    // it.
    dir_.Write("HUGE.INI", Bytes("[S]\r\nK=v\r\n"));
    std::filesystem::resize_file(dir_ / "HUGE.INI", 2ull << 30);  // sparse
    const struct {
        const char* name;
        const char* reason;
    } kCases[] = {{"FOLDER.INI", "Is a directory"}, {"FIFO.INI", "Not a regular file"}, {"HUGE.INI", "File too large"}};
    for (const auto& c : kCases) {
        // Built outside the try block: naming such a file must not raise, only reading or writing
        // it.
        const IniFile ini(dir_ / c.name);
        for (const bool write : {false, true}) {
            try {
                if (write)
                    ini.WriteString("S", "K", "w");
                else
                    ini.ReadString("S", "K", "d");
                // Reached only if the call returned without raising.
                ADD_FAILURE() << c.name << (write ? " written" : " read");
            } catch (const platform::FileError& e) {
                EXPECT_EQ(e.Path(), dir_ / c.name);
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            }
        }
    }
    // An unchanged size shows that the refused write neither cut the file nor put a small one in
    // its place.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "HUGE.INI"), 2ull << 30);
    EXPECT_EQ(IniFile(dir_ / "NONE.INI").ReadString("S", "K", "d"), "d");
}
