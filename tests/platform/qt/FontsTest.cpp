// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/Fonts.h"

using platform::Face;

namespace {

// The windows name their fonts by the design's faces; each comes out as its
// installed stand-in, found on the machine.
TEST(FontsTest, EachFaceIsItsInstalledStandIn) {
    const struct {
        Face face;
        const char* design;
        const char* installed;
    } kFaces[] = {
        {Face::PGothic, "ＭＳ Ｐゴシック", "IPAPGothic"},
        {Face::Gothic, "ＭＳ ゴシック", "IPAGothic"},
        {Face::PMincho, "ＭＳ Ｐ明朝", "IPAPMincho"},
        {Face::Mincho, "ＭＳ 明朝", "IPAMincho"},
    };
    for (const auto& f : kFaces) {
        SCOPED_TRACE(f.installed);
        EXPECT_STREQ(platform::FaceName(f.face), f.design);
        EXPECT_EQ(platform::InstalledFamily(QString::fromUtf8(f.design)), f.installed);
        const QFont font = platform::WindowFont(f.face, 21, true, true);
        EXPECT_EQ(font.family(), f.installed);
        EXPECT_EQ(QFontInfo(font).family(), f.installed) << "the font is installed";
        EXPECT_EQ(font.pixelSize(), 21);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
    }
    EXPECT_EQ(platform::InstalledFamily("IPAPMincho"), "IPAPMincho") << "an installed family stays";
}

}  // namespace
