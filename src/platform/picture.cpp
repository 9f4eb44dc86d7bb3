#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/errors.h"
#include "platform/paths.h"

namespace vb {

Picture LoadPicture(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(path).isFile()) throw RuntimeError(errFileNotFound, gamePath);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) throw RuntimeError(errInvalidPicture, gamePath);
    return image;
}

}  // namespace vb
