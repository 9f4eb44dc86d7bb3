#pragma once
// One copy of the game per game folder, so two copies never write the same saves. The lock is a file
// in the game folder that the system unlocks when its holder dies: a crash never locks the game out.
#include <QLockFile>
#include <QString>
#include <memory>

namespace vb {

// The lock of `gameDir` for as long as the result lives, or null while another copy holds it. A folder
// that cannot hold the lock file at all (not writable) does not keep the game from starting.
std::unique_ptr<QLockFile> lockGameFolder(const QString& gameDir);

// The start of the game: the lock, or, when another copy runs, the message box that says so and null.
std::unique_ptr<QLockFile> claimGameFolder(const QString& gameDir);

}  // namespace vb
