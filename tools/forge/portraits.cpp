// The three race portraits of the creation wizard: head and shoulders, lit from the top left.
#include <QLinearGradient>
#include <QRadialGradient>

#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

constexpr int kWidth = 81, kHeight = 89;  // the portrait box, 1215 x 1335 twips
const QColor kSkin(0xe8, 0xb8, 0x90);

void paintBackdrop(QPainter& p, QColor tone) {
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
    QPainterPath body(QPointF(4, kHeight));
    body.cubicTo(6, 66, 20, 60, 40.5, 60);
    body.cubicTo(61, 60, 75, 66, 77, kHeight);
    body.closeSubpath();
    fillOutlined(p, body, cloth);
}

void paintFace(QPainter& p, QPointF centre) {
    QRadialGradient skin(centre - QPointF(4, 5), 16);
    skin.setColorAt(0, kSkin.lighter(110));
    skin.setColorAt(1, kSkin.darker(130));
    fillOutlined(p, ellipse(centre, 12, 14), skin);
    for (qreal dx : {-4.5, 4.5}) p.fillPath(ellipse(centre + QPointF(dx, -1), 1.4, 1.6), QColor(0x20, 0x18, 0x14));
}

void paintMage(QPainter& p) {
    paintBackdrop(p, QColor(0x30, 0x3c, 0x90));
    QLinearGradient robe(0, 60, 0, kHeight);
    robe.setColorAt(0, QColor(0x4a, 0x4a, 0xc0));
    robe.setColorAt(1, QColor(0x1a, 0x1a, 0x5a));
    paintShoulders(p, robe);
    fillOutlined(p, polygonPath({{70, 20}, {73, 20}, {73, kHeight}, {70, kHeight}}), QColor(0x7a, 0x4e, 0x26));  // staff
    QRadialGradient orb(QPointF(71, 15), 7);
    orb.setColorAt(0, QColor(0xe0, 0xff, 0xff));
    orb.setColorAt(1, QColor(0x30, 0xa0, 0xff));
    fillOutlined(p, ellipse(QPointF(71.5, 15), 5.5, 5.5), orb);
    paintFace(p, QPointF(40.5, 44));
    fillOutlined(p, polygonPath({{29, 48}, {52, 48}, {47, 74}, {40.5, 80}, {34, 74}}), QColor(0xea, 0xea, 0xee));  // beard
    QLinearGradient hat(20, 0, 60, 0);
    hat.setColorAt(0, QColor(0x5a, 0x5a, 0xd8));
    hat.setColorAt(1, QColor(0x22, 0x22, 0x78));
    fillOutlined(p, polygonPath({{24, 34}, {44, 2}, {50, 8}, {57, 34}}), hat);
    fillOutlined(p, ellipse(QPointF(40.5, 34), 22, 4.5), hat);
    p.setPen(QColor(0xff, 0xe8, 0x80));
    for (const QPointF star : {QPointF(38, 20), QPointF(46, 26), QPointF(43, 13)}) p.drawPoint(star);
}

void paintBarbarian(QPainter& p) {
    paintBackdrop(p, QColor(0x8a, 0x3a, 0x22));
    fillOutlined(p, polygonPath({{6, 10}, {10, 8}, {24, 70}, {20, 72}}), QColor(0x6a, 0x44, 0x24));  // axe haft
    fillOutlined(p, polygonPath({{2, 12}, {10, 4}, {18, 14}, {10, 22}}), QColor(0xb8, 0xc0, 0xc8));
    QLinearGradient fur(0, 58, 0, kHeight);
    fur.setColorAt(0, QColor(0x9a, 0x6a, 0x3a));
    fur.setColorAt(1, QColor(0x4a, 0x2e, 0x16));
    paintShoulders(p, fur);
    fillOutlined(p, ellipse(QPointF(40.5, 40), 17, 19), QColor(0x8a, 0x4a, 0x1c));  // wild hair
    paintFace(p, QPointF(40.5, 44));
    fillOutlined(p, polygonPath({{29, 50}, {52, 50}, {49, 64}, {40.5, 68}, {32, 64}}), QColor(0xa0, 0x56, 0x20));  // beard
    QLinearGradient iron(0, 24, 0, 36);
    iron.setColorAt(0, QColor(0xc0, 0xc4, 0xcc));
    iron.setColorAt(1, QColor(0x60, 0x64, 0x70));
    QPainterPath helm(QPointF(26, 36));
    helm.cubicTo(26, 20, 55, 20, 55, 36);
    helm.closeSubpath();
    fillOutlined(p, helm, iron);
    for (qreal side : {-1.0, 1.0}) {  // horns
        const qreal x = 40.5 + side * 14;
        fillOutlined(p, polygonPath({{x, 28}, {x + side * 12, 20}, {x + side * 14, 6}, {x + side * 5, 33}}), QColor(0xf0, 0xe6, 0xc8));
    }
}

void paintPaladin(QPainter& p) {
    paintBackdrop(p, QColor(0xb0, 0x8a, 0x30));
    QLinearGradient steel(0, 58, 0, kHeight);
    steel.setColorAt(0, QColor(0xe8, 0xec, 0xf2));
    steel.setColorAt(1, QColor(0x70, 0x78, 0x88));
    paintShoulders(p, steel);
    fillOutlined(p, polygonPath({{28, 64}, {53, 64}, {53, kHeight}, {28, kHeight}}), QColor(0xf4, 0xf0, 0xe4));  // tabard
    fillOutlined(p, polygonPath({{38.5, 67}, {42.5, 67}, {42.5, 88}, {38.5, 88}}), QColor(0xc8, 0x24, 0x20), 0.6);
    fillOutlined(p, polygonPath({{32, 72}, {49, 72}, {49, 76}, {32, 76}}), QColor(0xc8, 0x24, 0x20), 0.6);
    paintFace(p, QPointF(40.5, 42));
    QPainterPath helm(QPointF(25, 44));
    helm.cubicTo(24, 16, 57, 16, 56, 44);
    helm.lineTo(52, 44);
    helm.cubicTo(52, 32, 29, 32, 29, 44);
    helm.closeSubpath();
    QLinearGradient shine(25, 0, 56, 0);
    shine.setColorAt(0, QColor(0xf8, 0xfa, 0xff));
    shine.setColorAt(1, QColor(0x78, 0x80, 0x92));
    fillOutlined(p, helm, shine);
    fillOutlined(p, polygonPath({{38, 14}, {43, 14}, {46, 2}, {35, 4}}), QColor(0xd8, 0x30, 0x28));  // plume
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
