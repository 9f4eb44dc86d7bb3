#include "platform/gamelock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/runtime.h"

namespace vb {

GameLock::~GameLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<GameLock> lockGameFolder(const QString& gameDir) {
    // The system lock alone says who holds the folder, not the file or what it holds: the file stays
    // when its holder ends and the lock dies with the holder's process. So the start writes and syncs
    // nothing, and a file left by a crash (or by an earlier version, with its process id in it) never
    // keeps the game out. flock needs no write access, so a lock file the player cannot write works.
    const QByteArray path = QFile::encodeName(QDir(gameDir).filePath("varhelin.lock"));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::make_unique<GameLock>(-1);
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<GameLock>(fd);
}

std::unique_ptr<GameLock> claimGameFolder(const QString& gameDir) {
    auto lock = lockGameFolder(gameDir);
    if (!lock) MsgBox(QString::fromUtf8("Varhelin už běží v jiném okně. Hru lze spustit jen jednou."), vbExclamation);
    return lock;
}

}  // namespace vb
