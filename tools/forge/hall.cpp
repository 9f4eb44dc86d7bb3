// "Portaly.jpg": the Hall of Portals in Seladon, a vaulted stone hall with twelve glowing niches.
// The niches stand where the town puts the twelve portal buttons, so each button sits in one.
#include <QLinearGradient>
#include <QRadialGradient>

#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

constexpr int kWidth = 305, kHeight = 257;  // the hall picture box, 4575 x 3855 twips

// Top-left corners of the portal buttons in twips; each button is 210 twips square.
constexpr QPoint kPortals[12] = {{970, 330},  {1920, 200}, {520, 1230},  {1380, 1170},
                                 {2400, 1090}, {200, 2040}, {980, 2050},  {1940, 2060},
                                 {3060, 2070}, {520, 2880}, {1380, 2960}, {2400, 3040}};

// The glow tells the land behind the portal: forest worlds, desert worlds, the burning worlds.
QColor glowOf(int world) {
    if (world <= 5) return QColor(0x6c, 0xe8, 0x9a);
    if (world <= 10) return QColor(0xf4, 0xc8, 0x5a);
    return QColor(0xff, 0x5a, 0x32);
}

void paintMasonry(QPainter& p) {
    QLinearGradient depth(0, 0, 0, kHeight);
    depth.setColorAt(0, QColor(0x1e, 0x1c, 0x26));
    depth.setColorAt(1, QColor(0x3a, 0x34, 0x38));
    p.fillRect(0, 0, kWidth, kHeight, depth);
    Dice dice(1207);
    for (int row = 0; row * 12 < kHeight; ++row) {
        const int offset = (row % 2) * 14;
        for (int x = -offset; x < kWidth; x += 28) {
            const int shade = dice.integer(-8, 8);
            p.fillRect(x + 1, row * 12 + 1, 26, 10, QColor(0x3c + shade, 0x38 + shade, 0x42 + shade, 90));
        }
    }
}

// A torch-lit pillar in the empty right part of the hall.
void paintPillar(QPainter& p, qreal x) {
    QLinearGradient stone(x - 14, 0, x + 14, 0);
    stone.setColorAt(0, QColor(0x8a, 0x84, 0x80));
    stone.setColorAt(1, QColor(0x38, 0x34, 0x38));
    fillOutlined(p, polygonPath({{x - 11, 30}, {x + 11, 30}, {x + 11, 240}, {x - 11, 240}}), stone);
    fillOutlined(p, polygonPath({{x - 16, 22}, {x + 16, 22}, {x + 16, 30}, {x - 16, 30}}), stone);
    fillOutlined(p, polygonPath({{x - 16, 240}, {x + 16, 240}, {x + 16, 250}, {x - 16, 250}}), stone);
    QRadialGradient fire(QPointF(x, 92), 34);
    fire.setColorAt(0, QColor(255, 200, 90, 200));
    fire.setColorAt(1, QColor(255, 120, 40, 0));
    p.fillRect(QRectF(x - 34, 58, 68, 68), fire);
    fillOutlined(p, polygonPath({{x - 4, 100}, {x + 4, 100}, {x + 2, 112}, {x - 2, 112}}), QColor(0x5a, 0x36, 0x1e));
    fillOutlined(p, polygonPath({{x - 5, 100}, {x, 84}, {x + 5, 100}}), QColor(0xff, 0xb0, 0x40), 0.6);
}

// The road of the journey: a faint golden line from each world's portal to the next one's.
void paintJourney(QPainter& p, const QList<QPointF>& centres) {
    QPainterPath road(centres.first());
    for (const QPointF& centre : centres) road.lineTo(centre);
    p.strokePath(road, QPen(QColor(0xd8, 0xb0, 0x60, 90), 1.6, Qt::DashLine));
}

void paintNiche(QPainter& p, QPointF centre, QColor glow) {
    QPainterPath rim;
    rim.addEllipse(centre, 14, 14);
    QRadialGradient stone(centre - QPointF(4, 4), 18);
    stone.setColorAt(0, QColor(0x9a, 0x92, 0x8a));
    stone.setColorAt(1, QColor(0x4a, 0x44, 0x42));
    fillOutlined(p, rim, stone);
    QPainterPath hole;
    hole.addEllipse(centre, 10.5, 10.5);
    QRadialGradient light(centre, 10.5);
    light.setColorAt(0, glow.lighter(150));
    light.setColorAt(0.6, glow);
    light.setColorAt(1, glow.darker(300));
    fillOutlined(p, hole, light, 0.8);
}

}  // namespace

QImage portalHallScene() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintMasonry(p);
    paintPillar(p, 272);
    QList<QPointF> centres;
    for (const QPoint corner : kPortals) centres.append(QPointF((corner.x() + 105) / 15.0, (corner.y() + 105) / 15.0));
    paintJourney(p, centres);
    for (int world = 1; world <= 12; ++world) paintNiche(p, centres[world - 1], glowOf(world));
    return image;
}

}  // namespace forge
