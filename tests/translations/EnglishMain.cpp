// SPDX-License-Identifier: MIT
// The test application of a desktop set to English: the language comes from
// the environment, as the programs take it, and both programs' texts are in.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "platform/qt/Translation.h"
#include "tests/translations/EnglishMain.h"

QTranslator* qzEnglish = nullptr;
QTranslator* storyEnglish = nullptr;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("LANGUAGE", "en");
    std::optional<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app.emplace(argc, argv);
        QApplication::setApplicationName("Qz");
        qzEnglish = platform::InstallTranslation(QStringLiteral("qz"));
        storyEnglish = platform::InstallTranslation(QStringLiteral("story"));
    }
    return RUN_ALL_TESTS();
}
