#include "platform/gamelock.h"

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
    // The folder's own descriptor carries the lock: reading a folder is all it needs, so a game
    // folder the player cannot write is locked as well as any, and nothing in it is opened, made
    // or written. (A lock file was opened through a link standing in its place, and a read-only
    // folder without one let two copies run.) flock takes no notice of links: the folder is
    // opened as it is named, the game's own folder.
    const int fd = ::open(QFile::encodeName(gameDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
