/*
 * Draws the game's button faces. readFaces turns the faces table into target, size and word rows,
 * and buttonFace paints each row's image. It draws a framed metal plate with a gradient, then
 * either a vector arrow or cross for the single characters "<", ">" and "+", or the word in the
 * largest font that fits. Colours, sizes and fonts are all fixed, so the same row gives the same
 * image on every build.
 */
#include "faces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include "fonts.h"
#include "forge.h"
#include "paint.h"

namespace forge {
namespace {

const QColor kFrame(0x1a, 0x13, 0x0d);
const QColor kInk(0xf6, 0xe7, 0xc1);
const QColor kInkShadow(0x22, 0x14, 0x0a);

// A one-pixel dark frame surrounds the plate. Bevel lines go light on the top and left and dark on
// the bottom and right.
void paintPlate(QPainter& p, QSize size) {
    const QRect outer(0, 0, size.width(), size.height());
    p.fillRect(outer, kFrame);
    const QRect plate = outer.adjusted(1, 1, -1, -1);
    QLinearGradient metal(0, plate.top(), 0, plate.bottom());
    metal.setColorAt(0.0, QColor(0xa8, 0x80, 0x4c));
    metal.setColorAt(0.45, QColor(0x7e, 0x58, 0x32));
    metal.setColorAt(1.0, QColor(0x4a, 0x32, 0x1e));
    p.fillRect(plate, metal);
    // Light falls from the top left, as on every picture of the game.
    p.setPen(QColor(0xd8, 0xb4, 0x78));
    p.drawLine(plate.topLeft(), plate.topRight());
    p.drawLine(plate.topLeft(), plate.bottomLeft());
    p.setPen(QColor(0x2e, 0x1f, 0x12));
    p.drawLine(plate.bottomLeft(), plate.bottomRight());
    p.drawLine(plate.topRight(), plate.bottomRight());
    // On an 80-pixel plate the rivets sit at x 3 and x 75, each 2 by 2 with a 1-pixel highlight,
    // so both are 3 pixels from their edge.
    if (size.width() >= 60) {  // rivets at both ends of the wide plates
        for (int x : {3, size.width() - 5}) {
            p.fillRect(x, size.height() / 2 - 1, 2, 2, QColor(0x3a, 0x28, 0x18));
            p.fillRect(x, size.height() / 2 - 1, 1, 1, QColor(0xe0, 0xc0, 0x88));
        }
    }
}

QPainterPath symbolPath(QChar symbol, QSize size) {
    const qreal cx = size.width() / 2.0, cy = size.height() / 2.0;
    QPainterPath path;
    if (symbol == '+') {
        // With a = 2 and b = 6, each bar is 4 pixels thick and 12 long, traced as one 12-corner
        // outline.
        const qreal a = 2, b = 6;  // half the bar's thickness, half its length
        return polygonPath({{cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy - a}, {cx + b, cy - a}, {cx + b, cy + a},
                            {cx + a, cy + a}, {cx + a, cy + b}, {cx - a, cy + b}, {cx - a, cy + a}, {cx - b, cy + a},
                            {cx - b, cy - a}, {cx - a, cy - a}});
    }
    // Any symbol other than '<' gets dir 1, so '>' points right. The arrow runs from cx - 7 to the
    // tip at cx + 8, and its head is 14 pixels tall.
    const qreal dir = symbol == '<' ? -1 : 1;  // the arrow's point goes this way
    path.moveTo(cx + dir * 8, cy);
    path.lineTo(cx + dir * 1, cy - 7);
    path.lineTo(cx + dir * 1, cy - 3);
    path.lineTo(cx - dir * 7, cy - 3);
    path.lineTo(cx - dir * 7, cy + 3);
    path.lineTo(cx + dir * 1, cy + 3);
    path.lineTo(cx + dir * 1, cy + 7);
    path.closeSubpath();
    return path;
}

void paintSymbol(QPainter& p, QChar symbol, QSize size) {
    const QPainterPath path = symbolPath(symbol, size);
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow is offset one pixel down and right, away from the top-left light.
    p.fillPath(path.translated(1, 1), kInkShadow);
    p.fillPath(path, kInk);
    p.setPen(QPen(kInkShadow, 0.8));
    p.drawPath(path);
}

// The largest letters that leave a margin inside the frame; a long word takes the condensed
// cut before it has to shrink, so that all faces keep nearly one size of letters.
QFont wordFont(const QString& word, int room) {
    // Sizes go from 14 down to 9, and at each size Serif is tried before the condensed cut. A word
    // that only fits condensed at 13 takes that before Serif 12. If nothing fits, condensed 8 is
    // returned without measuring.
    for (int pixels = 14; pixels > 8; --pixels) {
        for (Typeface face : {Typeface::Serif, Typeface::SerifCondensed}) {
            if (QFontMetrics(fontOf(face, pixels)).horizontalAdvance(word) <= room) return fontOf(face, pixels);
        }
    }
    return fontOf(Typeface::SerifCondensed, 8);
}

void paintWord(QPainter& p, const QString& word, QSize size) {
    // The box is one pixel shorter, so the word sits half a pixel higher and the word together
    // with its shadow, one pixel lower, stays centred.
    const QRect box(0, 0, size.width(), size.height() - 1);
    // The room of width - 18 leaves a 9-pixel margin on each side of the word.
    p.setFont(wordFont(word, size.width() - 18));
    p.setPen(kInkShadow);
    p.drawText(box.translated(1, 1), Qt::AlignCenter, word);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, word);
}

}  // namespace

QList<Face> readFaces(const QString& assetsDir) {
    const QString path = assetsDir + "/faces/faces.txt";
    // A row is target, then WIDTHxHEIGHT, then the word. The word may contain spaces, and the lazy
    // match with \s*$ drops trailing blanks.
    static const QRegularExpression row(R"(^(\S+)\s+(\d+)x(\d+)\s+(.+?)\s*$)");
    QList<Face> faces;
    for (const QString& line : readSource(path).split('\n')) {
        // '#' marks a comment only in the first column.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const auto m = row.match(line);
        // fail never returns, so a malformed row stops the whole run before anything is appended.
        if (!m.hasMatch()) fail(path + ": bad line: " + line);
        faces.append({m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()), m.captured(4)});
    }
    return faces;
}

QImage buttonFace(const QString& word, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    paintPlate(p, size);
    // Only these exact one-character words become symbols; any longer word, "<<" included, is
    // drawn as text.
    if (word == "<" || word == ">" || word == "+")
        paintSymbol(p, word[0], size);
    else
        paintWord(p, word, size);
    return image;
}

}  // namespace forge
