#include "platform/transaction.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace vb {
namespace {

const QString kStaging = QStringLiteral(".ukladani");
const QString kMarker = QStringLiteral("hotovo");
// The end of disk::temporaryName's names.
const QString kTemporaryEnd = QStringLiteral(".novy");

// A file of the folder as the transaction sees it: its name on disk, its game path for messages,
// and its new bytes (none: deleted).
struct NewFile {
    QString name;
    QString gamePath;
    std::optional<QByteArray> bytes;
};

// One step of a roll-forward: a staged file renamed over its file of the folder, or (no staged
// file) that file deleted. Paths of this system; the game path names the file in an error.
struct Change {
    QString staged;
    QString target;
    QString gamePath;
};

// The file of `files` that `name` names, matched as the game matches names; empty when none.
QString fileNamed(const QStringList& files, const QString& name) {
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const QString& f) { return f.compare(name, Qt::CaseInsensitive) == 0; });
    return file == files.end() ? QString() : *file;
}

QString onDisk(const QString& folder, const QString& name) { return resolvePath(folder + '\\' + name); }

// The bytes a step builds on: the file as it stands, empty when there is none. Anything but a
// file in its place fails, so a folder or a FIFO is never mistaken for an empty file.
QByteArray oldBytes(const QString& path, const QString& gamePath) {
    switch (disk::kindBehind(path)) {
    case disk::Kind::None: return QByteArray();
    case disk::Kind::File: return disk::readFile(path, gamePath);
    default: throw RuntimeError(errPathFileAccess, gamePath);
    }
}

// Every staged file goes into place, every deletion is done, then the staging folder goes. Run
// again after a stop at any point, it finds the files already moved no longer staged.
void rollForward(const std::vector<Change>& changes, const QString& folder, const QString& staging,
                 const QString& gameFolder) {
    for (const Change& c : changes)
        if (!c.staged.isEmpty()) disk::renameFile(c.staged, c.target, c.gamePath);
    for (const Change& c : changes)
        if (c.staged.isEmpty() && disk::kindAt(c.target) != disk::Kind::None) disk::removeFile(c.target, c.gamePath);
    disk::syncFolder(folder);
    disk::removeTree(staging, gameFolder);
}

// A staging folder that cannot be finished goes whole, its marker first: stopped halfway, what is
// left is never a marker beside some of the files, which the next load would finish as a save.
void discard(const QString& staging, const QString& gameFolder) {
    const QString marker = staging + '/' + kMarker;
    if (disk::kindAt(staging) == disk::Kind::Folder && disk::kindAt(marker) != disk::Kind::None)
        disk::removeTree(marker, gameFolder);
    disk::removeTree(staging, gameFolder);
}

// The roll-forward of a staging folder, checked whole before anything moves; none when it cannot
// be finished whole. It can when the marker is a file and every other entry a file, each staged
// name names one of the save's files and each marker line a deletable one (any letter case; a
// path, an empty line or a NUL byte names none), each file once, standing where a rename or a
// removal can replace it. A crash on a damaged disk or a copied or hand-edited folder can leave
// anything else. What the files hold is not judged here: the commit judged it before it wrote the
// marker, and a roll-forward stopped after its first rename must finish whatever the files hold,
// or the folder would keep half of each save.
std::optional<std::vector<Change>> stagedSave(const QString& staging, const QString& gameFolder,
                                              const SaveFiles& files) {
    const QString marker = staging + '/' + kMarker;
    if (disk::kindAt(marker) != disk::Kind::File) return std::nullopt;
    std::vector<Change> changes;
    QStringList named;
    const auto change = [&](const QStringList& allowed, const QString& name, const QString& staged) {
        const QString file = fileNamed(allowed, name);
        if (file.isEmpty() || named.contains(file)) return false;
        named << file;
        const QString target = onDisk(gameFolder, file);
        changes.push_back({staged, target, gameFolder + '\\' + file});
        return disk::kindAt(target) != disk::Kind::Folder;
    };
    // A folder or a marker that cannot be read now is left for a later load (the error goes on): a
    // commit's marker that a passing fault hid must not cost the save.
    for (const QString& name : disk::entriesOf(staging)) {
        const QString path = staging + '/' + name;
        if (name == kMarker) continue;
        // A name the disk spells in bytes that are no text is not found again here: no file.
        if (disk::kindAt(path) != disk::Kind::File || !change(files.names, name, path)) return std::nullopt;
    }
    QByteArray deletions;
    try {
        deletions = disk::readFile(marker, gameFolder);
    } catch (const RuntimeError& e) {
        if (e.number() == errOutOfMemory) return std::nullopt;  // larger than any marker a commit writes
        throw;
    }
    for (const QString& name : decodeLines(deletions))
        if (!change(files.deletable, name, QString())) return std::nullopt;
    return changes;
}

