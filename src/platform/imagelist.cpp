#include "platform/imagelist.h"

#include <QFile>

#include "platform/errors.h"

namespace vb {

ImageList::ImageList(const QString& set) : set_(set) {
    for (int i = 1;; ++i) {
        const QString path = QString(":/sets/%1/%2.png").arg(set).arg(i);
        if (!QFile::exists(path)) break;
        pictures_.append(Picture(path));
    }
}

const Picture& ImageList::ListImage(int index) const {
    if (index < 1 || index > pictures_.size()) throw RuntimeError(errImageIndex, QString("%1(%2)").arg(set_).arg(index));
    return pictures_[index - 1];
}

}  // namespace vb
