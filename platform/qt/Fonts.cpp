// SPDX-License-Identifier: MIT
// The one table of the design's font faces and their installed stand-ins.
#include "platform/qt/Fonts.h"

#include <cstddef>

namespace platform {
namespace {

// Metric-compatible stand-ins from the IPA fonts, in the order of Face.
const struct {
    const char* design;
    const char* installed;
} kFaces[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
};

}  // namespace

const char* FaceName(Face face) { return kFaces[static_cast<size_t>(face)].design; }

QString InstalledFamily(const QString& faceName) {
    for (const auto& f : kFaces)
        if (faceName == QString::fromUtf8(f.design)) return QString::fromUtf8(f.installed);
    return faceName;
}

QFont WindowFont(Face face, int pixelHeight, bool bold, bool italic) {
    QFont font(InstalledFamily(QString::fromUtf8(FaceName(face))));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace platform
