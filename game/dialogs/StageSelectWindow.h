// SPDX-License-Identifier: MIT
// The stage select window: every stage of the three routes, page by page, and the jump to a cleared one.
#pragma once
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "game/board/GameState.h"
#include "platform/qt/Controls.h"

namespace dialogs {

// What the list is opened on: the stage being played and a copy of the
// progress record's cleared flags.
struct StageList {
    int32_t NowRoute = 0;
    int32_t NowStage = 0;
    board::ClearedStages ClearFlags;
    int32_t LastStage = 0;  // the highest stage listed
};

// A row of the list: its text as the list reads, drawn from the stage's name
// and its marks in the columns the cursor moves over, each "[ mark ]"
// filling its column, so the marks and the cursor line up whatever the
// widths of the font's characters.
class StageRow : public QLabel {
public:
    using QLabel::QLabel;

    // marks: one across the three columns (the stage-0 row), or one for
    // each of B, G and M.
    void SetRow(const QString& text, const QString& stage, const QStringList& marks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString stage_;
    QStringList marks_;
};

// The list of every stage of the three routes, page by page, with a mark for
// each cleared one; a cleared stage can be chosen to jump to it.
class StageSelectWindow : public QDialog {
    Q_OBJECT

public:
    explicit StageSelectWindow(QWidget* parent = nullptr);

    // Texts and cursor for the list; the cursor starts on the stage being
    // played.
    void SetSelForm(const StageList& list);
    void ShowPage(int32_t page);

    // True for a stage the copy of the progress record marks as cleared.
    // Routes and stages outside the record read as not cleared.
    bool IsCleared(int64_t route, int64_t stage) const;
    static int64_t StageOfRow(int64_t page, int64_t row) { return (page - 1) * 10 + row; }
    QString RowText(int64_t stage) const;
    // What a row draws: the stage's name, and "○" or "－" for each route.
    static QString RowStage(int64_t stage);
    QStringList RowMarks(int64_t stage) const;

    int ShowModal() { return exec(); }
    void FormKeyDown(int key);

    // The stage chosen.
    int32_t JumpRoute = 0;
    int32_t JumpStage = 0;

    // Cursor.
    StageRow* StageLabels[11] = {};  // rows 1..10; element 0 is not used
    int32_t SelPage = 1;
    int32_t PageStep = 0;
    int32_t SelCol = 1;
    int32_t SelRow = 0;

    platform::Shape* frame;  // white, filling the window
    platform::Shape* panel;  // the blue area inside the frame
    QLabel* pnlNowStage;
    QLabel* listHeading;
    QLabel* columnHeading;
    QWidget* rows;  // holds the row labels and the cursor
    StageRow* lbStageNo0;
    QLabel* lbCurMark;
    QLabel* stTxtManual;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowRows(int32_t page);
    void ShowRow(StageRow& row, int64_t stage);
    static QString Mark(bool cleared);
    // RowText, made once for each stage while the list stays the same.
    const QString& KeptRowText(int64_t stage);

    StageList list_;
    int32_t rowsPage_ = 0;  // the page the rows show; 0 before the list is shown
    QHash<int64_t, QString> rowTexts_;
};

// Text of the warning shown when the stage under the cursor is not cleared.
extern const char* const kNotClearedMessage;

}  // namespace dialogs
