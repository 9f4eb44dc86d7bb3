#pragma once
// A screen's picture set: pictures numbered from 1, compiled into the game from the forge's output.
#include <QList>
#include <QString>

#include "platform/picture.h"

namespace vb {

class ImageList {
public:
    // Loads every picture of the set ":/sets/<set>/1.png", 2, ... as the forge wrote them.
    explicit ImageList(const QString& set);
    // Picture `index` (1-based); any other index is run-time error 35600.
    const Picture& ListImage(int index) const;
    int Count() const { return int(pictures_.size()); }
    const QString& set() const { return set_; }

private:
    QString set_;
    QList<Picture> pictures_;
};

}  // namespace vb
