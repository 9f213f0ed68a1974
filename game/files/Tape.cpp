// SPDX-License-Identifier: MIT
// A tape's text form written and read, refusing anything malformed or cut short.
#include "game/files/Tape.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "game/board/Routes.h"

namespace files {

namespace {

constexpr char kMagic[] = "qztape 1";
constexpr int kMaxDepth = 8;
// One digit for ClearN00 and one for each element of Clear, so the length of the field follows the
// size of the record.
constexpr size_t kClearedDigits = 1 + std::size(board::ClearedStages{}.Clear);

std::string ClearedDigits(const board::ClearedStages& c) {
    // Only a flag of exactly 1 is written as '1'; any other value becomes '0'. Cleared reads the
    // digits back in this same order.
    std::string digits(1, c.ClearN00 == 1 ? '1' : '0');
    for (const uint8_t flag : c.Clear) digits += flag == 1 ? '1' : '0';
    return digits;
}

// Each input takes one value; a key may add "shift".
struct KindName {
    TapeInput::Kind kind;
    const char* name;
};
// NameOf uses the table for writing and ReadInput for reading, so a new kind needs a row here as
// well as a range in ReadValue.
constexpr KindName kKinds[] = {
    {TapeInput::Kind::Key, "key"},
    {TapeInput::Kind::Char, "char"},
    {TapeInput::Kind::Enemy, "enemy"},
    {TapeInput::Kind::Save, "save"},
};

const KindName& NameOf(TapeInput::Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

std::string Hex(uint64_t v) {
    // Sixteen digits and the closing zero. The padding matters: Hex64 refuses any other number of
    // digits.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Splits at any run of white space, so extra blanks between words, or a carriage return at the
    // end, do not count.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A failed read: the message and where.
struct Refusal {
    // Thrown from any depth of the reader and caught in ReadTape, so the steps need no error
    // results of their own.
    size_t line;
    std::string message;
};

template <class T>
std::optional<T> Number(const std::string& word, T low, T high, int base = 10) {
    T v{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v, base);
    // The whole word must be the number: from_chars stops quietly at the first character it cannot
    // use, so "12x" would otherwise pass as 12. Overflow comes back in ec, and an empty word or a
    // leading '+' is refused too.
    if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high) return std::nullopt;
    return v;
}

// Reads the lines in order; each step takes the next line or refuses. Lines
// are taken from the text one at a time, never copied as a whole.
class TapeReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit TapeReader(std::string_view text) : text_(text) {}

    // Takes the header lines in the one order WriteTape writes them, then inputs up to the end
    // line. No field is optional, and the first fault throws a Refusal.
    Tape Read() {
        Tape t;
        Expect(kMagic, "not a tape: the first line is \"" + std::string(kMagic) + "\"");
        t.chapter = Field("chapter");
        // Next strips only the line feed, so a carriage return would otherwise become part of the
        // path.
        if (t.chapter.empty() || t.chapter.find('\r') != std::string::npos) Refuse("a chapter path");
        ReadStage(t);
        t.digest = Hex64(Field("digest"));
        t.seed = Hex64(Field("seed"));
        t.rest = Whole<int32_t>(Field("rest"), 0, INT32_MAX);
        t.maxStage = Whole<int32_t>(Field("maxstage"), 0, board::kMaxStage);
        t.cleared = Cleared(Field("cleared"));
        while (!AtEnd()) {
            const std::string line = Next();
            // No input can be mistaken for the end line, since an input starts with its time in
            // digits.
            if (line.rfind("end ", 0) == 0) {
                ReadEnd(t, line);
                if (!AtEnd()) {
                    // Takes the extra line first, so that the message carries its number and not
                    // that of the end line.
                    Next();
                    Refuse("nothing may follow the end line");
                }
                // WriteTape closes every line with a line feed; a missing one here shows that the
                // text stops before the last byte written.
                if (!complete_) Refuse("the end line is cut short");
                return t;
            }
            // The first input came in with no message open.
            t.inputs.push_back(ReadInput(line, t.inputs.empty() ? -1 : t.inputs.back().depth));
        }
        throw Refusal{at_, "the tape is cut short: no end line"};
    }

private:
    bool AtEnd() const { return next_ >= text_.size(); }
    // The next line without its line feed; complete_ tells whether it had one.
    std::string Next() {
        // at_ stays as it is, so the message names the last line there was.
        if (AtEnd()) throw Refusal{at_, "the tape is cut short"};
        const size_t feed = text_.find('\n', next_);
        complete_ = feed != std::string_view::npos;
        const size_t end = complete_ ? feed : text_.size();
        const std::string line(text_.substr(next_, end - next_));
        next_ = complete_ ? end + 1 : end;
        ++at_;
        return line;
    }
    [[noreturn]] void Refuse(const std::string& message) const { throw Refusal{at_, message}; }

    void Expect(const std::string& line, const std::string& message) {
        if (Next() != line) Refuse(message);
    }
    // "key value": the value, the rest of the line.
    std::string Field(const std::string& key) {
        const std::string line = Next();
        // Looks for the key only at the start of the line. The value keeps its blanks, so a
        // chapter path may hold spaces, and it may be empty; each caller checks its own value.
        if (line.rfind(key + " ", 0) != 0) Refuse("expected \"" + key + " ...\"");
        return line.substr(key.size() + 1);
    }
    template <class T>
    T Whole(const std::string& word, T low, T high) const {
        const auto v = Number<T>(word, low, high);
        if (!v) Refuse("\"" + word + "\" is not a number from " + std::to_string(low) + " to " + std::to_string(high));
        return *v;
    }
    uint64_t Hex64(const std::string& word) const {
        // The length is tested first because from_chars would also take fewer digits, such as
        // "ff".
        const auto v = word.size() == 16 ? Number<uint64_t>(word, 0, UINT64_MAX, 16) : std::nullopt;
        if (!v) Refuse("\"" + word + "\" is not 16 hex digits");
        return *v;
    }
    int32_t Route(const std::string& word) const {
        const auto route = word.size() == 1 ? board::RouteOfLetter(word[0]) : std::nullopt;
        if (!route) Refuse("\"" + word + "\" is not a route (N, B, G, M)");
        return *route;
    }

    void ReadStage(Tape& t) {
        const std::string name = Field("stage");
        if (name.size() != 3) Refuse("stage takes a stage name such as B05");
        t.route = Route(name.substr(0, 1));
        // "B05" leaves "05" here, which is read in base ten as 5.
        t.stage = Whole<int32_t>(name.substr(1), 0, board::kMaxStage);
    }

    // N-00's flag, then the routes' in the progress record's order.
    board::ClearedStages Cleared(const std::string& digits) const {
        board::ClearedStages c;
        if (digits.size() != kClearedDigits || digits.find_first_not_of("01") != std::string::npos)
            Refuse("cleared takes " + std::to_string(kClearedDigits) + " flags, 0 or 1");
        c.ClearN00 = digits[0] == '1';
        for (size_t i = 0; i < std::size(c.Clear); ++i) c.Clear[i] = digits[i + 1] == '1';
        return c;
    }

    // Reads one input line. "1500 > key 13 shift @4,7" gives ms 1500, depth 1, kind Key, value 13,
    // shift set and the cell x 4, y 7. depthBefore is the depth of the input before it, or -1 for
    // the first.
    TapeInput ReadInput(const std::string& line, int depthBefore) {
        std::vector<std::string> w = Words(line);
        if (w.size() < 2) Refuse("an input is a time and what came in");
        TapeInput in;
        in.ms = Whole<int64_t>(w[0], 0, kMaxTapeMs);
        size_t i = 1;
        for (; i < w.size() && w[i] == ">"; ++i) ++in.depth;
        // An input can lie at most one level deeper than the one before it: after depth 1, depths
        // 0, 1 and 2 are taken and 3 is refused. Going back out may skip levels.
        if (in.depth > kMaxDepth || in.depth > depthBefore + 1) Refuse("a message inside no message");
        if (i == w.size()) Refuse("an input names what came in");
        const KindName* kind = nullptr;
        for (const KindName& k : kKinds)
            if (w[i] == k.name) kind = &k;
        if (!kind) Refuse("\"" + w[i] + "\" is no input");
        in.kind = kind->kind;
        // What follows the kind is taken from the back: the cell goes first, which leaves the
        // value alone, or the value and "shift" for a key.
        std::vector<std::string> args(w.begin() + long(i) + 1, w.end());
        if (args.empty() || !ReadCell(in, args.back())) Refuse("an input ends with its cell, @x,y");
        args.pop_back();
        const bool shifted = in.kind == TapeInput::Kind::Key && args.size() == 2 && args[1] == "shift";
        if (args.size() != 1 && !shifted) Refuse(std::string(kind->name) + " takes one value");
        in.shift = shifted;
        ReadValue(in, args[0]);
        return in;
    }

    static bool ReadCell(TapeInput& in, const std::string& word) {
        // Splits at the first comma; a second one ends up in y's word, where Number refuses it.
        // Both parts may be negative, and the input is changed only when both can be read.
        const size_t comma = word.find(',');
        if (word.size() < 4 || word[0] != '@' || comma == std::string::npos) return false;
        const auto x = Number<int32_t>(word.substr(1, comma - 1), INT32_MIN, INT32_MAX);
        const auto y = Number<int32_t>(word.substr(comma + 1), INT32_MIN, INT32_MAX);
        if (!x || !y) return false;
        in.x = *x;
        in.y = *y;
        return true;
    }

    void ReadValue(TapeInput& in, const std::string& value) const {
        // The range depends on the kind: a key fits in 8 bits, a character in 16, and an enemy or
        // save input takes 1 to 3.
        switch (in.kind) {
            case TapeInput::Kind::Key: in.value = Whole<int32_t>(value, 0, 255); break;
            case TapeInput::Kind::Char: in.value = Whole<int32_t>(value, 0, 0xFFFF); break;
            case TapeInput::Kind::Enemy:
            case TapeInput::Kind::Save: in.value = Whole<int32_t>(value, 1, 3); break;
        }
    }

    void ReadEnd(Tape& t, const std::string& line) const {
        const std::vector<std::string> w = Words(line);
        if (w.size() < 3) Refuse("end takes the number of inputs and how the attempt ended");
        // The count reveals input lines lost or added in the middle of a tape, which the end
        // line's presence alone would not show.
        if (Whole<size_t>(w[1], 0, SIZE_MAX) != t.inputs.size())
            Refuse("end counts " + w[1] + " inputs, the tape holds " + std::to_string(t.inputs.size()));
        // Joins the words again, because an ending such as "game over" has two of them.
        std::string how = w[2];
        for (size_t i = 3; i < w.size(); ++i) how += " " + w[i];
        for (const TapeEnd::Kind kind :
             {TapeEnd::Kind::GiveUp, TapeEnd::Kind::GameOver, TapeEnd::Kind::Left, TapeEnd::Kind::Quit})
            if (how == EndText({kind, 0})) {
                t.end = {kind, 0};
                return;
            }
        if (w.size() == 4 && w[2] == "clear") {
            const int32_t route = Route(w[3]);
            if (route == board::rtN) Refuse("a clear leads to B, G or M");
            t.end = {TapeEnd::Kind::Clear, route};
            return;
        }
        Refuse("\"" + how + "\" is no end of an attempt");
    }

    std::string_view text_;
    size_t next_ = 0;       // where the next line starts
    size_t at_ = 0;         // lines taken: the number of the last one
    bool complete_ = true;  // the last line taken ended in a line feed
};

}  // namespace

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication, which wraps modulo
// 2^64. Tapes store the result, so any change here would make the digests in existing tapes
// differ.
uint64_t StageDigest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

std::string EndText(const TapeEnd& end) {
    switch (end.kind) {
        case TapeEnd::Kind::Clear: return std::string("clear ") + board::RouteLetter(end.route);
        case TapeEnd::Kind::GiveUp: return "give up";
        case TapeEnd::Kind::GameOver: return "game over";
        case TapeEnd::Kind::Left: return "left";
        case TapeEnd::Kind::Quit: return "quit";
    }
    // Reached only by a value outside the enumeration; the switch covers each named kind.
    return "quit";
}

// Writes the lines in the order TapeReader::Read expects them, so a change to one side needs the
// same change in the other. Each line ends in a bare line feed, as the reader does not accept a
// carriage return in the first line.
std::string WriteTape(const Tape& t) {
    std::string text = std::string(kMagic) + "\n";
    text += "chapter " + t.chapter + "\n";
    text += "stage " + board::StageName(t.route, t.stage) + "\n";
    text += "digest " + Hex(t.digest) + "\n";
    text += "seed " + Hex(t.seed) + "\n";
    text += "rest " + std::to_string(t.rest) + "\n";
    text += "maxstage " + std::to_string(t.maxStage) + "\n";
    text += "cleared " + ClearedDigits(t.cleared) + "\n";
    for (const TapeInput& in : t.inputs) {
        text += std::to_string(in.ms);
        // One " >" for each level, which ReadInput counts back into depth.
        for (int d = 0; d < in.depth; ++d) text += " >";
        const KindName& kind = NameOf(in.kind);
        text += std::string(" ") + kind.name;
        text += " " + std::to_string(in.value);
        // Shift is written for keys only, since the reader refuses a second value with any other
        // kind.
        if (in.kind == TapeInput::Kind::Key && in.shift) text += " shift";
        text += " @" + std::to_string(in.x) + "," + std::to_string(in.y) + "\n";
    }
    text += "end " + std::to_string(t.inputs.size()) + " " + EndText(t.end) + "\n";
    return text;
}

TapeParse ReadTape(const std::string& text, const std::string& fileName) {
    if (text.size() > kMaxTapeBytes)
        return {std::nullopt, fileName + ":0: larger than " + std::to_string(kMaxTapeBytes) + " bytes: not read"};
    try {
        return {TapeReader(text).Read(), {}};
    } catch (const Refusal& r) {
        return {std::nullopt, fileName + ":" + std::to_string(r.line) + ": " + r.message};
    }
}

}  // namespace files
