// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>

#include "game/board/CellAlphabet.h"
#include "tools/FileBytes.h"
#include "tools/StageText.h"

using namespace qzstage;
using board::StageData;
using board::StageEntry;

namespace {

// Twelve rows of thirteen cells around the given middle rows.
std::string Map(const std::vector<std::string>& middle) {
    std::string map = "map\n#############\n";
    for (const std::string& row : middle) map += row + "\n";
    // Fills up to ten middle rows with open floor, so two walls and ten rows make the twelve the
    // parser needs. Nothing is trimmed: more than ten given rows would make the map too long.
    for (size_t r = middle.size(); r < 10; ++r) map += "#...........#\n";
    return map + "#############\n";
}

// Fifteen lines in all: hero, life, the keyword and twelve rows. Tests append lines after it,
// which also shows that fields may follow a finished map, or cut it at "map" to put their own map
// in.
const std::string kMinimal = "hero 2 5\nlife 10\n" + Map({});

// Errors are recorded as non-fatal failures, and an empty stage is returned if there is none, so
// the calling test still runs its own checks instead of reading a missing value.
StageData Parse(const std::string& text) {
    StageParse p = ParseStageText(text, "t.txt");
    for (const Diagnostic& d : p.errors) ADD_FAILURE() << d.ToString();
    return p.stage.value_or(StageData{});
}

// The standard fixes the output of mt19937, so a seed gives the same stage on each platform and a
// failing seed can be repeated. The bytes ignore the named values and ranges, so the fields may
// hold numbers that have no word. WholeStage is dereferenced unchecked and so needs exactly
// kStageFileSize bytes.
StageData RandomStage(uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(board::kStageFileSize);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(gen());
    return *WholeStage(bytes);
}

}  // namespace

TEST(StageTextTest, EveryCharacterOfTheCellAlphabetGivesItsCode) {
    // Puts one character at a time at x = 6 of the first middle row, which is y = 1. Checking its
    // left neighbour as well shows that the character took up one cell and shifted nothing.
    for (const board::CellChar& c : board::kCellAlphabet) {
        std::string row = "#...........#";
        row[6] = c.ch;
        const StageData s = Parse(kMinimal.substr(0, kMinimal.find("map")) + Map({row}));
        EXPECT_EQ(s.At(6, 1), c.code) << c.name;
        EXPECT_EQ(s.At(5, 1), board::mcFloor) << c.name;
    }
}

TEST(StageTextTest, FieldsAndDefaults) {
    const StageData bare = Parse(kMinimal);
    EXPECT_EQ(bare.MyX, 2);
    EXPECT_EQ(bare.MyY, 5);
    EXPECT_EQ(bare.MyLife, 10);
    EXPECT_EQ(bare.MyMagic, 0);
    EXPECT_EQ(bare.MapHeader, 0);
    // Enemy slots that the source doesn't mention must equal a value-initialised entry, since
    // these bytes go into the encoded stage too.
    for (const StageEntry& e : bare.Enemy) EXPECT_EQ(e, StageEntry{});
    EXPECT_EQ(bare.At(0, 0), board::mcWall);
    EXPECT_EQ(bare.At(1, 1), board::mcFloor);

    const StageData full = Parse(
        "# a comment\n\nheader 0x7F\nhero 3 4\nlife -2\nmagic erase\n"
        "enemy 3 on 5 6 swapchaser M\nenemy 1 off 7 8 wanderer B\n" +
        Map({}));
    EXPECT_EQ(full.MapHeader, 0x7F);
    EXPECT_EQ(full.MyLife, -2);
    EXPECT_EQ(full.MyMagic, board::mgEraseBlock);
    // Slots count from 1 in the text and from 0 in the array, so "enemy 3" lands in Enemy[2]. The
    // entry keeps the order of the text: state, x, y, kind, colour. Here "on 5 6 swapchaser M"
    // gives 1, 5, 6, the kind, 2. Slots may come in any order, and the skipped slot 2 stays at its
    // default.
    EXPECT_EQ(full.Enemy[2], (StageEntry{1, 5, 6, board::ekSwapChaser, 2}));
    EXPECT_EQ(full.Enemy[0], (StageEntry{0, 7, 8, board::ekWanderer, 1}));
    EXPECT_EQ(full.Enemy[1], StageEntry{});
}

TEST(StageTextTest, TitleAndHintKeepTheirTextButNotTheStageBytes) {
    // The blanks before the keyword, after it and at the end of the line are dropped, but the one
    // inside the title stays. The words come back beside the stage, which is why the encoded bytes
    // must match those of a source without them.
    const StageParse p = ParseStageText("  title  はじめの 一歩 \nhint 押す前に よく見て\n" + kMinimal, "t.txt");
    ASSERT_TRUE(p.stage);
    EXPECT_EQ(p.words.title, "はじめの 一歩");
    EXPECT_EQ(p.words.hint, "押す前に よく見て");
    EXPECT_EQ(board::EncodeStage(*p.stage), board::EncodeStage(Parse(kMinimal)));
    const StageParse plain = ParseStageText(kMinimal, "t.txt");
    EXPECT_EQ(plain.words.title, "");
    EXPECT_EQ(plain.words.hint, "");
}