// The new state of every file the steps touch, in the order they are first touched.
std::vector<NewFile> newFiles(const QString& gameFolder, const auto& steps) {
    std::vector<NewFile> files;
    for (const auto& step : steps) {
        // The kinds are named through the step's type: `step.Replace` is no constant expression to clang.
        using Step = std::remove_cvref_t<decltype(step)>;
        const QString path = onDisk(gameFolder, step.name);
        const QString name = QFileInfo(path).fileName();
        auto file = std::find_if(files.begin(), files.end(), [&](const NewFile& f) { return f.name == name; });
        if (file == files.end()) {
            const QString gamePath = gameFolder + '\\' + step.name;
            const bool buildsOnOld = step.kind == Step::Append || step.kind == Step::Ini;
            files.push_back({name, gamePath, buildsOnOld ? oldBytes(path, gamePath) : QByteArray()});
            file = files.end() - 1;
        }
        QByteArray bytes = file->bytes.value_or(QByteArray());
        switch (step.kind) {
        case Step::Replace: file->bytes = encodeLines(step.lines); break;
        // The old lines are written again in the game's own form: a file an editor saved in
        // Unicode, or without a last line end, would otherwise take the new lines into its text.
        case Step::Append: file->bytes = encodeLines(decodeLines(bytes) + step.lines); break;
        case Step::Ini: {
            QStringList lines = decodeLines(bytes);
            setIniKey(lines, step.section, step.key, step.value);
            file->bytes = encodeLines(lines);
            break;
        }
        case Step::Remove: file->bytes.reset(); break;
        }
    }
    return files;
}

// The folder's files as the commit of `changed` leaves them: the new bytes of each file it
// changes (nothing for a deleted one), the file as it stands for every other. A file that cannot be
// read fails as it would for the save itself.
SaveFiles::State stateAfter(const std::vector<NewFile>& changed, const QString& gameFolder, const QStringList& names) {
    SaveFiles::State state;
    for (const QString& name : names) {
        const QString path = onDisk(gameFolder, name);
        const QString onDiskName = QFileInfo(path).fileName();
        const auto f = std::find_if(changed.begin(), changed.end(), [&](const NewFile& n) { return n.name == onDiskName; });
        const std::optional<QByteArray> bytes = f != changed.end() ? f->bytes
                                                : disk::kindBehind(path) == disk::Kind::None
                                                    ? std::nullopt
                                                    : std::optional(oldBytes(path, gameFolder + '\\' + name));
        if (bytes) state[name] = *bytes;
    }
    return state;
}

// The staging folder of `folder` finished or discarded; error 70 naming it when the disk lets
// it do neither.
void finishStaging(const QString& folder, const QString& gameFolder, const SaveFiles& files) {
    const QString staging = folder + '/' + kStaging;
    const disk::Kind kind = disk::kindAt(staging);
    try {
        const auto save = kind == disk::Kind::Folder ? stagedSave(staging, gameFolder, files) : std::nullopt;
        if (save) rollForward(*save, folder, staging, gameFolder);
        else if (kind != disk::Kind::None) discard(staging, gameFolder);  // a link is removed, not followed
    } catch (const RuntimeError&) {
        throw RuntimeError(errPermissionDenied, staging);
    }
}

}  // namespace

