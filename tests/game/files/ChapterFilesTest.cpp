// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/files/ChapterFiles.h"
#include "platform/FileError.h"
#include "tests/support/TempDir.h"

using files::ChapterIndex;

namespace {

// Runs the chapter files through real files in a temporary folder. ReadHenIdx takes names and
// paths from HENIDX.INI, ReadHenData uses them to find a chapter's HENDATA.QZ and loads it into
// HenData, and WriteHenInfo stores name, path and MaxStage in USEHEN.INI, which ReadHenInfo reads
// back. Each step works on what the earlier ones left in chapters_, so the tests call them in that
// order. Files are written and compared as raw bytes, which keeps line endings and Shift-JIS names
// exact.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

// A descriptor of the given length whose bytes count up, with MaxStage at 76
// where the file reaches that far.
std::vector<uint8_t> Descriptor(size_t length, int32_t maxStage) {
    std::vector<uint8_t> d(length);
    // The byte at offset 0 is 1 and the one at offset 11 is 12, so a byte that was read differs
    // from one cleared to 0. The cast wraps from offset 255 on.
    for (size_t i = 0; i < length; ++i) d[i] = static_cast<uint8_t>(i + 1);
    // Shifting the unsigned value gives the same bytes for negatives on every compiler: -2 becomes
    // FE FF FF FF.
    const auto u = static_cast<uint32_t>(maxStage);
    // Low byte first, stopping at the end of the file: a length of 79 takes only the bytes at 76,
    // 77 and 78.
    for (size_t i = 0; i < 4 && 76 + i < length; ++i) d[76 + i] = static_cast<uint8_t>(u >> (8 * i));
    return d;
}

// The chapter files lie relative to the current folder: each test runs in a fresh one.
class ChapterFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time dir_ goes away.
    void TearDown() override { std::filesystem::current_path(old_); }

    void Index(const std::string& content) { dir_.Write("HENIDX.INI", Bytes(content)); }

    // An index of one chapter in folder P1 under QZ_DAT, read into chapters_.
    void OneChapter(const std::string& name) {
        Index("[Hen-Data]\r\nIdxCnt=1\r\nCmnDataPath=.\\QZ_DAT\r\n[Name]\r\nHen1=" + name +
              "\r\n[Path]\r\nPath1=P1\r\n");
        std::vector<std::string> names;
        // A fatal failure here ends only this helper. The calling test would carry on with
        // whatever the index holds.
        ASSERT_EQ(chapters_.ReadHenIdx(names), 1);
    }

    TempDir dir_;
    std::filesystem::path old_;
    ChapterIndex chapters_;
};

}  // namespace

