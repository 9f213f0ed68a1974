// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/VirtualKey.h"

TEST(VirtualKeyTest, KeysBecomeTheirCodesAndCharacters) {
    const struct {
        const char* what;
        // Keypad digits are told from main ones by the modifier: keypad 7 gives 0x60 + 7 = 0x67,
        // while the main 8 gives the character code of '8'. The modifier must not turn a keypad
        // arrow into a digit.
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // The two codes are independent. Letter z has the capital's key code but its own
        // character, and half-width katakana have no key code, just a character 0xFEC0 below their
        // Unicode value: U+FF76 becomes 0xB6. Escape yields 27 even when the event carries no
        // text.
        int virtualKey, character;
    } kCases[] = {
        {"up arrow", Qt::Key_Up, Qt::NoModifier, "", 0x26, 0},
        {"left arrow from the keypad, Num Lock off", Qt::Key_Left, Qt::KeypadModifier, "", 0x25, 0},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, "7", 0x67, '7'},
        {"keypad 2", Qt::Key_2, Qt::KeypadModifier, "2", 0x62, '2'},
        {"main 8", Qt::Key_8, Qt::NoModifier, "8", '8', '8'},
        {"letter z", Qt::Key_Z, Qt::NoModifier, "z", 'Z', 'z'},
        {"shifted T", Qt::Key_T, Qt::ShiftModifier, "T", 'T', 'T'},
        {"space", Qt::Key_Space, Qt::NoModifier, " ", 0x20, ' '},
        {"escape without text", Qt::Key_Escape, Qt::NoModifier, "", 0x1B, 27},
        {"escape with text", Qt::Key_Escape, Qt::NoModifier, "\x1b", 0x1B, 27},
        {"enter", Qt::Key_Return, Qt::NoModifier, "\r", 0x0D, 13},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 0x0D, 13},
        {"half-width ka", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ｶ"), 0, 0xB6},
        {"first half-width katakana", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xFF61)), 0, 0xA1},
        {"full-width letter types nothing", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("カ"), 0, 0},
        {"function key", Qt::Key_F5, Qt::NoModifier, "", 0, 0},
    };
    for (const auto& c : kCases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(platform::VirtualKey(event), c.virtualKey) << c.what;
        EXPECT_EQ(platform::KeyChar(event), c.character) << c.what;
    }
}
