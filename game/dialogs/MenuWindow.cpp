// SPDX-License-Identifier: MIT
// The menu window's entries, cursor and keys.
#include "game/dialogs/MenuWindow.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/qt/Fonts.h"
#include "platform/qt/VirtualKey.h"

namespace dialogs {

using namespace platform;

namespace {
// Builds a column of entry labels and moves a coloured cursor over them by key. The constructor
// names the labels; FormCreate collects them into ItemLabels by those names and resets the menu.
// Key events reach two handlers, which step the cursor through MoveCursor or close the dialog.
constexpr int kItems = 5;
}  // namespace

MenuWindow::MenuWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(143, 176);
    setFont(WindowFont(Face::PGothic, 12));

    // Siblings stack in creation order, so the shapes come before the labels they lie beneath.
    frame = new Shape(this, clBlack, clWhite);
    frame->setGeometry(0, 0, 143, 176);
    panel = new Shape(this, clBlue, clBlue);

    stxtMenuName = new QLabel(this);
    stxtMenuName->move(32, 0);
    stxtMenuName->setFont(WindowFont(Face::PGothic, 12, true));
    SetColors(stxtMenuName, clWhite, clBlue);

    for (int i = 1; i <= kItems; ++i) {
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("StaticText%1").arg(i));
        text->move(32, 24 + 26 * (i - 1));
        text->setFont(WindowFont(Face::PMincho, 16, true));
        SetColors(text, clAqua, clBlue);
    }
    FormCreate();
}

void MenuWindow::FormCreate() {
    panel->setGeometry(frame->x() + 6, frame->y() + 6, frame->width() - 12, frame->height() - 12);
    for (int i = 1; i <= kItems; ++i) ItemLabels[i] = findChild<QLabel*>(QStringLiteral("StaticText%1").arg(i));
    FormDataClr();
}

void MenuWindow::FormDataClr() {
    for (int i = 1; i <= kItems; ++i) {
        SetItemColor(i, clAqua);
        SetItemText(i, QString());
    }
    // A shorter menu must set ItemCount after this reset, which makes all five reachable again.
    ItemCount = kItems;
    CurItem = 1;
    SetItemColor(1, clWhite);
}

int MenuWindow::MoveCursor(int step) {
    // ItemCount is public; the cap keeps the cursor on positions that have a label.
    if (ItemCount > kItems) ItemCount = kItems;
    if (step == 0) return CurItem;
    SetItemColor(CurItem, clAqua);
    CurItem += step;
    // With three entries reachable, a step up from 1 gives 0 and lands on 3; a step down from 3
    // gives 4 and lands on 1.
    if (CurItem < 1) CurItem = ItemCount;
    if (CurItem > ItemCount) CurItem = 1;
    SetItemColor(CurItem, clWhite);
    return CurItem;
}

void MenuWindow::SetMenuName(const QString& text) {
    stxtMenuName->setText(text);
    stxtMenuName->adjustSize();
}

void MenuWindow::SetItemText(int position, const QString& text) {
    if (position < 1 || position > kItems) return;
    ItemLabels[position]->setText(text);
    ItemLabels[position]->adjustSize();
}

void MenuWindow::SetItemColor(int position, uint32_t color) {
    if (position < 1 || position > kItems) return;
    SetColors(ItemLabels[position], color, clBlue);
}

void MenuWindow::FormKeyDown(int key) {
    if (key == VK_UP) MoveCursor(-1);
    if (key == VK_DOWN) MoveCursor(+1);
}

void MenuWindow::FormKeyPress(int key) {
    if (key == '8') MoveCursor(-1);
    if (key == '2') MoveCursor(+1);
    // Entry 3 closes with 30; results from 10 up stay apart from QDialog's Rejected (0) and
    // Accepted (1).
    if (key == 13 || key == ' ') done(CurItem * 10);
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    // The event is not passed on to QDialog, so its own Esc and Enter handling does not run.
    FormKeyDown(VirtualKey(*event));
    if (const int key = KeyChar(*event)) FormKeyPress(key);
}

}  // namespace dialogs
