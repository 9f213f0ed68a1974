// SPDX-License-Identifier: MIT
// qzstage: compile, decompile, check and solve stages; build the chapters of
// an installation.
#include <QCoreApplication>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/board/Routes.h"
#include "game/files/ChapterFiles.h"
#include "game/files/TapeShelf.h"
#include "game/play/Solver.h"
#include "platform/Path.h"
#include "platform/qt/CommandLine.h"
#include "tools/Chapter.h"
#include "tools/ChapterAnalysis.h"
#include "tools/ChapterLimits.h"
#include "tools/Check.h"
#include "tools/Companions.h"
#include "tools/FileBytes.h"
#include "tools/Install.h"
#include "tools/StageText.h"
#include "tools/Tapes.h"
#include "tools/Words.h"

using namespace qzstage;

namespace {

// Printed to standard error when the arguments do not fit, and also part of the help text that
// main hands to AnswerHelpOrVersion. A new command or option needs its entry here as well as its
// branch in Run.
const char kUsage[] =
    "usage:\n"
    "  qzstage compile STAGE.txt STAGEFILE      text to a 224-byte stage file\n"
    "  qzstage decompile STAGEFILE [STAGE.txt]  stage file to text (standard output without STAGE.txt)\n"
    "  qzstage check [--limit N] CHAPTERFOLDER  a compiled chapter: sizes, values, enclosure,\n"
    "                                           every stage solvable, every route's next stage there\n"
    "  qzstage solve [--limit N] STAGE          a shortest solution and the routes a stage clears to\n"
    "                                           (STAGE: a stage file, or a text ending in .txt)\n"
    "  qzstage build [--story PROGRAM] [--pattern TILE] INSTALLDIR CHAPTERDIR...\n"
    "                                           chapter sources to HENIDX.INI and QZ_DAT/<folder>/,\n"
    "                                           with PROGRAM as STORY.EXE and TILE as MiniTail.bmp\n"
    "  qzstage install CHAPTER                  a chapter (source or built folder) into your own\n"
    "                                           chapters, which the game lists from its next start\n"
    "  qzstage uninstall [--purge] NAME-or-FOLDER\n"
    "                                           removes a chapter of yours; its saves and tapes stay\n"
    "                                           unless --purge\n"
    "  qzstage list                             the chapters the game shows and where each comes from\n"
    "  qzstage analyze [--limit N] [--tsv] [--limits] [--goal NAME=VALUE]... CHAPTER...\n"
    "                                           per stage and exit: shortest solution, dead positions,\n"
    "                                           enemies at several paces; per route the ramp\n"
    "                                           (CHAPTER: a chapter source or compiled chapter folder);\n"
    "                                           --limits fails on every breach of the goals, which\n"
    "                                           --goal sets (implies --limits); chapters are taken in\n"
    "                                           the order played, each teaching the next\n"
    "  qzstage verify CHAPTERFOLDER             replays the chapter's shipped tapes (SOLUTION/) with the\n"
    "                                           enemies; every stage must have one that clears it\n"
    "  qzstage verify --tapes DIR               replays a player's tapes (DIR: TAPES/ in a chapter folder)\n"
    "  qzstage record CHAPTERDIR                records the shipped tapes of a chapter source folder\n"
    "  qzstage words [-o FILE | --check FILE] CHAPTERDIR...\n"
    "                                           the stages' titles and hints as a source lupdate reads\n"
    "                                           (standard output without -o); --check fails while FILE\n"
    "                                           differs from it\n"
    "keys of a solution: U D L R step, u d l r turn only (Shift), * casts the spell (space);\n"
    "the solver plays without enemies and gives up after N positions (default 500000)\n";

// Returns the exit status 1, so that a command can print its errors and end in one statement:
// return Fail(errors).
int Fail(const Diagnostics& errors) {
    for (const Diagnostic& d : errors) std::cerr << d.ToString() << "\n";
    return 1;
}

// Leaves the exit status alone. Compile and SolveCommand also pass the errors of CheckStage
// through here, as these do not stop them.
void Warn(const Diagnostics& list) {
    for (const Diagnostic& d : list) std::cerr << "warning: " << d.ToString() << "\n";
}

int Compile(const std::string& source, const std::string& target) {
    StageParse parsed = ParseStageText(ReadSourceText(source), source);
    // Without a stage there is nothing to encode, and the return comes before the target is
    // touched, so an earlier stage file survives a text that does not parse.
    if (!parsed.stage) return Fail(parsed.errors);
    // Any stage compiles, so that every stage file has a text; what the game
    // could not play safely is told.
    const StageProblems problems = CheckStage(*parsed.stage, source, parsed.lines);
    Warn(problems.errors);
    Warn(problems.warnings);
    WriteFileBytes(target, board::EncodeStage(*parsed.stage));
    return 0;
}

// Builds the message for a file that WholeStage turned down. The line is 0 because a binary file
// has no lines to point at.
Diagnostics NotAStageFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    return {{file, 0,
             "a stage file has " + std::to_string(board::kStageFileSize) + " bytes, this one " +
                 std::to_string(bytes.size())}};
}

