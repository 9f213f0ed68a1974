// SPDX-License-Identifier: MIT
// The error report's message box and its text.
#include "platform/qt/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/FileError.h"
#include "platform/qt/ShiftJis.h"

namespace platform {

QString ErrorTitle() { return QGuiApplication::applicationDisplayName(); }

namespace {

void ShowReport(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ErrorTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

// The message with the file error's path decoded from Shift-JIS; the rest of
// the message is the program's own text.
QString ErrorText(const std::exception& error) {
    const std::string message = error.what();
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError || fileError->Path().empty()) return QString::fromStdString(message);
    const std::string& path = fileError->Path();
    const size_t at = message.find(path);
    if (at == std::string::npos) return QString::fromStdString(message);
    return QString::fromStdString(message.substr(0, at)) + FromShiftJis(path) +
           QString::fromStdString(message.substr(at + path.size()));
}

}  // namespace

void ReportError(const std::string& message) { ShowReport(QString::fromStdString(message)); }

void ReportError(const std::exception& error) { ShowReport(ErrorText(error)); }

}  // namespace platform
