// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringEncoder>
#include <span>
#include <string>
#include <vector>

#include "story/player/Script.h"

namespace story {
namespace {

// Colours hold red in the lowest byte and blue in the highest, so aqua, green and blue without
// red, is 0xFFFF00.
constexpr uint32_t clWhite = 0xFFFFFF;
constexpr uint32_t clAqua = 0xFFFF00;
constexpr uint32_t clBlack = 0x000000;

// What a message line is: who speaks it, or what else it is.
enum Kind { Mirok, Elder, Thought, Cont, Narr, Empty };

// One row for one step, found by its position in the table. The first six values are compared with
// the record as they stand; upper and lower tell which colour and text rules Mes[0] and Mes[1]
// must follow.
struct Expected {
    int32_t AniType, SubNo, Face;
    uint8_t Beard, Hat;
    int32_t BmpFill;
    Kind upper, lower;
};

// The row count is also the expected number of steps, so a step added to the script needs its row
// here. Row 6 repeats the pair 1, 0 of row 5, and no other row repeats the one before.
const Expected kOpening[] = {
    {10, 0, 0, 0, 0, 0, Mirok, Empty}, {8, 0, 0, 0, 0, 0, Mirok, Empty},    {9, 0, 0, 0, 0, 0, Mirok, Empty},
    {11, 0, 0, 0, 0, 0, Mirok, Empty}, {2, 0, 4, 0, 0, 0, Mirok, Empty},    {1, 0, 1, 1, 1, 0, Elder, Empty},
    {1, 0, 1, 1, 1, 0, Elder, Cont},   {14, 0, 0, 0, 0, 0, Thought, Empty}, {1, 0, 1, 1, 1, 0, Elder, Cont},
    {2, 0, 4, 0, 0, 0, Mirok, Empty},  {15, 0, 0, 0, 0, 0, Elder, Narr},    {2, 0, 4, 0, 0, 0, Mirok, Elder},
    {13, 0, 4, 0, 0, 0, Narr, Empty},  {3, 0, 0, 0, 0, 0, Narr, Narr},
};

// A change of SubNo alone makes a new picture: rows 3 and 4 share the pair 3, 2, so step 4 keeps
// the picture, while row 9 goes back to variant 0 and row 10 keeps that.
const Expected kEnding[] = {
    {3, 1, 0, 0, 0, 0, Mirok, Empty}, {4, 0, 0, 0, 0, 0, Mirok, Cont},  {2, 0, 5, 0, 0, 1, Mirok, Cont},
    {3, 2, 5, 0, 0, 0, Mirok, Cont},  {3, 2, 5, 0, 0, 0, Mirok, Narr},  {5, 0, 0, 0, 0, 0, Mirok, Empty},
    {5, 0, 0, 0, 0, 0, Mirok, Narr},  {5, 0, 0, 0, 0, 0, Mirok, Cont},  {6, 0, 0, 0, 0, 0, Mirok, Cont},
    {3, 0, 0, 0, 0, 0, Mirok, Cont},  {3, 0, 0, 0, 0, 0, Narr, Narr},   {1, 0, 1, 1, 1, 0, Elder, Empty},
    {2, 0, 5, 0, 0, 1, Mirok, Empty}, {1, 0, 1, 1, 1, 0, Elder, Empty}, {2, 0, 5, 0, 0, 1, Mirok, Empty},
    {1, 0, 1, 1, 1, 0, Elder, Cont},  {1, 0, 1, 1, 1, 0, Mirok, Empty}, {1, 0, 1, 1, 1, 0, Elder, Cont},
    {1, 0, 1, 1, 1, 0, Elder, Cont},  {1, 0, 1, 1, 1, 0, Cont, Cont},   {1, 0, 1, 1, 1, 0, Elder, Empty},
    {2, 0, 4, 0, 0, 0, Mirok, Empty}, {1, 0, 1, 1, 1, 0, Elder, Empty}, {2, 0, 4, 0, 0, 1, Mirok, Empty},
    {1, 0, 1, 1, 1, 0, Elder, Cont},  {1, 0, 1, 1, 1, 0, Cont, Mirok},  {1, 0, 1, 1, 1, 0, Elder, Cont},
    {1, 0, 1, 1, 1, 0, Elder, Cont},  {1, 0, 1, 1, 1, 0, Elder, Cont},  {2, 0, 4, 0, 0, 1, Narr, Empty},
    {2, 0, 4, 0, 0, 1, Mirok, Empty}, {2, 0, 4, 0, 0, 1, Narr, Empty},
};

using StepFn = bool (*)(int32_t, SceneRecord&);

struct Script {
    const char* name;
    // Fills the record for a step number and returns true, or returns false for a number outside
    // the script. The loops below rely on that false to end.
    StepFn step;
    std::span<const Expected> table;
    const char* elder;       // the elder's name with its colon
    const char* firstLine;   // the one line given word for word
    std::vector<int> keeps;  // steps that keep the picture of the step before
};

// The elder's name is spelt with a space before the colon in the opening and without one in the
// ending, so the name has to come from the script's own entry.
const Script kScripts[] = {
    {"opening", OpeningStep, kOpening, "長老 ：", "Mirok：「今日もいい天気だなぁ。」", {6}},
    {"ending",
     EndingStep,
     kEnding,
     "長老：",
     "Mirok：「この扉の向こうが宝物庫だ。」",
     {4, 6, 7, 10, 16, 17, 18, 19, 20, 25, 26, 27, 28, 30, 31}},
};

// A record whose every field differs from anything a script sets.
SceneRecord Garbage() {
    SceneRecord a;
    a.AniType = -7;
    a.Face = -7;
    a.Beard = 9;
    a.Hat = 9;
    a.SubNo = -7;
    a.BmpFill = -7;
    a.Mes[0] = {0x123456, "x"};
    a.Mes[1] = {0x654321, "y"};
    return a;
}

// Compares field by field. A field added to SceneRecord must be added here too, or a change in it
// goes unnoticed by the tests that use this.
bool Same(const SceneRecord& a, const SceneRecord& b) {
    return a.AniType == b.AniType && a.Face == b.Face && a.Beard == b.Beard && a.Hat == b.Hat && a.SubNo == b.SubNo &&
           a.BmpFill == b.BmpFill && a.Mes[0].Color == b.Mes[0].Color && a.Mes[0].Moji == b.Mes[0].Moji &&
           a.Mes[1].Color == b.Mes[1].Color && a.Mes[1].Moji == b.Mes[1].Moji;
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the line is not scanned.
bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
    // The size check comes first because the subtraction is unsigned: a suffix longer than the
    // text would wrap round to a huge position and make compare throw.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
int Count(const std::string& s, const std::string& p) {
    int n = 0;
    // Goes on behind each match, so matches do not overlap. The pattern must not be empty, or the
    // search would never move forward.
    for (size_t at = s.find(p); at != std::string::npos; at = s.find(p, at + p.size())) ++n;
    return n;
}

const std::string kIndent = "　";

std::string WithoutIndent(const std::string& line) {
    // Moves on by whole full-width spaces, which take several bytes in UTF-8. At the end of the
    // line the comparison fails, so a line of nothing but indents gives an empty string.
    size_t at = 0;
    while (line.compare(at, kIndent.size(), kIndent) == 0) at += kIndent.size();
    return line.substr(at);
}

TEST(ScriptTest, EveryStepSetsEveryFieldAsTheTableGives) {
    for (const Script& s : kScripts) {
        for (size_t n = 0; n < s.table.size(); ++n) {
            SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(n));
            // A field the step forgets to set would still hold -7 or 9 here and fail its
            // comparison.
            SceneRecord a = Garbage();
            ASSERT_TRUE(s.step(static_cast<int32_t>(n), a));
            const Expected& e = s.table[n];
            EXPECT_EQ(a.AniType, e.AniType);
            EXPECT_EQ(a.SubNo, e.SubNo);
            EXPECT_EQ(a.Face, e.Face);
            EXPECT_EQ(a.Beard, e.Beard);
            EXPECT_EQ(a.Hat, e.Hat);
            EXPECT_EQ(a.BmpFill, e.BmpFill);
            EXPECT_EQ(a.Mes[0].Color, e.upper == Narr ? clAqua : clWhite);
            // An empty lower line still has a colour to set, black. The upper line needs no such
            // case, since no row leaves it empty.
            EXPECT_EQ(a.Mes[1].Color, e.lower == Narr ? clAqua : e.lower == Empty ? clBlack : clWhite);
            EXPECT_FALSE(a.Mes[0].Moji.empty());
            EXPECT_EQ(a.Mes[1].Moji.empty(), e.lower == Empty);
            SceneRecord again = Garbage();
            s.step(static_cast<int32_t>(n), again);
            EXPECT_TRUE(Same(a, again)) << "a step sets the same values every time";
        }
    }
}

TEST(ScriptTest, OutsideItsStepsLeavesTheRecordAlone) {
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        const int32_t count = static_cast<int32_t>(s.table.size());
        SceneRecord last;
        ASSERT_TRUE(s.step(count - 1, last));
        // The count stands here twice because asking again after the end must fail again, just as
        // the first time. The negative and extreme numbers cover both ends of the range.
        for (int32_t n : {count, count, count + 1, -1, INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(n);
            SceneRecord a = last;
            EXPECT_FALSE(s.step(n, a));
            EXPECT_TRUE(Same(a, last));
        }
    }
}

TEST(ScriptTest, FirstLinesAreWordForWord) {
    for (const Script& s : kScripts) {
        SceneRecord a;
        ASSERT_TRUE(s.step(0, a));
        EXPECT_EQ(a.Mes[0].Moji, s.firstLine) << s.name;
    }
}

TEST(ScriptTest, PictureIsKeptExactlyWhereSceneAndVariantRepeat) {
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.name);
        int32_t lastType = 0, lastSub = 0;  // the window starts from this pair
        std::vector<int> keeps;
        SceneRecord a;
        for (int32_t n = 0; s.step(n, a); ++n) {
            // Each step is compared with the one directly before it, not with the last one that
            // was painted anew. In the ending, step 3 has 3, 2 after 2, 0 and paints; step 4 has
            // 3, 2 again and is noted.
            if (a.AniType == lastType && a.SubNo == lastSub) keeps.push_back(n);
            lastType = a.AniType;
            lastSub = a.SubNo;
        }
        EXPECT_EQ(keeps, s.keeps);
    }
}

