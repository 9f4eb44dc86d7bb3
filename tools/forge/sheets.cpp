// Contact sheets: every picture of a set enlarged three times, without smoothing, with its
// name under it, so the whole set can be checked at a glance.
#include <QDir>
#include <algorithm>
#include <QImage>
#include <QPainter>

#include "fonts.h"
#include "forge.h"

namespace forge {
namespace {

constexpr int kScale = 3, kGap = 8, kLabel = 14, kMaxWidth = 1200;

// In the order of their indexes, so 2.png comes before 10.png; named pictures by name.
QFileInfoList picturesIn(const QDir& dir) {
    QFileInfoList files = dir.entryInfoList({"*.png"}, QDir::Files, QDir::Name);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.completeBaseName().toInt() < b.completeBaseName().toInt();
    });
    return files;
}

void writeSheet(const QFileInfoList& files, const QString& path) {
    QList<QImage> pictures;
    QSize cell;
    for (const QFileInfo& file : files) {
        pictures.append(QImage(file.filePath()));
        if (pictures.last().isNull()) fail("cannot read " + file.filePath());
        cell = cell.expandedTo(pictures.last().size() * kScale);
    }
    const int columns = qMax(1, qMin<int>(pictures.size(), kMaxWidth / (cell.width() + kGap)));
    const int rows = (pictures.size() + columns - 1) / columns;
    QImage sheet(columns * (cell.width() + kGap) + kGap, rows * (cell.height() + kLabel + kGap) + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x48));  // mid grey, so dark and light pictures both stand out
    QPainter p(&sheet);
    p.setFont(fontOf(Typeface::Sans, 11));
    p.setPen(Qt::white);
    for (int i = 0; i < pictures.size(); ++i) {
        const QPoint at(kGap + (i % columns) * (cell.width() + kGap), kGap + (i / columns) * (cell.height() + kLabel + kGap));
        const QImage& picture = pictures[i];
        const QImage enlarged = picture.scaled(picture.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(at + QPoint((cell.width() - enlarged.width()) / 2, 0), enlarged);
        p.drawText(QRect(at.x(), at.y() + picture.height() * kScale, cell.width(), kLabel), Qt::AlignCenter, files[i].completeBaseName());
    }
    p.end();
    writeImage(sheet, path);
}

}  // namespace

void forgeSheets(const QString& setsDir, const QString& outDir) {
    const QDir sets(setsDir);
    if (!sets.exists()) fail("no picture sets in " + setsDir);
    for (const QString& set : sets.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        writeSheet(picturesIn(QDir(sets.filePath(set))), outDir + "/" + set + ".png");
    const QFileInfoList loose = picturesIn(sets);  // the cursor, the trash icon and the window icon
    if (!loose.isEmpty()) writeSheet(loose, outDir + "/ikony.png");
}

}  // namespace forge
