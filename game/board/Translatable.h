// SPDX-License-Identifier: MIT
// Texts of the rules that a window shows, marked for Qt's translation tools.
#pragma once

// The tools read it as QT_TRANSLATE_NOOP (the build passes the alias to
// lupdate); the rules stay free of Qt and the window translates the text by
// its context when it shows it.
#define QZ_TRANSLATE_NOOP(context, text) text
