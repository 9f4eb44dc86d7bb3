// "epilog.jpg": dusk over Seladon, the royal city, with the hero's sword planted before it.
#include <QLinearGradient>
#include <QRadialGradient>

#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

// Twips divide by 15 to give pixels: 4815 / 15 = 321 and 3855 / 15 = 257.
constexpr int kWidth = 321, kHeight = 257;  // the epilogue picture box, 4815 x 3855 twips
const QColor kShadow(0x1c, 0x14, 0x24);

void paintCity(QPainter& p) {
    // The skyline starts on the hill line at y 190. Before each tower it runs along the wall top
    // at y 150, and it comes back down at x 262; closing the path fills everything under the
    // towers.
    QPainterPath city(QPointF(60, 190));
    const struct { qreal x, width, top; } towers[] = {
        {80, 16, 120}, {104, 12, 140}, {124, 22, 96}, {152, 30, 110}, {188, 20, 90}, {214, 14, 132}, {234, 18, 118}};
    for (const auto& tower : towers) {
        city.lineTo(tower.x, 150);
        city.lineTo(tower.x, tower.top);
        // The apex rises one tower width above the tower's top, so {124, 22, 96} puts it at (135,
        // 74).
        city.lineTo(tower.x + tower.width / 2, tower.top - tower.width);  // pointed roof
        city.lineTo(tower.x + tower.width, tower.top);
        city.lineTo(tower.x + tower.width, 150);
    }
    city.lineTo(262, 190);
    city.closeSubpath();
    p.fillPath(city, kShadow);
    p.setPen(QColor(0xff, 0xd8, 0x70));  // lit windows
    for (const QPointF window : {QPointF(131, 110), QPointF(139, 124), QPointF(165, 126), QPointF(196, 104),
                                 QPointF(240, 132), QPointF(88, 134)})
        p.drawRect(QRectF(window, QSizeF(1.5, 3)));
}

void paintSword(QPainter& p) {
    // The ramp spans x 0 to 8 and repeats. Since 278 mod 8 is 6, the blade's left edge starts
    // three quarters of the way along the ramp, wraps to the light end at x 280 and darkens
    // towards x 286.
    QLinearGradient steel(0, 0, 8, 0);
    steel.setColorAt(0, QColor(0xd0, 0xd8, 0xe8));
    steel.setColorAt(1, QColor(0x60, 0x68, 0x7a));
    steel.setSpread(QGradient::RepeatSpread);
    fillOutlined(p, polygonPath({{278, 160}, {286, 160}, {286, 232}, {278, 232}}), steel);  // its point is in the ground
    QPainterPath mound;
    // The mound is painted after the blade, so the blade's bottom end at y 232 disappears under
    // the earth.
    mound.addEllipse(QPointF(282, 233), 10, 3);
    p.fillPath(mound, QColor(0x2a, 0x1e, 0x14));
    // The guard is 32 wide and centred on the blade's middle, x 282. The grip stands above it, and
    // the pommel of radius 4 at y 133 overlaps the grip's top by one pixel.
    fillOutlined(p, polygonPath({{266, 154}, {298, 154}, {298, 160}, {266, 160}}), QColor(0xd8, 0xa8, 0x48));
    fillOutlined(p, polygonPath({{279.5, 136}, {284.5, 136}, {284.5, 154}, {279.5, 154}}), QColor(0x6a, 0x3a, 0x1e));
    QPainterPath pommel;
    pommel.addEllipse(QPointF(282, 133), 4, 4);
    fillOutlined(p, pommel, QColor(0xd8, 0xa8, 0x48));
}

}  // namespace

QImage epilogueScene() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient dusk(0, 0, 0, 190);
    dusk.setColorAt(0, QColor(0x28, 0x24, 0x5a));
    dusk.setColorAt(0.55, QColor(0xc0, 0x5a, 0x5a));
    dusk.setColorAt(1, QColor(0xff, 0xc0, 0x6a));
    p.fillRect(image.rect(), dusk);
    // A fixed seed scatters the 40 stars in the same places on every build, all within the top 70
    // rows.
    Dice dice(9);
    p.setPen(QColor(0xf0, 0xf0, 0xff));
    for (int i = 0; i < 40; ++i) p.drawPoint(QPointF(dice.real(0, kWidth), dice.real(0, 70)));
    // The glow fades to alpha 0 at radius 70. Around x 160 that reaches exactly 90 and 230, the
    // edges of the filled rectangle, so no hard side edge shows.
    QRadialGradient sun(QPointF(160, 190), 70);
    sun.setColorAt(0, QColor(255, 246, 200));
    sun.setColorAt(0.3, QColor(255, 210, 120, 200));
    sun.setColorAt(1, QColor(255, 160, 90, 0));
    p.fillRect(QRectF(90, 120, 140, 80), sun);
    // The city goes after the sky and sun so it stands dark against the glow, and before the hill
    // so the hill covers its base.
    paintCity(p);
    QPainterPath hill(QPointF(0, kHeight));
    hill.lineTo(0, 196);
    hill.cubicTo(90, 176, 220, 180, kWidth, 200);
    hill.lineTo(kWidth, kHeight);
    hill.closeSubpath();
    QLinearGradient grass(0, 180, 0, kHeight);
    grass.setColorAt(0, QColor(0x3a, 0x4a, 0x2a));
    grass.setColorAt(1, QColor(0x14, 0x1c, 0x10));
    p.fillPath(hill, grass);
    QPainterPath road(QPointF(150, 190));  // the road home, winding up to the gate
    road.cubicTo(120, 210, 200, 230, 150, kHeight);
    // A flat cap stops the stroke exactly at the path's ends instead of running past the image's
    // bottom edge.
    p.strokePath(road, QPen(QColor(0x8a, 0x72, 0x52), 6, Qt::SolidLine, Qt::FlatCap));
    paintSword(p);
    return image;
}

}  // namespace forge
