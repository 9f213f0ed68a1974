// SPDX-License-Identifier: MIT
// Chapter sources compiled: chapter.txt and the stage texts into an installation's files.
#include "tools/Chapter.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "game/files/StageWords.h"
#include "game/files/TapeShelf.h"
#include "platform/FileError.h"
#include "platform/Path.h"
#include "tools/Check.h"
#include "tools/FileBytes.h"
#include "tools/StageText.h"
#include "tools/Words.h"

namespace qzstage {

namespace fs = std::filesystem;

// Turns chapter source folders into the files of an installation, in three passes that
// BuildInstallation drives. CompileChapter parses and checks the texts, CheckCompiled writes the
// result into a scratch folder and runs CheckChapter on it, and only then does WriteChapter write
// the same files into the installation, with the index last. The passes share one Diagnostics list
// that is only appended to, so a pass has failed when the list is longer than it was at its start.
// InSource turns the paths of the scratch folder back into those of the source folder.
std::vector<uint8_t> HenDataBytes(int32_t maxStage) {
    files::ChapterDescriptor descriptor{};
    descriptor.MaxStage = maxStage;
    return files::DescriptorBytes(descriptor);
}

namespace {

std::string IniLine(const std::string& key, const std::string& value) { return key + "=" + value + "\r\n"; }
std::string IniSection(const std::string& name) { return "[" + name + "]\r\n"; }

}  // namespace

// Name k and path k must belong to the same chapter, so both loops number from the same list,
// counting from 1. Two chapters give a count of 2 and the keys NameKey(1), NameKey(2), PathKey(1)
// and PathKey(2).
std::vector<uint8_t> HenIdxBytes(const std::vector<ChapterInfo>& chapters) {
    using namespace files;
    std::string ini = IniSection(kIndexSection) + IniLine(kIndexCountKey, std::to_string(chapters.size())) +
                      IniLine(kDataPathKey, ChapterIndex::DefaultDataPath()) + IniSection(kNameSection);
    // A name that has no Shift-JIS form leaves an empty value; its key is still written, so the
    // numbering has no gap.
    for (size_t i = 0; i < chapters.size(); ++i)
        ini += IniLine(NameKey(int(i + 1)), ToShiftJis(chapters[i].name).value_or(""));
    ini += IniSection(kPathSection);
    for (size_t i = 0; i < chapters.size(); ++i) ini += IniLine(PathKey(int(i + 1)), chapters[i].folder);
    return {ini.begin(), ini.end()};
}

std::vector<uint8_t> ChapterEntryBytes(const ChapterInfo& chapter) {
    using namespace files;
    const std::string ini = IniSection(kNameSection) + IniLine(NameKey(1), ToShiftJis(chapter.name).value_or("")) +
                            IniSection(kPathSection) + IniLine(PathKey(1), chapter.folder);
    return {ini.begin(), ini.end()};
}

std::optional<CompiledChapter> CompileChapter(const std::string& dir, Diagnostics& errors) {
    // The list may already hold errors of chapters compiled before this one, so only growth beyond
    // this size counts against this chapter.
    const size_t before = errors.size();
    const fs::path chapterFile = fs::path(dir) / "chapter.txt";
    if (!fs::is_regular_file(chapterFile)) {
        errors.push_back({dir, 0, "no chapter.txt in this folder"});
        return std::nullopt;
    }
    ChapterParse chapter = ParseChapterText(ReadSourceText(chapterFile.string()), chapterFile.string());
    errors.insert(errors.end(), chapter.errors.begin(), chapter.errors.end());
    // Errors that still leave a chapter do not stop here: the stages are read as well, so one run
    // reports their errors too, and the size test at the end refuses the chapter.
    if (!chapter.chapter) return std::nullopt;

    CompiledChapter out{dir, *chapter.chapter, {}};
    std::vector<fs::path> sources;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt" && e.path().filename() != "chapter.txt")
            sources.push_back(e.path());
    // A directory iterator gives files in no fixed order; sorting makes the order of the
    // diagnostics the same from run to run.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const auto id = StageIdFromSourceName(source.filename().string());
        // Route 0 has the single number 0, the other routes run from 1 to maxStage. With maxStage
        // 8, B08 fits, while B09 and N01 do not.
        const bool fits = id && (id->route == 0 ? id->number == 0 : id->number >= 1 && id->number <= out.info.maxStage);
        if (!fits) {
            errors.push_back({source.string(), 0,
                              "a stage source is named N00.txt, or B, G or M with a number from 01 to "
                              "maxstage (" +
                                  std::to_string(out.info.maxStage) + ")"});
            continue;
        }
        StageParse parsed = ParseStageText(ReadSourceText(source.string()), source.string());
        errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
        if (!parsed.stage) continue;
        // An installed stage must be one the game can play safely.
        const StageProblems problems = CheckStage(*parsed.stage, source.string(), parsed.lines);
        errors.insert(errors.end(), problems.errors.begin(), problems.errors.end());
        const Diagnostics words = CheckStageWords(parsed.words, source.string());
        errors.insert(errors.end(), words.begin(), words.end());
        // The stage is kept even when the checks above complained, since the size test below
        // throws away the whole chapter then. Its line map is kept so that InSource can give a
        // line to a complaint about the compiled file.
        out.stages[*id] = {*parsed.stage, source.string(), parsed.lines, parsed.words};
    }
    if (!out.stages.count(StageId{0, 0})) errors.push_back({dir, 0, "no N00.txt: every game starts there"});
    if (errors.size() != before) return std::nullopt;
    return out;
}

