#pragma once
// Button faces: the Czech word of a button on a framed metal face, one look for every screen.
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace forge {

struct Face {
    QString target;  // "Data/ok.bmp", "Veci/25.png", "Tlac/1.png"
    QSize size;      // in pixels
    QString word;    // "<" and ">" are drawn as arrows, "+" as a cross
};

// The table assets/faces/faces.txt.
QList<Face> readFaces(const QString& assetsDir);
QImage buttonFace(const QString& word, QSize size);

}  // namespace forge
