#include "platform/pixelgrid.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {
int thickness(qreal scale) { return std::max(1, int(std::floor(scale + 1e-6))); }

// The lines next to an edge that keep a device pixel each however small the grid is drawn: a sunken
// border and an etched frame are two lines deep.
constexpr int kEdgeLines = 2;
}  // namespace

int PixelGrid::Axis::start(int n, int thickness) const {
    const int at = int(std::lround(origin + n * scale));
    // Each line keeps a band of its own where the grid has a device pixel for every pixel.
    int lowest = first + n * thickness, highest = end - (length - n) * thickness;
    if (lowest > highest) {
        // Drawn smaller, two pixels may begin in one device pixel: only the lines next to an edge
        // keep theirs, and the others stay off them.
        lowest = first + std::min(n, kEdgeLines) * thickness;
        highest = end - std::min(length - n, kEdgeLines + 1) * thickness;
    }
    if (lowest > highest) {
        lowest = first;
        highest = std::max(first, end - thickness);
    }
    return std::clamp(at, lowest, highest);
}

int PixelGrid::Axis::stop(int n) const {
    const int at = int(std::lround(origin + (n + 1) * scale));
    return std::clamp(at, first + 1, std::max(first + 1, end));
}

PixelGrid::PixelGrid(QPainter& painter, const QRect& pixels) : painter_(painter) {
    const QTransform device = painter.deviceTransform();
    const auto axis = [](qreal base, qreal origin, qreal scale, int length) {
        const int first = int(std::ceil(origin - 1e-6));
        const int end = std::max(first + 1, int(std::floor(origin + length * scale + 1e-6)));
        return Axis{base, origin, scale, first, end, length};
    };
    x_ = axis(pixels.x(), device.dx() + pixels.x() * device.m11(), device.m11(), pixels.width());
    y_ = axis(pixels.y(), device.dy() + pixels.y() * device.m22(), device.m22(), pixels.height());
    thickX_ = thickness(device.m11());
    thickY_ = thickness(device.m22());
}

void PixelGrid::row(int row, int from, int to, const QColor& color) {
    const int top = y_.start(row, thickY_);
    fill(x_.start(from, thickX_), top, x_.stop(to), top + thickY_, color);
}

void PixelGrid::column(int column, int from, int to, const QColor& color) {
    const int left = x_.start(column, thickX_);
    fill(left, y_.start(from, thickY_), left + thickX_, y_.stop(to), color);
}

void PixelGrid::outline(const QRect& pixels, const QColor& color) {
    row(pixels.top(), pixels.left(), pixels.right(), color);
    column(pixels.left(), pixels.top(), pixels.bottom(), color);
    row(pixels.bottom(), pixels.left(), pixels.right(), color);
    column(pixels.right(), pixels.top(), pixels.bottom(), color);
}

// Device pixels `left` to `right` - 1 and `top` to `bottom` - 1, filled whole: their rectangle in
// the painter's coordinates has every edge on a device pixel's edge.
void PixelGrid::fill(int left, int top, int right, int bottom, const QColor& color) {
    if (right <= left || bottom <= top) return;
    const QRectF pixels(QPointF(x_.painterAt(left), y_.painterAt(top)),
                        QPointF(x_.painterAt(right), y_.painterAt(bottom)));
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(pixels, color);
    painter_.restore();
}

}  // namespace vb
