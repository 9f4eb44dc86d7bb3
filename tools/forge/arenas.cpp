// The fight backgrounds: a forest clearing, a desert and the burning land of worlds 11 and 12.
// The monster stands at 216, 216 (64 x 64), so each scene keeps open ground around that spot.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "scenes.h"

namespace forge {
namespace {

constexpr int kWidth = 517, kHeight = 305;  // the arena, 7760 x 4575 twips
// The sky ends and the hills rise at y = 150.
constexpr int kHorizon = 150;

struct Palette {
    // The six colours are the sky gradient's top and bottom, the far and near hills, and the
    // ground gradient's top and bottom.
    QColor skyTop, skyLow, far, near, groundTop, groundLow;
};

Palette paletteOf(Land land) {
    switch (land) {
    case Land::Forest: return {{0x4a, 0x86, 0xc8}, {0xc8, 0xe4, 0xf0}, {0x5a, 0x80, 0x8a}, {0x1e, 0x4a, 0x2a},
                               {0x5e, 0x9a, 0x3c}, {0x2e, 0x5c, 0x1e}};
    case Land::Desert: return {{0xe0, 0x8a, 0x3a}, {0xfa, 0xe0, 0x9a}, {0xc0, 0x7a, 0x4a}, {0xa8, 0x62, 0x30},
                               {0xe6, 0xc0, 0x74}, {0xb0, 0x82, 0x42}};
    case Land::Hell: return {{0x12, 0x04, 0x06}, {0x7a, 0x1a, 0x0c}, {0x2a, 0x12, 0x14}, {0x16, 0x0a, 0x0c},
                             {0x3a, 0x30, 0x30}, {0x1a, 0x14, 0x16}};
    }
    // A land outside the three cases gets default, invalid colours.
    return {};
}

// A ridge of hills across the picture, its height a sum of slow waves.
QPainterPath ridge(qreal base, qreal height, double phase) {
    // The path starts at the bottom-left, runs across the top of the hills and closes along the
    // bottom edge.
    QPainterPath path(QPointF(0, kHeight));
    // Points are spaced 4 pixels apart up to 520. The clamp folds the last one onto x = 517, so
    // the ridge reaches the right edge.
    for (int step = 0; step <= kWidth + 3; step += 4) {
        const int x = std::min(step, kWidth);  // the last point sits on the right edge
        // The wave factor stays between 0.6 − 0.25 − 0.15 = 0.2 and 1.0. For base 160 and height
        // 50, the top therefore runs between y 110 and 150.
        path.lineTo(x, base - height * (0.6 + 0.25 * std::sin(x / 53.0 + phase) + 0.15 * std::sin(x / 17.0 + 2 * phase)));
    }
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

void paintSkyAndGround(QPainter& p, const Palette& c) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, c.skyTop);
    sky.setColorAt(1, c.skyLow);
    // The sky is filled down to 180, past the gradient's end, so no gap is left behind the hills.
    // Below 150 the gradient's end colour pads the rest.
    p.fillRect(0, 0, kWidth, kHorizon + 30, sky);
    p.fillPath(ridge(kHorizon + 10, 50, 0.7), c.far);
    p.fillPath(ridge(kHorizon + 30, 30, 2.1), c.near);
    QLinearGradient ground(0, kHorizon + 30, 0, kHeight);
    ground.setColorAt(0, c.groundTop);
    ground.setColorAt(1, c.groundLow);
    QPainterPath field(QPointF(0, kHeight));
    field.lineTo(0, kHorizon + 40);
    // The ground's upper edge curves from y 190 at the left to 180 at the right and covers the
    // feet of both ridges.
    field.cubicTo(170, kHorizon + 20, 350, kHorizon + 50, kWidth, kHorizon + 30);
    field.lineTo(kWidth, kHeight);
    p.fillPath(field, ground);
    // A lit patch where the monster stands.
    QRadialGradient stage(QPointF(248, 270), 110, QPointF(248, 270));
    stage.setColorAt(0, QColor(255, 255, 230, 50));
    stage.setColorAt(1, QColor(255, 255, 230, 0));
    // The fill is clipped to x 100–400 and y 200 to the bottom edge, which cuts the glow off at
    // those edges.
    p.fillRect(100, 200, 300, 105, stage);
}

void paintTree(QPainter& p, qreal x, qreal foot, qreal size, Dice& dice) {
    // The trunk is a trapezoid reaching 0.4 of the tree's size above its foot.
    fillOutlined(p, polygonPath({{x - size * 0.06, foot}, {x + size * 0.06, foot}, {x + size * 0.05, foot - size * 0.4},
                                 {x - size * 0.05, foot - size * 0.4}}),
                 QColor(0x4a, 0x30, 0x1c));
    // Each tree draws two dice values for its leaf colour: hue 100–130 and value 90–140. The order
    // of dice calls therefore decides every later tree.
    const QColor leaf = QColor::fromHsv(100 + dice.integer(0, 30), 170, 90 + dice.integer(0, 50));
    for (int tier = 0; tier < 3; ++tier) {
        // Each of the three tiers sits 0.22 of the size higher and is narrower. Tier 0 is 0.32
        // wide on each side, and tier 2 is 0.18.
        const qreal top = foot - size * (0.45 + tier * 0.22);
        const qreal half = size * (0.32 - tier * 0.07);
        fillOutlined(p, polygonPath({{x - half, top + size * 0.12}, {x, top - size * 0.25}, {x + half, top + size * 0.12}}),
                     leaf.lighter(100 + tier * 12));
    }
}

void paintForest(QPainter& p) {
    // A fixed seed draws the same forest on every run.
    Dice dice(11);
    p.setPen(QColor(0x3a, 0x70, 0x24));  // grass first, so the trees stand in front of it
    for (int i = 0; i < 220; ++i) {
        const QPointF foot(dice.real(0, kWidth), dice.real(kHorizon + 45, kHeight));
        p.drawLine(foot, foot + QPointF(dice.real(-2, 2), -dice.real(3, 6)));
    }
    for (int i = 0; i < 26; ++i) {
        const qreal x = dice.real(0, kWidth);
        // A skipped tree has already used its x draw, so fewer than 26 trees stand, and the skip
        // keeps the ground behind the monster open.
        if (x > 150 && x < 350) continue;  // the clearing
        paintTree(p, x, dice.real(kHorizon + 25, kHorizon + 45), dice.real(50, 80), dice);
    }
    for (int i = 0; i < 8; ++i) {
        // Odd `i` places a tree on the left at 0–110, even `i` on the right from 400. Feet reach
        // up to 10 pixels below the edge, so some trunks are cut off.
        const qreal x = i % 2 ? dice.real(0, 110) : dice.real(400, kWidth);
        paintTree(p, x, dice.real(kHeight - 60, kHeight + 10), dice.real(110, 150), dice);
    }
}

void paintCactus(QPainter& p, qreal x, qreal foot, qreal h) {
    QPainterPath cactus;
    // The shape is a stem with a left arm made of an upright and an elbow, and a right arm joined
    // the same way. Every size is a fraction of the height `h`.
    cactus.addRoundedRect(QRectF(x - h * 0.08, foot - h, h * 0.16, h), h * 0.08, h * 0.08);
    cactus.addRoundedRect(QRectF(x - h * 0.32, foot - h * 0.7, h * 0.12, h * 0.35), h * 0.06, h * 0.06);
    cactus.addRoundedRect(QRectF(x - h * 0.32, foot - h * 0.42, h * 0.3, h * 0.1), h * 0.05, h * 0.05);
    cactus.addRoundedRect(QRectF(x + h * 0.2, foot - h * 0.82, h * 0.12, h * 0.4), h * 0.06, h * 0.06);
    cactus.addRoundedRect(QRectF(x, foot - h * 0.5, h * 0.32, h * 0.1), h * 0.05, h * 0.05);
    cactus.setFillRule(Qt::WindingFill);  // the arms join the stem into one outline
    fillOutlined(p, cactus.simplified(), QColor(0x4e, 0x7a, 0x36));
}

void paintDesert(QPainter& p) {
    // The sun is centred at (420, 50) and fades out 40 pixels from its centre, inside the
    // 100-pixel square filled around it.
    QRadialGradient sun(QPointF(420, 50), 40);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.45, QColor(255, 236, 160));
    sun.setColorAt(1, QColor(255, 220, 140, 0));
    p.fillRect(370, 0, 100, 100, sun);
    Dice dice(23);
    for (int i = 0; i < 5; ++i) {
        const qreal x = dice.real(0, kWidth);
        // Cacti falling between 140 and 360 are skipped to keep the monster's ground open, so at
        // most five stand.
        if (x > 140 && x < 360) continue;
        paintCactus(p, x, dice.real(kHorizon + 40, kHeight - 20), dice.real(30, 60));
    }
    p.setPen(QPen(QColor(0xc8, 0x96, 0x52), 1.2));  // wind ripples in the sand
    for (int i = 0; i < 40; ++i) {
        const QPointF from(dice.real(0, kWidth), dice.real(kHorizon + 50, kHeight));
        // Qt counts arc angles in sixteenths of a degree, so each ripple spans 20° to 160°, the
        // upper part of a flat ellipse.
        p.drawArc(QRectF(from, QSizeF(dice.real(20, 40), 6)), 20 * 16, 140 * 16);
    }
}

