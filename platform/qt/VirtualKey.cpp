// SPDX-License-Identifier: MIT
// Turning Qt key events into virtual keys and code-page characters.
#include "platform/qt/VirtualKey.h"

#include <QKeyEvent>

namespace platform {

// Gives two independent readings of one Qt key event: VirtualKey goes by the key and the keypad
// modifier, while KeyChar also looks at the text the event carries. Qt numbers digits and letters
// by their ASCII codes, so those pass through unchanged; a keypad 5 becomes VK_NUMPAD0 + 5.
int VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? VK_NUMPAD0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        default: return 0;
    }
}

int KeyChar(const QKeyEvent& event) {
    // These keys are settled before the text is read, so their byte stays the same whatever text
    // the event brings.
    switch (event.key()) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Backspace: return 8;
        default: break;
    }
    const QString text = event.text();
    // Empty text gives 0, and so does a character outside the BMP, since it takes two UTF-16
    // units.
    if (text.size() != 1) return 0;
    const char16_t c = text.at(0).unicode();
    if (c < 0x80) return c;
    // Both ranges hold 63 codes in the same order: U+FF71 gives 0xA1 + 0x10 = 0xB1.
    if (c >= 0xFF61 && c <= 0xFF9F) return 0xA1 + (c - 0xFF61);
    return 0;
}

}  // namespace platform
