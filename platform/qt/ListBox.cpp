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

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    const bool selectedBefore = currentItem() && currentItem()->isSelected();
    QListWidget::keyPressEvent(event);
    const bool selectedAfter = currentItem() && currentItem()->isSelected();
    if (selectedAfter && (currentRow() != before || !selectedBefore)) emit Click();
}

}  // namespace platform
