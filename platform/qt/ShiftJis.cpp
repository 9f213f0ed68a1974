// SPDX-License-Identifier: MIT
// Shift-JIS through Qt's string codecs.
#include "platform/qt/ShiftJis.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString FromShiftJis(std::string_view bytes) {
    QStringDecoder decoder("Shift_JIS");
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToShiftJis(const QString& text) {
    // The converter puts its own substitute bytes for a missing character; a
    // character that does not come back from its bytes is written as "?", as
    // the platform's own conversion does.
    QStringEncoder encoder("Shift_JIS");
    QStringDecoder decoder("Shift_JIS");
    std::string out;
    for (const uint cp : text.toUcs4()) {
        const char32_t c = cp;
        const QString one = QString::fromUcs4(&c, 1);
        const QByteArray bytes = encoder(one);
        if (QString(decoder(bytes)) == one)
            out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        else
            out += '?';
    }
    return out;
}

}  // namespace platform
