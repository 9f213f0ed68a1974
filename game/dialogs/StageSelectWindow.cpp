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
#include "platform/KeyCodes.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VirtualKey.h"

namespace dialogs {

using namespace platform;

const char* const kNotClearedMessage =
    QT_TRANSLATE_NOOP("dialogs::StageSelectWindow", "クリアされていないステージへは、\r\nジャンプ出来ません");

namespace {

constexpr int kRows = 10;
constexpr int kPages = 4;

// Where the columns stand: the rows panel in the window, a row in the panel,
// and the cursor over the columns B, G and M in the panel; each column of a
// row is as wide as the cursor.
constexpr int kRowsLeft = 8;
constexpr int kRowLeft = 24;
constexpr int kColumnLeft[3] = {80, 152, 224};
constexpr int kColumnWidth = 46;

// The virtual key of a digit of the numeric keypad with Num Lock on.
constexpr int Keypad(int digit) { return VK_NUMPAD0 + digit; }

// Wraps a value stepped past either end of first..last round to the other end.
int32_t Wrap(int64_t value, int32_t first, int32_t last) {
    if (value < first) return last;
    if (value > last) return first;
    return static_cast<int32_t>(value);
}

// The box of the columns first..last within a row.
QRect Columns(int first, int last, int height) {
    return {kColumnLeft[first] - kRowLeft, 0, kColumnLeft[last] + kColumnWidth - kColumnLeft[first], height};
}

void DrawMark(QPainter& painter, const QRect& box, const QString& mark) {
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("["));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, mark);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("]"));
}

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
            // From the rows panel's coordinates to the heading's.
            const int centre = kColumnLeft[i] + kColumnWidth / 2 + kRowsLeft - x();
            const int width = fontMetrics().horizontalAdvance(words[i]);
            const int left = std::clamp(centre - width / 2, 0, this->width() - width);
            painter.drawText(QRect(left, 0, width, height()), Qt::AlignCenter, words[i]);
        }
    }
};

QLabel* NewLabel(QWidget* parent, const QRect& place, const QFont& font, uint32_t fontColor, uint32_t background,
                 Qt::Alignment alignment) {
    return SetUp(new QLabel(parent), place, font, fontColor, background, alignment);
}

StageRow* NewRow(QWidget* parent, int top, const QFont& font) {
    auto* row = new StageRow(parent);
    SetUp(row, {kRowLeft, top, 249, 16}, font, clWhite, clBlue, Qt::AlignRight);
    return row;
}

}  // namespace

void StageRow::SetRow(const QString& text, const QString& stage, const QStringList& marks) {
    setText(text);
    stage_ = stage;
    marks_ = marks;
    update();
}

void StageRow::paintEvent(QPaintEvent* event) {
    if (marks_.size() != 1 && marks_.size() != 3) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int gap = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    painter.drawText(QRect(0, 0, kColumnLeft[0] - kRowLeft - gap, height()), Qt::AlignRight | Qt::AlignVCenter, stage_);
    if (marks_.size() == 1) {
        DrawMark(painter, Columns(0, 2, height()), marks_[0]);
    } else {
        for (int i = 0; i < 3; ++i) DrawMark(painter, Columns(i, i, height()), marks_[i]);
    }
}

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
    rows->setGeometry(kRowsLeft, 72, 337, 209);
    SetColors(rows, clWhite, clBlue);

    const QFont rowFont = WindowFont(Face::PMincho, 16, true);
    lbStageNo0 = NewRow(rows, 16, rowFont);
    for (int i = 1; i <= kRows; ++i) StageLabels[i] = NewRow(rows, 16 + 16 * i, rowFont);

    lbCurMark = NewLabel(rows, {kColumnLeft[1], 16, kColumnWidth, 16}, WindowFont(Face::PMincho, 16), clBlack, clYellow,
                         Qt::AlignHCenter);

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

QString StageSelectWindow::Mark(bool cleared) { return cleared ? QStringLiteral("○") : tr("－"); }

QStringList StageSelectWindow::RowMarks(int64_t stage) const {
    if (stage == 0) return {Mark(IsCleared(0, 0))};
    return {Mark(IsCleared(1, stage)), Mark(IsCleared(2, stage)), Mark(IsCleared(3, stage))};
}

QString StageSelectWindow::RowStage(int64_t stage) { return tr("%1面   ").arg(stage).trimmed(); }

QString StageSelectWindow::RowText(int64_t stage) const {
    const auto mark = [this, stage](int64_t route) {
        return IsCleared(route, stage) ? QStringLiteral("[  ○  ]") : tr("[  －  ]");
    };
    if (stage == 0) return tr("0面   [              ") + Mark(IsCleared(0, 0)) + QStringLiteral("             ]");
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

    // Over the stage-0 row, or a column outside B..M, the cursor stands in the middle.
    const bool inColumn = SelRow != 0 && SelCol >= 1 && SelCol <= 3;
    lbCurMark->move(kColumnLeft[inColumn ? SelCol - 1 : 1], SelRow * 16 + 16);
    lbCurMark->setText(IsCleared(SelCol, StageOfRow(SelPage, SelRow)) ? QStringLiteral("   ○   ") : tr("   －   "));
    lbCurMark->raise();
}

void StageSelectWindow::ShowRows(int32_t page) {
    rowsPage_ = page;
    lbStageNo0->hide();
    if (page == 1) ShowRow(*lbStageNo0, 0);
    for (int i = 1; i <= kRows; ++i) {
        const int64_t n = StageOfRow(page, i);
        if (n > list_.LastStage)
            StageLabels[i]->hide();
        else
            ShowRow(*StageLabels[i], n);
    }
}

void StageSelectWindow::ShowRow(StageRow& row, int64_t stage) {
    row.SetRow(KeptRowText(stage), RowStage(stage), RowMarks(stage));
    row.show();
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
        case Keypad(7): PageStep = -1; break;
        case 'X':
        case Keypad(9): PageStep = +1; break;
        case VK_LEFT:
        case Keypad(4): --col; break;
        case VK_RIGHT:
        case Keypad(6): ++col; break;
        case VK_UP:
        case Keypad(8): --row; break;
        case VK_DOWN:
        case Keypad(2): ++row; break;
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
            QMessageBox box(QMessageBox::Warning, tr("警告"), tr(kNotClearedMessage), QMessageBox::Ok, this);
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
