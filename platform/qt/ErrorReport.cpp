#include "platform/qt/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

QString ErrorTitle() { return QGuiApplication::applicationDisplayName(); }

void ReportError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ErrorTitle(), QString::fromStdString(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace platform
