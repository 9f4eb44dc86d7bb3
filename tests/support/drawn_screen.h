#pragma once
// A screen's window drawn as a desktop of a given scale shows it, for tests that look at pixels.
#include <QImage>

namespace vb {
class Form;
}

// The screen's window at `scale` device pixels to the pixel on black, moved right and down by
// `shift` pixels (so a test can lay every control once on either side of a device pixel's edge).
QImage drawnScreen(vb::Form& screen, qreal scale, int shift = 0);