void FileTransaction::add(Step step) {
    const QString file = fileNamed(step.kind == Step::Remove ? files_.deletable : files_.names, step.name);
    // The recovery finishes nothing but these files: a save of another would be lost after a stop.
    if (file.isEmpty()) throw std::invalid_argument("not a file of the save: " + step.name.toStdString());
    step.name = file;
    steps_.push_back(std::move(step));
}

void FileTransaction::writeLines(const QString& name, const QStringList& lines) {
    add({Step::Replace, name, lines, {}, {}, {}});
}

void FileTransaction::appendLines(const QString& name, const QStringList& lines) {
    add({Step::Append, name, lines, {}, {}, {}});
}

void FileTransaction::setIniKey(const QString& name, const QString& section, const QString& key,
                                const QString& value) {
    add({Step::Ini, name, {}, section, key, value});
}

void FileTransaction::remove(const QString& name) { add({Step::Remove, name, {}, {}, {}, {}}); }

void FileTransaction::commit(const QString& gameFolder) const {
    const QString folder = resolvePath(gameFolder);
    if (disk::kindBehind(folder) != disk::Kind::Folder) throw RuntimeError(errPathNotFound, gameFolder);
    if (steps_.empty()) return;
    finishStaging(folder, gameFolder, files_);
    const std::vector<NewFile> files = newFiles(gameFolder, steps_);
    // Whatever cannot take its new state fails now, before anything is written: a rename over a
    // folder or a deletion of one would fail after the marker, halfway through the save.
    for (const NewFile& f : files) {
        const disk::Kind kind = disk::kindAt(folder + '/' + f.name);
        if (kind == disk::Kind::Folder || kind == disk::Kind::Special) throw RuntimeError(errPathFileAccess, f.gamePath);
    }
    // A save the game could not load again is no save: refused while the previous one stands whole.
    if (const QString file = files_.refused(stateAfter(files, gameFolder, files_.names)); !file.isEmpty())
        throw RuntimeError(errTypeMismatch, gameFolder + '\\' + file);

    const QString staging = folder + '/' + kStaging;
    disk::makeFolder(staging, files.front().gamePath);
    QStringList deletions;
    try {
        for (const NewFile& f : files) {
            if (f.bytes) disk::writeFile(staging + '/' + f.name, *f.bytes, f.gamePath);
            else deletions << f.name;
        }
        disk::syncFolder(staging);
        // The marker is written whole under another name first: a marker that exists is complete.
        const QString marker = staging + '/' + disk::temporaryName(kMarker);
        disk::writeFile(marker, encodeLines(deletions), files.front().gamePath);
        disk::renameFile(marker, staging + '/' + kMarker, files.front().gamePath);
    } catch (const RuntimeError&) {
        try {
            discard(staging, gameFolder);
        } catch (const RuntimeError&) {
            // Left for the next load, which discards a staging folder without its marker.
        }
        throw;
    }
    disk::syncFolder(staging);
    std::vector<Change> changes;
    for (const NewFile& f : files)
        changes.push_back({f.bytes ? staging + '/' + f.name : QString(), folder + '/' + f.name, f.gamePath});
    rollForward(changes, folder, staging, gameFolder);
}

void recoverFolder(const QString& gameFolder, const SaveFiles& files) {
    const QString folder = resolvePath(gameFolder);
    if (disk::kindBehind(folder) != disk::Kind::Folder) return;
    finishStaging(folder, gameFolder, files);
    // What a write of the game's own cut short left: a regular file ".<file>.novy" of one of the
    // files, in any letter case as the file's own name. Anything else there is not the game's, and a
    // leftover the disk keeps harms nothing, as no load reads it.
    QStringList entries;
    try {
        entries = disk::entriesOf(folder);
    } catch (const RuntimeError&) {
    }
    for (const QString& name : entries) {
        const bool ours = name.startsWith('.') && name.endsWith(kTemporaryEnd)
                          && !fileNamed(files.names, name.mid(1, name.size() - 1 - kTemporaryEnd.size())).isEmpty();
        if (!ours || disk::kindAt(folder + '/' + name) != disk::Kind::File) continue;
        try {
            disk::removeFile(folder + '/' + name, gameFolder + '\\' + name);
        } catch (const RuntimeError&) {
        }
    }
}

}  // namespace vb
