/*
 * Shows the stage selection dialog and turns key presses into the choice of a cleared stage. The
 * constructor builds the labels, then SetSelForm puts the cursor on the current route and stage.
 * FormKeyDown moves that cursor, which SelPage, SelRow and SelCol hold, and ShowPage redraws the
 * rows and the marker from it and from ClearFlags. The dialog ends with 1 once JumpStage and
 * JumpRoute hold the choice, or with -1 on Escape.
 */
#include "SelStageWin_f.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "platform/qt/VirtualKey.h"

using namespace platform;

TfrmSelStageWin* frmSelStageWin = nullptr;

// Creates the window on the first call and hands out the same one afterwards. As it is a widget,
// that first call must come after the QApplication exists.
TfrmSelStageWin& SelStageWin() {
    if (!frmSelStageWin) frmSelStageWin = new TfrmSelStageWin;
    return *frmSelStageWin;
}

const char* const kNotClearedMessage = "クリアされていないステージへは、\r\nジャンプ出来ません";

namespace {

constexpr int kRows = 10;
constexpr int kPages = 4;
const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kPMincho = "ＭＳ Ｐ明朝";

// Virtual keys of the numeric keypad with Num Lock on.
enum : int { VK_NUMPAD2 = 0x62, VK_NUMPAD4 = 0x64, VK_NUMPAD6 = 0x66, VK_NUMPAD7 = 0x67, VK_NUMPAD8 = 0x68, VK_NUMPAD9 = 0x69 };

QString RouteLetter(int32_t route) {
    switch (route) {
        case 1: return QStringLiteral("Ｂ");
        case 2: return QStringLiteral("Ｇ");
        case 3: return QStringLiteral("Ｍ");
        default: return QStringLiteral("Ｎ");
    }
}

// Wraps a value stepped past either end of first..last round to the other end.
int32_t Wrap(int64_t value, int32_t first, int32_t last) {
    if (value < first) return last;
    if (value > last) return first;
    return static_cast<int32_t>(value);
}

QLabel* NewLabel(QWidget* parent, const QRect& place, const QFont& font, uint32_t fontColor, uint32_t background,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    SetColors(label, fontColor, background);
    return label;
}

}  // namespace

TfrmSelStageWin::TfrmSelStageWin(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(355, 323);
    setFont(WindowFont(kPGothic, 12));

    Shape1 = new Shape(this, clBlack, clWhite);
    Shape1->setGeometry(0, 0, 355, 323);
    Shape2 = new Shape(this, clBlue, clBlue);
    Shape2->setGeometry(8, 8, 337, 305);

    pnlNowStage = NewLabel(this, {18, 16, 81, 17}, WindowFont(kPGothic, 12, true), clAqua, clBlue, Qt::AlignHCenter);
    pnlNowStage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlNowStage->setLineWidth(2);

    StaticText1 = NewLabel(this, {112, 16, 120, 17}, WindowFont(kPGothic, 13, true), clYellow, clBlue, Qt::AlignLeft);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setText(QStringLiteral("クリアステージ一覧"));

    Label2 = NewLabel(this, {100, 48, 152, 16}, WindowFont(kPMincho, 16, true), clWhite, clBlue, Qt::AlignHCenter);
    Label2->setText(QStringLiteral("Ｂ          Ｇ        Ｍ"));

    Panel1 = new QWidget(this);
    Panel1->setGeometry(8, 72, 337, 209);
    SetColors(Panel1, clWhite, clBlue);

    const QFont rowFont = WindowFont(kPMincho, 16, true);
    lbStageNo0 = NewLabel(Panel1, {24, 16, 249, 16}, rowFont, clWhite, clBlue, Qt::AlignRight);
    // The rows are kept only as named children of Panel1; SetSelForm finds them again by these
    // names, so both places must build the name alike.
    for (int i = 1; i <= kRows; ++i)
        NewLabel(Panel1, {24, 16 + 16 * i, 249, 16}, rowFont, clWhite, clBlue, Qt::AlignRight)
            ->setObjectName(QStringLiteral("lbStageNo%1").arg(i));

    lbCurMark = NewLabel(Panel1, {152, 16, 46, 16}, WindowFont(kPMincho, 16), clBlack, clYellow, Qt::AlignHCenter);

    stTxtManual = NewLabel(this, {64, 288, 227, 16}, WindowFont(kPGothic, 12, true), clWhite, clBlue, Qt::AlignHCenter);
    stTxtManual->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stTxtManual->setText(QStringLiteral("[SPACE]：決定       [ESC]：キャンセル"));

    SetSelForm();
}

// Stage 0 has a single flag, at index 0, whatever the route. The others take three flags each:
// stage 2, route 3 is 1 + 3 + 2 = 6, and stage 33, route 3 is 99. Testing the ranges first keeps a
// stray route or stage from indexing outside those flags.
bool TfrmSelStageWin::IsCleared(int64_t route, int64_t stage) const {
    if (stage == 0) return ClearFlags[0] == 1;
    if (stage < 1 || stage > 33 || route < 1 || route > 3) return false;
    return ClearFlags[1 + 3 * (stage - 1) + (route - 1)] == 1;
}

