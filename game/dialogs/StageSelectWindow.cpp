// SPDX-License-Identifier: MIT
// The stage select window's rows, cursor, pages and keys.
#include "game/dialogs/StageSelectWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>

#include "game/board/Routes.h"
#include "game/dialogs/BoardTexts.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VirtualKey.h"

namespace dialogs {

using namespace platform;

const char* const kNotClearedMessage =
    QT_TRANSLATE_NOOP("dialogs::StageSelectWindow", "クリアされていないステージへは、\r\nジャンプ出来ません");

namespace {

constexpr int kRows = 10;
constexpr int kPages = 4;

// Virtual keys of the numeric keypad with Num Lock on.
enum : int { VK_NUMPAD2 = 0x62, VK_NUMPAD4 = 0x64, VK_NUMPAD6 = 0x66, VK_NUMPAD7 = 0x67, VK_NUMPAD8 = 0x68, VK_NUMPAD9 = 0x69 };

// Wraps a value stepped past either end of first..last round to the other end.
int32_t Wrap(int64_t value, int32_t first, int32_t last) {
    if (value < first) return last;
    if (value > last) return first;
    return static_cast<int32_t>(value);
}

// A row of the list. Its text is drawn in the columns the cursor moves over,
// each "[ mark ]" filling its column, so the marks and the cursor line up
// whatever the widths of the font's characters.
class StageRow : public QLabel {
public:
    using QLabel::QLabel;

    // Columns B, G and M within the row, where the cursor stands over them.
    static constexpr int kColumnLeft[3] = {80 - 24, 152 - 24, 224 - 24};
    static constexpr int kColumnWidth = 46;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString row = text();
        QStringList groups;
        for (int open = row.indexOf('['); open >= 0; open = row.indexOf('[', open + 1)) {
            const int close = row.indexOf(']', open);
            if (close < 0) break;
            groups << row.mid(open + 1, close - open - 1).trimmed();
        }
        if (groups.size() != 1 && groups.size() != 3) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int gap = fontMetrics().horizontalAdvance(QLatin1Char(' '));
        painter.drawText(QRect(0, 0, kColumnLeft[0] - gap, height()), Qt::AlignRight | Qt::AlignVCenter,
                         row.left(row.indexOf('[')).trimmed());
        const auto column = [this](int first, int last) {
            return QRect(kColumnLeft[first], 0, kColumnLeft[last] + kColumnWidth - kColumnLeft[first], height());
        };
        if (groups.size() == 1) {
            DrawGroup(painter, column(0, 2), groups[0]);
        } else {
            for (int i = 0; i < 3; ++i) DrawGroup(painter, column(i, i), groups[i]);
        }
    }

private:
    static void DrawGroup(QPainter& painter, const QRect& box, const QString& mark) {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("["));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, mark);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("]"));
    }
};

QLabel* SetUp(QLabel* label, const QRect& place, const QFont& font, uint32_t fontColor, uint32_t background,
             Qt::Alignment alignment) {
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    SetColors(label, fontColor, background);
    return label;
}

// The column heading: each of its words centred over its column, as far as
// the heading reaches.
class ColumnHeading : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 3) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (int i = 0; i < 3; ++i) {
            // From the row's coordinates to the heading's.
            const int centre = StageRow::kColumnLeft[i] + StageRow::kColumnWidth / 2 + kRowLeft - x();
            const int width = fontMetrics().horizontalAdvance(words[i]);
            const int left = std::clamp(centre - width / 2, 0, this->width() - width);
            painter.drawText(QRect(left, 0, width, height()), Qt::AlignCenter, words[i]);
        }
    }

private:
    // Left of the rows in the window: the left of the rows panel and of a row in it.
    static constexpr int kRowLeft = 8 + 24;
};

QLabel* NewLabel(QWidget* parent, const QRect& place, const QFont& font, uint32_t fontColor, uint32_t background,
                 Qt::Alignment alignment) {
    return SetUp(new QLabel(parent), place, font, fontColor, background, alignment);
}

QLabel* NewRow(QWidget* parent, int top, const QFont& font) {
    return SetUp(new StageRow(parent), {24, top, 249, 16}, font, clWhite, clBlue, Qt::AlignRight);
}

}  // namespace

StageSelectWindow::StageSelectWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(355, 323);
    setFont(WindowFont(Face::PGothic, 12));

    frame = new Shape(this, clBlack, clWhite);
    frame->setGeometry(0, 0, 355, 323);
    panel = new Shape(this, clBlue, clBlue);
    panel->setGeometry(8, 8, 337, 305);

    pnlNowStage =
        NewLabel(this, {18, 16, 81, 17}, WindowFont(Face::PGothic, 12, true), clAqua, clBlue, Qt::AlignHCenter);
    pnlNowStage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlNowStage->setLineWidth(2);

    listHeading =
        NewLabel(this, {112, 16, 120, 17}, WindowFont(Face::PGothic, 13, true), clYellow, clBlue, Qt::AlignLeft);
    listHeading->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    listHeading->setText(tr("クリアステージ一覧"));

    columnHeading = SetUp(new ColumnHeading(this), {100, 48, 152, 16}, WindowFont(Face::PMincho, 16, true), clWhite,
                          clBlue, Qt::AlignHCenter);
    columnHeading->setText(tr("Ｂ          Ｇ        Ｍ"));

    rows = new QWidget(this);
    rows->setGeometry(8, 72, 337, 209);
    SetColors(rows, clWhite, clBlue);

    const QFont rowFont = WindowFont(Face::PMincho, 16, true);
    lbStageNo0 = NewRow(rows, 16, rowFont);
    for (int i = 1; i <= kRows; ++i) NewRow(rows, 16 + 16 * i, rowFont)->setObjectName(QStringLiteral("lbStageNo%1").arg(i));

    lbCurMark = NewLabel(rows, {152, 16, 46, 16}, WindowFont(Face::PMincho, 16), clBlack, clYellow, Qt::AlignHCenter);

    stTxtManual =
        NewLabel(this, {64, 288, 227, 16}, WindowFont(Face::PGothic, 12, true), clWhite, clBlue, Qt::AlignHCenter);
    stTxtManual->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stTxtManual->setText(tr("[SPACE]：決定       [ESC]：キャンセル"));

    // With nothing listed yet every row is hidden.
    SetSelForm({});
}

