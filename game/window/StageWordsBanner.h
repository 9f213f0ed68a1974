// SPDX-License-Identifier: MIT
// A stage's title and its author's hint over the board when the stage starts,
// and the help menu's entry that shows them again.
#pragma once
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "game/files/StageWords.h"

class QAction;
class QMenu;

namespace window {

// Shows the words of a stage at the top of the board for a few seconds. It
// never takes a key, a click or the focus: play goes on under it, and the
// first key played takes it away, as it covers part of the board.
class StageWordsBanner : public QWidget {
public:
    static constexpr int kShowMs = 6000;

    explicit StageWordsBanner(QWidget& board);

    // The words of the chapter a game starts, read from its folder.
    void ReadChapter(const std::string& chapterPath);
    bool Has(int32_t route, int32_t number) const;
    // Shows the stage's words, when it has any; else takes down what shows.
    void Show(int32_t route, int32_t number);
    void Dismiss();

    // "この面の説明" at the end of help, for the stage that stage() names;
    // enabled only when that stage has words.
    QAction* AddMenuEntry(QMenu& help, std::function<std::pair<int32_t, int32_t>()> stage);

    // As shown: the title's and the hint's lines, wrapped and cut to the board.
    const QStringList& TitleLines() const { return title_; }
    const QStringList& HintLines() const { return hint_; }
    const QTimer& HideTimer() const { return hideTimer_; }
    // The box the words are drawn in.
    QRect Box() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    files::ChapterWords words_;
    QStringList title_, hint_;
    QTimer hideTimer_;
};

}  // namespace window
