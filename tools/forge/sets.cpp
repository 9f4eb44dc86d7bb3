// The picture sets the screens hold, as PNG files under <gen>/sets plus sets.qrc, which the
// build compiles into the game so that ":/sets/Objekty/3.png" is picture 3 of `Objekty`.
#include <QFile>
#include <QHash>

#include "art/art.h"
#include "faces.h"
#include "forge.h"

namespace forge {
namespace {

class SetWriter {
public:
    explicit SetWriter(const QString& setsDir) : dir_(setsDir) {}
    void add(const QString& name, const QImage& image) {
        writeImage(image, dir_ + "/" + name);
        files_.append(name);
    }
    void writeQrc() const {
        QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/sets\">\n";
        for (const QString& name : files_) qrc += "<file>" + name.toUtf8() + "</file>\n";
        qrc += "</qresource></RCC>\n";
        QFile out(dir_ + "/sets.qrc");
        if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size()) fail("cannot write " + out.fileName());
    }

private:
    QString dir_;
    QStringList files_;
};

QString numbered(const QString& set, int n) { return QString("%1/%2.png").arg(set).arg(n); }

}  // namespace

void forgeSets(const QString& assetsDir, const QString& setsDir) {
    SetWriter sets(setsDir);
    QHash<QString, QImage> faces;
    for (const Face& face : readFaces(assetsDir)) faces.insert(face.target, buttonFace(face.word, face.size));

    const int landCounts[] = {34, 34, 33};
    for (int land = 0; land < 3; ++land) {
        for (int n = 1; n <= landCounts[land]; ++n) sets.add(numbered(QString("Krajina%1").arg(land), n), art::landscapeTile(land, n));
    }
    for (int n = 1; n <= 4; ++n) sets.add(numbered("Postava", n), art::heroPicture(n));
    for (int code = 1; code <= 63; ++code) sets.add(numbered("Objekty", code), art::objectPicture(code));
    for (int index = 1; index <= 49; ++index) {
        const QString name = numbered("Veci", index);
        sets.add(name, faces.contains(name) ? faces.value(name) : art::townPicture(index));
    }
    for (int n = 1; n <= 4; ++n) sets.add(numbered("Tlac", n), faces.value(numbered("Tlac", n)));
    // The bestiary shows the monsters of object codes 4 to 24 as pages 1 to 21; page 22, Darion,
    // stays black: nobody has seen him and lived to draw him.
    for (int page = 1; page <= 21; ++page) sets.add(numbered("Gfx", page), art::objectPicture(page + 3));
    QImage black(32, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    sets.add(numbered("Gfx", 22), black);
    sets.add("cursor.png", art::cursorPicture());
    sets.add("trash.png", art::trashPicture());
    sets.add("icon.png", art::gameIconPicture());
    sets.writeQrc();
}

}  // namespace forge