TEST_F(ChapterFilesTest, NoIndexListsNothingAndKeepsTheDefaultFolder) {
    // Old values are planted in the index, the folder and the list, so the checks prove a reset
    // and not just a fresh object.
    chapters_.HenIdx[3] = {"old", "old"};
    chapters_.CmnDataPath = "stale";
    std::vector<std::string> names = {"stale item"};
    EXPECT_EQ(chapters_.ReadHenIdx(names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(chapters_.CmnDataPath, ".\\QZ_DAT");
    EXPECT_EQ(chapters_.HenIdx[3].Name, "");
    EXPECT_EQ(chapters_.HenIdx[3].Path, "");
}

TEST_F(ChapterFilesTest, CountAboveTenListsTheFirstTen) {
    std::string names = "[Name]\n", paths = "[Path]\n";
    // Writes two chapters more than the ten that are listed. HenIdx counts from 1 like the keys,
    // while the list counts from 0.
    for (int i = 1; i <= 12; ++i) {
        names += "Hen" + std::to_string(i) + "=Chapter " + std::to_string(i) + "\n";
        paths += "Path" + std::to_string(i) + "=C" + std::to_string(i) + "\n";
    }
    Index("[Hen-Data]\nIdxCnt=12\nCmnDataPath=Data\n" + names + paths);
    std::vector<std::string> list;
    EXPECT_EQ(chapters_.ReadHenIdx(list), 10);
    ASSERT_EQ(list.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(list[size_t(i - 1)], "Chapter " + std::to_string(i));
        EXPECT_EQ(chapters_.HenIdx[i].Name, "Chapter " + std::to_string(i));
        EXPECT_EQ(chapters_.HenIdx[i].Path, "C" + std::to_string(i));
    }
    EXPECT_EQ(chapters_.ChapterFolder(10), "Data\\C10");
}

TEST_F(ChapterFilesTest, CountOfChaptersFollowsTheIntegerRule) {
    const struct {
        // The key is found in any case and with spaces around the equals sign, and a number may
        // start with a dollar sign. A negative count, a word or a missing line gives 0.
        const char* line;
        int expected;
    } kCases[] = {{"IdxCnt=2", 2},   {"IdxCnt=$3", 3}, {"IdxCnt=0", 0},  {"IdxCnt=-3", 0},
                  {"IdxCnt=two", 0}, {"", 0},          {"idxcnt = 1", 1}};
    for (const auto& c : kCases) {
        // Three names are there in every case, so only the count decides how long the list gets.
        Index(std::string("[Hen-Data]\n") + c.line + "\n[Name]\nHen1=A\nHen2=B\nHen3=C\n");
        std::vector<std::string> names;
        EXPECT_EQ(chapters_.ReadHenIdx(names), c.expected) << c.line;
        EXPECT_EQ(names.size(), size_t(c.expected)) << c.line;
    }
}

TEST_F(ChapterFilesTest, MissingDataFolderKeyResolvesChaptersFromTheRoot) {
    Index("[Hen-Data]\nIdxCnt=1\n[Name]\nHen1=A\n[Path]\nPath1=P1\n");
    std::vector<std::string> names;
    ASSERT_EQ(chapters_.ReadHenIdx(names), 1);
    // An index without the key empties the folder, unlike a missing index, which leaves .\QZ_DAT.
    // The joined path then starts with the backslash.
    EXPECT_EQ(chapters_.CmnDataPath, "");
    EXPECT_EQ(chapters_.ChapterFolder(1), "\\P1");
}

TEST_F(ChapterFilesTest, ChapterWithAPathButNoNameIsAnEmptyItem) {
    Index("[Hen-Data]\nIdxCnt=2\nCmnDataPath=D\n[Name]\nHen1=First\n[Path]\nPath1=P1\nPath2=P2\n");
    std::vector<std::string> names;
    ASSERT_EQ(chapters_.ReadHenIdx(names), 2);
    // The nameless chapter keeps its place, so list position i - 1 still belongs to chapter i.
    EXPECT_EQ(names, (std::vector<std::string>{"First", ""}));
    EXPECT_EQ(chapters_.HenIdx[2].Name, "");
    EXPECT_EQ(chapters_.HenIdx[2].Path, "P2");
}

TEST_F(ChapterFilesTest, DescriptorDecidesWhetherTheGameStarts) {
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        // The game starts only with a MaxStage above 0; a file shorter than the record is no
        // obstacle in itself.
        bool starts;
        int32_t maxStage;
    } kCases[] = {
        {"whole descriptor", Descriptor(336, 7), true, 7},
        {"MaxStage 0", Descriptor(336, 0), false, 0},
        {"negative MaxStage", Descriptor(336, -2), false, -2},
        // The file reaches three bytes of MaxStage; the fourth keeps the 0 it
        // was cleared to, not the 0xFF of the negative value read before.
        {"79 bytes", Descriptor(79, 0x7F030201), true, 0x030201},
        {"80 bytes", Descriptor(80, 5), true, 5},
        {"longer than the record", Descriptor(400, 40), true, 40},
    };
    OneChapter("A");
    // The cases share one record and their order counts: the 79-byte file has to follow the
    // negative value, whose high byte would show if it were not cleared.
    for (const auto& c : kCases) {
        dir_.Write("QZ_DAT/P1/HENDATA.QZ", c.file);
        EXPECT_EQ(chapters_.ReadHenData(1), c.starts) << c.what;
        EXPECT_EQ(chapters_.HenData.MaxStage, c.maxStage) << c.what;
    }
}

TEST_F(ChapterFilesTest, ShortDescriptorFillsOnlyItsBytesAfterTheLengthsAreCleared) {
    OneChapter("A");
    // Fills the record with a value found nowhere in the 12 file bytes, so that bytes read,
    // cleared and left alone can be told apart.
    std::memset(&chapters_.HenData, 0xEE, sizeof chapters_.HenData);
    dir_.Write("QZ_DAT/P1/HENDATA.QZ", Descriptor(12, 0));
    EXPECT_FALSE(chapters_.ReadHenData(1));

    const auto* image = reinterpret_cast<const uint8_t*>(&chapters_.HenData);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(image[i], i + 1) << "offset " << i;
    // These offsets lie past the 12 bytes of the file, so their 0 comes from the clearing and not
    // from the read.
    for (size_t i : {18u, 35u, 80u}) EXPECT_EQ(image[i], 0) << "length byte at " << i;
    // Offsets next to the cleared ones, the first after the file's bytes and the last of the
    // record: the clearing must not spread to them.
    for (size_t i : {12u, 17u, 19u, 75u, 81u, 335u}) EXPECT_EQ(image[i], 0xEE) << "kept byte at " << i;
    EXPECT_EQ(chapters_.HenData.MaxStage, 0);
}

TEST_F(ChapterFilesTest, MissingDescriptorOrChapterGivesFalseQuietly) {
    OneChapter("A");
    dir_.Write("QZ_DAT/P1/HENDATA.QZ", Descriptor(336, 9));
    ASSERT_TRUE(chapters_.ReadHenData(1));
    std::filesystem::remove(dir_ / "QZ_DAT/P1/HENDATA.QZ");
    EXPECT_FALSE(chapters_.ReadHenData(1));
    // The 9 from the earlier read must not survive, or a chapter without a descriptor would look
    // playable.
    EXPECT_EQ(chapters_.HenData.MaxStage, 0);
    for (int c : {0, 11, -1}) EXPECT_FALSE(chapters_.ReadHenData(c)) << c;
}

TEST_F(ChapterFilesTest, ChapterInUseTakesMaxStageUnchangedAndReadsItBackCapped) {
    OneChapter("Mirok");
    dir_.Write("QZ_DAT/P1/HENDATA.QZ", Descriptor(336, 40));
    ASSERT_TRUE(chapters_.ReadHenData(1));
    EXPECT_TRUE(chapters_.WriteHenInfo(1));
    // A newly created file gets CRLF line ends, and 40 is written as it is. The limit of 33 is
    // applied only on reading.
    EXPECT_EQ(Text(dir_.Read("USEHEN.INI")), "[Use-Hen]\r\nName=Mirok\r\nPath=.\\QZ_DAT\\P1\r\nMaxStage=40\r\n");

    board::ChapterInUse info;
    EXPECT_TRUE(files::ReadHenInfo(info));
    EXPECT_EQ(info.Name, "Mirok");
    EXPECT_EQ(info.Path, ".\\QZ_DAT\\P1");
    EXPECT_EQ(info.MaxStage, 33);
}

TEST_F(ChapterFilesTest, ShiftJisNameSurvivesTheChapterInUseFile) {
    // In Shift-JIS the second byte of a character can equal an ASCII code, as 0x41 does here, so
    // the name has to pass through as plain bytes.
    const std::string name = "\x91\xe6\x82\x51\x95\x94\x81\x40\x83\x41";  // 第２部　ア
    OneChapter(name);
    EXPECT_EQ(chapters_.HenIdx[1].Name, name);
    dir_.Write("QZ_DAT/P1/HENDATA.QZ", Descriptor(336, 3));
    ASSERT_TRUE(chapters_.ReadHenData(1));
    ASSERT_TRUE(chapters_.WriteHenInfo(1));
    // Looks at the file itself, because a conversion on writing that reading undid would not show
    // in info.
    EXPECT_NE(Text(dir_.Read("USEHEN.INI")).find("Name=" + name + "\r\n"), std::string::npos);
    board::ChapterInUse info;
    files::ReadHenInfo(info);
    EXPECT_EQ(info.Name, name);
}

TEST_F(ChapterFilesTest, WritingTheChapterInUseKeepsTheRestOfTheFile) {
    dir_.Write("USEHEN.INI", Bytes("; mine\n[Use-Hen]\nname=Old\nExtra=1\n[Other]\nPath=x\n"));
    OneChapter("New");
    dir_.Write("QZ_DAT/P1/HENDATA.QZ", Descriptor(336, 2));
    ASSERT_TRUE(chapters_.ReadHenData(1));
    ASSERT_TRUE(chapters_.WriteHenInfo(1));
    // The existing name line is replaced where it stands and takes the spelling Name. Missing keys
    // go to the end of their section, ahead of [Other], whose own Path stays, and the file's LF
    // line ends are kept.
    EXPECT_EQ(Text(dir_.Read("USEHEN.INI")),
              "; mine\n[Use-Hen]\nName=New\nExtra=1\nPath=.\\QZ_DAT\\P1\nMaxStage=2\n[Other]\nPath=x\n");
}

TEST_F(ChapterFilesTest, WritingOutsideTheIndexWritesNothing) {
    OneChapter("A");
    for (int c : {0, 11}) EXPECT_FALSE(chapters_.WriteHenInfo(c)) << c;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "USEHEN.INI"));
}

