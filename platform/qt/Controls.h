#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace platform {

// Named colours of the class library, as colour values 0x00BBGGRR.
enum NamedColor : uint32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clOlive = 0x008080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
};

QColor ColorOf(uint32_t color);

// A window font by the name the windows were designed with ("ＭＳ Ｐゴシック",
// "ＭＳ Ｐ明朝", "ＭＳ 明朝"), with its character height in pixels.
QFont WindowFont(const QString& face, int pixelHeight, bool bold = false, bool italic = false);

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
