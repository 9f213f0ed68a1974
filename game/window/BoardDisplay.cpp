// SPDX-License-Identifier: MIT
// The board area's widget and the display that draws one board and its status panel.
#include "game/window/BoardDisplay.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "game/dialogs/BoardTexts.h"

namespace window {

namespace {

// Pads with spaces on the left to five characters, so 42 becomes three spaces and "42"; a longer
// number is not cut.
QString Format5d(int32_t value) { return QString::asprintf("%5d", value); }

constexpr int kStageLabelWidth = 177;

}  // namespace

void ShowWhole(QLabel& label, const QString& text, int designWidth) {
    label.setText(text);
    // Measured after setText, so the hint belongs to the new text. A short text brings the label
    // back to designWidth after a long one.
    label.resize(std::max(designWidth, label.sizeHint().width()), label.height());
}

BoardScreen::BoardScreen(QWidget* parent, const BoardPainter& painter) : QWidget(parent), painter_(&painter) {
    // Qt no longer clears the background before a paint, so paintEvent has to cover the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps only the painter's address: the painter must live as long as it is on view here.
void BoardScreen::Show(const BoardPainter& painter) {
    painter_ = &painter;
    update();
}

// On a scaled screen every board pixel becomes a block of whole device
// pixels, never a blend of its neighbours.
void BoardScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (painter_->Screen().Empty())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, painter_->Screen().Image());
}

// The panel's pointers are copied, but shown stays a reference, so each drawing reads the board's
// values of that moment.
BoardDisplay::BoardDisplay(BoardPainter& painter, const StatusPanel& panel, const board::Board& shown)
    : painter_(painter), panel_(panel), shown_(shown) {}

void BoardDisplay::PutChip(int x, int y, uint8_t code, uint8_t mode) {
    if (painter_.Ready()) painter_.PutChip(x, y, code, mode);
}

void BoardDisplay::PutMap() {
    if (painter_.Ready()) painter_.PutMap(shown_);
}

void BoardDisplay::PutMyChara(int x, int y, uint8_t show) {
    if (painter_.Ready()) painter_.PutMyChara(shown_, x, y, show);
}

void BoardDisplay::PutStatus(uint8_t life, uint8_t magic, uint8_t rest) {
    // Only a value of exactly 1 refreshes a picture; the text is stored as it is shown, for
    // ShowAgain.
    if (life == 1) panel_.life->setText(life_ = Format5d(shown_.MyLife));
    if (magic == 1) {
        magic_ = shown_.MyMagic;
        ShowMagic();
    }
    if (rest == 1) panel_.rest->setText(rest_ = Format5d(shown_.MyZan));
}

void BoardDisplay::ShowMagic() {
    // All three orbs are set on each call, so the orb of the spell held before goes out.
    panel_.magic[0]->setVisible(magic_ == board::mgMakeBlock);
    panel_.magic[1]->setVisible(magic_ == board::mgEraseBlock);
    panel_.magic[2]->setVisible(magic_ == board::mgSwap);
}

void BoardDisplay::ShowFlag(board::Flag flag) {
    flag_ = flag;
    ShowFlagPicture();
}

void BoardDisplay::ShowFlagPicture() {
    switch (flag_) {
        case board::Flag::G: panel_.flag->setPixmap(panel_.flagPictures[0]->pixmap()); break;
        case board::Flag::B: panel_.flag->setPixmap(panel_.flagPictures[1]->pixmap()); break;
        case board::Flag::M: panel_.flag->setPixmap(panel_.flagPictures[2]->pixmap()); break;
        case board::Flag::None: panel_.flag->clear(); break;
    }
}

void BoardDisplay::SetStageLabel(const std::string& text) {
    stage_ = dialogs::ShownStageLabel(text);
    ShowWhole(*panel_.stage, stage_, kStageLabelWidth);
}

// Works from the remembered texts, spell and flag, not from shown_, whose values may have moved on
// since they were last shown. The board area comes first, because the other display may have left
// it on its own painter.
void BoardDisplay::ShowAgain() {
    panel_.board->Show(painter_);
    panel_.life->setText(life_);
    panel_.rest->setText(rest_);
    ShowMagic();
    ShowFlagPicture();
    ShowWhole(*panel_.stage, stage_, kStageLabelWidth);
}

}  // namespace window
