// SPDX-License-Identifier: MIT
// INI files read and written with the platform's rules.
#include "platform/IniFile.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/FileStream.h"
#include "platform/Path.h"
#include "platform/ShiftJisBytes.h"

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (IsShiftJisLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Longest prefix of s of at most max bytes that does not split a character.
size_t CutPoint(std::string_view s, size_t max) {
    size_t i = 0;
    while (i < s.size()) {
        const size_t step = IsShiftJisLeadByte(s[i]) && i + 1 < s.size() ? 2 : 1;
        if (i + step > max) break;
        i += step;
    }
    return i;
}

struct Line {
    std::string text;  // without its line end
    std::string eol;   // "\r\n", "\n" or "" for a last line without one
};

std::vector<Line> SplitLines(const std::string& content) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t nl = content.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back({content.substr(start), ""});
            break;
        }
        size_t end = nl;
        if (end > start && content[end - 1] == '\r') --end;
        lines.push_back({content.substr(start, end - start), content.substr(end, nl + 1 - end)});
        start = nl + 1;
    }
    return lines;
}

// The name of a section header line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Where a key sits: the section header's line and the key's line, if found.
struct Place {
    std::optional<size_t> section;
    std::optional<size_t> key;
    size_t sectionEnd = 0;  // one past the section's last non-blank line
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place p;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].text);
        if (p.section) {
            if (name) break;
            if (!Trim(lines[i].text).empty()) p.sectionEnd = i + 1;
            const auto kv = ParseKeyLine(lines[i].text);
            if (kv && SameName(kv->key, key)) {
                p.key = i;
                return p;
            }
        } else if (name && SameName(*name, section)) {
            p.section = i;
            p.sectionEnd = i + 1;
        }
    }
    return p;
}

// The pieces one after the other. Built by appending: GCC 12 warns wrongly of
// overlapping copies in "[" + std::string(...), where the string grows at its
// front.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) joined += piece;
    return joined;
}

// The file's bytes, or nothing when nothing is at the path. Anything else
// that cannot be read (a folder, a FIFO, a file larger than an INI file may
// be) raises FileError naming it, before it is read.
std::optional<std::string> Content(const std::string& path) {
    if (!AnythingAt(path)) return std::nullopt;
    return FileStream(path, FileStream::Mode::OpenRead).ReadAll(IniFile::kMaxFileBytes);
}

}  // namespace

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const auto content = Content(path_);
    if (!content) return std::string(def);
    const auto lines = SplitLines(*content);
    const Place p = Find(lines, section, key);
    if (!p.key) return std::string(def);
    std::string_view value = ParseKeyLine(lines[*p.key].text)->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, CutPoint(value, kMaxValue)));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    int32_t v = 0;
    return ParseInteger(ReadString(section, key, ""), v) ? v : def;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const {
    // A file that is there but cannot be read must not be replaced by a file
    // holding only the new key.
    std::vector<Line> lines = SplitLines(Content(path_).value_or(""));

    std::string eol = "\r\n";
    for (const Line& l : lines)
        if (!l.eol.empty()) {
            eol = l.eol;
            break;
        }
    const std::string keyText = Joined({key, "=", value});

    const Place p = Find(lines, section, key);
    if (p.key) {
        lines[*p.key].text = keyText;
    } else if (p.section) {
        if (lines[p.sectionEnd - 1].eol.empty()) lines[p.sectionEnd - 1].eol = eol;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(p.sectionEnd), Line{keyText, eol});
    } else {
        if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = eol;
        lines.push_back({Joined({"[", section, "]"}), eol});
        lines.push_back({keyText, eol});
    }

    std::string out;
    for (const Line& l : lines) out += l.text + l.eol;
    // A write that fails half-way leaves the previous file whole.
    FileStream file(path_, FileStream::Mode::Replace);
    file.Write(out.data(), out.size());
    file.Commit();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) const {
    WriteString(section, key, std::to_string(value));
}

bool IniFile::ParseInteger(std::string_view text, int32_t& value) {
    auto digit = [](char c, int base) -> int {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        return d < base ? d : -1;
    };
    int base = 10;
    bool negative = false;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;

    // A hex value is a 32-bit pattern; a decimal one must fit the signed range.
    const int64_t limit = base == 16 ? 0xFFFFFFFFll : (negative ? 0x80000000ll : 0x7FFFFFFFll);
    int64_t v = 0;
    for (char c : text) {
        const int d = digit(c, base);
        if (d < 0) return false;
        v = v * base + d;
        if (v > limit) return false;
    }
    value = static_cast<int32_t>(static_cast<uint32_t>(negative ? -v : v));
    return true;
}

}  // namespace platform
