#pragma once
// One copy of the game per game folder, so two copies never write the same saves. The lock is the
// system lock (flock) of the game folder itself, which the system drops when its holder dies: a
// crash never locks the game out, and no file is needed, made or followed for it.
#include <QString>
#include <memory>

namespace vb {

// The open game folder, holding its system lock for as long as it lives.
class GameLock {
public:
    explicit GameLock(int fd) : fd_(fd) {}
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

private:
    int fd_;  // -1 when the folder could not be opened
};

// The lock of `gameDir` for as long as the result lives, or null while another copy holds it. A
// folder that cannot be opened at all does not keep the game from starting.
std::unique_ptr<GameLock> lockGameFolder(const QString& gameDir);

// The start of the game: the lock, or, when another copy runs, the message box that says so and null.
std::unique_ptr<GameLock> claimGameFolder(const QString& gameDir);

}  // namespace vb