namespace {

// Copied with its permissions, so the story program stays runnable.
void CopyCompanion(const std::string& from, const std::string& to) {
    // An empty path means the companion was not given. Without overwrite_existing, a second build
    // into the same installation would throw at the file the first one left.
    if (!from.empty()) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The author's tapes beside the stage sources, one per stage and route it
// clears to, into the chapter's solution folder.
void CopyTapes(const std::string& sourceDir, const std::string& folder) {
    const std::string target = platform::NativePath(files::SolutionFolder(folder));
    // Emptied first, so a tape that is gone from the sources does not live on in the installation.
    // Whatever else lies in this folder goes with it.
    fs::remove_all(target);
    fs::create_directories(target);
    for (const fs::directory_entry& e : fs::directory_iterator(sourceDir))
        if (e.is_regular_file() && e.path().extension() == ".tap")
            fs::copy_file(e.path(), target + "/" + e.path().filename().string());
}

// The scratch folder and the installation both get their paths from here, so the chapter is
// checked in the same layout it is installed in.
std::string ChapterFolder(const std::string& installDir, const ChapterInfo& info) {
    return installDir + "/" + files::kDataFolder + "/" + info.folder;
}

void WriteChapter(const std::string& installDir, const CompiledChapter& c, const ChapterCompanions& companions) {
    const std::string folder = ChapterFolder(installDir, c.info);
    // The route folders come first because create_directories also makes the missing parents: the
    // files written below need the chapter folder to be there. A route without stages gets its
    // folder too.
    for (int32_t route = board::rtN; route <= board::rtM; ++route)
        fs::create_directories(folder + "/" + platform::NativePath(board::RouteFolder(route)));
    WriteFileBytes(folder + "/" + files::kDescriptorFile, HenDataBytes(c.info.maxStage));
    WriteFileBytes(folder + "/" + kChapterEntryFile, ChapterEntryBytes(c.info));
    for (const auto& [id, stage] : c.stages) WriteFileBytes(StageFilePath(folder, id), EncodeStage(stage.stage));
    // A chapter without words has no words file, not even one an earlier build left.
    const std::string words = ChapterWordsFile(c);
    // Removing a file that is not there is no error for fs::remove, so a first build passes here
    // as well.
    if (words.empty())
        fs::remove(folder + "/" + files::kStageWordsFile);
    else
        WriteFileBytes(folder + "/" + files::kStageWordsFile, {words.begin(), words.end()});
    CopyCompanion(companions.storyProgram, folder + "/STORY.EXE");
    CopyCompanion(companions.patternTile, folder + "/MiniTail.bmp");
    CopyTapes(c.sourceDir, folder);
}

// What the check says about a compiled stage file, told of the stage text it
// came from: the file and line an author can open.
Diagnostic InSource(Diagnostic d, const std::string& compiledFolder, const CompiledChapter& c) {
    // Goes through the ids a chapter can have: N-00 once, then 1 to maxStage on each further
    // route. With maxStage 8 that makes 1 + 3 * 8 = 25 ids.
    for (int32_t route = board::rtN; route <= board::rtM; ++route)
        for (int32_t n = route == board::rtN ? 0 : 1; n <= (route == board::rtN ? 0 : c.info.maxStage); ++n) {
            const StageId id{route, n};
            const std::string compiled = platform::NativePath(StageFilePath(compiledFolder, id));
            const std::string source = (fs::path(c.sourceDir) / (StageName(id) + ".txt")).string();
            // Must be asked before Renamed, which takes d over and may give it back with another
            // file name.
            const bool ofThisStage = d.file == compiled;
            d = Renamed(std::move(d), compiled, source);
            if (ofThisStage && d.line == 0 && c.stages.count(id)) d.line = c.stages.at(id).lines.map;
        }
    // What still lies under the compiled folder, such as a complaint about the descriptor, keeps
    // its tail and changes its front: compiledFolder + "/x" becomes sourceDir + "/x".
    if (d.file.rfind(compiledFolder, 0) == 0) d.file = c.sourceDir + d.file.substr(compiledFolder.size());
    return d;
}

// The chapter as the game would meet it: compiled into a scratch folder and
// checked there, so that nothing reaches the installation that check refuses.
void CheckCompiled(const CompiledChapter& c, const ChapterCompanions& companions, Diagnostics& errors,
                   Diagnostics* warnings) {
    // The folder is deleted when this object goes out of scope, also when something below throws,
    // so the check must be finished with the files before the return.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw platform::FileError(fs::temp_directory_path().string(), "cannot make a scratch folder");
    const std::string scratchDir = scratch.path().toStdString();
    WriteChapter(scratchDir, c, companions);
    const std::string folder = ChapterFolder(scratchDir, c.info);
    const ChapterReport report = CheckChapter(folder);
    for (const Diagnostic& d : report.errors) errors.push_back(InSource(d, folder, c));
    if (warnings)
        for (const Diagnostic& d : report.warnings) warnings->push_back(InSource(d, folder, c));
}

}  // namespace

bool BuildInstallation(const std::string& installDir, const std::vector<std::string>& sourceDirs,
                       const ChapterCompanions& companions, Diagnostics& errors, Diagnostics* warnings) {
    const size_t before = errors.size();
    // Reported without returning, so that errors in the chapters themselves show up in the same
    // run; the size test after the loop ends the build.
    if (sourceDirs.size() > size_t(files::kMaxChapters))
        errors.push_back({installDir, 0, "an installation lists at most 10 chapters"});
    try {
        std::vector<CompiledChapter> chapters;
        // Chapter folder to the source folder that claimed it first. Two chapters sharing a folder
        // would write over each other's files.
        std::map<std::string, std::string> folders;
        for (const std::string& dir : sourceDirs) {
            auto chapter = CompileChapter(dir, errors);
            if (!chapter) continue;
            // On a duplicate, try_emplace leaves the first entry alone, so it->second names the
            // earlier source folder.
            if (const auto [it, added] = folders.try_emplace(chapter->info.folder, dir); !added)
                errors.push_back({dir, 0, "folder '" + chapter->info.folder + "' is used by " + it->second + " too"});
            chapters.push_back(std::move(*chapter));
        }
        if (errors.size() != before) return false;
        // Each chapter is checked before the first one is installed; a refusal of the last chapter
        // must not leave the others half replaced.
        for (const CompiledChapter& c : chapters) CheckCompiled(c, companions, errors, warnings);
        if (errors.size() != before) return false;

        std::vector<ChapterInfo> index;
        // The index takes its numbers from this order, which is the order of sourceDirs.
        for (const CompiledChapter& c : chapters) {
            WriteChapter(installDir, c, companions);
            index.push_back(c.info);
        }
        // Written after the chapter folders it lists. If writing a chapter throws, this line is
        // not reached and an index already there stays as it was.
        WriteFileBytes(installDir + "/HENIDX.INI", HenIdxBytes(index));
    } catch (const platform::FileError& e) {
        errors.push_back({e.Path(), 0, e.what()});
        return false;
    } catch (const fs::filesystem_error& e) {
        // Copying and listing files throw this type rather than FileError; both end as a
        // diagnostic and a false result.
        errors.push_back({e.path1().string(), 0, e.what()});
        return false;
    }
    return true;
}

}  // namespace qzstage