TEST(ScriptTest, EveryLineFitsTheMessageBoxInShiftJis) {
    for (const Script& s : kScripts) {
        SceneRecord a;
        for (int32_t n = 0; s.step(n, a); ++n) {
            for (const MessageLine& m : a.Mes) {
                SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(n) + ": " + m.Moji);
                // A new encoder for each line keeps an error in one line from being reported for
                // the next.
                QStringEncoder sjis("Shift_JIS");
                const QByteArray bytes = sjis.encode(QString::fromStdString(m.Moji));
                EXPECT_FALSE(sjis.hasError()) << "not writable in Shift-JIS";
                // The limit counts bytes, not characters: a full-width character takes two in
                // Shift-JIS and a Latin letter one, so 32 full-width characters and one letter
                // just fit.
                EXPECT_LE(bytes.size(), 65);
            }
        }
    }
}

// Where the words of a line start in the message font: after the speaker's name
// and colon, after leading full-width spaces, after an opening bracket.
int WordsAt(const std::string& line, const std::string& name) {
    // Must be the font of the window's message lines. Its characters differ in width, so the start
    // of the words has to be measured and cannot be counted in characters.
    QFont font("IPAPMincho");
    font.setPixelSize(16);
    font.setBold(true);
    const QFontMetrics fm(font);
    std::string head = StartsWith(line, name) ? name : "";
    const std::string rest = WithoutIndent(line.substr(head.size()));
    // Cuts the head again so that it holds the indent as well as the name. For the first line of
    // the opening it ends as "Mirok：「", and its width is where the words begin.
    head = line.substr(0, line.size() - rest.size());
    for (const char* open : {"「", "（"})
        if (StartsWith(rest, open)) head += open;
    return fm.horizontalAdvance(QString::fromStdString(head));
}

