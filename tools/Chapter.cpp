#include "tools/Chapter.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "game/board/Board.h"
#include "tools/Check.h"
#include "game/board/SilentView.h"
#include "tools/StageText.h"
#include "platform/FileError.h"
#include "platform/qt/ShiftJis.h"

namespace qzstage {

namespace fs = std::filesystem;

namespace {

constexpr char kDataFolder[] = "QZ_DAT";
constexpr size_t kMaxChapters = 10;
constexpr size_t kMaxIniText = 1023;
const char* const kRouteLetters = "NBGM";

std::string ReadText(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
}

bool FolderNameOk(const std::string& folder) {
    return !folder.empty() && folder != "." && folder != ".." &&
           std::all_of(folder.begin(), folder.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
           });
}

}  // namespace

ChapterParse ParseChapterText(const std::string& text, const std::string& fileName) {
    ChapterParse result;
    ChapterInfo info;
    std::map<std::string, int> seen;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    auto error = [&](int at, const std::string& message) { result.errors.push_back({fileName, std::max(at, 1), message}); };
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::vector<std::string> words = SplitWords(raw);
        if (words.empty() || words[0][0] == '#') continue;
        const std::string& kw = words[0];
        if (kw != "name" && kw != "folder" && kw != "maxstage") {
            error(line, "unknown keyword '" + kw + "'");
            continue;
        }
        if (const auto [it, added] = seen.try_emplace(kw, line); !added) {
            error(line, kw + " given twice (first on line " + std::to_string(it->second) + ")");
            continue;
        }
        if (kw == "name") {
            // The name is the rest of the line: it may hold blanks.
            const size_t start = raw.find_first_not_of(" \t", raw.find("name") + 4);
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
            if (!FolderNameOk(info.folder))
                error(line, "folder '" + info.folder + "' must be made of letters, digits, '_', '-' and '.'");
        } else if (const auto v = ParseNumber(words[1], 1, board::kMaxStage)) {
            info.maxStage = int32_t(*v);
        } else {
            error(line, "maxstage must be a number in 1..33, not '" + words[1] + "'");
        }
    }
    for (const char* kw : {"name", "folder", "maxstage"})
        if (!seen.count(kw)) error(line, std::string("no '") + kw + "' line");
    if (result.errors.empty()) result.chapter = info;
    return result;
}

std::string StageName(StageId id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%.2d", id.route >= 0 && id.route <= 3 ? kRouteLetters[id.route] : '?',
                  id.number);
    return buf;
}

std::optional<StageId> StageIdFromSourceName(const std::string& fileName) {
    if (fileName.size() != 7 || fileName.substr(3) != ".txt") return std::nullopt;
    const char* letter = fileName[0] ? std::strchr(kRouteLetters, fileName[0]) : nullptr;
    if (!letter) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(fileName[1])) || !std::isdigit(static_cast<unsigned char>(fileName[2])))
        return std::nullopt;
    return StageId{int32_t(letter - kRouteLetters), (fileName[1] - '0') * 10 + (fileName[2] - '0')};
}

std::string StageFilePath(const std::string& chapterFolder, StageId id) {
    board::SilentView view;
    board::SeededRandom random(0);
    board::Board b(view, random);
    b.HenInfo.Path = chapterFolder;
    return b.MapDataPath(id.route, id.number);
}

std::vector<uint8_t> HenDataBytes(int32_t maxStage) {
    std::vector<uint8_t> bytes(kHenDataSize, 0);
    const auto u = static_cast<uint32_t>(maxStage);
    for (size_t i = 0; i < 4; ++i) bytes[kHenDataMaxStageOffset + i] = static_cast<uint8_t>(u >> (8 * i));
    return bytes;
}

std::optional<std::string> ToShiftJis(const std::string& utf8) {
    if (!ValidUtf8(utf8)) return std::nullopt;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string bytes = platform::ToShiftJis(text);
    if (platform::FromShiftJis(bytes) != text) return std::nullopt;
    return bytes;
}

std::vector<uint8_t> HenIdxBytes(const std::vector<ChapterInfo>& chapters) {
    std::string ini = "[Hen-Data]\r\nIdxCnt=" + std::to_string(chapters.size()) + "\r\nCmnDataPath=.\\" +
                      kDataFolder + "\r\n[Name]\r\n";
    for (size_t i = 0; i < chapters.size(); ++i)
        ini += "Hen" + std::to_string(i + 1) + "=" + ToShiftJis(chapters[i].name).value_or("") + "\r\n";
    ini += "[Path]\r\n";
    for (size_t i = 0; i < chapters.size(); ++i)
        ini += "Path" + std::to_string(i + 1) + "=" + chapters[i].folder + "\r\n";
    return {ini.begin(), ini.end()};
}

