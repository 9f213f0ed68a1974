// SPDX-License-Identifier: MIT
// The canvas's rasterizer: boxes, ellipses, polygons, lines, flood fills and text.
#include "platform/qt/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRgb = 0x00FFFFFFu;
constexpr uint32_t kInvalid = 0xFFFFFFFFu;

// Swapping red and blue turns a colour value into a pixel and back again.
uint32_t ToPixel(uint32_t color) { return PixelOf(color & kRgb); }
uint32_t ToColor(uint32_t pixel) { return PixelOf(pixel & kRgb); }

}  // namespace

Canvas::Canvas(int width, int height, uint32_t color)
    : image_(width, height, QImage::Format_RGB32), width_(image_.width()), height_(image_.height()) {
    image_.fill(kOpaque | ToPixel(color));
}

void Canvas::Unshare() { bits_ = reinterpret_cast<uint32_t*>(image_.bits()); }

uint32_t Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalid;
    return ToColor(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, uint32_t color) {
    Unshare();
    Plot(x, y, ToPixel(color));
}

void Canvas::SetBrushColor(uint32_t color) {
    brushColor_ = color & kRgb;
    brushStyle_ = BrushStyle::Solid;
    pattern_ = Bitmap();
}

void Canvas::SetBrushPattern(const Bitmap& tile) {
    // A tile without pixels cannot repeat; the brush then stays solid.
    if (tile.Empty()) {
        SetBrushColor(brushColor_);
        return;
    }
    pattern_ = tile;
    // A fill reads the tile once for every pixel it paints.
    pattern_.Unpack();
    brushStyle_ = BrushStyle::Pattern;
}

void Canvas::SetFontSize(int points) { fontHeight_ = (points * 96 + 36) / 72; }

void Canvas::Plot(int x, int y, uint32_t pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[size_t(y) * width_ + x] = kOpaque | pixel;
}

void Canvas::PlotBrush(int x, int y) {
    switch (brushStyle_) {
        case BrushStyle::Solid: Plot(x, y, ToPixel(brushColor_)); break;
        case BrushStyle::Pattern:
            if (x >= 0 && y >= 0) Plot(x, y, pattern_.Pixel(x % pattern_.Width(), y % pattern_.Height()));
            break;
        case BrushStyle::Clear: break;
    }
}

void Canvas::FillSpans(const std::vector<Span>& spans) {
    for (const Span& s : spans) {
        const int x0 = std::max(s.X0, 0), x1 = std::min(s.X1, width_ - 1);
        if (s.Y < 0 || s.Y >= height_ || x0 > x1) continue;
        if (brushStyle_ == BrushStyle::Solid) {
            // The scene backgrounds are large boxes of one colour: whole rows at once.
            uint32_t* const row = bits_ + size_t(s.Y) * width_;
            std::fill(row + x0, row + x1 + 1, kOpaque | ToPixel(brushColor_));
        } else {
            for (int x = x0; x <= x1; ++x) PlotBrush(x, s.Y);
        }
    }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    const Rect box = Rect{left, top, right, bottom}.Normalized();
    if (box.Width() <= 0 || box.Height() <= 0) return;
    Unshare();
    std::vector<Span> inside;
    for (int y = box.Top + 1; y < box.Bottom - 1; ++y) inside.push_back({y, box.Left + 1, box.Right - 2});
    FillSpans(inside);
    const uint32_t pen = ToPixel(pen_);
    for (int x = box.Left; x < box.Right; ++x) {
        Plot(x, box.Top, pen);
        Plot(x, box.Bottom - 1, pen);
    }
    for (int y = box.Top; y < box.Bottom; ++y) {
        Plot(box.Left, y, pen);
        Plot(box.Right - 1, y, pen);
    }
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const Rect box = Rect{left, top, right, bottom}.Normalized();
    const int w = box.Width(), h = box.Height();
    if (w <= 0 || h <= 0) return;
    Unshare();
    // A pixel belongs to the ellipse when its centre lies inside; in doubled
    // coordinates the test is exact integer arithmetic and the shape symmetric.
    // Every row keeps at least its middle pixel(s), so the ellipse touches all
    // four sides of its box.
    const auto inEllipse = [&](int x, int y) {
        const int64_t dx = 2 * (x - box.Left) + 1 - w;
        const int64_t dy = 2 * (y - box.Top) + 1 - h;
        return dx * dx * h * h + dy * dy * w * w <= int64_t(w) * w * h * h;
    };
    std::vector<Span> rows;
    for (int y = box.Top; y < box.Bottom; ++y) {
        int x0 = box.Left + (w - 1) / 2;
        while (x0 > box.Left && inEllipse(x0 - 1, y)) --x0;
        rows.push_back({y, x0, box.Left + box.Right - 1 - x0});
    }
    const auto inRegion = [&](int x, int y) {
        if (y < box.Top || y >= box.Bottom) return false;
        const Span& s = rows[y - box.Top];
        return x >= s.X0 && x <= s.X1;
    };
    // The outline is every pixel of the shape with a neighbour outside it, so a
    // fill that steps left, right, up and down cannot cross it.
    const uint32_t pen = ToPixel(pen_);
    for (const Span& s : rows)
        for (int x = s.X0; x <= s.X1; ++x) {
            const bool edge =
                !inRegion(x - 1, s.Y) || !inRegion(x + 1, s.Y) || !inRegion(x, s.Y - 1) || !inRegion(x, s.Y + 1);
            if (edge)
                Plot(x, s.Y, pen);
            else
                PlotBrush(x, s.Y);
        }
}