void paintHell(QPainter& p) {
    Dice dice(31);
    p.setPen(QColor(255, 160, 80));
    // The embers lie only in the sky, above the horizon.
    for (int i = 0; i < 60; ++i) p.drawPoint(QPointF(dice.real(0, kWidth), dice.real(0, kHorizon)));  // embers
    for (qreal x : {70.0, 430.0}) {  // two volcanoes with glowing mouths and lava running down
        QLinearGradient rock(x - 90, 0, x + 90, 0);
        rock.setColorAt(0, QColor(0x4a, 0x1e, 0x16));
        rock.setColorAt(0.5, QColor(0x2a, 0x14, 0x12));
        rock.setColorAt(1, QColor(0x12, 0x0a, 0x0a));
        // Each volcano rises from y 190 to a 32-pixel-wide flat top at y 80. The horizontal
        // gradient lights its left side.
        fillOutlined(p, polygonPath({{x - 90, kHorizon + 40}, {x - 16, kHorizon - 70}, {x + 16, kHorizon - 70}, {x + 90, kHorizon + 40}}),
                     rock);
        // The lava trickle starts at the left edge of the crater mouth.
        QPainterPath trickle(QPointF(x - 6, kHorizon - 70));
        trickle.cubicTo(x - 14, kHorizon - 40, x - 4, kHorizon - 10, x - 22, kHorizon + 30);
        p.strokePath(trickle, QPen(QColor(0xf0, 0x6a, 0x1a), 3, Qt::SolidLine, Qt::RoundCap));
        QRadialGradient mouth(QPointF(x, kHorizon - 72), 30);
        mouth.setColorAt(0, QColor(255, 180, 60, 230));
        mouth.setColorAt(1, QColor(255, 60, 20, 0));
        p.fillRect(QRectF(x - 30, kHorizon - 102, 60, 60), mouth);
    }
    QPainterPath lava(QPointF(0, kHeight - 40));  // a lava stream behind the stage
    lava.cubicTo(120, kHeight - 90, 200, kHorizon + 50, 330, kHorizon + 55);
    lava.cubicTo(420, kHorizon + 60, 470, kHorizon + 90, kWidth, kHorizon + 80);
    // The same path is stroked three times, from wide and dark to thin and bright, so the stream
    // shows a dark rim and a glowing core.
    p.strokePath(lava, QPen(QColor(0x50, 0x10, 0x08), 11, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(lava, QPen(QColor(0xf0, 0x6a, 0x1a), 7, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(lava, QPen(QColor(0xff, 0xd0, 0x60), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setPen(QPen(QColor(0xe0, 0x50, 0x18), 1));  // glowing cracks in the ash
    for (int i = 0; i < 30; ++i) {
        QPointF at(dice.real(0, kWidth), dice.real(kHorizon + 60, kHeight));
        // Each crack is a three-step random walk from its start point.
        for (int step = 0; step < 3; ++step) {
            const QPointF next = at + QPointF(dice.real(-9, 9), dice.real(-3, 4));
            p.drawLine(at, next);
            at = next;
        }
    }
}

}  // namespace

QImage arenaScene(Land land) {
    // `RGB32` gives an opaque image.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky, hills and ground are painted first, and the land's own scenery goes on top of them.
    paintSkyAndGround(p, paletteOf(land));
    switch (land) {
    case Land::Forest: paintForest(p); break;
    case Land::Desert: paintDesert(p); break;
    case Land::Hell: paintHell(p); break;
    }
    return image;
}

}  // namespace forge