// The blanks decide where the marks fall. ShowPage lays its marker at fixed pixel positions, so
// other padding would move the marks out from under it.
QString TfrmSelStageWin::RowText(int64_t stage) const {
    const auto mark = [this, stage](int64_t route) {
        return IsCleared(route, stage) ? QStringLiteral("[  ○  ]") : QStringLiteral("[  －  ]");
    };
    if (stage == 0)
        return QStringLiteral("0面   [              ") + (IsCleared(0, 0) ? QStringLiteral("○") : QStringLiteral("－")) +
               QStringLiteral("             ]");
    return QString::number(stage) + QStringLiteral("面   ") + mark(1) + QStringLiteral("   ") + mark(2) +
           QStringLiteral("   ") + mark(3);
}

void TfrmSelStageWin::SetSelForm() {
    // The labels must be looked up before the first ShowPage, which uses them without a null
    // check.
    for (int i = 1; i <= kRows; ++i) StageLabels[i] = Panel1->findChild<QLabel*>(QStringLiteral("lbStageNo%1").arg(i));

    char number[16];
    std::snprintf(number, sizeof number, "%.2d", NowStage);
    pnlNowStage->setText(QStringLiteral("現在：") + RouteLetter(NowRoute) + QStringLiteral("－") + QString::fromLatin1(number));

    SelPage = 1;
    PageStep = 0;
    SelCol = 1;
    SelRow = 0;
    ShowPage(1);

    // Stage 23 opens page 3 with the cursor on row 3. A current route of 0 leaves SelCol at 0,
    // which ShowPage draws in the middle column.
    SelCol = NowRoute;
    SelRow = NowStage % 10;
    SelPage = NowStage / 10 + 1;
    ShowPage(SelPage);
}

// Rows are filled from page, but the marker is placed and marked from SelPage, so callers set
// SelPage to the same page first.
void TfrmSelStageWin::ShowPage(int32_t page) {
    lbStageNo0->hide();
    if (page == 1) {
        lbStageNo0->setText(RowText(0));
        lbStageNo0->show();
    }
    for (int i = 1; i <= kRows; ++i) {
        const int64_t n = StageOfRow(page, i);
        if (n > LastStage) {
            StageLabels[i]->hide();
        } else {
            StageLabels[i]->setText(RowText(n));
            StageLabels[i]->show();
        }
    }
    // Row 0 exists on page 1 alone; this must come before the marker is placed.
    if (SelPage != 1 && SelRow == 0) SelRow = 1;

    // The columns lie 72 pixels apart, at 80, 152 and 224. Row 0 has one mark for all routes, so
    // there the marker stays in the middle whatever SelCol is.
    int left = 152;
    if (SelRow != 0) {
        if (SelCol == 1) left = 80;
        if (SelCol == 3) left = 224;
    }
    lbCurMark->move(left, SelRow * 16 + 16);
    lbCurMark->setText(IsCleared(SelCol, StageOfRow(SelPage, SelRow)) ? QStringLiteral("   ○   ")
                                                                        : QStringLiteral("   －   "));
    // The marker covers the mark of its row and repeats its state, so it has to lie above the row
    // labels, its siblings.
    lbCurMark->raise();
}

void TfrmSelStageWin::FormKeyDown(int key) {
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
        // Tested on the cursor as it stood before the wraps below. IsCleared refuses routes
        // outside 1..3 for stages other than 0, so JumpRoute is 0 for stage 0 and 1..3 otherwise.
        const int64_t n = StageOfRow(SelPage, SelRow);
        if (IsCleared(SelCol, n)) {
            JumpStage = static_cast<int32_t>(n);
            JumpRoute = n == 0 ? 0 : SelCol;
            result = 1;
        } else {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), QString::fromUtf8(kNotClearedMessage),
                            QMessageBox::Ok, this);
            box.exec();
        }
    }
    SelCol = Wrap(col, 1, 3);
    if (PageStep != 0) SelPage = static_cast<int32_t>(std::clamp<int64_t>(int64_t(SelPage) + PageStep, 1, kPages));
    // Counted after the page turn, so that the row is fitted to the new page. Turning from row 0
    // of page 1 to page 2 gives Wrap(0, 1, 10), which is row 10.
    const int32_t rows = SelPage < kPages ? kRows : LastStage % 10;
    SelRow = SelPage == 1 ? Wrap(row, 0, rows) : Wrap(row, 1, rows);
    ShowPage(SelPage);
    if (result != 0) done(result);
}

// The event is not passed on to QDialog, whose own Escape handling would reject the dialog with 0
// instead of -1.
void TfrmSelStageWin::keyPressEvent(QKeyEvent* event) { FormKeyDown(VirtualKey(*event)); }
