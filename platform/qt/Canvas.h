// SPDX-License-Identifier: MIT
// A canvas drawn with the class library's rules: pens, brushes, shapes, fills and text.
#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Rect.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Fonts.h"

namespace platform {

struct Point {
    int X = 0;
    int Y = 0;
};

// How a flood fill finds its region.
enum class FillStyle {
    Border,   // every pixel reachable from the seed that is not the given colour
    Surface,  // every pixel reachable from the seed that is the given colour
};

enum class BrushStyle { Solid, Clear, Pattern };

// A drawing surface in memory with the classic window-canvas conventions:
// boxes exclude their right column and bottom row, corners given in reverse
// order are sorted, the pen is one pixel wide, lines leave out their end point
// and flood fills step only left, right, up and down. Shapes are rasterized
// here; only text goes through QPainter. Pen, brush, font and the current line
// position persist between operations. Colours are colour values 0x00BBGGRR.
class Canvas {
public:
    Canvas(int width, int height, uint32_t color = 0x000000);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // The pixels, for painting on a window.
    const QImage& Image() const { return image_; }

    // The colour value of a pixel; 0xFFFFFFFF outside the canvas.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t color);

    void SetPenColor(uint32_t color) { pen_ = color; }
    uint32_t PenColor() const { return pen_; }

    // A solid brush of the colour; drops any pattern.
    void SetBrushColor(uint32_t color);
    // No brush: shapes keep their inside, fills paint nothing.
    void SetBrushClear() { brushStyle_ = BrushStyle::Clear; }
    // The bitmap (copied) repeated in both directions from the canvas origin.
    void SetBrushPattern(const Bitmap& tile);
    BrushStyle BrushKind() const { return brushStyle_; }
    uint32_t BrushColor() const { return brushColor_; }

    // The design's face names (FaceName) are mapped to the installed fonts.
    void SetFontName(const std::string& name) { fontName_ = name; }
    // Size in points, turned into a character height at 96 dots per inch.
    void SetFontSize(int points);
    void SetFontBold(bool bold) { fontBold_ = bold; }
    void SetFontColor(uint32_t color) { fontColor_ = color; }
    int FontHeight() const { return fontHeight_; }
    uint32_t FontColor() const { return fontColor_; }

    // Border in the pen, inside in the brush.
    void Rectangle(int left, int top, int right, int bottom);
    // The ellipse inscribed in the box: outline in the pen, inside in the brush.
    void Ellipse(int left, int top, int right, int bottom);
    // Closed outline through the points in the pen; inside by the even-odd rule.
    void Polygon(const std::vector<Point>& points);

    void MoveTo(int x, int y) { position_ = {x, y}; }
    // A pen line from the current position to (x, y) without (x, y) itself,
    // which becomes the current position.
    void LineTo(int x, int y);
    Point PenPos() const { return position_; }

    // The box in the brush, no outline.
    void FillRect(const Rect& box);
    // Paints the brush over the 4-connected region of the seed; see FillStyle.
    void FloodFill(int x, int y, uint32_t color, FillStyle style);

    // Text with its cell's top left corner at (x, y), in the font, on the
    // brush colour (a clear brush leaves the background).
    void TextOut(int x, int y, const std::string& utf8);
    // Width and height of the text's cell.
    Point TextExtent(const std::string& utf8) const;

private:
    struct Span {
        int Y, X0, X1;  // X0..X1 inclusive
    };

    // Takes the pixels for writing, apart from any copy of Image() made
    // before; every operation that draws starts with it, so Plot needs no
    // check of its own.
    void Unshare();
    void Plot(int x, int y, uint32_t pixel);
    void PlotBrush(int x, int y);
    void Line(Point from, Point to, bool withEnd);
    void FillSpans(const std::vector<Span>& spans);

    QImage image_;
    int width_, height_;
    uint32_t* bits_ = nullptr;  // image_'s pixels, valid from Unshare on
    uint32_t pen_ = 0x000000;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    uint32_t brushColor_ = 0xFFFFFF;
    Bitmap pattern_;
    std::string fontName_ = FaceName(Face::PGothic);
    int fontHeight_ = 12;
    bool fontBold_ = false;
    uint32_t fontColor_ = 0x000000;
    Point position_;
};

}  // namespace platform
