#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "platform/errors.h"
#include "platform/paths.h"

namespace vb {
bool isReservedDeviceName(const QString& name) {
    static const QRegularExpression reserved("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$",
                                             QRegularExpression::CaseInsensitiveOption);
    // The device is meant whatever extension follows, and blanks before the dot do not count.
    QString stem = name.section('.', 0, 0);
    while (stem.endsWith(' ')) stem.chop(1);
    return reserved.match(stem).hasMatch();
}

bool isForbiddenInFolderName(QChar c) { return c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c); }

namespace {

// Removes the entries of `dir` and then `dir` itself; false when anything had to stay.
bool removeTree(const QString& dir) {
    bool all = true;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            all = removeTree(entry.filePath()) && all;
        } else if (!entry.isSymLink() && !(entry.permissions() & QFileDevice::WriteOwner)) {
            all = false;  // read-only: kept, as the removal without force does
        } else {
            all = QFile::remove(entry.filePath()) && all;
        }
    }
    return all && QDir().rmdir(dir);
}
}  // namespace

bool isValidFolderName(const QString& name) {
    if (name.isEmpty() || name == "." || name == "..") return false;
    if (name.endsWith(' ') || name.endsWith('.')) return false;
    if (std::any_of(name.begin(), name.end(), isForbiddenInFolderName)) return false;
    return !isReservedDeviceName(name);
}

void MkDir(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    const QFileInfo info(path);
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    // resolvePath gives an existing name in its own letter case, so exists() covers every case.
    if (info.exists() || info.isSymLink() || !isValidFolderName(name) || !QFileInfo(info.path()).isDir()
        || !QDir(info.path()).mkdir(name))
        throw RuntimeError(errPathFileAccess, gamePath);
}

QStringList listFolder(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(path).isDir()) throw RuntimeError(errPathNotFound, gamePath);
    QStringList names = QDir(path).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    // Ties in letter case are broken by the exact text, so the order never depends on the disk.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool folderExists(const QString& gamePath) { return QFileInfo(resolvePath(gamePath)).isDir(); }

void DeleteFolder(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const QFileInfo info(path);
    // "Save\" with an empty name, "." or ".." would name the players folder or the game folder.
    if (name.isEmpty() || name == "." || name == ".." || !info.isDir())
        throw RuntimeError(errPathNotFound, gamePath);
    const bool removed = info.isSymLink() ? QFile::remove(path) : removeTree(path);
    if (!removed) throw RuntimeError(errPermissionDenied, gamePath);
}

}  // namespace vb