void Canvas::Polygon(const std::vector<Point>& points) {
    const size_t n = points.size();
    if (n == 0) return;
    Unshare();
    if (brushStyle_ != BrushStyle::Clear) {
        int top = points[0].Y, bottom = points[0].Y;
        for (const Point& p : points) top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        std::vector<Span> inside;
        std::vector<double> cuts;
        for (int y = top; y <= bottom; ++y) {
            // Edges count on the half-open range of their rows, so a vertex
            // on the scan line is crossed once, or not at all at a tip.
            cuts.clear();
            for (size_t i = 0; i < n; ++i) {
                const Point a = points[i], b = points[(i + 1) % n];
                if ((a.Y <= y && y < b.Y) || (b.Y <= y && y < a.Y))
                    cuts.push_back(a.X + double(y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
            }
            std::sort(cuts.begin(), cuts.end());
            for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
                const int x0 = int(std::ceil(cuts[i])), x1 = int(std::floor(cuts[i + 1]));
                if (x0 <= x1) inside.push_back({y, x0, x1});
            }
        }
        FillSpans(inside);
    }
    for (size_t i = 0; i < n; ++i) Line(points[i], points[(i + 1) % n], false);
}

void Canvas::LineTo(int x, int y) {
    Unshare();
    Line(position_, {x, y}, false);
    position_ = {x, y};
}

// Bresenham's line: steps to all eight neighbours, never leaving a gap.
void Canvas::Line(Point from, Point to, bool withEnd) {
    const uint32_t pen = ToPixel(pen_);
    const int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
    const int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
    int err = dx + dy;
    Point p = from;
    while (p.X != to.X || p.Y != to.Y) {
        Plot(p.X, p.Y, pen);
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.X += sx;
        if (e2 <= dx) err += dx, p.Y += sy;
    }
    if (withEnd) Plot(to.X, to.Y, pen);
}

void Canvas::FillRect(const Rect& area) {
    const Rect box = area.Normalized();
    Unshare();
    std::vector<Span> rows;
    for (int y = box.Top; y < box.Bottom; ++y)
        if (box.Left < box.Right) rows.push_back({y, box.Left, box.Right - 1});
    FillSpans(rows);
}

void Canvas::FloodFill(int x, int y, uint32_t color, FillStyle style) {
    if (brushStyle_ == BrushStyle::Clear) return;
    const uint32_t key = color & kRgb;
    const auto belongs = [&](int px, int py) {
        const bool isKey = Pixel(px, py) == key;
        return style == FillStyle::Border ? !isKey : isKey;
    };
    if (Pixel(x, y) == kInvalid || !belongs(x, y)) return;
    // The region is found on the colours before painting, so a brush that
    // paints the same colour (or a pattern containing it) cannot loop.
    Unshare();
    const int w = width_;
    std::vector<bool> seen(size_t(w) * height_, false);
    std::vector<Point> todo{{x, y}}, region;
    seen[size_t(y) * w + x] = true;
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        region.push_back(p);
        const Point next[] = {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
        for (const Point& q : next) {
            if (q.X < 0 || q.Y < 0 || q.X >= w || q.Y >= height_) continue;
            const size_t at = size_t(q.Y) * w + q.X;
            if (seen[at] || !belongs(q.X, q.Y)) continue;
            seen[at] = true;
            todo.push_back(q);
        }
    }
    for (const Point& p : region) PlotBrush(p.X, p.Y);
}

namespace {

QFont MakeFont(const std::string& name, int height, bool bold) {
    QFont font(InstalledFamily(QString::fromStdString(name)));
    font.setPixelSize(std::max(1, height));
    font.setBold(bold);
    // Glyphs of one colour keep the text's pixels plain for the fills after it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

// The cell is as high as the character height, as with the window fonts the
// pictures were laid out for; the stand-in fonts reach a little further below
// the baseline, and that part is cut off so text never paints outside its cell.
Point Canvas::TextExtent(const std::string& utf8) const {
    const QFontMetrics metrics(MakeFont(fontName_, fontHeight_, fontBold_));
    return {metrics.horizontalAdvance(QString::fromStdString(utf8)), std::max(1, fontHeight_)};
}

void Canvas::TextOut(int x, int y, const std::string& utf8) {
    const Point size = TextExtent(utf8);
    FillRect({x, y, x + size.X, y + size.Y});
    const QFont font = MakeFont(fontName_, fontHeight_, fontBold_);
    QPainter painter(&image_);
    painter.setClipRect(x, y, size.X, size.Y);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kOpaque | ToPixel(fontColor_)));
    painter.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(utf8));
}

}  // namespace platform
