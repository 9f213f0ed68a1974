// SPDX-License-Identifier: MIT
// The program's texts in the desktop's language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace platform {

// Installs the translation of the program's texts for the first of the
// desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them)
// that has one built in as ":/i18n/<program>_<language>.qm". Japanese is the
// language of the source texts: listed before any translation, it keeps them.
// Call once, after the application object is made and before any window.
// Returns the translator installed, owned by the application, or nullptr.
QTranslator* InstallTranslation(const QString& program, const QStringList& languages = QLocale().uiLanguages());

}  // namespace platform
