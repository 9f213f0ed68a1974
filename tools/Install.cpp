// SPDX-License-Identifier: MIT
// Installing a chapter into the player's folder, keeping what the game wrote there.
#include "tools/Install.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>

#include "game/files/ChapterFiles.h"
#include "platform/IniFile.h"
#include "tools/Check.h"

namespace qzstage {

namespace {

namespace fs = std::filesystem;

// What the game writes into a chapter folder.
bool WrittenByGame(const std::string& name) {
    return name == "MAP_DATA.N01" || (name.size() == 12 && name.rfind("USR_DATA._", 0) == 0);
}

void Check(const fs::path& built, Diagnostics& errors, Diagnostics& warnings) {
    const ChapterReport report = CheckChapter(built.string());
    warnings.insert(warnings.end(), report.warnings.begin(), report.warnings.end());
    errors.insert(errors.end(), report.errors.begin(), report.errors.end());
}

// A built chapter's folder name, from the entry it carries.
std::string FolderOf(const fs::path& built, Diagnostics& errors) {
    const std::string entry = (built / kChapterEntryFile).string();
    const std::string folder = platform::IniFile(entry).ReadString(files::kPathSection, files::PathKey(1), "");
    if (folder.empty()) errors.push_back({entry, 0, "no chapter entry: build the chapter with this qzstage"});
    return errors.empty() ? folder : "";
}

void PutInPlace(const fs::path& built, const fs::path& target) {
    const fs::path next = target.string() + ".new";
    fs::remove_all(next);
    fs::copy(built, next, fs::copy_options::recursive);
    if (fs::is_directory(target))
        for (const auto& e : fs::directory_iterator(target))
            if (e.is_regular_file() && WrittenByGame(e.path().filename().string()))
                fs::copy_file(e.path(), next / e.path().filename(), fs::copy_options::overwrite_existing);
    fs::remove_all(target);
    fs::rename(next, target);
}

}  // namespace

std::string PlayersChaptersFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string data = xdg && xdg[0] == '/' ? xdg : std::string(home ? home : "") + "/.local/share";
    return data + "/qz/chapters";
}

bool InstallChapter(const std::string& chapter, const std::string& chaptersDir, const ChapterCompanions& companions,
                    Diagnostics& errors, Diagnostics& warnings) {
    const QTemporaryDir scratch;
    fs::path built = chapter;
    if (fs::is_regular_file(built / "chapter.txt")) {
        if (!BuildInstallation(scratch.path().toStdString(), {chapter}, companions, errors, &warnings)) return false;
        for (const auto& e : fs::directory_iterator(scratch.path().toStdString() + "/" + files::kDataFolder))
            built = e.path();
    } else {
        Check(built, errors, warnings);
    }
    const std::string folder = errors.empty() ? FolderOf(built, errors) : "";
    if (folder.empty()) return false;
    try {
        fs::create_directories(chaptersDir);
        PutInPlace(built, fs::path(chaptersDir) / folder);
    } catch (const fs::filesystem_error& e) {
        errors.push_back({e.path1().string(), 0, e.what()});
        return false;
    }
    return true;
}

}  // namespace qzstage
