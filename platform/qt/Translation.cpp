// The program's texts in the desktop's language.
#include "platform/qt/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

QTranslator* InstallTranslation(const QString& program) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(), program, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace platform
