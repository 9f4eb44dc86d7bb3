#pragma once
// A save that touches several files of one folder, written all or nothing, each file keeping its
// own format. The steps are only gathered until commit(), which first works out every file's new
// bytes in memory (a whole new text, lines appended to the old ones, an INI key set in the old
// text, a deletion), then writes them into the folder's hidden staging folder, each synced, then a
// commit marker, synced; only then is each file renamed into place, each deletion done, and the
// staging folder removed. Stopped before the marker, the folder holds the previous save; after
// it, recoverFolder() finishes the new one. Every load of the folder calls recoverFolder() first.
//
// A transaction knows the files its folder's saves write and delete, and nothing else of the
// folder is ever staged, renamed or deleted by it: a staging folder or marker naming anything else
// is damaged. What the folder will hold is judged before the marker, never after: a save the game
// could not load is refused before anything is written, and a marker that stands is final.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace vb {

// The files of a folder's saves, as the game spells them.
struct SaveFiles {
    // The folder's files as a save would leave them: each file's bytes by its name in `names`, a
    // file that is not there absent.
    using State = std::map<QString, QByteArray>;

    QStringList names;      // every file a save may write
    QStringList deletable;  // the ones a save may delete
    // The file of `names` that keeps the game from loading such a folder, empty when it loads; a
    // save that would leave the folder so is refused.
    std::function<QString(const State&)> refused = [](const State&) { return QString(); };
};

class FileTransaction {
public:
    explicit FileTransaction(SaveFiles files) : files_(std::move(files)) {}

    // `name` is one of the files (matched in any letter case, as every game path is), for remove()
    // one of the deletable ones; any other name is a fault of the program (std::invalid_argument).
    void writeLines(const QString& name, const QStringList& lines);
    void appendLines(const QString& name, const QStringList& lines);
    void setIniKey(const QString& name, const QString& section, const QString& key, const QString& value);
    void remove(const QString& name);

    // Writes the steps into `folder`, a game path. An interrupted save of the folder is finished
    // first. Error 76 when the folder is missing; 75 or 53 naming the file that could not be read
    // or written: a folder or a special file in a file's place, a full disk, no permission; 13
    // naming the file that the game could not load after the save (nothing is written then). Up to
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

    SaveFiles files_;
    std::vector<Step> steps_;
};

// Finishes a save interrupted in `folder` (a game path), whose saves write `files`: rolled forward,
// whatever its files hold, when its marker was written and the staging folder is whole, holding
// nothing but those files and deleting none but the deletable ones; otherwise discarded, so the
// folder keeps the previous save. Then removes what the game's own writes may have left
// beside the files (".<file>.novy" of each of them, a regular file), as far as the disk lets it. A
// missing folder has nothing to finish. Error 70 naming the staging folder (a path of this system)
// when the disk lets it neither finish nor discard it, or lets it read neither the folder nor a
// marker that stands (left for a later load: a passing fault never costs a committed save).
void recoverFolder(const QString& folder, const SaveFiles& files);

}  // namespace vb
