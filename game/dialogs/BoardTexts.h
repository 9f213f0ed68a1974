// SPDX-License-Identifier: MIT
// The rules' texts as the player reads them, in the language in use.
#pragma once

#include <QString>
#include <string>

namespace dialogs {

// A message of the rules ("STAGE CLEAR", ...), translated by the context the
// rules mark it with.
QString BoardText(const std::string& text);
// A stage label of the rules ("Ｂ－05") with its letter and dash translated.
QString ShownStageLabel(const std::string& label);

}  // namespace dialogs
