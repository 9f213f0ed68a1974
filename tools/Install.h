// SPDX-License-Identifier: MIT
// Installing a chapter for the player, beside the bundled ones.
#pragma once
#include <string>
#include <vector>

#include "tools/Chapter.h"
#include "tools/Diagnostic.h"

namespace qzstage {

// The player's folder of their own chapters, which the launcher adds to the
// game's index: ${XDG_DATA_HOME:-$HOME/.local/share}/qz/chapters.
std::string PlayersChaptersFolder();

// Where the game's chapters come from: the installation (its chapter index,
// and chapters a package added to its QZ_DAT) and the player's own folder.
struct ChapterPlaces {
    std::string installation;
    std::string chaptersDir;
};

// A chapter the launcher gives the game, and where it comes from.
struct ListedChapter {
    std::string name;    // Shift-JIS, as the index holds it
    std::string folder;  // below QZ_DAT
    std::string from;    // the folder it is read from
    bool own = false;    // one of the player's, in chaptersDir
};
// Every chapter the launcher would list, in its order: the installation's
// index, the chapters a package added, the player's own; the game shows the
// first ten. An own chapter the launcher leaves out goes to leftOut, saying why.
std::vector<ListedChapter> ListChapters(const ChapterPlaces& places, Diagnostics& leftOut);

// The name as a terminal shows it (UTF-8).
std::string ShownName(const ListedChapter& chapter);

// Installs a chapter, from its source folder or built, into the player's
// chapters as <folder>, once it passes the check: its data only, never a
// program or a link. A chapter whose folder is one of the installation's,
// or whose name another chapter listed has, is refused. What the game wrote
// into an earlier install of it (save slots, the popup commands' stage file,
// tapes) stays. The old folder is replaced in steps that a later install
// finishes or undoes when one stopped half-way; nothing outside
// chaptersDir/<folder> is written or removed.
bool InstallChapter(const std::string& chapter, const ChapterPlaces& places, Diagnostics& errors,
                    Diagnostics& warnings);

// Removes a chapter of the player's own, found by its folder or its name:
// everything but what the game wrote (save slots, the popup commands' stage
// file, tapes), or with purge the whole folder. The installation's chapters
// are never touched. Returns the folder it removed from, empty on an error.
std::string UninstallChapter(const std::string& chapter, const ChapterPlaces& places, bool purge, Diagnostics& errors);

}  // namespace qzstage