bool StageSelectWindow::IsCleared(int64_t route, int64_t stage) const {
    return list_.ClearFlags.IsCleared(route, stage);
}

QString StageSelectWindow::RowText(int64_t stage) const {
    const auto mark = [this, stage](int64_t route) {
        return IsCleared(route, stage) ? QStringLiteral("[  ○  ]") : tr("[  －  ]");
    };
    if (stage == 0)
        return tr("0面   [              ") + (IsCleared(0, 0) ? QStringLiteral("○") : tr("－")) +
               QStringLiteral("             ]");
    return tr("%1面   ").arg(stage) + mark(1) + QStringLiteral("   ") + mark(2) + QStringLiteral("   ") + mark(3);
}

const QString& StageSelectWindow::KeptRowText(int64_t stage) {
    auto kept = rowTexts_.find(stage);
    if (kept == rowTexts_.end()) kept = rowTexts_.insert(stage, RowText(stage));
    return *kept;
}

void StageSelectWindow::SetSelForm(const StageList& list) {
    // The rows show only the cleared flags and how far the list reaches.
    if (list.ClearFlags != list_.ClearFlags || list.LastStage != list_.LastStage) {
        rowsPage_ = 0;
        rowTexts_.clear();
    }
    list_ = list;
    for (int i = 1; i <= kRows; ++i) StageLabels[i] = rows->findChild<QLabel*>(QStringLiteral("lbStageNo%1").arg(i));

    pnlNowStage->setText(tr("現在：") + ShownStageLabel(board::StageLabel(list_.NowRoute, list_.NowStage)));

    SelPage = 1;
    PageStep = 0;
    SelCol = 1;
    SelRow = 0;
    ShowPage(1);

    SelCol = list_.NowRoute;
    SelRow = list_.NowStage % 10;
    SelPage = list_.NowStage / 10 + 1;
    ShowPage(SelPage);
}

void StageSelectWindow::ShowPage(int32_t page) {
    // The rows change only with the page or the list; most keys move the cursor alone.
    if (page != rowsPage_) ShowRows(page);
    if (SelPage != 1 && SelRow == 0) SelRow = 1;

    int left = 152;
    if (SelRow != 0) {
        if (SelCol == 1) left = 80;
        if (SelCol == 3) left = 224;
    }
    lbCurMark->move(left, SelRow * 16 + 16);
    lbCurMark->setText(IsCleared(SelCol, StageOfRow(SelPage, SelRow)) ? QStringLiteral("   ○   ")
                                                                        : tr("   －   "));
    lbCurMark->raise();
}

void StageSelectWindow::ShowRows(int32_t page) {
    rowsPage_ = page;
    lbStageNo0->hide();
    if (page == 1) {
        lbStageNo0->setText(KeptRowText(0));
        lbStageNo0->show();
    }
    for (int i = 1; i <= kRows; ++i) {
        const int64_t n = StageOfRow(page, i);
        if (n > list_.LastStage) {
            StageLabels[i]->hide();
        } else {
            StageLabels[i]->setText(KeptRowText(n));
            StageLabels[i]->show();
        }
    }
}

void StageSelectWindow::FormKeyDown(int key) {
    // Steps are taken in 64 bits: a progress record from a save slot may hold
    // any route or stage, and the wraps below bring them back into range.
    int64_t col = SelCol;
    int64_t row = SelRow;
    PageStep = 0;
    int result = 0;
    switch (key) {
        case 'Z':
        case VK_NUMPAD7: PageStep = -1; break;
        case 'X':
        case VK_NUMPAD9: PageStep = +1; break;
        case VK_LEFT:
        case VK_NUMPAD4: --col; break;
        case VK_RIGHT:
        case VK_NUMPAD6: ++col; break;
        case VK_UP:
        case VK_NUMPAD8: --row; break;
        case VK_DOWN:
        case VK_NUMPAD2: ++row; break;
        case VK_ESCAPE: result = -1; break;
        default: break;
    }
    if (key == VK_SPACE) {
        const int64_t n = StageOfRow(SelPage, SelRow);
        if (IsCleared(SelCol, n)) {
            JumpStage = static_cast<int32_t>(n);
            JumpRoute = n == 0 ? 0 : SelCol;
            result = 1;
        } else {
            QMessageBox box(QMessageBox::Warning, tr("警告"), tr(kNotClearedMessage),
                            QMessageBox::Ok, this);
            box.exec();
        }
    }
    SelCol = Wrap(col, 1, 3);
    if (PageStep != 0) SelPage = static_cast<int32_t>(std::clamp<int64_t>(int64_t(SelPage) + PageStep, 1, kPages));
    const int32_t lastRow = SelPage < kPages ? kRows : list_.LastStage % 10;
    SelRow = SelPage == 1 ? Wrap(row, 0, lastRow) : Wrap(row, 1, lastRow);
    ShowPage(SelPage);
    if (result != 0) done(result);
}

void StageSelectWindow::keyPressEvent(QKeyEvent* event) { FormKeyDown(VirtualKey(*event)); }

}  // namespace dialogs
