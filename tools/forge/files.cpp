// Writing and reading the forge's files, the same way for every part.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "forge.h"

namespace forge {

void writeImage(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == "jpg")
        written = image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 90);
    else if (suffix == "bmp")  // RGB32 is stored as a 24-bit BMP, which every loader reads
        written = image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    else if (suffix == "png")
        written = image.save(path, "PNG");
    if (!written) fail("cannot write " + path);
}

QString readSource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

}  // namespace forge
