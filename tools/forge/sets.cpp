#include <QFile>
#include "forge.h"
// Placeholder until the picture sets land: an empty resource collection.
namespace forge {
void forgeSets(const QString&, const QString& setsDir) {
    QFile qrc(setsDir + "/sets.qrc");
    if (!qrc.open(QIODevice::WriteOnly)) fail("cannot write " + qrc.fileName());
    qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/sets\"></qresource></RCC>\n");
}
}  // namespace forge
