// The program's texts in the desktop's language.
#pragma once

#include <QString>

class QTranslator;

namespace platform {

// Installs the translation of the program's texts for the desktop's language
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) from the embedded
// ":/i18n/<program>_<language>.qm"; without one the original Japanese stays.
// Call once, after the application object is made and before any window.
// Returns the translator installed, owned by the application, or nullptr.
QTranslator* InstallTranslation(const QString& program);

}  // namespace platform
