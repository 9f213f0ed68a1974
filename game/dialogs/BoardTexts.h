// SPDX-License-Identifier: MIT
// The rules' and the chapters' texts as the player reads them, in the language in use.
#pragma once

#include <QString>
#include <string>

namespace dialogs {

// A message of the rules ("STAGE CLEAR", ...), translated by the context the
// rules mark it with.
QString BoardText(const std::string& text);
// A stage label of the rules ("Ｂ－05") with its letter and dash translated.
QString ShownStageLabel(const std::string& label);
// A chapter's name or a stage's title or hint, in Shift-JIS as the chapter's
// files hold it: a bundled chapter's are translated with the game; a player's
// own chapter has no translation and shows them as written.
QString ChapterText(const std::string& shiftJis);

}  // namespace dialogs
