// SPDX-License-Identifier: MIT
// Stage names and places of a chapter, and its texts turned into Shift-JIS.
#include "tools/ChapterSource.h"

#include <QString>
#include <cctype>

#include "game/board/Routes.h"
#include "platform/qt/ShiftJis.h"

namespace qzstage {

std::string StageName(StageId id) { return board::StageName(id.route, id.number); }

std::optional<StageId> StageIdFromSourceName(const std::string& fileName) {
    if (fileName.size() != 7 || fileName.substr(3) != ".txt") return std::nullopt;
    const auto route = board::RouteOfLetter(fileName[0]);
    if (!route) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(fileName[1])) || !std::isdigit(static_cast<unsigned char>(fileName[2])))
        return std::nullopt;
    return StageId{*route, (fileName[1] - '0') * 10 + (fileName[2] - '0')};
}

std::string StageFilePath(const std::string& chapterFolder, StageId id) {
    return board::MapDataPath(chapterFolder, id.route, id.number);
}

std::optional<std::string> ToShiftJis(const std::string& utf8) {
    if (!ValidUtf8(utf8)) return std::nullopt;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string bytes = platform::ToShiftJis(text);
    if (platform::FromShiftJis(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace qzstage
