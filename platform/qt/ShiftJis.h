// SPDX-License-Identifier: MIT
// Decoding and encoding Shift-JIS texts.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Texts of the chapter and stage files are Shift-JIS bytes (code page 932);
// they are decoded only to be shown.
QString FromShiftJis(std::string_view bytes);

// The Shift-JIS bytes of a text; characters the code page lacks become "?".
std::string ToShiftJis(const QString& text);

}  // namespace platform
