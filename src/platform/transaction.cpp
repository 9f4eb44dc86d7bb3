#include "platform/transaction.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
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

// A file of the folder as the transaction sees it: its name on disk, its game path for messages,
// and its new bytes (none: deleted).
struct NewFile {
    QString name;
    QString gamePath;
    std::optional<QByteArray> bytes;
};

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

// A staging folder with its marker: every staged file goes into place, every listed deletion is
// done, then the staging folder goes. Safe to run again after a stop at any point.
void rollForward(const QString& folder, const QString& staging, const QString& gameFolder) {
    const QStringList deletions = decodeLines(disk::readFile(staging + '/' + kMarker, gameFolder));
    for (const QString& name : disk::entriesOf(staging))
        if (name != kMarker && !disk::isTemporaryName(name))
            disk::renameFile(staging + '/' + name, folder + '/' + name, gameFolder + '\\' + name);
    for (const QString& name : deletions)
        if (disk::kindAt(folder + '/' + name) != disk::Kind::None)
            disk::removeFile(folder + '/' + name, gameFolder + '\\' + name);
    disk::syncFolder(folder);
    for (const QString& name : disk::entriesOf(staging)) disk::removeFile(staging + '/' + name, gameFolder);
    disk::removeFolder(staging, gameFolder);
}

// A staging folder without its marker, or with a save that failed before it: it goes whole.
void discard(const QString& staging, const QString& gameFolder) {
    for (const QString& name : disk::entriesOf(staging)) disk::removeFile(staging + '/' + name, gameFolder);
    disk::removeFolder(staging, gameFolder);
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
        case Step::Append: file->bytes = bytes + encodeLines(step.lines); break;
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

}  // namespace

void FileTransaction::writeLines(const QString& name, const QStringList& lines) {
    steps_.push_back({Step::Replace, name, lines, {}, {}, {}});
}

void FileTransaction::appendLines(const QString& name, const QStringList& lines) {
    steps_.push_back({Step::Append, name, lines, {}, {}, {}});
}

void FileTransaction::setIniKey(const QString& name, const QString& section, const QString& key,
                                const QString& value) {
    steps_.push_back({Step::Ini, name, {}, section, key, value});
}

void FileTransaction::remove(const QString& name) { steps_.push_back({Step::Remove, name, {}, {}, {}, {}}); }

void FileTransaction::commit(const QString& gameFolder) const {
    const QString folder = resolvePath(gameFolder);
    if (disk::kindBehind(folder) != disk::Kind::Folder) throw RuntimeError(errPathNotFound, gameFolder);
    if (steps_.empty()) return;
    recoverFolder(gameFolder);
    const std::vector<NewFile> files = newFiles(gameFolder, steps_);
    // Whatever cannot take its new state fails now, before anything is written: a rename over a
    // folder or a deletion of one would fail after the marker, halfway through the save.
    for (const NewFile& f : files) {
        const disk::Kind kind = disk::kindAt(folder + '/' + f.name);
        if (kind == disk::Kind::Folder || kind == disk::Kind::Special) throw RuntimeError(errPathFileAccess, f.gamePath);
    }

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
    rollForward(folder, staging, gameFolder);
}

void recoverFolder(const QString& gameFolder) {
    const QString folder = resolvePath(gameFolder);
    if (disk::kindBehind(folder) != disk::Kind::Folder) return;
    const QString staging = folder + '/' + kStaging;
    switch (disk::kindAt(staging)) {
    case disk::Kind::None: break;
    case disk::Kind::Folder:
        if (disk::kindAt(staging + '/' + kMarker) == disk::Kind::File) rollForward(folder, staging, gameFolder);
        else discard(staging, gameFolder);
        break;
    default: disk::removeFile(staging, gameFolder);  // never followed: a link is only removed
    }
    for (const QString& name : disk::entriesOf(folder))
        if (disk::isTemporaryName(name)) disk::removeFile(folder + '/' + name, gameFolder + '\\' + name);
}

}  // namespace vb
