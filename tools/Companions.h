// SPDX-License-Identifier: MIT
// The files every compiled chapter gets beside its stages, found from where qzstage runs.
#pragma once
#include <optional>
#include <string>

#include "tools/Chapter.h"

namespace qzstage {

// The story program and its pattern tile that qzstage was built or installed
// with, found from the folder qzstage runs from; what was given stays. A
// missing one is named in the message.
struct CompanionSearch {
    std::optional<ChapterCompanions> found;
    std::string message;
};
CompanionSearch FindCompanions(ChapterCompanions given, const std::string& programDir);

// The folder of the game's installation that qzstage was built or installed
// with (its chapter index and QZ_DAT); empty when there is none.
std::string FindInstallation(const std::string& programDir);

}  // namespace qzstage
