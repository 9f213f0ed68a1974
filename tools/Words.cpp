// SPDX-License-Identifier: MIT
// The stage titles and hints of chapter sources: checked, compiled and gathered for translation.
#include "tools/Words.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "game/board/Routes.h"
#include "game/files/StageWords.h"
#include "platform/Path.h"
#include "platform/qt/ShiftJis.h"
#include "tools/FileBytes.h"

namespace qzstage {

namespace fs = std::filesystem;

namespace {

// The limit applies to the converted text, because a Shift-JIS character may take two bytes: six
// such characters are 12 bytes and break a limit of 10. An empty text passes, since a stage need
// not have words.
void CheckText(const std::string& text, int line, const char* what, size_t max, const std::string& file,
               Diagnostics& errors) {
    if (text.empty()) return;
    const auto sjis = ToShiftJis(text);
    if (!sjis)
        errors.push_back({file, line, std::string(what) + " has a character that Shift-JIS cannot hold"});
    else if (sjis->size() > max)
        errors.push_back(
            {file, line,
             std::string(what) + " is longer than " + std::to_string(max) + " Shift-JIS bytes: the game would cut it"});
    // Only a matching pair around the whole text counts: "Go" in quotes is refused, but a text
    // that merely begins with a quoted word passes. The length test keeps a single quote character
    // from matching itself.
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
        errors.push_back({file, line, std::string(what) + " in quotes: the game would lose them"});
}

// A C string literal of the text, for the generated source.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A quote or backslash would end or alter the literal, so each gets a backslash before it:
        // a\b becomes a\\b. Other bytes go through unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

Diagnostics CheckStageWords(const StageWords& words, const std::string& file) {
    Diagnostics errors;
    CheckText(words.title, words.titleLine, "title", files::kMaxTitleBytes, file, errors);
    CheckText(words.hint, words.hintLine, "hint", files::kMaxHintBytes, file, errors);
    return errors;
}

std::string ChapterWordsFile(const CompiledChapter& chapter) {
    std::map<files::ChapterWords::StageKey, files::StageWords> stages;
    // A text that cannot be converted becomes an empty one here without any message;
    // CheckStageWords is what reports it.
    for (const auto& [id, stage] : chapter.stages)
        stages[{id.route, id.number}] = {ToShiftJis(stage.words.title).value_or(""),
                                         ToShiftJis(stage.words.hint).value_or("")};
    return files::ChapterWordsBytes(stages);
}

void CheckChapterWords(const std::string& folder, int32_t maxStage, Diagnostics& errors, Diagnostics& warnings) {
    const std::string path = folder + "/" + files::kStageWordsFile;
    if (!platform::FileExists(path)) return;
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    // The parser gets a view into bytes, so bytes has to stay alive during the call.
    const files::ChapterWords words =
        files::ParseChapterWords({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    for (const files::WordsProblem& p : words.problems) errors.push_back({path, p.line, p.message});
    for (const auto& [stage, text] : words.stages) {
        const std::string name = board::StageName(stage.first, stage.second);
        for (const std::string* t : {&text.title, &text.hint})
            if (platform::ToShiftJis(platform::FromShiftJis(*t)) != *t)
                errors.push_back({path, 0, "[" + name + "]: a text that is no Shift-JIS"});
        // A stage counts as present only if its number is within maxStage and its file exists, so
        // words for a file beyond the last stage are warned about too.
        if (stage.second > maxStage ||
            !platform::FileExists(platform::NativePath(StageFilePath(folder, {stage.first, stage.second}))))
            warnings.push_back({path, 0, "[" + name + "]: no such stage in this chapter"});
    }
}

std::string WordsForTranslation(const std::vector<std::string>& sourceDirs, Diagnostics& errors) {
    std::string out =
        "// SPDX-License-Identifier: MIT\n"
        "// The bundled chapters' names, stage titles and hints, for lupdate only (never\n"
        "// compiled): the game shows them through QCoreApplication::translate in this\n"
        "// context. Written by qzstage words; the test stage_words_current fails when\n"
        "// a chapter's words changed and this list did not.\n"
        "static const char* const kBundledStageWords[] = {\n";
    // Shared by all the chapters, so a text used twice gets one entry, and its trailing comment
    // names the first place it was found.
    std::set<std::string> listed;
    const auto list = [&](const std::string& text, const std::string& where) {
        if (!text.empty() && listed.insert(text).second)
            out += "    QT_TRANSLATE_NOOP(\"" + std::string(kWordsContext) + "\", " + Literal(text) + "),  // " +
                   where + "\n";
    };
    for (const std::string& dir : sourceDirs) {
        std::vector<fs::path> sources;
        // A folder that does not exist makes the iterator throw, which ends the whole run through
        // the handler in main.
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && StageIdFromSourceName(e.path().filename().string())) sources.push_back(e.path());
        // The directory iterator gives no fixed order. Without the sort the same sources could
        // produce different output, and words --check would fail for no reason.
        std::sort(sources.begin(), sources.end());
        // The filename of a path ending in a slash is empty, so "chapters/one/" is cut to
        // "chapters/one" to yield "one". A lone "/" is left as it is.
        std::string chapter = dir;
        while (chapter.size() > 1 && chapter.back() == '/') chapter.pop_back();
        chapter = fs::path(chapter).filename().string();
        const fs::path chapterFile = fs::path(dir) / "chapter.txt";
        const ChapterParse info = ParseChapterText(ReadSourceText(chapterFile.string()), chapterFile.string());
        errors.insert(errors.end(), info.errors.begin(), info.errors.end());
        if (info.chapter) list(info.chapter->name, chapter + "/chapter.txt, name");
        for (const fs::path& source : sources) {
            const StageParse parsed = ParseStageText(ReadSourceText(source.string()), source.string());
            // Errors are gathered and the loop goes on, so one run reports the problems of all the
            // sources. The returned text is then incomplete or doubtful, and the caller must look
            // at errors before using it.
            errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
            const std::string where = chapter + "/" + source.filename().string();
            list(parsed.words.title, where + ", title");
            list(parsed.words.hint, where + ", hint");
        }
    }
    return out + "};\n";
}

}  // namespace qzstage
