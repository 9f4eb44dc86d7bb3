#pragma once
// How a screen larger than the desktop still shows whole: drawn smaller about the desktop's centre,
// keeping its shape. Its controls keep their places and sizes in twips; only the pixels of the
// window that show them change.
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace vb {

class Zoom {
public:
    Zoom() = default;
    // `factor` window pixels for each pixel of the screen's own, on a screen of `screen` twips (the
    // desktop's size) whose window is that size in pixels.
    Zoom(double factor, const QSize& screen);

    double factor() const { return factor_; }
    bool drawsSmaller() const { return factor_ != 1; }
    // The window pixels of a rectangle in twips: one on the screen itself is drawn smaller about the
    // screen's centre, one inside a container from the container's corner.
    QRect pixels(const QRect& twips, bool onScreen) const;
    // The point in twips under a point of the window: of the screen itself, or inside a control
    // from its corner.
    QPoint twips(const QPointF& pixel, bool onScreen) const;
    // A font of a Qt widget, which draws itself, made smaller with the screen.
    QFont font(const QFont& designed) const;

private:
    // Window pixels from the screen's own pixels: the centre stays where it is.
    double shift(int screenTwips) const;
    double factor_ = 1;
    QSize screen_;
};

// The smallest factor a screen is drawn at: below it the game's smallest texts could no longer
// be read, and the screen is cut instead.
constexpr double kSmallestZoom = 0.6;

// The factor that shows a frame of `frame` twips whole on a screen of `screen` twips: 1 when it
// fits, never below kSmallestZoom.
double zoomToShow(const QSize& frame, const QSize& screen);

}  // namespace vb
