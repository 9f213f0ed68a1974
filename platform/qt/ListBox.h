// SPDX-License-Identifier: MIT
// A list box whose click comes from the mouse and from the keyboard.
#pragma once
#include <QListWidget>

namespace platform {

// A list box whose Click comes, as the class library has it, from a click on
// an item and from a change of the selection by the keyboard.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    // Every item as high as given.
    void SetItemHeight(int pixels);
    void AddItem(const QString& text);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int itemHeight_ = 0;
};

}  // namespace platform
