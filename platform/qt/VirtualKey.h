// Virtual key codes and typed characters of Qt key events.
#pragma once

class QKeyEvent;

namespace platform {

// Virtual key codes of the keys the programs use.
enum VirtualKeyCode : int {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_NUMPAD0 = 0x60,  // keypad digits with Num Lock on: 0x60..0x69
};

// The virtual key of a key event: letters and main-keyboard digits as their
// upper-case ASCII codes, keypad digits 0x60..0x69; 0 for keys not listed.
int VirtualKey(const QKeyEvent& event);

// The character a key event types, as a single byte of the code page: ASCII,
// half-width katakana U+FF61..U+FF9F as 0xA1..0xDF, Esc 27, Enter 13; 0 when
// the key types nothing.
int KeyChar(const QKeyEvent& event);

}  // namespace platform
