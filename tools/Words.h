// SPDX-License-Identifier: MIT
// Stage titles and author's hints: checked in the sources, written beside
// the compiled stages, checked there, and listed for the translators.
#pragma once
#include <string>
#include <vector>

#include "tools/ChapterSource.h"
#include "tools/Diagnostic.h"
#include "tools/StageText.h"

namespace qzstage {

// What keeps a stage's words from reaching the game as written: a character
// without a Shift-JIS form, a text the game would cut, quotes the INI file
// would lose. Points at the lines of the stage's text.
Diagnostics CheckStageWords(const StageWords& words, const std::string& file);

// The words file of a compiled chapter (Shift-JIS); empty when no stage has words.
std::string ChapterWordsFile(const CompiledChapter& chapter);

// The words file of a compiled chapter folder, when it has one: what the
// game could not read or would cut, and texts that are no Shift-JIS, as
// errors; words of a stage the chapter lacks as warnings.
void CheckChapterWords(const std::string& folder, int32_t maxStage, Diagnostics& errors, Diagnostics& warnings);

// The names, titles and hints of the given chapter sources as a source file that
// lupdate reads (one QT_TRANSLATE_NOOP per text in the context the game
// translates them in), the same for the same sources; adds to errors.
inline constexpr const char* kWordsContext = "StageWords";
std::string WordsForTranslation(const std::vector<std::string>& sourceDirs, Diagnostics& errors);

}  // namespace qzstage