TEST(ScriptTest, LinesFollowTheRulesOfTheirKind) {
    for (const Script& s : kScripts) {
        const std::string mirok = "Mirok：";
        const std::string elder = s.elder;
        // Both live outside the step loop because a speech may run over several steps: step 19 of
        // the ending has two further lines whose speaker was named in step 18.
        std::string speakerLine, speakerName;
        bool open = false;  // a bracket of the last speaker is still open
        SceneRecord a;
        for (int32_t n = 0; s.step(n, a); ++n) {
            // The table is indexed by the step number, so it needs a row for every step the script
            // accepts.
            const Kind kinds[2] = {s.table[n].upper, s.table[n].lower};
            for (int i = 0; i < 2; ++i) {
                const std::string& line = a.Mes[i].Moji;
                SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(n) + ": " + line);
                const int opens = Count(line, "「") + Count(line, "（");
                const int closes = Count(line, "」") + Count(line, "）");
                switch (kinds[i]) {
                    case Mirok:
                    case Elder:
                    case Thought: {
                        EXPECT_FALSE(open) << "the speech before is still open";
                        const std::string& name = kinds[i] == Elder ? elder : mirok;
                        ASSERT_TRUE(StartsWith(line, name));
                        const std::string rest = line.substr(name.size());
                        EXPECT_TRUE(StartsWith(rest, kinds[i] == Thought ? "（" : "「"));
                        // A thought has to close on its own line, whereas a speech may run on into
                        // further lines.
                        if (kinds[i] == Thought) {
                            EXPECT_TRUE(EndsWith(rest, "）"));
                        }
                        speakerLine = line;
                        speakerName = name;
                        break;
                    }
                    case Cont: {
                        ASSERT_FALSE(speakerLine.empty());
                        EXPECT_TRUE(StartsWith(line, kIndent));
                        EXPECT_EQ(line.find("："), std::string::npos) << "a further line has no name";
                        const std::string rest = WithoutIndent(line);
                        // The bracket must agree with the state left by the line before: inside an
                        // open speech the words go on without one, and after a closed speech a new
                        // one must begin.
                        EXPECT_EQ(open, !StartsWith(rest, "「")) << "continues the open sentence, or opens a new one";
                        // Indents are made of whole full-width spaces and cannot match a
                        // proportional name exactly, so half the font's 16 pixels is allowed
                        // either way.
                        EXPECT_NEAR(WordsAt(line, speakerName), WordsAt(speakerLine, speakerName), 8)
                            << "lines up under the words of " << speakerLine;
                        break;
                    }
                    case Narr:
                        EXPECT_FALSE(open);
                        EXPECT_EQ(line.find("："), std::string::npos);
                        EXPECT_EQ(opens + closes, 0) << "narration has no brackets";
                        EXPECT_FALSE(StartsWith(line, kIndent));
                        break;
                    case Empty: EXPECT_FALSE(open); break;
                }
                // Carries the state to the next line: a line that opens without closing gives 0 +
                // 1 - 0 and leaves it open, the closing line gives 1 + 0 - 1 and ends it. A line
                // with both changes nothing.
                open = (open ? 1 : 0) + opens - closes > 0;
                // One bracket of each sort per line at most, which is why a bool is enough and no
                // depth is counted.
                EXPECT_LE(opens, 1);
                EXPECT_LE(closes, 1);
            }
        }
        EXPECT_FALSE(open) << s.name << " ends inside a speech";
    }
}

}  // namespace
}  // namespace story
