#include "platform/accentroom.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace vb {

namespace {
// The first row of the picture with any ink; the height when there is none.
int firstInkedRow(const QImage& picture) {
    for (int row = 0; row < picture.height(); ++row) {
        const uchar* line = picture.constScanLine(row);
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] != 0) return row;
    }
    return picture.height();
}
}  // namespace

int accentRoom(const QFont& font, qreal scale) {
    // Every label asks whenever it is drawn: the capitals are drawn once for a font and scale (to
    // a hundredth: a widget on a screen drawn smaller is scaled by its own rounded size).
    static QHash<QString, int> known;
    scale = std::round(scale * 100) / 100;
    const QString key = font.key() + '\n' + QString::number(scale);
    if (const auto it = known.constFind(key); it != known.cend()) return *it;

    static const QString capitals = QString::fromUtf8("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    const QFontMetricsF metrics(font);
    // Drawn as a label draws its text, from the top of its line, with a line's height above it.
    const int lineTop = int(std::ceil(metrics.height()));
    const QSizeF size(metrics.horizontalAdvance(capitals) + 2 * lineTop, 3 * lineTop);
    QImage picture((size * scale).toSize() + QSize(1, 1), QImage::Format_Alpha8);
    picture.setDevicePixelRatio(scale);
    picture.fill(0);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(QRectF(lineTop, lineTop, size.width() - lineTop, 2 * lineTop), Qt::AlignLeft | Qt::AlignTop,
                         capitals);
    }
    // Half a device pixel more: a label's top may fall between two device pixels, and the row it
    // cuts through is not its own.
    const qreal above = (lineTop * scale - firstInkedRow(picture) + 0.5) / scale;
    const int room = std::max(0, int(std::ceil(above - 1e-6)));
    known.insert(key, room);
    return room;
}

}  // namespace vb
