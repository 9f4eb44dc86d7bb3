#pragma once
// Pixel-level drawing for the game's art: shapes are masks, a canvas fills or shades them with
// no antialiasing, so every picture stays crisp at 32 x 32 and scales by whole pixels.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "palette.h"

namespace art {

// A set of pixels: the shape that a fill or a shading is applied to.
class Mask {
public:
    explicit Mask(int w = 32, int h = 32);
    int width() const { return w_; }
    int height() const { return h_; }
    bool has(int x, int y) const;
    Mask& set(int x, int y, bool on = true);
    Mask& rect(int x, int y, int w, int h);
    Mask& ellipse(int x, int y, int w, int h);   // filled, inside the box
    Mask& poly(const std::vector<QPoint>& corners);   // filled, corners included
    Mask& line(int x0, int y0, int x1, int y1, int thick = 1);
    Mask& add(const Mask& other);
    Mask& cut(const Mask& other);
    Mask& keep(const Mask& other);   // only what both hold
    QRect bounds() const;
    bool empty() const { return bounds().isEmpty(); }

private:
    int w_, h_;
    std::vector<unsigned char> bits_;
};

// An ARGB picture drawn pixel by pixel; transparent where nothing is drawn.
class Canvas {
public:
    explicit Canvas(int w = 32, int h = 32, QRgb background = 0);
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    void px(int x, int y, QRgb c);            // clipped at the edges
    void pxWrap(int x, int y, QRgb c);        // wraps around, for textures that tile
    QRgb at(int x, int y) const;              // 0 outside
    bool solid(int x, int y) const { return qAlpha(at(x, y)) != 0; }
    void rect(int x, int y, int w, int h, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    void fill(const Mask& m, QRgb c);
    // Bevelled shading with the light from the top left: lit top and left rims, shadowed bottom
    // and right rims and a dithered fall-off towards the lower right.
    void shade(const Mask& m, const Ramp& r);
    void outline(QRgb c = ink);               // 1 px ring around all solid pixels
    void paste(const Canvas& other, int dx = 0, int dy = 0);
    Canvas mirrored() const;
    Canvas transposed() const;               // x and y swapped: the light stays top left
    void pasteWrap(const Canvas& other, int dx, int dy);   // what leaves one side enters the other
    Mask solidMask() const;
    QImage image() const { return img_; }

private:
    QImage img_;
};

// Ordered (Bayer 4 x 4) dither: true on about `level` of the pixels, in a fixed pattern.
bool dither(int x, int y, double level);
// Deterministic hash noise in [0, 1) for a pixel and a seed.
double noise(int x, int y, int seed);

}  // namespace art
