// SPDX-License-Identifier: MIT
// A stage's title and its author's hint over the board, and the help entry that shows them again.
#include "game/window/StageWordsBanner.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>

#include "game/dialogs/BoardTexts.h"
#include "platform/qt/Fonts.h"

namespace window {

namespace {

// Lays a stage's title and hint over the top of the board for a limited time, without stopping
// play. ReadChapter supplies the words, Show wraps those of one stage into title_ and hint_ and
// starts the timer, and Box and paintEvent size and draw from these lines. The timer and callers
// both end it through Dismiss. The help entry leads to the same Show, so it gets the same time
// limit.
constexpr int kMargin = 6;    // board edge to box
constexpr int kPadding = 8;   // box edge to text
constexpr int kGap = 4;       // title to hint
constexpr int kTitleLines = 2;
constexpr int kHintLines = 4;

QFont TitleFont() { return platform::WindowFont(platform::Face::PGothic, 16, true); }
QFont HintFont() { return platform::WindowFont(platform::Face::PGothic, 13); }

// The text broken into lines of at most width pixels, at most maxLines of
// them; what does not fit ends the last line with an ellipsis.
QStringList Wrapped(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up, which ends the loop for texts
    // shorter than maxLines.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            // simplified turns line breaks in the remaining text into spaces, so the rest is
            // measured and drawn as a single line.
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

StageWordsBanner::StageWordsBanner(QWidget& board) : QWidget(&board) {
    // The widget covers the whole board, not just the box, so without this it would swallow clicks
    // meant for the board below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board.rect());
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShowMs);
    connect(&hideTimer_, &QTimer::timeout, this, [this] { Dismiss(); });
    hide();
}

void StageWordsBanner::ReadChapter(const std::string& chapterPath) { words_ = files::ReadChapterWords(chapterPath); }

bool StageWordsBanner::Has(int32_t route, int32_t number) const { return words_.Of(route, number) != nullptr; }

void StageWordsBanner::Show(int32_t route, int32_t number) {
    const files::StageWords* words = words_.Of(route, number);
    // Words of an earlier stage must not stay up over a stage that has none.
    if (!words) return Dismiss();
    // The same width as Box less its padding; if the two differ, lines run past the frame or break
    // too early.
    const int width = parentWidget()->width() - 2 * (kMargin + kPadding);
    title_ = Wrapped(dialogs::ChapterText(words->title), TitleFont(), width, kTitleLines);
    hint_ = Wrapped(dialogs::ChapterText(words->hint), HintFont(), width, kHintLines);
    // The board may have changed size since the constructor or the last Show.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
    // Starting a running timer restarts it, so new words get the full kShowMs even when they
    // replace others.
    hideTimer_.start();
}

// Works in any state: stopping an idle timer and hiding a hidden widget do nothing.
void StageWordsBanner::Dismiss() {
    hideTimer_.stop();
    hide();
}

QAction* StageWordsBanner::AddMenuEntry(QMenu& help, std::function<std::pair<int32_t, int32_t>()> stage) {
    QAction* entry = help.addAction(QCoreApplication::translate("StageWordsBanner", "この面の説明"));
    connect(&help, &QMenu::aboutToShow, entry, [this, entry, stage] {
        // The stage is asked for each time the menu opens, so the entry follows the game from
        // stage to stage.
        const auto [route, number] = stage();
        entry->setEnabled(Has(route, number));
    });
    connect(entry, &QAction::triggered, this, [this, stage] {
        const auto [route, number] = stage();
        Show(route, number);
    });
    return entry;
}

QRect StageWordsBanner::Box() const {
    const int titleHeight = int(title_.size()) * QFontMetrics(TitleFont()).lineSpacing();
    const int hintHeight = int(hint_.size()) * QFontMetrics(HintFont()).lineSpacing();
    // The gap separates two texts and is dropped when one is missing. With a title of 20 pixels
    // and a hint of 32 the box is 20 + 4 + 32 + 16 = 72 high.
    const int gap = title_.isEmpty() || hint_.isEmpty() ? 0 : kGap;
    return {kMargin, kMargin, width() - 2 * kMargin, titleHeight + gap + hintHeight + 2 * kPadding};
}

// Light text on a dark, nearly opaque box: readable over any tile.
void StageWordsBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = Box();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(0, 0, 40, 215));
    // A one pixel outline reaches one pixel beyond the rectangle's size, so it is shrunk to stay
    // within Box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    int y = box.top() + kPadding;
    const auto lines = [&](const QStringList& text, const QFont& font, const QColor& colour) {
        p.setFont(font);
        p.setPen(colour);
        const QFontMetrics metrics(font);
        for (const QString& line : text) {
            p.drawText(box.left() + kPadding, y + metrics.ascent(), line);
            y += metrics.lineSpacing();
        }
    };
    lines(title_, TitleFont(), QColor(255, 255, 128));
    // Must follow the same condition as the gap in Box, or the text no longer fits the height.
    if (!title_.isEmpty() && !hint_.isEmpty()) y += kGap;
    lines(hint_, HintFont(), Qt::white);
}

}  // namespace window
