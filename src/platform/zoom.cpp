/*
 * Converts rectangles, points and fonts between the screen's twips and window pixels. When the
 * factor is not 1, it scales them about the screen's centre for the screen itself, or from the
 * corner inside a container. zoomToShow picks the factor that fits a frame.
 */
#include "platform/zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/picture.h"

namespace vb {

Zoom::Zoom(double factor, const QSize& screen) : factor_(factor), screen_(screen) {}

// The pixels that scaling takes off the screen's length, halved so the smaller screen sits
// centred: at factor 0.6 a fifth of the length is left empty on each side.
double Zoom::shift(int screenTwips) const { return screenTwips * (1 - factor_) / (2.0 * kTwipsPerPixel); }

QRect Zoom::pixels(const QRect& twips, bool onScreen) const {
    if (!drawsSmaller()) {
        const int x = px(twips.x()), y = px(twips.y());
        return QRect(x, y, std::max(0, px(twips.x() + twips.width()) - x),
                     std::max(0, px(twips.y() + twips.height()) - y));
    }
    // A rectangle inside a container is measured from the container's corner, so only the screen
    // itself is shifted.
    const double dx = onScreen ? shift(screen_.width()) : 0, dy = onScreen ? shift(screen_.height()) : 0;
    const auto at = [this](double shift, int t) { return int(std::lround(shift + t * factor_ / kTwipsPerPixel)); };
    // A control a pixel wide of its own (a line, a rule) keeps one pixel of the window: rounded
    // alone, both of its edges could fall on one pixel, and the line was gone.
    const auto length = [&at](double shift, int from, int twips) {
        const int own = px(from + twips) - px(from);
        // A length that is zero in the screen's own pixels may still shrink to zero.
        return std::max({0, std::min(own, 1), at(shift, from + twips) - at(shift, from)});
    };
    return QRect(at(dx, twips.x()), at(dy, twips.y()), length(dx, twips.x(), twips.width()),
                 length(dy, twips.y(), twips.height()));
}

QPoint Zoom::twips(const QPointF& pixel, bool onScreen) const {
    if (!drawsSmaller()) return QPoint(tw(int(pixel.x())), tw(int(pixel.y())));
    const double dx = onScreen ? shift(screen_.width()) : 0, dy = onScreen ? shift(screen_.height()) : 0;
    // This inverts the shift and scale of pixels(). The floor sends a point left of or above the
    // origin to a negative twip, rather than rounding it toward zero.
    return QPoint(tw(int(std::floor((pixel.x() - dx) / factor_))), tw(int(std::floor((pixel.y() - dy) / factor_))));
}

QFont Zoom::font(const QFont& designed) const {
    // A font sized in points has no pixel size and comes back unchanged. A scaled size is never
    // below one pixel.
    if (!drawsSmaller() || designed.pixelSize() <= 0) return designed;
    QFont smaller(designed);
    smaller.setPixelSize(std::max(1, int(std::lround(designed.pixelSize() * factor_))));
    return smaller;
}

double zoomToShow(const QSize& frame, const QSize& screen) {
    // An empty frame fits anywhere, and this also avoids dividing by a zero width or height.
    if (frame.isEmpty()) return 1;
    // A frame of 20000 by 15000 twips on a screen of 16000 by 12000 gives 0.8. A frame twice the
    // screen gives 0.5, raised to kSmallestZoom.
    const double fit = std::min({1.0, double(screen.width()) / frame.width(), double(screen.height()) / frame.height()});
    return std::max(kSmallestZoom, fit);
}

}  // namespace vb
