// SPDX-License-Identifier: MIT
// The bundled chapters' stage titles and hints, for lupdate only (never
// compiled): the game shows them through QCoreApplication::translate in this
// context. Written by qzstage words; the test stage_words_current fails when
// a chapter's words changed and this list did not.
static const char* const kBundledStageWords[] = {
};
