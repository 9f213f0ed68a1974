// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/qt/ErrorReport.h"
#include "tests/support/ModalAnswers.h"

namespace {

// Checks that Guarded turns an exception into one critical message box carrying its text, then
// returns normally to the caller.
TEST(ErrorReportTest, AnExceptionLeavingAHandlerIsShownAndTheProgramGoesOn) {
    MessageBoxes boxes;
    bool after = false;
    platform::Guarded([] { throw std::runtime_error("Cannot open file \"X\". No such file or directory"); });
    after = true;
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const SeenBox& box = boxes.Seen().front();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, "Qz");
    EXPECT_EQ(box.text, "Cannot open file \"X\". No such file or directory");
    EXPECT_TRUE(after);

    // Without an exception the handler runs exactly once, not a second time.
    int runs = 0;
    platform::Guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
