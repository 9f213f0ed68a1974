// SPDX-License-Identifier: MIT
// The class library's controls and colours as Qt widgets: shapes, bold labels, group boxes.
#pragma once
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "platform/Colors.h"

namespace platform {

QColor ColorOf(uint32_t color);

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

// A label whose bold text is bold at every size, as the class library's
// labels are. Qt makes a font without a bold face (the IPA fonts) bold only in
// the glyphs it keeps in its cache; larger ones (the 96-pixel letters) it draws
// from their outlines, regular. Where the face found is not bold itself, the
// label draws the regular outline widened by a pen of the text colour a 24th of
// the character height wide, as Qt emboldens the smaller glyphs. Plain text.
class BoldLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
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
