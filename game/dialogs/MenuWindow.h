// SPDX-License-Identifier: MIT
// The menu window: the small keyboard menu of save, load, quit and the save slots.
#pragma once
#include <QDialog>
#include <cstdint>

#include "platform/qt/Controls.h"

class QLabel;

namespace dialogs {

// The small keyboard menu shown over the game: up to five entries with a
// coloured cursor; closes with ten times the position of the chosen entry.
class MenuWindow : public QDialog {
    Q_OBJECT

public:
    explicit MenuWindow(QWidget* parent = nullptr);

    // Every entry empty and aqua, five reachable, the cursor on entry 1.
    void FormDataClr();
    // step -1, 0 or +1, wrapping within the reachable entries; returns CurItem.
    int MoveCursor(int step);

    // Heading and entry texts; an entry is as wide as its text.
    void SetMenuName(const QString& text);
    void SetItemText(int position, const QString& text);

    int ShowModal() { return exec(); }

    void FormKeyDown(int key);
    void FormKeyPress(int key);

    platform::Shape* frame;  // white, filling the window
    platform::Shape* panel;  // the blue area inside the frame
    QLabel* stxtMenuName;
    QLabel* ItemLabels[6] = {};  // positions 1..5; element 0 is not used
    int32_t CurItem = 1;
    int32_t ItemCount = 5;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void SetItemColor(int position, uint32_t color);
};

}  // namespace dialogs
