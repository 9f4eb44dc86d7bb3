#pragma once
// The file layer's operations on the disk, each one passing the fault-injection point first
// (platform/filefaults.h). Paths are paths of this system; `detail` is the game's own path of the
// file, named in the run-time error. Only regular files are opened: a folder, a FIFO or a device
// standing where a file belongs is refused before it is opened, so nothing ever waits on it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vb::disk {

enum class Kind { None, File, Folder, Link, Special };

// What stands at the path itself (a link is Link).
Kind kindAt(const QString& path);
// What a reader finds there: a link counts as what it leads to, a dangling one as None.
Kind kindBehind(const QString& path);

// The whole file. Error 53 when no regular file is there, 75 when it cannot be read, 7 when it is
// larger than any file of the game could be (kLargestFile), which is refused before it is read.
QByteArray readFile(const QString& path, const QString& detail);
// 64 MiB: the game's own files are a few kilobytes (a world's positions file grows by a few hundred
// bytes per visit), so a larger one is damage, and its size must never exhaust the memory.
constexpr qint64 kLargestFile = qint64(64) << 20;

// Creates or empties the file and writes the bytes, synced to the disk before it returns. A link
// is never followed. Error 76 when the folder is missing, else 75.
void writeFile(const QString& path, const QByteArray& bytes, const QString& detail);

// Replaces the file whole: written beside it under a hidden temporary name, synced, then renamed
// over it, so a write cut short leaves the old file whole and a link standing there is replaced,
// never written through. Error 75 when a folder or a special file (a FIFO, a device) stands there.
void replaceFile(const QString& path, const QByteArray& bytes, const QString& detail);

// The temporary name replaceFile writes beside `name` (".<name>.novy").
QString temporaryName(const QString& name);

void renameFile(const QString& from, const QString& to, const QString& detail);
// Renames a folder to a name that nothing holds yet; error 58 when something stands there, 75 when
// the rename fails otherwise. Nothing that stands at `to`, an empty folder included, is replaced.
void renameToNewName(const QString& from, const QString& to, const QString& detail);
// Removes a file or a link. Error 53 when nothing is there, else 75.
void removeFile(const QString& path, const QString& detail);
void makeFolder(const QString& path, const QString& detail);
// Removes what stands at the path: a file, a link or a special file itself, a folder with all
// it holds, names that are no valid text included. A link is removed, never followed, so nothing
// outside the path is touched. Error 75 when anything stays.
void removeTree(const QString& path, const QString& detail);
// Every entry of the folder, hidden ones included, without "." and ".."; a name the disk holds in
// bytes that are no text is not found again under the name given. A link in the folder's place is
// not followed. Error 70 naming the folder when it cannot be listed.
QStringList entriesOf(const QString& folder);
// Makes the folder's entries (new names, renames, removals) durable.
void syncFolder(const QString& folder);

// Whether writes wait for the disk (on by default). Headless runs switch it off: syncing guards
// against a power cut, which no test makes, and costs each save several waits for the disk.
void setSyncing(bool on);

}  // namespace vb::disk
