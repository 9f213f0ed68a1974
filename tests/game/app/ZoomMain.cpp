// SPDX-License-Identifier: MIT
// The windows at one scale, set as Qz sets it at its start: "--scale N" on
// this program's command line, before the application is made. One process a
// scale, as the factor holds for a whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "game/window/ViewScale.h"
#include "tests/support/TempDir.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<QApplication> app;
    // The choice is kept in a player's folder of the test's own.
    const TempDir player;
    if (!GTEST_FLAG_GET(list_tests)) {
        window::SetStartScale(window::ScaleAsked(argc, argv), QString::fromStdString(player / window::kSettingsFile),
                              [] { return 0; });
        app.emplace(argc, argv);
        QApplication::setApplicationName("Qz");
    }
    return RUN_ALL_TESTS();
}
