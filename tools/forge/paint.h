#pragma once
// Small drawing helpers shared by the painted scenes.
#include <QPainter>
#include <QPainterPath>
#include "dice.h"

namespace forge {

// Fills a shape and draws its dark outline, the look of every figure in the game.
inline void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 1.0) {
    p.fillPath(path, fill);
    p.strokePath(path, QPen(QColor(0x14, 0x0e, 0x0a), width));
}

inline QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

}  // namespace forge
