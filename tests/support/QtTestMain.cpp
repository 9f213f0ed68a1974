// SPDX-License-Identifier: MIT
// The one Qt test application: widgets, fonts and timers need the application
// object for the whole run; listing the tests needs none, and may run where no
// display is set up.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app.emplace(argc, argv);
        // The caption of error reports.
        QApplication::setApplicationName("Qz");
    }
    return RUN_ALL_TESTS();
}
