// SPDX-License-Identifier: MIT
// A chapter's chapter.txt, its stage names and places, and its texts turned into Shift-JIS.
#include "tools/ChapterSource.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "game/board/Routes.h"
#include "platform/qt/ShiftJis.h"

namespace qzstage {

namespace {

// Turns a chapter's descriptor text into a ChapterInfo, maps stage ids to and from file names, and
// converts text to Shift-JIS. ParseChapterText does most of the work: it sends the name through
// ToShiftJis and the folder through FolderNameProblem, and gathers complaints line by line. A
// chapter comes back only when no complaint was made. The functions share no state, so they can be
// called in any order.
constexpr size_t kMaxIniText = 1023;

}  // namespace

std::optional<std::string> FolderNameProblem(const std::string& folder) {
    // The empty name needs its own test because all_of is true for an empty range. "." and ".."
    // need theirs because they consist of allowed characters.
    const bool ok =
        !folder.empty() && folder != "." && folder != ".." && std::all_of(folder.begin(), folder.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                   c == '.';
        });
    if (ok) return std::nullopt;
    return "folder '" + folder + "' must be made of letters, digits, '_', '-' and '.'";
}

ChapterParse ParseChapterText(const std::string& text, const std::string& fileName) {
    ChapterParse result;
    ChapterInfo info;
    // Keyword to the line it first stood on, for the duplicate message and for finding absent
    // keywords at the end.
    std::map<std::string, int> seen;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    auto error = [&](int at, const std::string& message) {
        // An empty text leaves the line at 0, which Diagnostic would not print, so it is raised to
        // 1.
        result.errors.push_back({fileName, std::max(at, 1), message});
    };
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::vector<std::string> words = SplitWords(raw);
        // Only a '#' that opens the first word makes a comment; further along it belongs to the
        // value.
        if (words.empty() || words[0][0] == '#') continue;
        const std::string& kw = words[0];
        if (kw != "name" && kw != "folder" && kw != "maxstage") {
            error(line, "unknown keyword '" + kw + "'");
            continue;
        }
        // The keyword is recorded before its value is judged, so a bad value is not also reported
        // as a missing line.
        if (const auto [it, added] = seen.try_emplace(kw, line); !added) {
            error(line, kw + " given twice (first on line " + std::to_string(it->second) + ")");
            continue;
        }
        if (kw == "name") {
            // The name is the rest of the line: it may hold blanks.
            const size_t start = raw.find_first_not_of(" \t", raw.find("name") + 4);
            // For "name  Old Mill " start is 6 and end is 13, so 8 characters are kept and the
            // outer blanks dropped.
            const size_t end = raw.find_last_not_of(" \t");
            info.name = start == std::string::npos ? "" : raw.substr(start, end - start + 1);
            const auto sjis = ToShiftJis(info.name);
            if (info.name.empty())
                error(line, "name is empty");
            else if (!sjis)
                error(line, "name has a character that Shift-JIS cannot hold");
            else if (info.name.size() >= 2 && (info.name[0] == '"' || info.name[0] == '\'') &&
                     info.name.back() == info.name[0])
                error(line, "name in quotes: the index would lose them");
            else if (sjis->size() > kMaxIniText)
                error(line, "name is longer than " + std::to_string(kMaxIniText) + " Shift-JIS bytes");
        } else if (words.size() != 2) {
            error(line, "'" + kw + "' takes 1 value");
        } else if (kw == "folder") {
            info.folder = words[1];
            if (const auto problem = FolderNameProblem(info.folder)) error(line, *problem);
        } else if (const auto v = ParseNumber(words[1], 1, board::kMaxStage)) {
            info.maxStage = int32_t(*v);
        } else {
            error(line,
                  "maxstage must be a number in 1.." + std::to_string(board::kMaxStage) + ", not '" + words[1] + "'");
        }
    }
    // Absent keywords are reported at the last line read.
    for (const char* kw : {"name", "folder", "maxstage"})
        if (!seen.count(kw)) error(line, std::string("no '") + kw + "' line");
    if (result.errors.empty()) result.chapter = info;
    return result;
}

std::string StageName(StageId id) { return board::StageName(id.route, id.number); }

std::optional<StageId> StageIdFromSourceName(const std::string& fileName) {
    if (fileName.size() != 7 || fileName.substr(3) != ".txt") return std::nullopt;
    const auto route = board::RouteOfLetter(fileName[0]);
    if (!route) return std::nullopt;
    // The cast matters: isdigit is undefined for a negative char.
    if (!std::isdigit(static_cast<unsigned char>(fileName[1])) ||
        !std::isdigit(static_cast<unsigned char>(fileName[2])))
        return std::nullopt;
    // "G05.txt" gives 0 * 10 + 5 = 5. Whether the chapter has such a stage is left to the caller.
    return StageId{*route, (fileName[1] - '0') * 10 + (fileName[2] - '0')};
}

std::string StageFilePath(const std::string& chapterFolder, StageId id) {
    return board::MapDataPath(chapterFolder, id.route, id.number);
}

std::optional<std::string> ToShiftJis(const std::string& utf8) {
    // Must come first, since fromUtf8 would replace malformed bytes without a word.
    if (!ValidUtf8(utf8)) return std::nullopt;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string bytes = platform::ToShiftJis(text);
    // Converting back exposes characters that were lost or substituted on the way.
    if (platform::FromShiftJis(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace qzstage
