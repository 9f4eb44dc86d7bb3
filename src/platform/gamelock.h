#pragma once
// One copy of the game per game folder, so two copies never write the same saves. The lock is a file
// in the game folder that the system unlocks when its holder dies: a crash never locks the game out.
#include <QString>
#include <memory>

namespace vb {

// An open lock file that holds the system lock (flock) of its folder for as long as it lives.
class GameLock {
public:
    explicit GameLock(int fd) : fd_(fd) {}
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

private:
    int fd_;  // -1 when the folder could not hold a lock file
};

// The lock of `gameDir` for as long as the result lives, or null while another copy holds it. A folder
// that cannot hold the lock file at all (not writable) does not keep the game from starting.
std::unique_ptr<GameLock> lockGameFolder(const QString& gameDir);

// The start of the game: the lock, or, when another copy runs, the message box that says so and null.
std::unique_ptr<GameLock> claimGameFolder(const QString& gameDir);

}  // namespace vb
