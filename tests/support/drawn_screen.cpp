/*
 * Renders the form's window into an RGB32 image sized (window + shift) times `scale` at that pixel
 * ratio, black wherever the shifted window leaves uncovered.
 */
#include "support/drawn_screen.h"

#include <QWidget>

#include "platform/form.h"

QImage drawnScreen(vb::Form& screen, qreal scale, int shift) {
    QWidget* window = screen.widget();
    QImage image((window->size() + QSize(shift, shift)) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    window->render(&image, QPoint(shift, shift));
    return image;
}
