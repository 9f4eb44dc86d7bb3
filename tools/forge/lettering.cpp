// The logo and the credits' title: the game's name in gold script on the night-blue emblem.
#include <QLinearGradient>
#include <QRadialGradient>

#include "fonts.h"
#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

const QColor kNight(0x0b, 0x0e, 0x1c);
const QColor kGold(0xe2, 0xbb, 0x62);

// The ramp runs pale, gold, then dark from top to bottom. Callers pass each shape's own vertical
// extent, so every shape gets the whole ramp.
QLinearGradient goldGradient(qreal top, qreal bottom) {
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, QColor(0xff, 0xec, 0xb0));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1.0, QColor(0x9a, 0x6a, 0x22));
    return gold;
}

// Text as a path, filled with gold and outlined dark, centred on (cx, baseline).
void paintGoldText(QPainter& p, const QString& text, const QFont& font, qreal cx, qreal baseline) {
    QPainterPath path;
    // addText places the baseline at y 0, so box.top() is negative. The translation centres the
    // glyphs' ink horizontally on cx and puts the baseline at baseline.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(cx - box.center().x(), baseline);
    // The order is a soft shadow one pixel down and right, then the dark outline, then the fill,
    // so the gold covers the inner half of both strokes.
    p.strokePath(path.translated(1.2, 1.2), QPen(QColor(0, 0, 0, 200), 2.4));
    p.strokePath(path, QPen(QColor(0x2a, 0x18, 0x06), 1.6));
    p.fillPath(path, goldGradient(baseline + box.top(), baseline + box.bottom()));
}

// The sword is drawn with the hilt at the origin and the blade along +y. Rotating by -90 turns the
// blade towards +x, so the left credits sword at x 40 reaches x 136. Rotating by +90 sends the
// right one from 369 back to 273.
void paintSword(QPainter& p, QPointF hilt, qreal length, qreal angleDegrees) {
    // save and restore keep the translation and rotation from reaching anything drawn after the
    // sword.
    p.save();
    p.translate(hilt);
    p.rotate(angleDegrees);
    QLinearGradient steel(-2.5, 0, 2.5, 0);
    steel.setColorAt(0, QColor(0x9a, 0xa4, 0xb4));
    steel.setColorAt(0.5, QColor(0xf2, 0xf6, 0xff));
    steel.setColorAt(1, QColor(0x6a, 0x72, 0x84));
    // The blade is 5 wide and narrows to its point over the last 6 pixels.
    fillOutlined(p, polygonPath({{-2.5, 0}, {2.5, 0}, {2.5, length - 6}, {0, length}, {-2.5, length - 6}}), steel);
    fillOutlined(p, polygonPath({{-11, -3}, {11, -3}, {11, 1}, {-11, 1}}), goldGradient(-3, 1));
    fillOutlined(p, polygonPath({{-1.8, -12}, {1.8, -12}, {1.8, -3}, {-1.8, -3}}), QColor(0x5a, 0x32, 0x1a));
    QPainterPath pommel;
    pommel.addEllipse(QPointF(0, -14), 3, 3);
    fillOutlined(p, pommel, goldGradient(-17, -11));
    p.restore();
}

}  // namespace

QImage logoScene() {
    // The image starts black because the round emblem leaves its corners unpainted.
    QImage image(112, 104, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow's centre sits up and left of the emblem's centre (56, 50), as the light falls from
    // the top left.
    QRadialGradient glow(QPointF(50, 42), 52);
    glow.setColorAt(0, QColor(0x2c, 0x38, 0x6a));
    glow.setColorAt(1, kNight);
    QPainterPath emblem;
    emblem.addEllipse(QPointF(56, 50), 44, 44);
    p.fillPath(emblem, glow);
    p.strokePath(emblem, QPen(kGold, 2.2));
    QPainterPath inner;
    inner.addEllipse(QPointF(56, 50), 39.5, 39.5);
    p.strokePath(inner, QPen(QColor(0x8a, 0x66, 0x2a), 0.8));
    // The blade runs from y 20 down to y 86, inside the emblem whose edge is at 94. It is drawn
    // before the name so the lettering lies across it.
    paintSword(p, QPointF(56, 20), 66, 0);
    paintGoldText(p, "Varhelin", fontOf(Typeface::Script, 30), 56, 64);
    return image;
}

QImage creditsTitleScene() {
    QImage image(409, 97, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient night(0, 0, 0, 97);
    night.setColorAt(0, kNight);
    night.setColorAt(0.5, QColor(0x1c, 0x24, 0x48));
    night.setColorAt(1, kNight);
    p.fillRect(image.rect(), night);
    p.setPen(QPen(kGold, 1.4));
    // At the half-pixel y the 1.4-pixel line is centred on one pixel row.
    p.drawLine(QPointF(12, 6.5), QPointF(397, 6.5));
    p.drawLine(QPointF(12, 90.5), QPointF(397, 90.5));
    paintSword(p, QPointF(40, 48), 96, -90);
    paintSword(p, QPointF(369, 48), 96, 90);
    // 204.5 is the middle of the 409-pixel width.
    paintGoldText(p, "Varhelin", fontOf(Typeface::Script, 46), 204.5, 56);
    QFont caps = fontOf(Typeface::Serif, 12);
    // Absolute spacing adds 3 pixels between letters at every size.
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(caps);
    p.setPen(QColor(0xf6, 0xe7, 0xc1));
    p.drawText(QRectF(0, 62, 409, 22), Qt::AlignCenter, "AUTOŘI HRY");
    return image;
}

}  // namespace forge