int Decompile(const std::string& file, const std::string& target) {
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    const auto stage = WholeStage(bytes);
    if (!stage) return Fail(NotAStageFile(file, bytes));
    const std::string text = StageToText(*stage);
    // Run passes an empty target when the command line names no text file.
    if (target.empty())
        std::cout << text;
    else
        WriteFileBytes(target, {text.begin(), text.end()});
    return 0;
}

// Prints its own errors and returns nothing on failure, so the caller only has to return 1 and
// must not report again.
std::optional<board::StageData> LoadStage(const std::string& file) {
    // The ending is compared exactly, case included: B05.txt is parsed as text, while B05.TXT is
    // read as a binary stage file. The length test keeps substr within range and asks for at least
    // one character before the ending.
    if (file.size() > 4 && file.substr(file.size() - 4) == ".txt") {
        StageParse parsed = ParseStageText(ReadSourceText(file), file);
        if (!parsed.stage) Fail(parsed.errors);
        return parsed.stage;
    }
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    const auto stage = WholeStage(bytes);
    if (!stage) Fail(NotAStageFile(file, bytes));
    return stage;
}

// Each character is one key, so the length of the string is the count: UUR gives "UUR (3 keys)"
// and U gives "U (1 key)".
std::string Keys(const std::string& keys) {
    return keys + " (" + std::to_string(keys.size()) + (keys.size() == 1 ? " key)" : " keys)");
}

int SolveCommand(const std::string& file, size_t limit) {
    const auto stage = LoadStage(file);
    if (!stage) return 1;
    const StageProblems problems = CheckStage(*stage, file);
    // Problems of the stage are told but do not stop the search, so even a stage that breaks the
    // rules can be tried.
    Warn(problems.errors);
    Warn(problems.warnings);
    const play::SolveResult r = play::Solve(*stage, limit);
    if (r.Solvable())
        std::cout << "shortest: " << Keys(r.shortest) << " to route " << board::RouteLetter(r.shortestRoute) << "\n";
    else
        std::cout << "shortest: none\n";
    // The route number itself is the index into r.routes, from rtB to rtM inclusive. A route
    // without keys still gets its line, with none.
    for (int32_t route = board::rtB; route <= board::rtM; ++route)
        std::cout << "route " << board::RouteLetter(route) << ": "
                  << (r.routes[size_t(route)] ? Keys(*r.routes[size_t(route)]) : std::string("none")) << "\n";
    // When the search stopped at the limit, a none above means only that no way was found within
    // that many positions. Only a complete search proves that there is no way to a route.
    std::cout << "positions: " << r.states << (r.complete ? " (all)" : " (search stopped: routes not proven)") << "\n";
    // One solution is enough for status 0, even if the search stopped before all the routes were
    // settled.
    return r.Solvable() ? 0 : 1;
}

int CheckCommand(const std::string& folder, size_t limit) {
    const ChapterReport report = CheckChapter(folder, limit);
    // The stage lines are printed before the errors are looked at, so a chapter that fails still
    // shows what was found for each stage.
    for (const StageReport& s : report.stages) {
        std::cout << StageName(s.id) << ":";
        if (s.solution.Solvable()) {
            std::cout << " shortest " << s.solution.shortest.size() << " keys; routes";
            // Only the routes that were reached are named here, unlike in solve, which lists the
            // others as none.
            for (int32_t route = board::rtB; route <= board::rtM; ++route)
                if (s.solution.routes[size_t(route)]) std::cout << " " << board::RouteLetter(route);
        } else {
            std::cout << " no clear";
        }
        std::cout << "; " << s.solution.states << " positions\n";
    }
    Warn(report.warnings);
    // Warnings alone leave the status at 0; a single error makes it 1 and holds back the ok line.
    if (!report.errors.empty()) return Fail(report.errors);
    std::cout << folder << ": ok, last stage " << report.maxStage << "\n";
    return 0;
}

