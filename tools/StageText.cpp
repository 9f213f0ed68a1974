// SPDX-License-Identifier: MIT
// A stage's text form read into a stage and written back from one.
#include "tools/StageText.h"

#include <QString>
#include <QStringDecoder>

#include <charconv>
#include <map>
#include <set>

#include "game/board/CellAlphabet.h"

namespace qzstage {

using namespace board;

// Blanks and tabs part the words and a run of them is one gap, so "hero  3 4 " gives three words.
// No word is empty, which lets the parser look at words[0][0] as soon as the list holds something;
// a blank line gives an empty list.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ValidUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder's call hands back a lazy result, and turning it into a QString is what runs the
    // decoding. The text itself goes unused, but without this line hasError() would have nothing
    // to report.
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

// The sign is taken off first and the 0x next, so "-0x10" is read as 16 and turned into -16. The
// digits must use up the whole rest: "12a", a bare sign and a bare "0x" all give nothing. Both lo
// and hi are allowed values.
std::optional<long long> ParseNumber(const std::string& text, long long lo, long long hi) {
    std::string_view s = text;
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // Eighteen decimal digits fit in a long long, whose largest value has nineteen. Eighteen
    // hexadecimal digits may not, and from_chars then reports an error that the check after it
    // turns into nothing.
    if (s.empty() || s.size() > 18) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

namespace {

constexpr long long kInt32Min = INT32_MIN;
constexpr long long kInt32Max = INT32_MAX;

std::string RangeText(long long lo, long long hi) {
    // Both ends must match for the words to be used; 0..255 still prints as "a number in 0..255".
    if (lo == kInt32Min && hi == kInt32Max) return "a whole number";
    return "a number in " + std::to_string(lo) + ".." + std::to_string(hi);
}

struct Name {
    const char* word;
    int32_t value;
};
// These tables work both ways: NameOrNumber reads through them and NameFor writes through them, so
// a word added here is understood and printed at once. Both look-ups stop at the first match, so a
// word or value must not stand twice in one table.
const Name kMagicNames[] = {{"none", mgNone}, {"make", mgMakeBlock}, {"erase", mgEraseBlock}, {"swap", mgSwap}};
const Name kKindNames[] = {{"chaser", ekChaser}, {"swapchaser", ekSwapChaser}, {"wanderer", ekWanderer}};
const Name kColourNames[] = {{"G", 0}, {"B", 1}, {"M", 2}};
const Name kActiveNames[] = {{"off", 0}, {"on", 1}};

template <size_t N>
std::optional<long long> NameOrNumber(const std::string& word, const Name (&names)[N], long long lo, long long hi) {
    // Words are tried first, and their values are not held against lo..hi; the rest goes to
    // ParseNumber. For an enemy state "on" gives 1 and "7" gives 7, so a stage can hold values
    // that have no name.
    for (const Name& n : names)
        if (word == n.word) return n.value;
    return ParseNumber(word, lo, hi);
}

template <size_t N>
std::string NamesList(const Name (&names)[N]) {
    std::string list;
    // The list ends in a comma and a blank because Named goes on with "or": "none, make, erase,
    // swap, or a whole number".
    for (const Name& n : names) list += std::string(n.word) + ", ";
    return list;
}

template <size_t N>
std::string NameFor(long long value, const Name (&names)[N]) {
    for (const Name& n : names)
        if (n.value == value) return n.word;
    // A value without a name comes out as its number, which NameOrNumber reads back to the same
    // value.
    return std::to_string(value);
}

// Gives one element per code point, so that widths and columns are counted in characters and not
// in UTF-8 bytes: 13 letters like é are 26 bytes but 13 cells.
std::u32string ToUcs4(const QString& s) { return s.toStdU32String(); }

std::string ToUtf8(char32_t c) { return QString::fromStdU32String(std::u32string(1, c)).toStdString(); }

// Blank lines are kept in the list, because index + 1 is the line number that the error messages
// show.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A newline at the very end adds no empty line: in "a\nb\n" start goes from 0 to 2 to 4, which
    // is the size, and two lines come out.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Takes off the carriage return of a CR LF line end; Trim does not remove it, so it would
        // count as a fourteenth cell of a map row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Goes through the lines once and gathers errors instead of stopping at the first. Run hands a
// line to Keyword or, at "map", to ReadMap, and ResolveMap turns the rows into tile codes at the
// end. An object reads one text only, since Run moves the errors out and the lines seen stay set.
class StageParser {
public:
    StageParser(const std::string& text, const std::string& file) : lines_(SplitLines(text)), file_(file) {}

    StageParse Run() {
        for (size_t i = 0; i < lines_.size(); ++i) {
            const int line = int(i) + 1;
            if (!ValidUtf8(lines_[i])) {
                Error(line, "not valid UTF-8");
                continue;
            }
            const std::vector<std::string> words = SplitWords(lines_[i]);
            if (words.empty() || words[0][0] == '#') continue;
            if (words[0] == "map") {
                // ReadMap returns the last line it used and the loop's ++i steps past it, so the
                // rows it has read are not looked at again as keywords or comments.
                i = ReadMap(words, i);
                continue;
            }
            Keyword(words, line);
        }
        // Waits until all lines are read, so that a legend line may also stand below the map that
        // uses it.
        ResolveMap();
        // A part that is missing has no line of its own, so it is reported on the last one. Only
        // map, hero and life are required; for other parts left out, the stage keeps its initial
        // values.
        const int last = int(lines_.size());
        if (!mapLine_) Error(last, "no 'map' section: 12 rows of 13 cells are needed");
        if (!heroLine_) Error(last, "no 'hero' line: the hero's start 'hero X Y' is needed");
        if (!lifeLine_) Error(last, "no 'life' line: the life at stage start is needed");
        StageParse result;
        result.errors = std::move(errors_);
        // Asks the list in the result, since errors_ has been moved from. The lines and words
        // below are filled in even when the stage is held back.
        if (result.errors.empty()) result.stage = stage_;
        result.lines = Lines();
        result.words = words_;
        result.words.titleLine = titleLine_;
        result.words.hintLine = hintLine_;
        return result;
    }

private:
    StageLines Lines() const {
        StageLines lines{heroLine_, lifeLine_, magicLine_, mapLine_, {enemyLine_[0], enemyLine_[1], enemyLine_[2]}, {}};
        // A refused row is not in rows_, so its entry stays 0.
        for (const Row& row : rows_) lines.rows[size_t(row.y)] = row.line;
        return lines;
    }

    void Error(int line, const std::string& message) { errors_.push_back({file_, std::max(line, 1), message}); }

    // Marks a keyword as given; false (with an error) when it was given before.
    bool Once(int& seenAt, int line, const std::string& what) {
        if (seenAt) {
            Error(line, what + " given twice (first on line " + std::to_string(seenAt) + ")");
            return false;
        }
        // Set before the values are looked at, so a "life" line with a bad number still counts as
        // given and Run does not report it as missing too.
        seenAt = line;
        return true;
    }

    bool Count(const std::vector<std::string>& words, size_t n, int line, const std::string& usage) {
        // n leaves out the keyword: "hero 3" is two words where n = 2 asks for three.
        if (words.size() == n + 1) return true;
        Error(line, "'" + words[0] + "' takes " + std::to_string(n) + (n == 1 ? " value" : " values") + ": " + usage);
        return false;
    }

    std::optional<long long> Number(const std::string& word, long long lo, long long hi, int line,
                                    const std::string& what) {
        const auto v = ParseNumber(word, lo, hi);
        if (!v) Error(line, what + " must be " + RangeText(lo, hi) + ", not '" + word + "'");
        return v;
    }

    template <size_t N>
    std::optional<long long> Named(const std::string& word, const Name (&names)[N], long long lo, long long hi,
                                   int line, const std::string& what) {
        const auto v = NameOrNumber(word, names, lo, hi);
        if (!v)
            Error(line,
                  what + " must be one of " + NamesList(names) + "or " + RangeText(lo, hi) + ", not '" + word + "'");
        return v;
    }

    void Keyword(const std::vector<std::string>& words, int line) {
        const std::string& kw = words[0];
        if (kw == "header") {
            // Once comes before Count, here and below, so a repeated line gets one message, about
            // the repetition, and its values are neither checked nor stored.
            if (!Once(headerLine_, line, "header") || !Count(words, 1, line, "header BYTE")) return;
            if (auto v = Number(words[1], 0, 255, line, "header")) stage_.MapHeader = uint8_t(*v);
        } else if (kw == "hero") {
            if (!Once(heroLine_, line, "hero") || !Count(words, 2, line, "hero X Y")) return;
            // Both numbers are read before either is tested, so a bad X and a bad Y are reported
            // together. Whether the place lies on the board is not checked here.
            const auto x = Number(words[1], kInt32Min, kInt32Max, line, "hero X");
            const auto y = Number(words[2], kInt32Min, kInt32Max, line, "hero Y");
            if (x && y) {
                stage_.MyX = int32_t(*x);
                stage_.MyY = int32_t(*y);
            }
        } else if (kw == "life") {
            if (!Once(lifeLine_, line, "life") || !Count(words, 1, line, "life N")) return;
            if (auto v = Number(words[1], kInt32Min, kInt32Max, line, "life")) stage_.MyLife = int32_t(*v);
        } else if (kw == "magic") {
            if (!Once(magicLine_, line, "magic") || !Count(words, 1, line, "magic none|make|erase|swap")) return;
            if (auto v = Named(words[1], kMagicNames, kInt32Min, kInt32Max, line, "magic"))
                stage_.MyMagic = int32_t(*v);
        } else if (kw == "enemy") {
            Enemy(words, line);
        } else if (kw == "legend") {
            Legend(words, line);
        } else if (kw == "title") {
            if (Once(titleLine_, line, "title")) words_.title = RestOfLine(line, "title");
        } else if (kw == "hint") {
            if (Once(hintLine_, line, "hint")) words_.hint = RestOfLine(line, "hint");
        } else {
            Error(line, "unknown keyword '" + kw + "'");
        }
    }

    // Free text after the keyword, spaces inside it kept.
    std::string RestOfLine(int line, const std::string& keyword) {
        const std::string& text = lines_[size_t(line - 1)];
        // The keyword is the line's first word, so find stops there and not at a later use: "title
        // My title" gives "My title".
        const std::string rest = Trim(text.substr(text.find(keyword) + keyword.size()));
        if (rest.empty()) Error(line, "'" + keyword + "' needs its text after it");
        return rest;
    }

    void Enemy(const std::vector<std::string>& words, int line) {
        if (!Count(words, 6, line, "enemy SLOT on|off X Y KIND COLOUR")) return;
        // The slot indexes both enemyLine_ and the stage's entries, so it must be known to lie in
        // 1..3 before either is touched; slot 3 is index 2. For Once, each slot is a part of its
        // own.
        const auto slot = Number(words[1], 1, 3, line, "enemy slot");
        if (!slot || !Once(enemyLine_[*slot - 1], line, "enemy " + words[1])) return;
        const auto active = Named(words[2], kActiveNames, 0, 255, line, "enemy state");
        const auto x = Number(words[3], kInt32Min, kInt32Max, line, "enemy X");
        const auto y = Number(words[4], kInt32Min, kInt32Max, line, "enemy Y");
        const auto kind = Named(words[5], kKindNames, kInt32Min, kInt32Max, line, "enemy kind");
        const auto colour = Named(words[6], kColourNames, kInt32Min, kInt32Max, line, "enemy colour");
        // An entry is stored whole or not at all, after all five values have had the chance to
        // report their errors.
        if (active && x && y && kind && colour)
            stage_.Enemy[size_t(*slot - 1)] = {uint8_t(*active), int32_t(*x), int32_t(*y), int32_t(*kind),
                                               int32_t(*colour)};
    }

    void Legend(const std::vector<std::string>& words, int line) {
        if (!Count(words, 2, line, "legend CHARACTER CODE")) return;
        const std::u32string ch = ToUcs4(QString::fromStdString(words[1]));
        // Counted in code points, so a letter followed by a separate combining accent is two
        // characters and is refused.
        if (ch.size() != 1) {
            Error(line, "legend needs exactly one character, not '" + words[1] + "'");
            return;
        }
        const auto code = Number(words[2], 0, 255, line, "tile code");
        if (!code) return;
        // try_emplace leaves an entry that is already there alone, so the first definition stands
        // and its line goes into the message. Giving a character of the cell alphabet a new code
        // is no error, as legend_ holds only what legend lines define.
        const auto [it, added] = legend_.try_emplace(ch[0], uint8_t(*code), line);
        if (!added)
            Error(line, "character '" + words[1] + "' defined twice (first on line " +
                            std::to_string(it->second.second) + ")");
    }

    // Reads the 12 rows after "map"; returns the index of the last line used.
    size_t ReadMap(const std::vector<std::string>& words, size_t at) {
        const int line = int(at) + 1;
        if (words.size() != 1) Error(line, "'map' stands alone on its line; the rows follow it");
        if (!Once(mapLine_, line, "map")) return at;
        size_t i = at + 1;
        // The next 12 lines are taken as they come; blank lines and comments are not skipped. If
        // one row was left out and "life 3" follows, that line is read as row 12 and reported as
        // having 6 cells.
        for (int r = 0; r < kMapHeight; ++r, ++i) {
            if (i >= lines_.size()) {
                Error(line, "map has " + std::to_string(r) + " rows, 12 are needed");
                // i is one past the last line here, so i - 1 makes Run's loop end.
                return i - 1;
            }
            if (!ValidUtf8(lines_[i])) {
                Error(int(i) + 1, "not valid UTF-8");
                continue;
            }
            const std::u32string row = ToUcs4(QString::fromStdString(Trim(lines_[i])));
            if (row.size() != size_t(kMapWidth)) {
                Error(int(i) + 1, "map row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                                      " cells, 13 are needed");
                // The row is dropped but r and i both go on, so the rows after it keep their own y
                // and their errors are found too.
                continue;
            }
            rows_.push_back({int(i) + 1, r, row});
        }
        return i - 1;
    }

    void ResolveMap() {
        std::map<char32_t, uint8_t> codes;
        // The alphabet goes in first and the legend second, so that a legend line wins where both
        // have the character.
        for (const CellChar& c : kCellAlphabet) codes[char32_t(c.ch)] = c.code;
        for (const auto& [ch, def] : legend_) codes[ch] = def.first;
        for (const Row& row : rows_) {
            for (int x = 0; x < kMapWidth; ++x) {
                const auto it = codes.find(row.cells[size_t(x)]);
                if (it == codes.end()) {
                    Error(row.line, "unknown map character '" + ToUtf8(row.cells[size_t(x)]) + "' in column " +
                                        std::to_string(x + 1) + " (a 'legend' line can define it)");
                    continue;
                }
                // Cells lie row by row: x = 5 in row y = 2 is 5 + 13 * 2 = 31.
                stage_.MapGrid[size_t(x + kMapWidth * row.y)] = it->second;
            }
        }
    }

    struct Row {
        int line;
        int y;
        std::u32string cells;
    };

    std::vector<std::string> lines_;
    std::string file_;
    StageData stage_;
    Diagnostics errors_;
    // The line each part was first given on, counted from 1; 0 means not given yet, which Once and
    // Run both test for.
    int headerLine_ = 0, heroLine_ = 0, lifeLine_ = 0, magicLine_ = 0, mapLine_ = 0;
    int enemyLine_[3] = {};
    int titleLine_ = 0, hintLine_ = 0;
    StageWords words_;
    // A character's tile code and the line that defined it.
    std::map<char32_t, std::pair<uint8_t, int>> legend_;
    // Rows of the right width, kept as characters until the whole legend is known.
    std::vector<Row> rows_;
};

// Characters for codes that have none in the cell alphabet: printable ASCII
// first, then Latin letters, enough for a board of all-different codes.
std::vector<char32_t> SpareCharacters() {
    std::set<char32_t> taken;
    for (const CellChar& c : kCellAlphabet) taken.insert(char32_t(c.ch));
    std::vector<char32_t> spare;
    // Starts after the blank, which Trim would take off the ends of a row.
    for (char32_t c = 0x21; c < 0x7F; ++c)
        if (!taken.count(c)) spare.push_back(c);
    // This range alone gives 400 - 2 = 398 characters, more than the 13 * 12 = 156 cells of a
    // board, so StageToText cannot run out of them.
    for (char32_t c = 0xC0; c < 0x250; ++c)
        if (c != 0xD7 && c != 0xF7) spare.push_back(c);
    return spare;
}

}  // namespace

StageParse ParseStageText(const std::string& text, const std::string& fileName) {
    return StageParser(text, fileName).Run();
}

std::string StageToText(const StageData& stage) {
    std::map<uint8_t, char32_t> chars;
    for (const CellChar& c : kCellAlphabet) chars[c.code] = char32_t(c.ch);
    std::string legend;
    const std::vector<char32_t> spare = SpareCharacters();
    size_t nextSpare = 0;
    for (const uint8_t code : stage.MapGrid) {
        // A code gets its character at the first cell that needs it and is found in chars from
        // then on, so it takes one spare and one legend line however often it occurs.
        if (chars.count(code)) continue;
        const char32_t ch = spare[nextSpare++];
        chars[code] = ch;
        legend += "legend " + ToUtf8(ch) + " " + std::to_string(code) + "\n";
    }

    std::string out;
    out += "header " + std::to_string(stage.MapHeader) + "\n";
    out += "hero " + std::to_string(stage.MyX) + " " + std::to_string(stage.MyY) + "\n";
    out += "life " + std::to_string(stage.MyLife) + "\n";
    out += "magic " + NameFor(stage.MyMagic, kMagicNames) + "\n";
    // Slots that are off are written as well, so their position, kind and colour are not lost.
    for (size_t n = 0; n < stage.Enemy.size(); ++n) {
        const StageEntry& e = stage.Enemy[n];
        out += "enemy " + std::to_string(n + 1) + " " + NameFor(e.Active, kActiveNames) + " " + std::to_string(e.X) +
               " " + std::to_string(e.Y) + " " + NameFor(e.Kind, kKindNames) + " " + NameFor(e.Color, kColourNames) +
               "\n";
    }
    out += legend;
    out += "map\n";
    for (int y = 0; y < kMapHeight; ++y) {
        // Each code of the grid has its character by now; for one without, operator[] would
        // silently insert 0.
        for (int x = 0; x < kMapWidth; ++x) out += ToUtf8(chars[stage.At(x, y)]);
        out += "\n";
    }
    return out;
}

}  // namespace qzstage
