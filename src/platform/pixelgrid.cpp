#include "platform/pixelgrid.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {
int thickness(qreal scale) { return std::max(1, int(std::floor(scale + 1e-6))); }
}  // namespace

int PixelGrid::Axis::start(int n, int thickness) const {
    const int at = int(std::lround(origin + n * scale));
    // Each of the lines next to an edge keeps a band of its own, also on a screen drawn smaller,
    // where two pixels may begin in one device pixel.
    int lowest = first + n * thickness, highest = end - (length - n) * thickness;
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

PixelGrid::PixelGrid(QPainter& painter, const QSize& size) : painter_(painter) {
    const QTransform device = painter.deviceTransform();
    const auto axis = [](qreal origin, qreal scale, int length) {
        const int first = int(std::ceil(origin - 1e-6));
        const int end = std::max(first + 1, int(std::floor(origin + length * scale + 1e-6)));
        return Axis{origin, scale, first, end, length};
    };
    x_ = axis(device.dx(), device.m11(), size.width());
    y_ = axis(device.dy(), device.m22(), size.height());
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
    const QRectF pixels(QPointF((left - x_.origin) / x_.scale, (top - y_.origin) / y_.scale),
                        QPointF((right - x_.origin) / x_.scale, (bottom - y_.origin) / y_.scale));
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(pixels, color);
    painter_.restore();
}

}  // namespace vb
