// SPDX-License-Identifier: MIT
// Reading and writing the stage titles and hints file, refusing what is malformed.
#include "game/files/StageWords.h"

#include <algorithm>
#include <optional>

#include "game/board/Routes.h"
#include "platform/FileError.h"
#include "platform/FileStream.h"
#include "platform/Path.h"

namespace files {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The platform's INI reading drops matching quotes around a value.
std::string_view Unquoted(std::string_view s) {
    // The size test keeps a lone quote from counting as both ends of a pair. Only one pair is
    // dropped, and only when both ends are the same kind.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Folds ASCII letters only, whatever the locale, so the bytes of Shift-JIS characters above 0x7F
// compare as they are.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
               return fold(x) == fold(y);
           });
}

// The two ranges that open a two-byte Shift-JIS character; the bytes between them, 0xA1 to 0xDF,
// are single-byte katakana.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The longest start of text of at most max bytes that ends between characters.
std::string Cut(std::string_view text, size_t max) {
    size_t end = 0;
    while (end < text.size()) {
        // Walks character by character from the start, since a trail byte alone cannot be told
        // from a single one. With max 64, 63 ASCII letters and then a two-byte character stop at
        // 63, as 63 + 2 is over the limit. A lead byte at the very end counts as one byte.
        const size_t step = IsLeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + step > max) break;
        end += step;
    }
    return std::string(text.substr(0, end));
}

// "B05" (any case) to route and number; N only as N00.
std::optional<ChapterWords::StageKey> StageOfSection(std::string_view name) {
    if (name.size() != 3) return std::nullopt;
    const char letter = name[0] >= 'a' && name[0] <= 'z' ? char(name[0] - 'a' + 'A') : name[0];
    const auto route = board::RouteOfLetter(letter);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!route || !digit(name[1]) || !digit(name[2])) return std::nullopt;
    const int32_t number = (name[1] - '0') * 10 + (name[2] - '0');
    // "b05" gives route B and number 5; "B00", "N01" and a number above kMaxStage name no stage.
    const bool fits = *route == board::rtN ? number == 0 : number >= 1 && number <= board::kMaxStage;
    if (!fits) return std::nullopt;
    return ChapterWords::StageKey{*route, number};
}

// Reads the file once, line by line. Section chooses the stage that stage_ points to, Key fills
// it, and a line that cannot be used becomes a problem without stopping the reading. Read moves
// the result out, so each reader serves one file.
class WordsReader {
public:
    ChapterWords Read(std::string_view bytes) {
        if (bytes.size() > kMaxWordsFileBytes) {
            Problem(0, "larger than " + std::to_string(kMaxWordsFileBytes) + " bytes: only its start is read");
            bytes = bytes.substr(0, kMaxWordsFileBytes);
        }
        int number = 0;
        while (!bytes.empty()) {
            const size_t nl = bytes.find('\n');
            std::string_view line = bytes.substr(0, nl);
            // A last line without a line feed leaves nl at npos; nl + 1 would then wrap to 0,
            // remove nothing and loop for ever.
            bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            Line(++number, Trim(line));
        }
        // Sections without words are dropped only now: while reading, their entries are what
        // reveals a section given twice, and stage_ may point at one.
        std::erase_if(out_.stages, [](const auto& s) { return s.second == StageWords{}; });
        return std::move(out_);
    }

private:
    void Problem(int line, std::string message) { out_.problems.push_back({line, std::move(message)}); }

    void Line(int number, std::string_view line) {
        if (line.empty() || line.front() == ';') return;
        if (line.front() == '[') return Section(number, line);
        // The first '=' splits the line, so a value may itself hold more of them.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return Problem(number, "neither a [section] nor a Key=value line");
        if (!stage_) {
            // Keys below a refused section pass without a message, because the section line has
            // already been reported.
            if (!skipping_) Problem(number, "a key before the first stage's section");
            return;
        }
        Key(number, Trim(line.substr(0, eq)), Unquoted(Trim(line.substr(eq + 1))));
    }

    void Section(int number, std::string_view line) {
        // The previous stage is let go before any check, so that keys below a refused section do
        // not land in it.
        stage_ = nullptr;
        skipping_ = true;
        // This also turns away a lone "[", so the length minus 2 below cannot go under zero.
        if (line.back() != ']') return Problem(number, "a section name ends with ']'");
        const std::string_view name = Trim(line.substr(1, line.size() - 2));
        const auto key = StageOfSection(name);
        if (!key) return Problem(number, "[" + std::string(name) + "] names no stage (N00, B01 .. M33)");
        const auto [it, added] = out_.stages.try_emplace(*key);
        if (!added) return Problem(number, "[" + std::string(name) + "] given twice: the first is used");
        // A std::map does not move its entries when others are added, so the pointer holds while
        // the reading goes on.
        stage_ = &it->second;
        skipping_ = false;
        seen_ = {};
    }

    void Key(int number, std::string_view key, std::string_view value) {
        const bool title = SameName(key, kTitleKey);
        if (!title && !SameName(key, kHintKey))
            return Problem(number, "unknown key '" + std::string(key) + "' (Title or Hint)");
        // The mark is set even for an empty value: after "Title=" a second Title in the section is
        // reported and not used.
        bool& seen = title ? seen_.first : seen_.second;
        if (seen) return Problem(number, std::string(key) + " given twice in this section: the first is used");
        seen = true;
        const size_t max = title ? kMaxTitleBytes : kMaxHintBytes;
        if (value.size() > max)
            Problem(number, std::string(key) + " longer than " + std::to_string(max) + " bytes: it is cut");
        (title ? stage_->title : stage_->hint) = Cut(value, max);
    }

    ChapterWords out_;
    StageWords* stage_ = nullptr;
    bool skipping_ = false;       // inside a section that is not used
    std::pair<bool, bool> seen_;  // Title, Hint in this section
};

std::string IniLine(const std::string& key, const std::string& value) { return key + "=" + value + "\r\n"; }

}  // namespace

// The pointer leads into this object's map and is good only while the object and that entry last.
const StageWords* ChapterWords::Of(int32_t route, int32_t number) const {
    const auto it = stages.find({route, number});
    return it == stages.end() ? nullptr : &it->second;
}

ChapterWords ParseChapterWords(std::string_view bytes) { return WordsReader().Read(bytes); }

ChapterWords ReadChapterWords(const std::string& chapterPath) {
    const std::string path = chapterPath + "\\" + kStageWordsFile;
    try {
        if (!platform::FileExists(path)) return {};
        platform::FileStream in(path, platform::FileStream::Mode::OpenRead);
        // One byte more than is read, so that a larger file is told as one.
        std::string bytes(kMaxWordsFileBytes + 1, '\0');
        bytes.resize(in.Read(bytes.data(), bytes.size()));
        return ParseChapterWords(bytes);
    } catch (const platform::FileError&) {
        // The words only add to a chapter; without them it plays as before.
        return {};
    }
}

// Sections come out in the map's order, by route and then number, and an empty title or hint gets
// no line. A title "Gate" alone for B05 gives "[B05]", "Title=Gate" and no Hint.
std::string ChapterWordsBytes(const std::map<ChapterWords::StageKey, StageWords>& stages) {
    std::string ini;
    for (const auto& [stage, words] : stages) {
        if (words == StageWords{}) continue;
        ini += "[" + board::StageName(stage.first, stage.second) + "]\r\n";
        if (!words.title.empty()) ini += IniLine(kTitleKey, words.title);
        if (!words.hint.empty()) ini += IniLine(kHintKey, words.hint);
    }
    return ini;
}

}  // namespace files