TEST(StageTextTest, NamesAndNumbersMeanTheSame) {
    const struct {
        const char* line;
        StageEntry entry;
    } kCases[] = {
        {"enemy 1 on 1 2 chaser G", {1, 1, 2, 0, 0}},      {"enemy 1 1 1 2 0 0", {1, 1, 2, 0, 0}},
        {"enemy 1 off 1 2 swapchaser B", {0, 1, 2, 1, 1}}, {"enemy 1 0 1 2 1 1", {0, 1, 2, 1, 1}},
        {"enemy 1 on 1 2 wanderer M", {1, 1, 2, 2, 2}},    {"enemy 1 200 -1 0x10 7 -3", {200, -1, 16, 7, -3}},
    };
    // Each pair of cases writes one entry first in words, then in numbers. The last case shows
    // that numbers aren't limited to those with a word: state 200, kind 7 and colour -3 pass
    // through unchanged, and 0x10 is read as 16.
    for (const auto& c : kCases) EXPECT_EQ(Parse(kMinimal + c.line + "\n").Enemy[0], c.entry) << c.line;

    const struct {
        const char* word;
        int32_t magic;
    } kMagic[] = {{"none", 0}, {"make", 1}, {"erase", 2}, {"swap", 3}, {"9", 9}};
    for (const auto& m : kMagic) EXPECT_EQ(Parse(kMinimal + "magic " + m.word + "\n").MyMagic, m.magic) << m.word;
}

TEST(StageTextTest, LegendLinesDefineAndOverrideCharacters) {
    // Legend lines go before the map here, and a character counts as one cell whatever its length
    // in UTF-8. The test row holds 15 bytes but 13 cells, so 石 is at x = 2 and the dots after it
    // still end at the wall.
    const StageData s = Parse("legend & 6\nlegend 石 0xC8\nlegend # 9\n" + kMinimal.substr(0, kMinimal.find("map")) +
                              Map({"#&石.........#"}));
    EXPECT_EQ(s.At(1, 1), 6);
    EXPECT_EQ(s.At(2, 1), 0xC8);
    // '#' now means obstacle in this file, on every row.
    EXPECT_EQ(s.At(0, 0), board::mcObstacle);
    EXPECT_EQ(s.At(0, 1), board::mcObstacle);
}

TEST(StageTextTest, RowsMayBeIndentedAndEndInCrLf) {
    std::string text = "hero 2 5\r\nlife 10\r\nmap\r\n";
    // Each row has two blanks in front and a tab and CR behind, around exactly 13 cells. If any of
    // these counted as a cell, the row length would be wrong and M would not be at x = 5.
    for (int r = 0; r < 12; ++r) text += "  .....M.......\t\r\n";
    const StageData s = Parse(text);
    EXPECT_EQ(s.At(5, 11), board::mcCrystalM);
    EXPECT_EQ(s.At(12, 0), board::mcFloor);
}

