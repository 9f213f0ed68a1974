#include "Controls.h"

#include <QPainter>

#include "Bitmap.h"

namespace platform {

QColor ColorOf(uint32_t color) { return QColor::fromRgb(PixelOf(color)); }

QFont WindowFont(const QString& face, int pixelHeight, bool bold, bool italic) {
    static const struct {
        const char* design;
        const char* installed;
    } kFaces[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ 明朝", "IPAMincho"},
    };
    QString family = face;
    for (const auto& f : kFaces)
        if (face == QString::fromUtf8(f.design)) family = QString::fromUtf8(f.installed);
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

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
    widget->setAutoFillBackground(false);
}

Shape::Shape(QWidget* parent, uint32_t penColor, uint32_t brushColor)
    : QWidget(parent), pen_(ColorOf(penColor)), brush_(ColorOf(brushColor)) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

}  // namespace platform
