#pragma once
// Lines one pixel wide that stay whole at any desktop scale and on a screen drawn smaller.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace vb {

// A control is drawn in whole pixels of the screen's own size, which a desktop that scales by 1.5
// turns into one and a half device pixels: a control's widget then begins or ends halfway through a
// device pixel, and Qt gives that pixel to its neighbour. A line drawn along such an edge fell into
// it and vanished (the dark top and left edges of a sunken box, the town's rules). A PixelGrid
// draws each line on the device pixels that its widget owns whole, equally thick at every edge:
// as many device pixels as the scale has whole ones, and at least one. On a screen drawn smaller
// a widget has fewer device pixels than pixels of its own, and two lines next to each other fell
// into one device pixel (an etched frame lost its grey line to its light one): there the two lines
// next to each edge of the grid keep a device pixel each, and every other line keeps clear of them.
class PixelGrid {
public:
    // `pixels`: the rectangle that the lines run in, in the painter's coordinates (a widget's whole
    // area, or the part of a frame below its caption); rows and columns count from its corner.
    PixelGrid(QPainter& painter, const QRect& pixels);

    // A line along the pixel row `row` from the column `from` to `to`, both included.
    void row(int row, int from, int to, const QColor& color);
    // A line along the pixel column `column` from the row `from` to `to`, both included.
    void column(int column, int from, int to, const QColor& color);
    // The outline of the pixels of `pixels`: its first and last row and column.
    void outline(const QRect& pixels, const QColor& color);

private:
    // The device pixel where the grid's pixel `n` begins along one axis, kept on the pixels that
    // the widget owns whole with room for a line's thickness after it.
    struct Axis {
        qreal base;           // the painter's coordinate of the grid's first pixel
        qreal origin, scale;  // the device coordinate of that pixel's start, device pixels to the pixel
        int first, end;       // the device pixels the grid owns whole: first to end - 1
        int length;           // the grid's pixels
        int start(int n, int thickness) const;
        int stop(int n) const;  // where the pixel `n` ends, for a line's length
        qreal painterAt(int device) const { return base + (device - origin) / scale; }
    };
    void fill(int left, int top, int right, int bottom, const QColor& color);

    QPainter& painter_;
    Axis x_, y_;
    int thickX_, thickY_;
};

}  // namespace vb
