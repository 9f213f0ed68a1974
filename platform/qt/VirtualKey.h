// SPDX-License-Identifier: MIT
// Virtual key codes and typed characters of Qt key events.
#pragma once
#include "platform/KeyCodes.h"

class QKeyEvent;

namespace platform {

// The virtual key of a key event: letters and main-keyboard digits as their
// upper-case ASCII codes, keypad digits 0x60..0x69; 0 for keys not listed.
int VirtualKey(const QKeyEvent& event);

// The character a key event types, as a single byte of the code page: ASCII,
// half-width katakana U+FF61..U+FF9F as 0xA1..0xDF, Esc 27, Enter 13; 0 when
// the key types nothing.
int KeyChar(const QKeyEvent& event);

}  // namespace platform
