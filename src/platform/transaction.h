#pragma once
// A save that touches several files of one folder, written all or nothing, each file keeping its
// own format. The steps are only gathered until commit(), which first works out every file's new
// bytes in memory (a whole new text, lines appended to the old ones, an INI key set in the old
// text, a deletion), then writes them into the folder's hidden staging folder, each synced, then a
// commit marker, synced; only then is each file renamed into place, each deletion done, and the
// staging folder removed. Stopped before the marker, the folder holds the previous save; after
// it, recoverFolder() finishes the new one. Every load of the folder calls recoverFolder() first.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vb {

class FileTransaction {
public:
    // `name` is a file of the folder (matched in any letter case, as every game path is).
    void writeLines(const QString& name, const QStringList& lines);
    void appendLines(const QString& name, const QStringList& lines);
    void setIniKey(const QString& name, const QString& section, const QString& key, const QString& value);
    void remove(const QString& name);

    // Writes the steps into `folder`, a game path. An interrupted save of the folder is finished
    // first. Error 76 when the folder is missing; 75 or 53 naming the file that could not be read
    // or written: a folder or a special file in a file's place, a full disk, no permission. Up to
    // the marker the folder is left as it was; a failure while renaming leaves the marker, so the
    // next load completes the save.
    void commit(const QString& folder) const;

private:
    struct Step {
        enum Kind { Replace, Append, Ini, Remove } kind;
        QString name;
        QStringList lines;
        QString section, key, value;
    };
    std::vector<Step> steps_;
};

// Finishes a save interrupted in `folder` (a game path): rolled forward when its marker was
// written, discarded when not; then removes temporary files left by an interrupted write. A
// missing folder has nothing to finish. Errors as commit().
void recoverFolder(const QString& folder);

}  // namespace vb
