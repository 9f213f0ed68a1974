// SPDX-License-Identifier: MIT
// The rules' and the chapters' texts as the player reads them, in the language in use.
#include "game/dialogs/BoardTexts.h"

#include <QCoreApplication>

#include "game/board/Routes.h"
#include "platform/qt/ShiftJis.h"

namespace dialogs {

QString BoardText(const std::string& text) { return QCoreApplication::translate("BoardView", text.c_str()); }

QString ShownStageLabel(const std::string& label) {
    QString shown = QString::fromStdString(label);
    // The label's pieces are the route letters and the dash; the number stays.
    for (int32_t route = board::rtN; route <= board::rtM; ++route)
        shown.replace(QString::fromUtf8(board::RouteLabelLetter(route)), BoardText(board::RouteLabelLetter(route)));
    return shown.replace(QString::fromUtf8(board::kStageLabelDash), BoardText(board::kStageLabelDash));
}

QString ChapterText(const std::string& shiftJis) {
    if (shiftJis.empty()) return {};
    const QByteArray source = platform::FromShiftJis(shiftJis).toUtf8();
    return QCoreApplication::translate("StageWords", source.constData());
}

}  // namespace dialogs
