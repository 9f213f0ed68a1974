// SPDX-License-Identifier: MIT
// The program's texts in the desktop's language.
#include "platform/qt/Translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace platform {

// Tries the languages in order; the first that is Japanese or has a loadable translation decides.
// Until release(), the unique_ptr deletes the translator on either nullptr return, so no unused
// one stays behind as the application's child.
QTranslator* InstallTranslation(const QString& program, const QStringList& languages) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::Japanese) return nullptr;
        if (translator->load(locale, program, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator.get());
            return translator.release();
        }
    }
    return nullptr;
}

}  // namespace platform
