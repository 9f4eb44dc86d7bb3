#include "platform/picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include "platform/errors.h"
#include "platform/paths.h"

namespace vb {

Picture readPicture(const QString& path) {
    // The decoder that the name asks for first: telling the format from the content makes Qt load
    // every image plugin it has (GIF, ICO, SVG and their libraries), and the splash screen waits.
    QImageReader named(path, QFileInfo(path).suffix().toLatin1());
    named.setAutoDetectImageFormat(false);
    const QImage image = named.read();
    if (!image.isNull()) return image;
    QImageReader any(path);
    any.setDecideFormatFromContent(true);
    return any.read();
}

Picture LoadPicture(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    const QFileInfo file(path);
    if (!file.isFile()) throw RuntimeError(errFileNotFound, gamePath);
    // Every fight loads its arena's background and every visit the town's painting: each file is
    // decoded once for as long as it stays the same file.
    struct Decoded {
        QDateTime modified;
        qint64 size;
        Picture picture;
    };
    static QHash<QString, Decoded> decoded;
    const auto known = decoded.constFind(path);
    if (known != decoded.cend() && known->modified == file.lastModified() && known->size == file.size())
        return known->picture;
    const QImage image = readPicture(path);
    if (image.isNull()) throw RuntimeError(errInvalidPicture, gamePath);
    decoded.insert(path, {file.lastModified(), file.size(), image});
    return image;
}

}  // namespace vb
