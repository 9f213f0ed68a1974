#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>

#include "platform/Colors.h"

class QLabel;

namespace platform {

QColor ColorOf(uint32_t color);

// A window font by the name the windows were designed with ("ＭＳ Ｐゴシック",
// "ＭＳ Ｐ明朝", "ＭＳ 明朝"), with its character height in pixels.
QFont WindowFont(const QString& face, int pixelHeight, bool bold = false, bool italic = false);
// The installed font family that stands in for a window font name.
QString InstalledFamily(const QString& face);

// Font colour and an opaque background, as a label or static text has them.
void SetColors(QWidget* widget, uint32_t fontColor, uint32_t background);
// Font colour only; the parent shows through.
void SetFontColor(QWidget* widget, uint32_t fontColor);

// A rectangle shape: one-pixel pen outline, brush inside.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, uint32_t penColor, uint32_t brushColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_;
    QColor brush_;
};

// A group box as the class library draws it: an etched frame with the caption
// on its top line, the client area below the caption's text height.
class GroupBox : public QWidget {
public:
    explicit GroupBox(QWidget* parent);

    QString title() const { return title_; }
    void setTitle(const QString& title);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitClientArea();

    QString title_;
};

}  // namespace platform
