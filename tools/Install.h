// SPDX-License-Identifier: MIT
// Installing a chapter for the player, beside the bundled ones.
#pragma once
#include <string>

#include "tools/Chapter.h"
#include "tools/Diagnostic.h"

namespace qzstage {

// The player's folder of their own chapters, which the launcher adds to the
// game's index: ${XDG_DATA_HOME:-$HOME/.local/share}/qz/chapters.
std::string PlayersChaptersFolder();

// Installs a chapter, from its source folder or built, into chaptersDir as
// chaptersDir/<folder>, once it passes the check: its data only, never a
// program or a link. What the game wrote into an earlier install of it (save
// slots, the popup commands' stage file, tapes) stays. The old folder is
// replaced in steps that a later install finishes or undoes when one stopped
// half-way; nothing outside chaptersDir/<folder> is written or removed.
bool InstallChapter(const std::string& chapter, const std::string& chaptersDir, Diagnostics& errors,
                    Diagnostics& warnings);

}  // namespace qzstage