// A table: stage, tape, result; the exit status tells whether every row passed.
template <class Row>
int PrintRows(const std::vector<Row>& rows) {
    // Starts as false for an empty table: nothing replayed or recorded must not pass as success.
    bool ok = !rows.empty();
    for (const Row& r : rows) {
        std::cout << r.stage << "  " << r.tape << "  " << r.result << "\n";
        // Gathers the results without leaving the loop, so the rows after a failing one are
        // printed too.
        ok &= r.ok;
    }
    if (rows.empty()) std::cout << "no tapes\n";
    return ok ? 0 : 1;
}

// The two forms differ in how strict they are. For the shipped tapes a stage without one is a
// failure; a player's folder may hold tapes for just some stages, so there only the tapes found
// are judged.
int Verify(const std::vector<std::string>& args) {
    if (args.size() == 1)
        return PrintRows(VerifyTapes(args[0], platform::NativePath(files::SolutionFolder(args[0])), true));
    if (args.size() == 2 && args[0] == "--tapes") {
        // TAPES/ lies in the chapter's folder.
        std::filesystem::path tapes = std::filesystem::absolute(args[1]).lexically_normal();
        // After normalizing, a path given with a trailing slash has an empty last part, and its
        // parent is the same folder without the slash. So /g/one/TAPES/ first becomes
        // /g/one/TAPES, and the parent taken next is /g/one, the chapter. Without this step the
        // chapter would come out as /g/one/TAPES.
        if (!tapes.has_filename()) tapes = tapes.parent_path();
        const std::string chapter = tapes.parent_path().string();
        return PrintRows(VerifyTapes(chapter, args[1], false));
    }
    std::cerr << kUsage;
    return 2;
}

int Record(const std::string& sourceDir) {
    Diagnostics errors;
    const std::vector<RecordRow> rows = RecordSolutions(sourceDir, errors);
    // The errors decide first: if there are any, the rows are not printed, even if some tapes were
    // made.
    if (!errors.empty()) return Fail(errors);
    return PrintRows(rows);
}

// build [--story PROGRAM] [--pattern TILE] INSTALLDIR CHAPTERDIR...
int Build(std::vector<std::string> args) {
    ChapterCompanions companions;
    // The options may come in either order but must stand before the folders. If one is repeated,
    // the last value counts. The size test guarantees that args[1] exists.
    while (args.size() >= 2 && (args[0] == "--story" || args[0] == "--pattern")) {
        (args[0] == "--story" ? companions.storyProgram : companions.patternTile) = args[1];
        // Removes the option and its value, so that after the loop args[0] is the installation
        // folder and the rest are chapters.
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        std::cerr << kUsage;
        return 2;
    }
    const CompanionSearch search = FindCompanions(companions, QCoreApplication::applicationDirPath().toStdString());
    // Checked before BuildInstallation is called, so a missing companion stops the command before
    // any building begins.
    if (!search.found) return Fail({{args[0], 0, search.message}});
    Diagnostics errors, warnings;
    const std::vector<std::string> chapters(args.begin() + 1, args.end());
    const bool built = BuildInstallation(args[0], chapters, *search.found, errors, &warnings);
    // Printed whether or not the build succeeded, and ahead of the errors.
    Warn(warnings);
    return built ? 0 : Fail(errors);
}