TEST(StageTextTest, MalformedSourcesNameFileAndLine) {
    const std::string head = "hero 2 5\nlife 10\n";
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* message;
    } kCases[] = {
        {"unknown keyword", head + "speed 3\n" + Map({}), 3, "unknown keyword 'speed'"},
        {"hero short", "hero 2\nlife 10\n" + Map({}), 1, "'hero' takes 2 values"},
        {"hero twice", head + "hero 1 1\n" + Map({}), 3, "hero given twice (first on line 1)"},
        {"life not a number", "hero 2 5\nlife ten\n" + Map({}), 2, "life must be a whole number, not 'ten'"},
        {"int32 overflow", "hero 2147483648 5\nlife 1\n" + Map({}), 1, "hero X must be a whole number"},
        {"header too big", head + "header 256\n" + Map({}), 3, "header must be a number in 0..255"},
        {"magic unknown", head + "magic fire\n" + Map({}), 3, "magic must be one of none, make, erase, swap"},
        {"enemy slot 4", head + "enemy 4 on 1 1 chaser G\n" + Map({}), 3, "enemy slot must be a number in 1..3"},
        {"enemy twice", head + "enemy 2 on 1 1 chaser G\nenemy 2 off 1 1 chaser G\n" + Map({}), 4,
         "enemy 2 given twice (first on line 3)"},
        {"enemy colour", head + "enemy 1 on 1 1 chaser R\n" + Map({}), 3, "enemy colour must be one of G, B, M"},
        {"enemy kind", head + "enemy 1 on 1 1 ghost G\n" + Map({}), 3, "enemy kind must be one of chaser"},
        {"enemy state", head + "enemy 1 maybe 1 1 chaser G\n" + Map({}), 3, "enemy state must be one of off, on"},
        {"enemy short", head + "enemy 1 on 1 1 chaser\n" + Map({}), 3, "'enemy' takes 6 values"},
        {"legend two chars", head + "legend ab 6\n" + Map({}), 3, "legend needs exactly one character"},
        {"legend code", head + "legend & 300\n" + Map({}), 3, "tile code must be a number in 0..255"},
        {"legend twice", head + "legend & 6\nlegend & 7\n" + Map({}), 4, "character '&' defined twice"},
        {"unknown map char", head + Map({"#....Q......#"}), 5, "unknown map character 'Q' in column 6"},
        {"short row", head + Map({"#....#"}), 5, "map row 2 has 6 cells, 13 are needed"},
        {"long row", head + Map({"#.............#"}), 5, "map row 2 has 15 cells"},
        {"map too short", head + "map\n#############\n", 3, "map has 1 rows, 12 are needed"},
        {"map twice", head + Map({}) + "map\n", 16, "map given twice (first on line 3)"},
        {"words after map", head + "map now\n" + Map({}).substr(4), 3, "'map' stands alone"},
        {"no map", head, 2, "no 'map' section"},
        {"no hero", "life 10\n" + Map({}), 14, "no 'hero' line"},
        {"no life", "hero 1 1\n" + Map({}), 14, "no 'life' line"},
        {"bad UTF-8", head + "# \xff\xfe\n" + Map({}), 3, "not valid UTF-8"},
        {"title twice", head + "title 一\ntitle 二\n" + Map({}), 4, "title given twice (first on line 3)"},
        {"hint empty", head + "hint  \n" + Map({}), 3, "'hint' needs its text after it"},
    };
    for (const auto& c : kCases) {
        const StageParse p = ParseStageText(c.text, "dir/N00.txt");
        EXPECT_FALSE(p.stage) << c.what;
        // This one must be fatal, as errors[0] is read next. Only the first error is compared: its
        // file and line as an exact prefix, its message as a part of the text.
        ASSERT_FALSE(p.errors.empty()) << c.what;
        const std::string first = p.errors[0].ToString();
        const std::string prefix = "dir/N00.txt:" + std::to_string(c.line) + ": ";
        EXPECT_EQ(first.substr(0, prefix.size()), prefix) << c.what << ": " << first;
        EXPECT_NE(first.find(c.message), std::string::npos) << c.what << ": " << first;
    }
}

TEST(StageTextTest, EveryErrorOfAFileIsListed) {
    const StageParse p = ParseStageText("hero x 1\nlife 1\nfoo\n" + Map({"#...Q.......#"}), "f.txt");
    ASSERT_EQ(p.errors.size(), 3u);
    EXPECT_EQ(p.errors[0].line, 1);
    EXPECT_EQ(p.errors[1].line, 3);
    EXPECT_EQ(p.errors[2].line, 6);
}

TEST(StageTextTest, DecompileThenCompileGivesTheSameBytes) {
    StageData allCodes;  // 156 different codes: more than the standard legend and printable ASCII
    // Runs from 255 down to 100 over the 156 cells, so no code repeats and the writer has to find
    // a separate character for each.
    for (size_t i = 0; i < allCodes.MapGrid.size(); ++i) allCodes.MapGrid[i] = static_cast<uint8_t>(255 - i);
    allCodes.MyMagic = -7;
    allCodes.Enemy[1] = {3, INT32_MIN, INT32_MAX, 5, -1};
    std::vector<StageData> stages = {Parse(kMinimal), allCodes};
    for (uint32_t seed = 1; seed <= 20; ++seed) stages.push_back(RandomStage(seed));

    // Compares encoded bytes rather than text, since many sources can describe one stage. The text
    // is printed on failure so that the stage can be examined.
    for (const StageData& s : stages) {
        const std::string text = StageToText(s);
        const StageParse back = ParseStageText(text, "round.txt");
        ASSERT_TRUE(back.stage) << (back.errors.empty() ? "" : back.errors[0].ToString()) << "\n" << text;
        EXPECT_EQ(EncodeStage(*back.stage), EncodeStage(s)) << text;
    }
}

TEST(StageTextTest, DecompiledStandardStageNeedsNoLegend) {
    // Values that have a word are written as that word, and the default legend isn't spelled out,
    // so a common stage stays readable. The enemy line must come back exactly as it was given.
    const std::string text = StageToText(Parse(kMinimal + "enemy 2 on 4 4 wanderer M\n"));
    EXPECT_EQ(text.find("legend"), std::string::npos);
    EXPECT_NE(text.find("enemy 2 on 4 4 wanderer M\n"), std::string::npos);
    EXPECT_NE(text.find("map\n#############\n#...........#\n"), std::string::npos);
}
