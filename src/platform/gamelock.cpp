#include "platform/gamelock.h"

#include <QDir>

#include "platform/runtime.h"

namespace vb {

std::unique_ptr<QLockFile> lockGameFolder(const QString& gameDir) {
    // QLockFile holds a system lock on the file while it is taken and sees a lock whose process has
    // died as stale, so it takes that over instead of waiting.
    auto lock = std::make_unique<QLockFile>(QDir(gameDir).filePath("varhelin.lock"));
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) return nullptr;
    return lock;
}

std::unique_ptr<QLockFile> claimGameFolder(const QString& gameDir) {
    auto lock = lockGameFolder(gameDir);
    if (!lock) MsgBox(QString::fromUtf8("Varhelin už běží v jiném okně. Hru lze spustit jen jednou."), vbExclamation);
    return lock;
}

}  // namespace vb
