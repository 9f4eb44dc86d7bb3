#pragma once
// A save that touches several files of one folder, written all or nothing, each file keeping its
// own format. The steps are only gathered until commit(), which first works out every file's new
// bytes in memory (a whole new text, lines appended to the old ones, an INI key set in the old
// text, a deletion), then writes them into the folder's hidden staging folder, each synced, then a
// commit marker, synced; only then is each file renamed into place, each deletion done, and the
// staging folder removed. Stopped before the marker, the folder holds the previous save; after
// it, recoverFolder() finishes the new one. Every load of the folder calls recoverFolder() first.
//
// A transaction knows the files its folder's saves write, and nothing else of the folder is ever
// staged, renamed or deleted by it: a staging folder or marker naming anything else is damaged.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vb {

class FileTransaction {
public:
    // `files`: the names of the files a save of the folder may write, as the game spells them.
    explicit FileTransaction(QStringList files) : files_(std::move(files)) {}

    // `name` is one of the files (matched in any letter case, as every game path is); any other
    // name is a fault of the program (std::invalid_argument).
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
    void add(Step step);

    QStringList files_;
    std::vector<Step> steps_;
};

// Finishes a save interrupted in `folder` (a game path), whose saves write `files`: rolled forward
// when its marker was written and the staging folder is whole, holding nothing but those files and
// naming nothing else; otherwise discarded, so the folder keeps the previous save. Then removes
// temporary files left by an interrupted write. A missing folder has nothing to finish. Errors
// (75) only when the disk refuses a rename or a removal.
void recoverFolder(const QString& folder, const QStringList& files);

}  // namespace vb
