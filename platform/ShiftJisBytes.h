// SPDX-License-Identifier: MIT
// The one rule of Shift-JIS bytes the byte-level readers need: which byte starts a two-byte character.
#pragma once

namespace platform {

// First byte of a two-byte Shift-JIS character (code page 932). Its second
// byte may look like an ASCII letter or a "\" and belongs to the character.
inline bool IsShiftJisLeadByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC);
}

}  // namespace platform
