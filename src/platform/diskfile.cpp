/*
 * Carries out the file layer's disk operations with POSIX calls, turning each failure into a
 * RuntimeError with the game's error number. The operations name their verb and path to
 * fileOperation before the system call that does the work. Descriptor holds the descriptors of
 * reads, writes and folder syncs and closes them on every exit. replaceFile composes writeFile,
 * renameFile and syncFolder, and one syncing flag governs both fsync paths.
 */
#include "platform/diskfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/errors.h"
#include "platform/filefaults.h"

namespace vb::disk {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool& syncing() {
    static bool on = true;
    return on;
}

bool sync(int fd) { return !syncing() || ::fsync(fd) == 0; }

[[noreturn]] void fail(int number, const QString& detail) { throw RuntimeError(number, detail); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The descriptor is forgotten before closing, so the destructor never closes it a second time;
    // the result lets writeFile treat a failed close as a failed write.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool isRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Loops over partial writes and retries a write interrupted by a signal; a write of zero bytes
// counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The names in a folder as the disk holds them, without "." and ".."; a link in the folder's place
// is not opened. None when the folder cannot be listed.
std::optional<QList<QByteArray>> namesIn(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    DIR* dir = ::fdopendir(fd);
    // On success the stream owns fd and closedir releases it; only a failed fdopendir leaves it to
    // be closed here.
    if (dir == nullptr) {
        ::close(fd);
        return std::nullopt;
    }
    QList<QByteArray> names;
    // readdir returns null both at the end and on an error, so errno, cleared first, tells them
    // apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole) return std::nullopt;
    return names;
}

void removeTreeAt(const QByteArray& path, const QString& detail) {
    struct stat info {};
    // lstat, not stat, so a link is removed as itself rather than followed into its target.
    if (::lstat(path.constData(), &info) != 0) fail(errPathFileAccess, detail);
    if (S_ISDIR(info.st_mode)) {
        // A folder that cannot be listed cannot be emptied: its rmdir below fails.
        for (const QByteArray& name : namesIn(path).value_or(QList<QByteArray>()))
            removeTreeAt(path + '/' + name, detail);
        fileOperation("rmdir", QFile::decodeName(path), detail);
        if (::rmdir(path.constData()) != 0) fail(errPathFileAccess, detail);
    } else {
        fileOperation("remove", QFile::decodeName(path), detail);
        if (::unlink(path.constData()) != 0) fail(errPathFileAccess, detail);
    }
}

Kind kindOf(int result, const struct stat& info) {
    if (result != 0) return Kind::None;
    if (S_ISREG(info.st_mode)) return Kind::File;
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    if (S_ISLNK(info.st_mode)) return Kind::Link;
    return Kind::Special;
}

}  // namespace

Kind kindAt(const QString& path) {
    struct stat info {};
    return kindOf(::lstat(native(path).constData(), &info), info);
}

Kind kindBehind(const QString& path) {
    struct stat info {};
    return kindOf(::stat(native(path).constData(), &info), info);
}

QByteArray readFile(const QString& path, const QString& detail) {
    fileOperation("read", path, detail);
    // Opened without waiting, so a FIFO cannot hold the game; then refused unless it is a file.
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // A missing path or a missing folder on the way is error 53, anything else 75.
    if (fd.get() < 0) fail(errno == ENOENT || errno == ENOTDIR ? errFileNotFound : errPathFileAccess, detail);
    struct stat info {};
    // A folder or other non-file that did open is reported as no file found.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) fail(errFileNotFound, detail);
    if (info.st_size > kLargestFile) fail(errOutOfMemory, detail);
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errPathFileAccess, detail);
        if (n == 0) return bytes;
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + n > kLargestFile) fail(errOutOfMemory, detail);
        bytes.append(buffer, n);
    }
}

void writeFile(const QString& path, const QByteArray& bytes, const QString& detail) {
    fileOperation("write", path, detail);
    // O_NOFOLLOW makes a link at the path fail the open, and O_NONBLOCK makes a FIFO without a
    // reader fail at once; a FIFO with a reader opens and isRegular refuses it. The mode is
    // narrowed by the umask.
    Descriptor fd(::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         0666));
    if (fd.get() < 0) fail(errno == ENOENT ? errPathNotFound : errPathFileAccess, detail);
    // Each step runs only if the one before succeeded; the close result counts too, since a
    // deferred write error can surface there.
    if (!isRegular(fd.get()) || !writeAll(fd.get(), bytes) || !sync(fd.get()) || !fd.close())
        fail(errPathFileAccess, detail);
}

QString temporaryName(const QString& name) { return '.' + name + ".novy"; }

void replaceFile(const QString& path, const QByteArray& bytes, const QString& detail) {
    const Kind target = kindAt(path);
    // A link is allowed: rename replaces the link itself, leaving its target untouched.
    if (target == Kind::Folder || target == Kind::Special) fail(errPathFileAccess, detail);
    const QFileInfo info(path);
    const QString temporary = info.path() + '/' + temporaryName(info.fileName());
    // A temporary left by an earlier cut-off replace is removed first; writeFile would refuse it
    // if it were a link.
    if (kindAt(temporary) != Kind::None) removeFile(temporary, detail);
    try {
        writeFile(temporary, bytes, detail);
        renameFile(temporary, path, detail);
    } catch (const RuntimeError&) {
        ::unlink(native(temporary).constData());
        throw;
    }
    // Runs only after a successful rename, making the new name in the folder durable.
    syncFolder(info.path());
}

void renameFile(const QString& from, const QString& to, const QString& detail) {
    fileOperation("rename", to, detail);
    if (::rename(native(from).constData(), native(to).constData()) != 0) fail(errPathFileAccess, detail);
}

void renameToNewName(const QString& from, const QString& to, const QString& detail) {
    fileOperation("rename", to, detail);
    // RENAME_NOREPLACE makes the check and the rename one atomic step.
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0) return;
    // A file system without the flag: the check and the rename are then two steps, which only
    // another program racing the game could come between.
    if (errno == EINVAL && kindAt(to) == Kind::None && ::rename(native(from).constData(), native(to).constData()) == 0)
        return;
    // Error 58 when the system reported an existing target or something now stands at to, else 75.
    fail(errno == EEXIST || kindAt(to) != Kind::None ? errFileExists : errPathFileAccess, detail);
}

void removeFile(const QString& path, const QString& detail) {
    fileOperation("remove", path, detail);
    if (::unlink(native(path).constData()) != 0) fail(errno == ENOENT ? errFileNotFound : errPathFileAccess, detail);
}

void makeFolder(const QString& path, const QString& detail) {
    fileOperation("mkdir", path, detail);
    if (::mkdir(native(path).constData(), 0777) != 0) fail(errPathFileAccess, detail);
}

void removeTree(const QString& path, const QString& detail) { removeTreeAt(native(path), detail); }

QStringList entriesOf(const QString& folder) {
    fileOperation("list", folder, folder);
    const std::optional<QList<QByteArray>> names = namesIn(native(folder));
    if (!names) fail(errPermissionDenied, folder);
    QStringList entries;
    for (const QByteArray& name : *names) entries << QFile::decodeName(name);
    // Sorted, so the order does not depend on the order the disk returns.
    entries.sort();
    return entries;
}

void syncFolder(const QString& folder) {
    if (!syncing()) return;
    Descriptor fd(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened, or a failed fsync, reports no error.
    if (fd.get() >= 0) ::fsync(fd.get());
}

void setSyncing(bool on) { syncing() = on; }

}  // namespace vb::disk
