#pragma once
// One copy of the game per game folder, so two copies never write the same saves. The locks are
// system locks (flock) of the game folder and of its players folder Save, which the system drops
// when their holder dies: a crash never locks the game out, and no file is needed, made or
// followed for them.
#include <QString>
#include <memory>
#include <vector>

namespace vb {

// The open folders, holding their system locks for as long as it lives.
class GameLock {
public:
    explicit GameLock(std::vector<int> fds) : fds_(std::move(fds)) {}
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

private:
    std::vector<int> fds_;
};

// The locks of `gameDir` and of its folder Save for as long as the result lives, or null while
// another copy holds either. Each folder that can be opened is locked: the players folder, which
// the game must read and write, can be opened where the game folder cannot (another account's
// install that the player may enter but not list), and the game folder where there is no Save yet.
// Folders that cannot be opened at all do not keep the game from starting.
std::unique_ptr<GameLock> lockGameFolder(const QString& gameDir);

// The start of the game: the lock, or, when another copy runs, the message box that says so and null.
std::unique_ptr<GameLock> claimGameFolder(const QString& gameDir);

}  // namespace vb
