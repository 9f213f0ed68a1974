// SPDX-License-Identifier: MIT
// Copying one row of a script table into the scene record.
#include "story/player/ScriptStep.h"

#include <QCoreApplication>

namespace story {
namespace {

// A message line in the language in use.
std::string Shown(const char* line) { return QCoreApplication::translate("Script", line).toStdString(); }

}  // namespace

bool PlayStep(std::span<const ScriptStep> table, int32_t n, SceneRecord& ani) {
    if (n < 0 || static_cast<size_t>(n) >= table.size()) return false;
    const ScriptStep& s = table[static_cast<size_t>(n)];
    ani.AniType = s.AniType;
    ani.Face = s.Face;
    ani.Beard = s.Beard;
    ani.Hat = s.Hat;
    ani.SubNo = s.SubNo;
    ani.BmpFill = s.BmpFill;
    ani.Mes[0] = {s.Color0, Shown(s.Moji0)};
    ani.Mes[1] = {s.Color1, Shown(s.Moji1)};
    return true;
}

}  // namespace story
