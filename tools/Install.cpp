// SPDX-License-Identifier: MIT
// Installing a chapter into the player's folder, keeping what the game wrote there.
#include "tools/Install.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "game/files/ChapterFiles.h"
#include "platform/IniFile.h"
#include "platform/qt/ShiftJis.h"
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

// A built chapter's name and folder, from the entry it carries: the folder
// one name below the player's chapters, by the rule of a source chapter's.
std::optional<ListedChapter> EntryOf(const fs::path& built, Diagnostics& errors) {
    const std::string entry = (built / kChapterEntryFile).string();
    if (!fs::is_regular_file(fs::symlink_status(entry))) {
        errors.push_back({entry, 0, "no chapter entry: build the chapter with this qzstage"});
        return std::nullopt;
    }
    const platform::IniFile ini(entry);
    const ListedChapter chapter{ini.ReadString(files::kNameSection, files::NameKey(1), ""),
                                ini.ReadString(files::kPathSection, files::PathKey(1), ""), built.string()};
    const auto problem = FolderNameProblem(chapter.folder);
    if (problem) errors.push_back({entry, 0, *problem});
    return problem ? std::nullopt : std::optional(chapter);
}

// A chapter the game could not tell from one listed: in a folder of the
// installation's, or named as another listed chapter. Says how to rename.
std::optional<std::string> Clash(const ListedChapter& chapter, const ChapterPlaces& places) {
    Diagnostics leftOut;
    for (const ListedChapter& c : ListChapters(places, leftOut)) {
        const std::string which = "the chapter " + ShownName(c) + " in " + c.from;
        if (c.folder == chapter.folder && !c.own)
            return "its folder " + c.folder + " is that of " + which +
                   ": give yours another 'folder' in its chapter.txt (and build it again)";
        if (c.name == chapter.name && c.folder != chapter.folder)
            return "its name " + ShownName(chapter) + " is that of " + which +
                   ": give yours another 'name' in its chapter.txt (and build it again)";
    }
    if (fs::exists(fs::path(places.installation) / files::kDataFolder / chapter.folder))
        return "its folder " + chapter.folder + " is one of the installation's, in " + places.installation +
               ": give yours another 'folder' in its chapter.txt (and build it again)";
    return std::nullopt;
}

// Chapter folders below a folder, in the order a shell lists them.
std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code none;
    for (const auto& e : fs::directory_iterator(folder, none))
        if (e.is_directory() && e.path().filename().string()[0] != '.') folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The copy checked as the game will meet it; the complaints name the files
// of the chapter given.
void CheckCopy(const fs::path& copy, const std::string& given, Diagnostics& errors, Diagnostics& warnings) {
    const ChapterReport report = CheckChapter(copy.string());
    for (const Diagnostic& d : report.warnings) warnings.push_back(Renamed(d, copy.string(), given));
    for (const Diagnostic& d : report.errors) errors.push_back(Renamed(d, copy.string(), given));
}

}  // namespace

std::vector<ListedChapter> ListChapters(const ChapterPlaces& places, Diagnostics& leftOut) {
    using namespace files;
    std::vector<ListedChapter> list;
    const fs::path data = fs::path(places.installation) / kDataFolder;
    const platform::IniFile index((fs::path(places.installation) / "HENIDX.INI").string());
    const int count = std::min(index.ReadInteger(kIndexSection, kIndexCountKey, 0), kMaxChapters);
    for (int i = 1; i <= count; ++i) {
        const std::string folder = index.ReadString(kPathSection, PathKey(i), "");
        list.push_back({index.ReadString(kNameSection, NameKey(i), ""), folder, (data / folder).string()});
    }
    const auto listed = [&](const std::string& folder) {
        return std::any_of(list.begin(), list.end(), [&](const ListedChapter& c) { return c.folder == folder; });
    };
    const auto withEntry = [](const fs::path& folder, bool own) -> std::optional<ListedChapter> {
        const fs::path entry = folder / kChapterEntryFile;
        if (!fs::is_regular_file(entry) || FolderNameProblem(folder.filename().string())) return std::nullopt;
        return ListedChapter{platform::IniFile(entry.string()).ReadString(kNameSection, NameKey(1), ""),
                             folder.filename().string(), folder.string(), own};
    };
    for (const fs::path& folder : FoldersIn(data))
        if (const auto added = withEntry(folder, false); added && !listed(added->folder)) list.push_back(*added);
    for (const fs::path& folder : FoldersIn(places.chaptersDir)) {
        const auto own = withEntry(folder, true);
        if (own && fs::exists(data / own->folder))
            leftOut.push_back({folder.string(), 0, "named as a chapter of the installation: not listed"});
        else if (own)
            list.push_back(*own);
    }
    return list;
}

std::string ShownName(const ListedChapter& chapter) { return platform::FromShiftJis(chapter.name).toStdString(); }

std::string PlayersChaptersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string data = xdg && xdg[0] == '/' ? xdg : std::string(home ? home : "") + "/.local/share";
    return data + "/qz/chapters";
}

bool InstallChapter(const std::string& chapter, const ChapterPlaces& places, Diagnostics& errors,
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
    const auto entry = EntryOf(built, errors);
    if (!entry) return false;
    if (const auto clash = Clash(*entry, places)) {
        errors.push_back({chapter, 0, *clash});
        return false;
    }
    const fs::path target = fs::path(places.chaptersDir) / entry->folder;
    try {
        fs::create_directories(places.chaptersDir);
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

std::string UninstallChapter(const std::string& chapter, const ChapterPlaces& places, bool purge, Diagnostics& errors) {
    Diagnostics leftOut;
    const std::vector<ListedChapter> list = ListChapters(places, leftOut);
    const auto named = [&](const ListedChapter& c) { return c.folder == chapter || ShownName(c) == chapter; };
    const auto found = std::find_if(list.begin(), list.end(), named);
    fs::path target;
    if (found != list.end() && found->own)
        target = found->from;
    else if (!FolderNameProblem(chapter) &&
             fs::is_directory(fs::symlink_status(fs::path(places.chaptersDir) / chapter)))
        target = fs::path(places.chaptersDir) / chapter;  // what an uninstall kept, or a chapter left out
    if (target.empty()) {
        errors.push_back({chapter, 0,
                          found != list.end()
                              ? "a chapter of the installation, in " + found->from + ": only your own are uninstalled"
                              : "no chapter of yours has this folder or name (qzstage list shows them)"});
        return "";
    }
    try {
        FinishOrUndo(target);
        if (purge) {
            fs::remove_all(target);
            return target.string();
        }
        // The entry first: a chapter stopped half-way is no longer listed.
        fs::remove(target / kChapterEntryFile);
        for (const auto& e : fs::directory_iterator(target))
            if (!WrittenByGame(e.path().filename())) fs::remove_all(e.path());
        if (fs::is_empty(target)) fs::remove(target);
    } catch (const fs::filesystem_error& e) {
        errors.push_back({e.path1().string(), 0, e.what()});
        return "";
    }
    return target.string();
}

}  // namespace qzstage
