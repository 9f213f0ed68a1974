// SPDX-License-Identifier: MIT
// A stage's title card over the held game, and the help entry that shows it again.
#include "game/window/StageTitleCard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>

#include "game/dialogs/BoardTexts.h"
#include "game/window/GamePause.h"
#include "platform/qt/Fonts.h"

namespace window {

namespace {

// Shows a stage's title and hint in a box in the middle of the board and keeps the game held while
// it is up. ReadChapter supplies the words that Has and Show look up; Show wraps them into title_
// and hint_, holds the pause and raises the widget, and Box and paintEvent work from those lines.
// A click, the timer or a caller ends the card through Dismiss, which releases the pause and then
// runs the callback given to Show.
constexpr int kMargin = 6;   // board edge to box
constexpr int kPadding = 8;  // box edge to text
constexpr int kGap = 4;      // title to hint, hint to prompt
constexpr int kTitleLines = 2;
constexpr int kHintLines = 4;

QFont TitleFont() { return platform::WindowFont(platform::Face::PGothic, 16, true); }
QFont HintFont() { return platform::WindowFont(platform::Face::PGothic, 13); }
QFont PromptFont() { return platform::WindowFont(platform::Face::PGothic, 12); }

QString Prompt() { return QCoreApplication::translate("StageTitleCard", "キーを押すかクリックで続けます"); }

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
    // Each line needs its width before the next one is created, since the width decides how much
    // text it takes.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just its own share, so that
        // elidedText can tell whether something is cut. With maxLines 2 the first line is stored
        // as laid out and the second gets the rest, unchanged if it fits.
        if (lines.size() == maxLines - 1) {
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

StageTitleCard::StageTitleCard(QWidget& board, GamePause& pause) : QWidget(&board), pause_(pause) {
    // Keys keep going to whatever has the focus, so a key takes the card away only when its
    // receiver calls Dismiss.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board.rect());
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, [this] { Dismiss(); });
    hide();
}

void StageTitleCard::ReadChapter(const std::string& chapterPath) { words_ = files::ReadChapterWords(chapterPath); }

bool StageTitleCard::Has(int32_t route, int32_t number) const { return words_.Of(route, number) != nullptr; }

bool StageTitleCard::Show(int32_t route, int32_t number, std::function<void()> gone, int showMs) {
    // A card still up is ended first, so its hold is released and its callback runs before the new
    // one is stored, even when the new stage has no words.
    Dismiss();
    const files::StageWords* words = words_.Of(route, number);
    if (!words) return false;
    // Margin and padding count on both sides: a board 400 wide leaves 400 - 2 * (6 + 8) = 372 for
    // text.
    const int width = parentWidget()->width() - 2 * (kMargin + kPadding);
    title_ = Wrapped(dialogs::ChapterText(words->title), TitleFont(), width, kTitleLines);
    hint_ = Wrapped(dialogs::ChapterText(words->hint), HintFont(), width, kHintLines);
    gone_ = std::move(gone);
    // Held only once words are found, so a false return leaves no hold behind.
    pause_.Hold();
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
    if (showMs > 0) hideTimer_.start(showMs);
    return true;
}

void StageTitleCard::Dismiss() {
    // One hold is matched by one release: a second call finds the card hidden and stops here.
    if (!Showing()) return;
    hideTimer_.stop();
    hide();
    pause_.Release();
    // gone_ is emptied before the call, so the callback may itself Show another card without its
    // new callback being lost.
    if (const std::function<void()> gone = std::exchange(gone_, {})) gone();
}

void StageTitleCard::mousePressEvent(QMouseEvent*) { Dismiss(); }

QAction* StageTitleCard::AddMenuEntry(QMenu& help, std::function<std::pair<int32_t, int32_t>()> stage) {
    QAction* entry = help.addAction(QCoreApplication::translate("StageTitleCard", "この面の説明"));
    connect(&help, &QMenu::aboutToShow, entry, [this, entry, stage] {
        const auto [route, number] = stage();
        entry->setEnabled(Has(route, number));
    });
    connect(entry, &QAction::triggered, this, [this, stage] {
        const auto [route, number] = stage();
        Show(route, number);
    });
    return entry;
}

// In the middle of the board: the title, the hint and how to go on.
QRect StageTitleCard::Box() const {
    const int titleHeight = int(title_.size()) * QFontMetrics(TitleFont()).lineSpacing();
    const int hintHeight = int(hint_.size()) * QFontMetrics(HintFont()).lineSpacing();
    const int promptHeight = QFontMetrics(PromptFont()).lineSpacing();
    // The prompt is always preceded by a gap, the hint only when there is a title too: 8 with
    // both, 4 with one of them.
    const int gaps = (title_.isEmpty() || hint_.isEmpty() ? 0 : kGap) + kGap;
    const int height = titleHeight + hintHeight + promptHeight + gaps + 2 * kPadding;
    return {kMargin, (this->height() - height) / 2, width() - 2 * kMargin, height};
}

// Light text on a dark, nearly opaque box: readable over any tile.
void StageTitleCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = Box();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(0, 0, 40, 215));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    int y = box.top() + kPadding;
    const auto lines = [&](const QStringList& text, const QFont& font, const QColor& colour) {
        p.setFont(font);
        p.setPen(colour);
        const QFontMetrics metrics(font);
        for (const QString& line : text) {
            // drawText takes the baseline, so the ascent is added to the line's top.
            p.drawText(box.left() + kPadding, y + metrics.ascent(), line);
            y += metrics.lineSpacing();
        }
    };
    lines(title_, TitleFont(), QColor(255, 255, 128));
    if (!title_.isEmpty() && !hint_.isEmpty()) y += kGap;
    lines(hint_, HintFont(), Qt::white);
    y += kGap;
    lines({Prompt()}, PromptFont(), QColor(160, 200, 255));
}

}  // namespace window
