// SPDX-License-Identifier: MIT
// The virtual key codes of the keys the programs use.
#pragma once

namespace platform {

// Virtual key codes of the keys the programs use. The rules of play read
// them too, so they stand apart from the Qt translation of key events.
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

}  // namespace platform
