#include "platform/imagelist.h"

#include <QFile>
#include <QHash>

#include "platform/errors.h"

namespace vb {

namespace {

// The sets are compiled into the game and never change: each is decoded once, however often the
// screens that hold it are built (the adventure screen holds five, and is built for every world).
const QList<Picture>& decodedSet(const QString& set) {
    static QHash<QString, QList<Picture>> sets;
    const auto known = sets.constFind(set);
    if (known != sets.cend()) return *known;
    QList<Picture> pictures;
    for (int i = 1;; ++i) {
        const QString path = QString(":/sets/%1/%2.png").arg(set).arg(i);
        if (!QFile::exists(path)) break;
        pictures.append(readPicture(path));
    }
    return *sets.insert(set, pictures);
}

}  // namespace

ImageList::ImageList(const QString& set) : set_(set), pictures_(decodedSet(set)) {}

const Picture& ImageList::ListImage(int index) const {
    if (index < 1 || index > pictures_.size()) throw RuntimeError(errImageIndex, QString("%1(%2)").arg(set_).arg(index));
    return pictures_[index - 1];
}

}  // namespace vb
