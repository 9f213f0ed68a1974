// The one Qt test application: every Qt test program runs its tests inside it.
#include <gtest/gtest.h>

#include <QApplication>

// Widgets need one application object for the whole run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Qz");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
