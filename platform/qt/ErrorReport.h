// SPDX-License-Identifier: MIT
// The application's error report of an exception that left an event handler.
#pragma once
#include <QString>
#include <exception>
#include <string>
#include <utility>

namespace platform {

// The application's error report: a message box with the error icon, titled
// with the application title, showing the message. The program goes on.
void ReportError(const std::string& message);
// The report of an exception that left an event handler. A file error names
// its file by the path the game built, in Shift-JIS bytes; the report shows
// the name decoded.
void ReportError(const std::exception& error);

// The title of error reports: the application's display name.
QString ErrorTitle();

// Runs an event handler; an exception that leaves it is reported and the
// program goes on with the next event.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

}  // namespace platform
