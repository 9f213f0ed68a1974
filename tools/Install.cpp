// SPDX-License-Identifier: MIT
// Installing a chapter into the player's folder, keeping what the game wrote there.
#include "tools/Install.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/files/ChapterFiles.h"
#include "platform/IniFile.h"
#include "tools/Check.h"

namespace qzstage {

namespace {

namespace fs = std::filesystem;

// What the game writes into a chapter folder: the save slots, the stage file
// of the popup commands and the folder of the tapes.
bool WrittenByGame(const fs::path& name) {
    const std::string n = name.string();
    return n == "MAP_DATA.N01" || n == "TAPES" || (n.size() == 12 && n.rfind("USR_DATA._", 0) == 0);
}

bool Exists(const fs::path& p) { return fs::exists(fs::symlink_status(p)); }

// Beside a chapter while it is replaced: the old folder and the new copy.
// "~" is in no chapter's folder name, so neither is ever taken for a chapter.
fs::path Aside(const fs::path& target) { return target.string() + "~old"; }
fs::path Scratch(const fs::path& target) { return target.string() + "~new"; }

// Moves what from holds and to lacks; inside folders both have, entry by
// entry. A folder on another file system (a player's link) is copied.
void MoveMissing(const fs::path& from, const fs::path& to) {
    if (!Exists(to)) {
        std::error_code renamed;
        fs::rename(from, to, renamed);
        if (renamed) fs::copy(from, to, fs::copy_options::recursive);
        return;
    }
    if (fs::is_directory(fs::symlink_status(from)) && fs::is_directory(fs::symlink_status(to)))
        for (const auto& e : fs::directory_iterator(from)) MoveMissing(e.path(), to / e.path().filename());
}

// An install that stopped half-way, undone or finished: an old folder aside
// with none in place goes back; with both, the new one is in place and only
// what the game wrote waits in the old one, which joins the new unless the
// game wrote newer there since. The scratch copy never holds the player's.
void FinishOrUndo(const fs::path& target) {
    const fs::path old = Aside(target);
    if (Exists(old) && !Exists(target)) fs::rename(old, target);
    if (Exists(old)) {
        for (const auto& e : fs::directory_iterator(old))
            if (WrittenByGame(e.path().filename())) MoveMissing(e.path(), target / e.path().filename());
        fs::remove_all(old);
    }
    fs::remove_all(Scratch(target));
}

// Old aside, new in, what the game wrote carried over, old removed last:
// at every step one of the two folders holds all of the player's files.
void Swap(const fs::path& next, const fs::path& target) {
    const bool replacing = Exists(target);
    if (replacing) fs::rename(target, Aside(target));
    try {
        fs::rename(next, target);
    } catch (const fs::filesystem_error&) {
        if (replacing) fs::rename(Aside(target), target);
        throw;
    }
    FinishOrUndo(target);
}

// A chapter's data: its folders and plain files. A program, a link (never
// followed: it may lead out of the chapter or back into it) or anything else
// is left out and told; so, silently, is what the game writes, which is the
// player's, and the story program, which is always the installation's own.
void CopyData(const fs::path& from, const fs::path& to, bool top, Diagnostics& warnings) {
    constexpr fs::perms kRunnable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::create_directory(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const fs::path name = e.path().filename();
        if (top && (WrittenByGame(name) || name == "STORY.EXE")) continue;
        const fs::file_status s = e.symlink_status();
        if (fs::is_directory(s))
            CopyData(e.path(), to / name, false, warnings);
        else if (fs::is_symlink(s))
            warnings.push_back({e.path().string(), 0, "a link: not installed"});
        else if (!fs::is_regular_file(s))
            warnings.push_back({e.path().string(), 0, "not a file or a folder: not installed"});
        else if ((s.permissions() & kRunnable) != fs::perms::none)
            warnings.push_back({e.path().string(), 0, "a program: not installed"});
        else
            fs::copy_file(e.path(), to / name);
    }
}

// A built chapter's folder name, from the entry it carries: one name below
// the player's chapters, by the rule of a source chapter's folder.
std::string FolderOf(const fs::path& built, Diagnostics& errors) {
    const std::string entry = (built / kChapterEntryFile).string();
    if (!fs::is_regular_file(fs::symlink_status(entry))) {
        errors.push_back({entry, 0, "no chapter entry: build the chapter with this qzstage"});
        return "";
    }
    const std::string folder = platform::IniFile(entry).ReadString(files::kPathSection, files::PathKey(1), "");
    const auto problem = FolderNameProblem(folder);
    if (problem) errors.push_back({entry, 0, *problem});
    return problem ? "" : folder;
}

// The copy checked as the game will meet it; the complaints name the files
// of the chapter given.
void CheckCopy(const fs::path& copy, const std::string& given, Diagnostics& errors, Diagnostics& warnings) {
    const ChapterReport report = CheckChapter(copy.string());
    for (const Diagnostic& d : report.warnings) warnings.push_back(Renamed(d, copy.string(), given));
    for (const Diagnostic& d : report.errors) errors.push_back(Renamed(d, copy.string(), given));
}

}  // namespace

std::string PlayersChaptersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string data = xdg && xdg[0] == '/' ? xdg : std::string(home ? home : "") + "/.local/share";
    return data + "/qz/chapters";
}

bool InstallChapter(const std::string& chapter, const std::string& chaptersDir, Diagnostics& errors,
                    Diagnostics& warnings) {
    if (!fs::is_directory(chapter)) {
        errors.push_back({chapter, 0, "no such folder"});
        return false;
    }
    const size_t before = errors.size();
    const QTemporaryDir scratch;
    const bool source = fs::is_regular_file(fs::path(chapter) / "chapter.txt");
    fs::path built = chapter;
    if (source) {
        if (!BuildInstallation(scratch.path().toStdString(), {chapter}, {}, errors, &warnings)) return false;
        for (const auto& e : fs::directory_iterator(scratch.path().toStdString() + "/" + files::kDataFolder))
            built = e.path();
    }
    const std::string folder = FolderOf(built, errors);
    if (folder.empty()) return false;
    const fs::path target = fs::path(chaptersDir) / folder;
    try {
        fs::create_directories(chaptersDir);
        FinishOrUndo(target);
        CopyData(built, Scratch(target), true, warnings);
        if (!source) CheckCopy(Scratch(target), chapter, errors, warnings);
        if (errors.size() == before) Swap(Scratch(target), target);
    } catch (const fs::filesystem_error& e) {
        errors.push_back({e.path1().string(), 0, e.what()});
    }
    std::error_code ignored;
    fs::remove_all(Scratch(target), ignored);
    return errors.size() == before;
}

}  // namespace qzstage
