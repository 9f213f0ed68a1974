// SPDX-License-Identifier: MIT
// The list box's items and keys.
#include "platform/qt/ListBox.h"

#include <QKeyEvent>

namespace platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QAbstractItemView::clicked, this, &ListBox::Click);
}

void ListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, pixels));
}

void ListBox::AddItem(const QString& text) {
    auto* entry = new QListWidgetItem(text, this);
    if (itemHeight_ > 0) entry->setSizeHint(QSize(0, itemHeight_));
}

namespace {

// A list box of one column moves its selection with Left and Right as with
// Up and Down.
int OneColumnKey(int key) {
    if (key == Qt::Key_Left) return Qt::Key_Up;
    if (key == Qt::Key_Right) return Qt::Key_Down;
    return key;
}

bool SelectsTheFirstItem(int key) { return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home; }

}  // namespace

// With no item selected, an arrow key or Home selects the first item. Qt
// would move on from the row it made current, unselected, when the list took
// the focus, so the first Down would select the second item.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const int key = OneColumnKey(event->key());
    if (selectedItems().isEmpty() && count() > 0 && SelectsTheFirstItem(key)) {
        setCurrentRow(0);
        emit Click();
        return;
    }
    const int before = currentRow();
    const bool selectedBefore = currentItem() && currentItem()->isSelected();
    if (key == event->key()) {
        QListWidget::keyPressEvent(event);
    } else {
        QKeyEvent vertical(event->type(), key, event->modifiers());
        QListWidget::keyPressEvent(&vertical);
        event->setAccepted(vertical.isAccepted());
    }
    const bool selectedAfter = currentItem() && currentItem()->isSelected();
    if (selectedAfter && (currentRow() != before || !selectedBefore)) emit Click();
}

}  // namespace platform
