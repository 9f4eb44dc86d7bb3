/*
 * Implements masks as byte grids whose shape builders clip silently at the grid edge and return
 * the mask, so calls can be chained. A canvas wraps an ARGB32 image: fill and shade paint a mask's
 * pixels through px, which clips and blends partly transparent colours. Outline and paste decide
 * where to draw by testing which pixels are solid. Dither and noise are pure functions of their
 * arguments, so every picture comes out the same each time.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// The thresholds (n + 0.5) / 16 run from 1/32 to 31/32. With level 0.5, exactly 8 of every 4 x 4
// cells pass. Masking with & 3 also handles negative coordinates.
bool dither(int x, int y, double level) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5) / 16.0 < level;
}

// Unsigned multiplies wrap modulo 2^32. The low 24 bits divided by 2^24 give a value in [0, 1).
double noise(int x, int y, int seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0x1000000);
}

// ---- Mask

Mask::Mask(int w, int h) : w_(w), h_(h), bits_(size_t(w * h), 0) {}

// Off-grid points count as empty, so shade and bounds treat the grid edge as the shape's edge.
bool Mask::has(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[size_t(y * w_ + x)];
}

// Off-grid writes are ignored, which lets shapes overhang the canvas.
Mask& Mask::set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[size_t(y * w_ + x)] = on;
    return *this;
}

// A zero or negative width or height sets nothing.
Mask& Mask::rect(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j);
    return *this;
}

Mask& Mask::ellipse(int x, int y, int w, int h) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            // Pixel centres are tested against the unit ellipse with 1.08 rather than 1, which
            // slightly fattens small shapes. Example: in a 4 x 4 box the corner pixel gives 0.5625
            // + 0.5625 = 1.125, so it is left out, leaving 12 pixels.
            if (dx * dx + dy * dy <= 1.08) set(i, j);
        }
    return *this;
}

// Runs an even-odd crossing test at each integer point, then traces every edge with line so that
// edges and corners are always set. An empty corner list adds nothing.
Mask& Mask::poly(const std::vector<QPoint>& p) {
    const size_t n = p.size();
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) {
            bool in = false;
            for (size_t a = 0, b = n - 1; a < n; b = a++) {
                // Horizontal edges never straddle row j, so the division below never has a zero
                // denominator.
                if ((p[a].y() > j) != (p[b].y() > j)) {
                    const double xs = p[a].x() + double(j - p[a].y()) * (p[b].x() - p[a].x()) /
                                                     (p[b].y() - p[a].y());
                    if (i < xs) in = !in;
                }
            }
            if (in) set(i, j);
        }
    for (size_t a = 0, b = n - 1; a < n; b = a++) line(p[b].x(), p[b].y(), p[a].x(), p[a].y());
    return *this;
}

// A Bresenham walk that stamps a thick x thick square at each step, offset by (thick - 1) / 2.
// Thick 3 centres the square on the point; thick 2 extends it right and down.
Mask& Mask::line(int x0, int y0, int x1, int y1, int thick) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const int off = (thick - 1) / 2;
    int err = dx + dy;
    for (;;) {
        rect(x0 - off, y0 - off, thick, thick);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    return *this;
}

// Only this mask's own area is considered; pixels of the other mask outside it are ignored.
Mask& Mask::add(const Mask& o) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (o.has(i, j)) set(i, j);
    return *this;
}

Mask& Mask::cut(const Mask& o) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (o.has(i, j)) set(i, j, false);
    return *this;
}

Mask& Mask::keep(const Mask& o) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (!o.has(i, j)) set(i, j, false);
    return *this;
}

QRect Mask::bounds() const {
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            if (has(i, j)) {
                x0 = std::min(x0, i); y0 = std::min(y0, j);
                x1 = std::max(x1, i); y1 = std::max(y1, j);
            }
    // The corners are inclusive. An empty mask returns a null rectangle, which is what empty()
    // checks.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// ---- Canvas

Canvas::Canvas(int w, int h, QRgb background) : img_(w, h, QImage::Format_ARGB32) {
    img_.fill(background);
}

void Canvas::px(int x, int y, QRgb c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const int a = qAlpha(c);
    // Alpha 0 leaves the pixel untouched; alpha 255 overwrites it.
    if (a == 255 || a == 0) { if (a) img_.setPixel(x, y, c); return; }
    // Partly transparent colours (glows, shadows) blend over what is there.
    const QRgb under = img_.pixel(x, y);
    const double t = a / 255.0;
    const int ua = qAlpha(under);
    const QRgb over = qRgba(qRed(c), qGreen(c), qBlue(c), 255);
    // Onto a transparent pixel the colour is stored with its own alpha. Otherwise the RGB is mixed
    // by t, and the alpha takes the larger of the two, so a blend never makes a pixel more
    // transparent.
    if (ua == 0) img_.setPixel(x, y, c);
    else img_.setPixel(x, y, qRgba(qRed(mix(under, over, t)), qGreen(mix(under, over, t)),
                                   qBlue(mix(under, over, t)), std::max(ua, a)));
}

void Canvas::pxWrap(int x, int y, QRgb c) {
    const int w = width(), h = height();
    // The double modulo maps negatives into range: x = -1 with w = 32 gives 31.
    px(((x % w) + w) % w, ((y % h) + h) % h, c);
}

QRgb Canvas::at(int x, int y) const {
    // Returning 0 outside makes solid false beyond the edges, which outline and crackle rely on.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    return img_.pixel(x, y);
}

void Canvas::rect(int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) px(i, j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb c) {
    fill(Mask(width(), height()).line(x0, y0, x1, y1), c);
}

void Canvas::fill(const Mask& m, QRgb c) {
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i)
            if (m.has(i, j)) px(i, j, c);
}

void Canvas::shade(const Mask& m, const Ramp& r) {
    const QRect b = m.bounds();
    if (b.isEmpty()) return;
    for (int j = b.top(); j <= b.bottom(); ++j)
        for (int i = b.left(); i <= b.right(); ++i) {
            if (!m.has(i, j)) continue;
            // Lit means the top or left neighbour is outside the mask; dim means the bottom or
            // right one is. One-pixel-thin parts are both, and they keep the mid tone.
            const bool lit = !m.has(i, j - 1) || !m.has(i - 1, j);
            const bool dim = !m.has(i, j + 1) || !m.has(i + 1, j);
            // t runs from near 0 at the top-left of the bounds to near 1 at the bottom-right.
            // Example: t = 0.60 gives dither level 0.5, so half the interior pixels there turn
            // dark.
            const double t = ((i - b.left() + 0.5) / b.width() + (j - b.top() + 0.5) / b.height()) / 2;
            QRgb c = r.mid;
            if (lit && !dim) c = t < 0.22 ? r.shine : r.light;
            else if (dim && !lit) c = r.dark;
            else if (!lit && !dim && (t > 0.66 || (t > 0.54 && dither(i, j, (t - 0.54) / 0.12))))
                c = r.dark;
            px(i, j, c);
        }
}

void Canvas::outline(QRgb c) {
    // Testing against a copy keeps newly outlined pixels from growing a second ring. The writes go
    // straight to the image, without blending.
    const Canvas before = *this;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i)
            if (!before.solid(i, j) && (before.solid(i - 1, j) || before.solid(i + 1, j) ||
                                        before.solid(i, j - 1) || before.solid(i, j + 1)))
                img_.setPixel(i, j, c);
}

// Only solid source pixels are copied, through px, so they clip and partly transparent ones blend.
void Canvas::paste(const Canvas& o, int dx, int dy) {
    for (int j = 0; j < o.height(); ++j)
        for (int i = 0; i < o.width(); ++i)
            if (o.solid(i, j)) px(i + dx, j + dy, o.at(i, j));
}

Canvas Canvas::mirrored() const {
    Canvas m(width(), height());
    m.img_ = img_.mirrored(true, false);
    return m;
}

Canvas Canvas::transposed() const {
    Canvas t(height(), width());
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i) t.img_.setPixel(j, i, img_.pixel(i, j));
    return t;
}

void Canvas::pasteWrap(const Canvas& o, int dx, int dy) {
    for (int j = 0; j < o.height(); ++j)
        for (int i = 0; i < o.width(); ++i)
            if (o.solid(i, j)) pxWrap(i + dx, j + dy, o.at(i, j));
}

Mask Canvas::solidMask() const {
    Mask m(width(), height());
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i)
            if (solid(i, j)) m.set(i, j);
    return m;
}

}  // namespace art