namespace {

struct CompiledChapter {
    ChapterInfo info;
    std::map<StageId, StageData> stages;
};

// Reads and compiles one chapter source folder; adds to errors.
std::optional<CompiledChapter> CompileChapter(const fs::path& dir, Diagnostics& errors) {
    const size_t before = errors.size();
    const fs::path chapterFile = dir / "chapter.txt";
    if (!fs::is_regular_file(chapterFile)) {
        errors.push_back({dir.string(), 0, "no chapter.txt in this folder"});
        return std::nullopt;
    }
    ChapterParse chapter = ParseChapterText(ReadText(chapterFile), chapterFile.string());
    errors.insert(errors.end(), chapter.errors.begin(), chapter.errors.end());
    if (!chapter.chapter) return std::nullopt;

    CompiledChapter out{*chapter.chapter, {}};
    std::vector<fs::path> sources;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt" && e.path().filename() != "chapter.txt")
            sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const auto id = StageIdFromSourceName(source.filename().string());
        const bool fits = id && (id->route == 0 ? id->number == 0
                                                : id->number >= 1 && id->number <= out.info.maxStage);
        if (!fits) {
            errors.push_back({source.string(), 0,
                              "a stage source is named N00.txt, or B, G or M with a number from 01 to "
                              "maxstage (" + std::to_string(out.info.maxStage) + ")"});
            continue;
        }
        StageParse parsed = ParseStageText(ReadText(source), source.string());
        errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
        if (!parsed.stage) continue;
        // An installed stage must be one the game can play safely.
        const StageProblems problems = CheckStage(*parsed.stage, source.string());
        errors.insert(errors.end(), problems.errors.begin(), problems.errors.end());
        out.stages[*id] = *parsed.stage;
    }
    if (!out.stages.count(StageId{0, 0})) errors.push_back({dir.string(), 0, "no N00.txt: every game starts there"});
    if (errors.size() != before) return std::nullopt;
    return out;
}

}  // namespace

namespace {

// Copied with its permissions, so the story program stays runnable.
void CopyCompanion(const std::string& from, const std::string& to) {
    if (!from.empty()) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

bool BuildInstallation(const std::string& installDir, const std::vector<std::string>& sourceDirs,
                       const ChapterCompanions& companions, Diagnostics& errors) {
    const size_t before = errors.size();
    if (sourceDirs.size() > kMaxChapters)
        errors.push_back({installDir, 0, "an installation lists at most 10 chapters"});
    try {
        std::vector<CompiledChapter> chapters;
        std::map<std::string, std::string> folders;
        for (const std::string& dir : sourceDirs) {
            auto chapter = CompileChapter(dir, errors);
            if (!chapter) continue;
            if (const auto [it, added] = folders.try_emplace(chapter->info.folder, dir); !added)
                errors.push_back({dir, 0, "folder '" + chapter->info.folder + "' is used by " + it->second + " too"});
            chapters.push_back(std::move(*chapter));
        }
        if (errors.size() != before) return false;

        std::vector<ChapterInfo> index;
        for (const CompiledChapter& c : chapters) {
            const std::string folder = installDir + "/" + kDataFolder + "/" + c.info.folder;
            for (const char* sub : {"", "/_B_", "/_G_", "/_M_"}) fs::create_directories(folder + sub);
            WriteFileBytes(folder + "/HENDATA.QZ", HenDataBytes(c.info.maxStage));
            for (const auto& [id, stage] : c.stages) WriteFileBytes(StageFilePath(folder, id), EncodeStage(stage));
            CopyCompanion(companions.storyProgram, folder + "/STORY.EXE");
            CopyCompanion(companions.patternTile, folder + "/MiniTail.bmp");
            index.push_back(c.info);
        }
        WriteFileBytes(installDir + "/HENIDX.INI", HenIdxBytes(index));
    } catch (const platform::FileError& e) {
        errors.push_back({e.Path(), 0, e.what()});
        return false;
    } catch (const fs::filesystem_error& e) {
        errors.push_back({e.path1().string(), 0, e.what()});
        return false;
    }
    return true;
}

}  // namespace qzstage
