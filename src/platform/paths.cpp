#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vb {
namespace {
QString& gameDirSetting() {
    static QString dir;
    return dir;
}

// The name as it stands in `dir`: the exact spelling when it exists, else the first entry of the
// sorted listing that differs only in letter case; an empty text when there is none.
QString existingSpelling(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + '/' + name)) return name;
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return QString();
}
}  // namespace

QString GameDir() {
    if (gameDirSetting().isEmpty()) setGameDir(QCoreApplication::applicationDirPath());
    return gameDirSetting();
}

void setGameDir(const QString& dir) {
    gameDirSetting() = QDir::cleanPath(dir);
}

QString resolvePath(const QString& gamePath) {
    QString path = gamePath;
    path.replace('\\', '/');
    const QString base = GameDir();
    if (path.size() <= base.size() || !path.startsWith(base) || path[base.size()] != '/') return path;

    QString resolved = base;
    bool folderExists = true;  // once a name is missing, nothing below it can exist
    for (const QString& name : path.mid(base.size() + 1).split('/')) {
        const QString folder = resolved;
        resolved += '/';
        if (!folderExists || name.isEmpty() || name == "." || name == "..") {
            resolved += name;
            continue;
        }
        const QString spelling = existingSpelling(folder, name);
        folderExists = !spelling.isEmpty();
        resolved += folderExists ? spelling : name;
    }
    return resolved;
}

}  // namespace vb
