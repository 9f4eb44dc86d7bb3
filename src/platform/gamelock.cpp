#include "platform/gamelock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/runtime.h"

namespace vb {

namespace {

enum class Locked { Yes, HeldElsewhere, CannotOpen };

// A folder's own descriptor carries its lock: reading a folder is all it needs, so a folder the
// player cannot write is locked as well as any, and nothing in it is opened, made or written. (A
// lock file was opened through a link standing in its place, and a read-only folder without one
// let two copies run.) `follow` off: a link in the folder's place is not followed.
Locked lockFolder(const QString& folder, bool follow, std::vector<int>& fds) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(folder).constData(), flags);
    if (fd < 0) return Locked::CannotOpen;
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return Locked::HeldElsewhere;
    }
    fds.push_back(fd);
    return Locked::Yes;
}

}  // namespace

GameLock::~GameLock() {
    for (const int fd : fds_) ::close(fd);
}

std::unique_ptr<GameLock> lockGameFolder(const QString& gameDir) {
    std::vector<int> fds;
    // The game folder first, as earlier versions locked it alone, opened as it is named (the
    // executable's own folder); then the players folder, never through a link.
    for (const bool players : {false, true}) {
        if (lockFolder(players ? gameDir + "/Save" : gameDir, !players, fds) != Locked::HeldElsewhere) continue;
        for (const int fd : fds) ::close(fd);
        return nullptr;
    }
    return std::make_unique<GameLock>(std::move(fds));
}

std::unique_ptr<GameLock> claimGameFolder(const QString& gameDir) {
    auto lock = lockGameFolder(gameDir);
    if (!lock) MsgBox(QString::fromUtf8("Varhelin už běží v jiném okně. Hru lze spustit jen jednou."), vbExclamation);
    return lock;
}

}  // namespace vb
