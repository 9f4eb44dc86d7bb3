// The three race portraits of the creation wizard: head and shoulders, lit from the top left.
#include <QLinearGradient>
#include <QRadialGradient>

#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

// Twips divide by 15: 1215 / 15 = 81 and 1335 / 15 = 89.
constexpr int kWidth = 81, kHeight = 89;  // the portrait box, 1215 x 1335 twips
const QColor kSkin(0xe8, 0xb8, 0x90);

void paintBackdrop(QPainter& p, QColor tone) {
    // The light spot sits up and left. The corner (81, 89) is about 78 pixels away, beyond the
    // radius of 75, so it takes the darkest end colour.
    QRadialGradient backdrop(QPointF(30, 30), 75);
    backdrop.setColorAt(0, tone.lighter(140));
    backdrop.setColorAt(1, tone.darker(260));
    p.fillRect(0, 0, kWidth, kHeight, backdrop);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

void paintShoulders(QPainter& p, const QBrush& cloth) {
    // The curves rise from the bottom edge to the neck at x 40.5, the middle of the 81-pixel
    // width, and mirror each other. Closing the path runs along the bottom edge.
    QPainterPath body(QPointF(4, kHeight));
    body.cubicTo(6, 66, 20, 60, 40.5, 60);
    body.cubicTo(61, 60, 75, 66, 77, kHeight);
    body.closeSubpath();
    fillOutlined(p, body, cloth);
}

void paintFace(QPainter& p, QPointF centre) {
    // The highlight is set 4 up and 5 left of the centre, and its radius of 16 covers the whole 12
    // by 14 face.
    QRadialGradient skin(centre - QPointF(4, 5), 16);
    skin.setColorAt(0, kSkin.lighter(110));
    skin.setColorAt(1, kSkin.darker(130));
    fillOutlined(p, ellipse(centre, 12, 14), skin);
    // The eyes sit 4.5 to either side of the centre and one pixel above it.
    for (qreal dx : {-4.5, 4.5}) p.fillPath(ellipse(centre + QPointF(dx, -1), 1.4, 1.6), QColor(0x20, 0x18, 0x14));
}

void paintMage(QPainter& p) {
    paintBackdrop(p, QColor(0x30, 0x3c, 0x90));
    QLinearGradient robe(0, 60, 0, kHeight);
    robe.setColorAt(0, QColor(0x4a, 0x4a, 0xc0));
    robe.setColorAt(1, QColor(0x1a, 0x1a, 0x5a));
    paintShoulders(p, robe);
    // The staff is drawn after the robe, so it lies over the right shoulder down to the bottom
    // edge.
    fillOutlined(p, polygonPath({{70, 20}, {73, 20}, {73, kHeight}, {70, kHeight}}), QColor(0x7a, 0x4e, 0x26));  // staff
    QRadialGradient orb(QPointF(71, 15), 7);
    orb.setColorAt(0, QColor(0xe0, 0xff, 0xff));
    orb.setColorAt(1, QColor(0x30, 0xa0, 0xff));
    fillOutlined(p, ellipse(QPointF(71.5, 15), 5.5, 5.5), orb);
    paintFace(p, QPointF(40.5, 44));
    // The beard is drawn after the face so it covers the chin.
    fillOutlined(p, polygonPath({{29, 48}, {52, 48}, {47, 74}, {40.5, 80}, {34, 74}}), QColor(0xea, 0xea, 0xee));  // beard
    QLinearGradient hat(20, 0, 60, 0);
    hat.setColorAt(0, QColor(0x5a, 0x5a, 0xd8));
    hat.setColorAt(1, QColor(0x22, 0x22, 0x78));
    // The cone's tip is cut between (44, 2) and (50, 8), which gives it a slanted top. The brim
    // after it covers the cone's base.
    fillOutlined(p, polygonPath({{24, 34}, {44, 2}, {50, 8}, {57, 34}}), hat);
    fillOutlined(p, ellipse(QPointF(40.5, 34), 22, 4.5), hat);
    p.setPen(QColor(0xff, 0xe8, 0x80));
    // The stars are single points in the pen colour, painted last so they lie on the hat.
    for (const QPointF star : {QPointF(38, 20), QPointF(46, 26), QPointF(43, 13)}) p.drawPoint(star);
}

void paintBarbarian(QPainter& p) {
    paintBackdrop(p, QColor(0x8a, 0x3a, 0x22));
    // The haft is drawn before the fur, so the shoulders cover its lower end.
    fillOutlined(p, polygonPath({{9, 6}, {13, 5}, {25, 72}, {21, 73}}), QColor(0x6a, 0x44, 0x24));  // axe haft
    QPainterPath blade(QPointF(8, 8));
    // The curve reaches x -2, past the left edge, so the image clips the blade's outer bulge.
    blade.cubicTo(0, 10, -2, 22, 4, 30);
    blade.lineTo(13, 20);
    blade.closeSubpath();
    fillOutlined(p, blade, QColor(0xc0, 0xc8, 0xd0));
    QLinearGradient fur(0, 58, 0, kHeight);
    fur.setColorAt(0, QColor(0x9a, 0x6a, 0x3a));
    fur.setColorAt(1, QColor(0x4a, 0x2e, 0x16));
    paintShoulders(p, fur);
    const QColor hair(0x8a, 0x4a, 0x1c);
    // The hair is drawn before the face, so it shows only around the face's sides and below it.
    fillOutlined(p, polygonPath({{26, 34}, {55, 34}, {58, 62}, {52, 58}, {50, 66}, {31, 66}, {29, 58}, {23, 62}}), hair);
    paintFace(p, QPointF(40.5, 44));
    fillOutlined(p, polygonPath({{29, 50}, {52, 50}, {49, 64}, {40.5, 68}, {32, 64}}), hair.lighter(115));  // beard
    QLinearGradient iron(0, 24, 0, 36);
    iron.setColorAt(0, QColor(0xc0, 0xc4, 0xcc));
    iron.setColorAt(1, QColor(0x60, 0x64, 0x70));
    QPainterPath helm(QPointF(26, 36));
    helm.cubicTo(26, 20, 55, 20, 55, 36);
    helm.closeSubpath();
    fillOutlined(p, helm, iron);
    // side mirrors every x offset about 40.5, so the horns start at x 27.5 and 53.5 and curl
    // outward and up to y 12.
    for (qreal side : {-1.0, 1.0}) {  // horns curving up from the helmet's sides
        const qreal x = 40.5 + side * 13;
        QPainterPath horn(QPointF(x, 33));
        horn.cubicTo(x + side * 12, 32, x + side * 15, 22, x + side * 13, 12);
        horn.cubicTo(x + side * 10, 20, x + side * 6, 25, x - side * 1, 26);
        horn.closeSubpath();
        fillOutlined(p, horn, QColor(0xf0, 0xe6, 0xc8));
    }
}

void paintPaladin(QPainter& p) {
    paintBackdrop(p, QColor(0xb0, 0x8a, 0x30));
    QLinearGradient steel(0, 58, 0, kHeight);
    steel.setColorAt(0, QColor(0xe8, 0xec, 0xf2));
    steel.setColorAt(1, QColor(0x70, 0x78, 0x88));
    paintShoulders(p, steel);
    // The pauldrons share the body's steel gradient, whose stops are set in image coordinates from
    // y 58 down.
    for (qreal x : {14.0, 67.0}) fillOutlined(p, ellipse(QPointF(x, 68), 11, 7), steel);  // pauldrons
    fillOutlined(p, polygonPath({{28, 64}, {53, 64}, {53, kHeight}, {28, kHeight}}), QColor(0xf4, 0xf0, 0xe4));  // tabard
    QPainterPath cross = polygonPath({{38.5, 67}, {42.5, 67}, {42.5, 88}, {38.5, 88}});
    cross.addPath(polygonPath({{32, 72}, {49, 72}, {49, 76}, {32, 76}}));
    // The two bars overlap. A winding fill with simplified() merges them into one outline, so the
    // stroke does not draw their inner edges across the cross.
    cross.setFillRule(Qt::WindingFill);
    fillOutlined(p, cross.simplified(), QColor(0xc8, 0x24, 0x20), 0.6);
    paintFace(p, QPointF(40.5, 44));
    // The plume is drawn before the helmet, so the helmet hides its root.
    QPainterPath plume(QPointF(40, 22));  // sweeps back from the crest
    plume.cubicTo(44, 8, 58, 4, 66, 14);
    plume.cubicTo(56, 10, 48, 16, 45, 24);
    plume.closeSubpath();
    fillOutlined(p, plume, QColor(0xd8, 0x30, 0x28));
    // The dome runs from (26, 50) to (55, 50), and the cut between x 30 and 51 below y 38 leaves
    // an opening. The face drawn earlier shows through it.
    QPainterPath helm(QPointF(26, 50));
    helm.cubicTo(22, 16, 59, 16, 55, 50);
    helm.lineTo(51, 50);
    helm.lineTo(51, 38);
    helm.lineTo(30, 38);
    helm.lineTo(30, 50);
    helm.closeSubpath();
    QLinearGradient shine(25, 0, 56, 0);
    shine.setColorAt(0, QColor(0xf8, 0xfa, 0xff));
    shine.setColorAt(1, QColor(0x78, 0x80, 0x92));
    fillOutlined(p, helm, shine);
    // The nose guard hangs from the opening's top edge at y 36 down to y 49.
    fillOutlined(p, polygonPath({{39, 36}, {42, 36}, {42, 49}, {39, 49}}), shine);  // nose guard
}

}  // namespace

QImage portraitScene(Race race) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (race) {
    case Race::Mage: paintMage(p); break;
    case Race::Barbarian: paintBarbarian(p); break;
    case Race::Paladin: paintPaladin(p); break;
    }
    return image;
}

}  // namespace forge
