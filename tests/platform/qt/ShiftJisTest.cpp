// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/qt/ShiftJis.h"

// Checks conversion between Shift-JIS bytes and QString in both directions, using characters that
// tell code page 932 from other variants, a mixed chapter name, and characters with no code.
TEST(ShiftJisTest, DecodesAndEncodesCodePage932) {
    const struct {
        const char* what;
        std::string bytes;
        char16_t shown;
    } kCases[] = {
        {"ascii", "A", u'A'},
        {"hiragana", "\x82\xa0", u'あ'},
        {"half-width katakana", "\xb6", u'ｶ'},
        {"full-width tilde of code page 932", "\x81\x60", u'～'},
        {"NEC circled one", "\x87\x40", u'①'},
        {"full-width letter N", "\x82\x6d", u'Ｎ'},
    };
    for (const auto& c : kCases) {
        const QString text = platform::FromShiftJis(c.bytes);
        EXPECT_EQ(text, QString(QChar(c.shown))) << c.what;
        EXPECT_EQ(platform::ToShiftJis(text), c.bytes) << c.what;
    }
}

TEST(ShiftJisTest, ChapterNameSurvivesTheRoundTrip) {
    const std::string name = "\x91\xe6\x82\x51\x95\x94 Mirok";  // 第２部 Mirok
    EXPECT_EQ(platform::FromShiftJis(name), QString::fromUtf8("第２部 Mirok"));
    EXPECT_EQ(platform::ToShiftJis(QString::fromUtf8("第２部 Mirok")), name);
}

TEST(ShiftJisTest, CharacterOutsideTheCodePageIsReplaced) {
    // Each missing character becomes one question mark, even U+1F600, which takes two UTF-16 units
    // in a QString. The text around it survives.
    EXPECT_EQ(platform::ToShiftJis(QString::fromUtf8("a\u00e9b\U0001F600\u3042")), "a?b?\x82\xa0");
}
