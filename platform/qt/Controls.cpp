// SPDX-License-Identifier: MIT
// Drawing and colours of the class library's controls.
#include "platform/qt/Controls.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/Bitmap.h"

namespace platform {

// Colours arrive as 32-bit values and become Qt colours through ColorOf. SetColors and
// SetFontColor store them in a widget's palette, from which BoldLabel and GroupBox read them back
// while painting; Shape instead keeps the two it was constructed with. GroupBox also ties its
// content margins to its font.
QColor ColorOf(uint32_t color) { return QColor::fromRgb(PixelOf(color)); }

void SetColors(QWidget* widget, uint32_t fontColor, uint32_t background) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ColorOf(fontColor));
    p.setColor(QPalette::Window, ColorOf(background));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetFontColor(QWidget* widget, uint32_t fontColor) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ColorOf(fontColor));
    widget->setPalette(p);
    // Turns off the fill that an earlier SetColors on the same widget would have left on.
    widget->setAutoFillBackground(false);
}

Shape::Shape(QWidget* parent, uint32_t penColor, uint32_t brushColor)
    : QWidget(parent), pen_(ColorOf(penColor)), brush_(ColorOf(brushColor)) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

namespace {

bool FaceLacksBold(const QFont& font) {
    const QFontInfo face(font);
    // The weight is that of the face the font resolves to; font.bold() only tells what was asked
    // for.
    return font.bold() && QFontDatabase::weight(face.family(), face.styleName()) < QFont::Bold;
}

}  // namespace

void BoldLabel::paintEvent(QPaintEvent* event) {
    if (!FaceLacksBold(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QFont regular = font();
    regular.setBold(false);
    const QFontMetrics metrics(regular);
    const QRect place = metrics.boundingRect(contentsRect(), int(alignment()), text());
    QPainterPath outline;
    // addText places text by its baseline, so the ascent is added to the top of the aligned
    // rectangle.
    outline.addText(place.left(), place.top() + metrics.ascent(), regular, text());
    const QColor color = palette().color(foregroundRole());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline: a 96-pixel letter gets a 4-pixel pen and grows by 2
    // pixels on each side.
    const qreal widening = QFontInfo(regular).pixelSize() / 24.0;
    painter.setPen(QPen(color, widening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPath(outline);
}

GroupBox::GroupBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    FitClientArea();
}

void GroupBox::setTitle(const QString& title) {
    title_ = title;
    update();
}

void GroupBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitClientArea();
    QWidget::changeEvent(event);
}

// The client area starts below the caption's height and keeps two pixels of
// frame on every side.
void GroupBox::FitClientArea() { setContentsMargins(2, QFontMetrics(font()).height() + 2, 2, 2); }

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    // drawRect with a one-pixel pen reaches one pixel past the width and height given; taking off
    // 2 leaves room for that and for the white copy shifted by one.
    const QRect frame(0, lineTop, width() - 2, height() - lineTop - 2);
    painter.setPen(ColorOf(clGray));
    painter.drawRect(frame);
    painter.setPen(ColorOf(clWhite));
    painter.drawRect(frame.translated(1, 1));
    if (title_.isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title_), metrics.height());
    // Covers the frame line behind the caption, so it has to come after both rectangles.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title_);
}

}  // namespace platform