// words [-o FILE | --check FILE] CHAPTERDIR...
int Words(std::vector<std::string> args) {
    std::string option, file;
    // Just one of the two options is taken, and only in front; a second one would be read as a
    // chapter folder.
    if (args.size() >= 2 && (args[0] == "-o" || args[0] == "--check")) {
        option = args[0];
        file = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    Diagnostics errors;
    const std::string source = WordsForTranslation(args, errors);
    // Must come before the output: a list made from faulty sources would otherwise replace a good
    // file or be compared with it.
    if (!errors.empty()) return Fail(errors);
    if (option.empty()) {
        std::cout << source;
    } else if (option == "-o") {
        WriteFileBytes(file, {source.begin(), source.end()});
    } else if (!std::filesystem::is_regular_file(file) || ReadSourceText(file) != source) {
        // Repeats the folders in the message so that the command can be copied: after --check
        // w.cpp a b it names "qzstage words -o w.cpp a b".
        std::string dirs;
        for (const std::string& dir : args) dirs += " " + dir;
        return Fail({{file, 0,
                      "not the chapters' words as they are now: run qzstage words -o " + file + dirs +
                          ", then the qz_lupdate target, and translate what is new"}});
    }
    return 0;
}

// The installation qzstage belongs to and the player's own chapters.
std::optional<ChapterPlaces> Places() {
    // The search starts from the folder of the running program, not from the current folder, so
    // the result does not depend on where the command is typed. An empty string means not found;
    // the message is printed here, and the callers just return 1.
    const std::string installation = FindInstallation(QCoreApplication::applicationDirPath().toStdString());
    if (!installation.empty()) return ChapterPlaces{installation, PlayersChaptersFolder()};
    std::cerr << "qzstage: the game's installation (HENIDX.INI) was not found beside qzstage\n";
    return std::nullopt;
}

// install CHAPTER
int Install(const std::string& chapter) {
    const auto places = Places();
    if (!places) return 1;
    Diagnostics errors, warnings;
    const bool installed = InstallChapter(chapter, *places, errors, warnings);
    // The warnings come first in both cases, so they are not lost when the installation fails.
    Warn(warnings);
    if (!installed) return Fail(errors);
    std::cout << chapter << ": installed into " << places->chaptersDir << "\n";
    return 0;
}

// uninstall [--purge] NAME-or-FOLDER
int Uninstall(std::vector<std::string> args) {
    // The test for empty must stay first, as args[0] does not exist without arguments. The option
    // is known only in first place; after the name it makes two arguments and brings up the usage.
    const bool purge = !args.empty() && args[0] == "--purge";
    if (purge) args.erase(args.begin());
    if (args.size() != 1) {
        std::cerr << kUsage;
        return 2;
    }
    const auto places = Places();
    if (!places) return 1;
    Diagnostics errors;
    const std::string folder = UninstallChapter(args[0], *places, purge, errors);
    // An empty folder name is the sign of failure; on success it is the folder the chapter was
    // removed from.
    if (folder.empty()) return Fail(errors);
    std::cout << args[0] << ": uninstalled from " << folder
              << (purge ? ", with its saves and tapes\n" : "; its saves and tapes stay there (--purge removes them)\n");
    return 0;
}

// list: the chapters the game shows, the first ten the launcher lists.
int List() {
    const auto places = Places();
    if (!places) return 1;
    Diagnostics leftOut;
    const std::vector<ListedChapter> list = ListChapters(*places, leftOut);
    // The order of the list decides what is shown: index 0 is printed as 1, and from index
    // kMaxChapters on a dash takes the place of the number, with a note at the end of the line.
    for (size_t i = 0; i < list.size(); ++i) {
        const ListedChapter& c = list[i];
        std::cout << (i < size_t(files::kMaxChapters) ? std::to_string(i + 1) : std::string("-")) << "  "
                  << ShownName(c) << "  " << c.folder << "  " << (c.own ? "yours: " : "installed: ") << c.from
                  << (i < size_t(files::kMaxChapters) ? "" : " (not shown: the game lists ten)") << "\n";
    }
    // Chapters left out of the list are part of the answer here, so they go to standard output and
    // the status stays 0.
    for (const Diagnostic& d : leftOut) std::cout << "-  " << d.ToString() << "\n";
    return 0;
}

// analyze [--limit N] [--tsv] [--limits] [--goal NAME=VALUE]... CHAPTER...
int Analyze(std::vector<std::string> args) {
    size_t limit = play::kDefaultStateLimit;
    bool tsv = false;
    // Stays empty unless --limits or --goal is given, and then no chapter is checked against
    // goals.
    std::optional<ChapterLimits> goals;
    // Stops while one argument is left, so that the last one is taken as a chapter. The first
    // argument that does not begin with two dashes also ends the options.
    while (args.size() > 1 && args[0].rfind("--", 0) == 0) {
        const std::string option = args[0];
        args.erase(args.begin());
        if (option == "--tsv") {
            tsv = true;
        } else if (option == "--limits") {
            // Keeps goals that are already set: --goal followed by --limits does not bring back
            // the defaults.
            goals = goals.value_or(ChapterLimits{});
        } else if (option == "--goal" && args.size() > 1) {
            goals = goals.value_or(ChapterLimits{});
            // The option name has been erased by now, so args[0] is its value. Set changes one
            // goal, and repeated --goal options add up.
            if (!goals->Set(args[0])) {
                std::cerr << "qzstage: --goal takes NAME=VALUE, the names and defaults: " << ChapterLimits::Names()
                          << "\n";
                return 2;
            }
            args.erase(args.begin());
        } else if (const auto n =
                       option == "--limit" && args.size() > 1 ? ParseNumber(args[0], 1, 100000000) : std::nullopt) {
            // Reached only if the number parsed and lies from 1 to 100000000; a bad or missing
            // number falls to the usage below.
            limit = size_t(*n);
            args.erase(args.begin());
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Chapters are played in the order given: what one teaches, the next
    // need not teach again.
    uint32_t taught = 0;
    bool breached = false;
    for (const std::string& folder : args) {
        Diagnostics errors;
        const auto chapter = LoadChapterStages(folder, errors);
        // A chapter that does not load ends the run at once. The tables of the chapters before it
        // are already printed, but those after it are not analyzed.
        if (!chapter) return Fail(errors);
        const ChapterAnalysis analysis = AnalyzeChapter(*chapter, limit);
        // The heading is only needed to tell several chapters apart; with one chapter the output
        // begins with the table itself.
        if (args.size() > 1) std::cout << (tsv ? "chapter\t" : "chapter ") << folder << "\n";
        (tsv ? PrintTsv : PrintTable)(std::cout, analysis);
        if (!goals) continue;
        // Gets what the earlier chapters taught, without this one's own share: for chapters A and
        // B, A is checked with 0 and B with the bits of A. Adding the bits before this call would
        // make each chapter seem to repeat itself.
        const Diagnostics breaches = CheckLimits(*chapter, analysis, *goals, taught);
        for (const Diagnostic& d : breaches)
            std::cerr << "limit: " << (args.size() > 1 ? folder + ": " : "") << d.ToString() << "\n";
        // A breach is remembered and the loop goes on, so one run shows the breaches of all the
        // chapters before it returns 1.
        breached |= !breaches.empty();
        taught |= TaughtMechanics(analysis);
    }
    return breached ? 1 : 0;
}

// Picks the command by its name and number of arguments. Whatever fits no branch, a known command
// with the wrong count included, reaches the usage at the end with status 2; status 1 is kept for
// work that failed.
int Run(const std::vector<std::string>& args) {
    // Without arguments the command is empty, matches no branch and ends in the usage.
    const std::string command = args.empty() ? "" : args[0];
    if (command == "compile" && args.size() == 3) return Compile(args[1], args[2]);
    if (command == "decompile" && (args.size() == 2 || args.size() == 3))
        return Decompile(args[1], args.size() == 3 ? args[2] : "");
    if (command == "check" || command == "solve") {
        size_t limit = play::kDefaultStateLimit;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // The option counts only with both its number and a folder behind it. With check --limit
        // 500 two arguments are left, neither test on the size holds, and the usage is printed.
        if (rest.size() == 3 && rest[0] == "--limit") {
            const auto n = ParseNumber(rest[1], 1, 100000000);
            if (!n) {
                std::cerr << "qzstage: --limit takes a number of positions from 1 to 100000000\n";
                return 2;
            }
            limit = size_t(*n);
            rest.erase(rest.begin(), rest.begin() + 2);
        }
        if (rest.size() == 1) return command == "check" ? CheckCommand(rest[0], limit) : SolveCommand(rest[0], limit);
    }
    if (command == "analyze") return Analyze(std::vector<std::string>(args.begin() + 1, args.end()));
    if (command == "install" && args.size() == 2) return Install(args[1]);
    if (command == "uninstall") return Uninstall(std::vector<std::string>(args.begin() + 1, args.end()));
    if (command == "list" && args.size() == 1) return List();
    if (command == "build") return Build(std::vector<std::string>(args.begin() + 1, args.end()));
    if (command == "verify") return Verify(std::vector<std::string>(args.begin() + 1, args.end()));
    if (command == "record" && args.size() == 2) return Record(args[1]);
    if (command == "words") return Words(std::vector<std::string>(args.begin() + 1, args.end()));
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the rest runs: arguments() and applicationDirPath(), which build,
    // install, uninstall and list rely on, need the application object.
    const QCoreApplication app(argc, argv);
    const platform::ProgramUsage usage{
        QStringLiteral("qzstage"),
        QStringLiteral("Compiles, checks and solves the stages of Qz's chapters.\n\n") + QString::fromUtf8(kUsage),
        QStringLiteral("COMMAND [ARGUMENTS...]")};
    // Help and version are answered before any command is looked at, and the value that comes back
    // is the exit status.
    if (const auto answered = platform::AnswerHelpOrVersion(QCoreApplication::arguments(), usage)) return *answered;
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        // Whatever a command throws, such as a filesystem error for a folder that is not there,
        // ends as one line on standard error and status 1 instead of an abort.
        std::cerr << "qzstage: " << e.what() << "\n";
        return 1;
    }
}
