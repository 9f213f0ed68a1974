// SPDX-License-Identifier: MIT
// A stage's title card: its title and its author's hint over the held game before the stage starts,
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

class GamePause;

// The words of a stage on a card over the board. While it shows the game is
// held (the enemies stand still); the first key or a click takes it away,
// and that key plays nothing. Only then do the enemies start, from the
// beginning of their periods, as at any stage start.
class StageTitleCard : public QWidget {
public:
    explicit StageTitleCard(QWidget& board, GamePause& pause);

    // The words of the chapter a game starts, read from its folder.
    void ReadChapter(const std::string& chapterPath);
    bool Has(int32_t route, int32_t number) const;
    // Shows the stage's card over the held game and returns true; for a
    // stage without words takes down what shows and returns false. gone runs
    // when the card is taken away; with showMs above 0 it goes by itself
    // after that long.
    bool Show(int32_t route, int32_t number, std::function<void()> gone = {}, int showMs = 0);
    bool Showing() const { return isVisible(); }
    void Dismiss();

    // "この面の説明" at the end of help, for the stage that stage() names;
    // enabled only when that stage has words. It shows the card over the
    // held game until a key or a click.
    QAction* AddMenuEntry(QMenu& help, std::function<std::pair<int32_t, int32_t>()> stage);

    // As shown: the title's and the hint's lines, wrapped and cut to the board.
    const QStringList& TitleLines() const { return title_; }
    const QStringList& HintLines() const { return hint_; }
    // The box the words are drawn in.
    QRect Box() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    files::ChapterWords words_;
    GamePause& pause_;
    QStringList title_, hint_;
    QTimer hideTimer_;
    std::function<void()> gone_;
};

}  // namespace window