TEST_F(ChapterFilesTest, ChapterInUseFileThatCannotBeWrittenRaises) {
    // A folder under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(dir_ / "USEHEN.INI");
    OneChapter("A");
    EXPECT_THROW(chapters_.WriteHenInfo(1), platform::FileError);
}

TEST_F(ChapterFilesTest, ChapterInUseReadByTheRules) {
    const struct {
        const char* what;
        const char* file;  // nullptr: no file
        const char* name;
        const char* path;
        int32_t maxStage;
        // The result depends on MaxStage alone: a file with 33 but no name or path gives true,
        // while -4 is kept and gives false.
        bool result;
    } kCases[] = {
        {"no file", nullptr, "", "", 0, false},
        {"no keys", "[Use-Hen]\n", "", "", 0, false},
        {"ordinary", "[Use-Hen]\nName=N\nPath=.\\QZ_DAT\\P\nMaxStage=12\n", "N", ".\\QZ_DAT\\P", 12, true},
        {"last stage 33", "[Use-Hen]\nMaxStage=33\n", "", "", 33, true},
        {"above 33", "[Use-Hen]\nMaxStage=34\n", "", "", 33, true},
        {"negative kept", "[Use-Hen]\nMaxStage=-4\n", "", "", -4, false},
        {"not a number", "[Use-Hen]\nMaxStage=many\n", "", "", 0, false},
        {"other section", "[Hen]\nName=N\nMaxStage=5\n", "", "", 0, false},
    };
    for (const auto& c : kCases) {
        // The cases share one folder, so the file of the case before has to go. Removing a file
        // that is not there is no error.
        std::filesystem::remove(dir_ / "USEHEN.INI");
        if (c.file) dir_.Write("USEHEN.INI", Bytes(c.file));
        // Stale values show that every field is overwritten, even when there is no file.
        board::ChapterInUse info{"stale", "stale", 99};
        EXPECT_EQ(files::ReadHenInfo(info), c.result) << c.what;
        EXPECT_EQ(info.Name, c.name) << c.what;
        EXPECT_EQ(info.Path, c.path) << c.what;
        EXPECT_EQ(info.MaxStage, c.maxStage) << c.what;
    }
}
