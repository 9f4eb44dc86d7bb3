#pragma once
// The game folder and the game's own path strings. The game builds every path by joining
// GameDir with fixed names using "\" (GameDir & "\Data\ok.bmp"); resolvePath turns such a text
// into a path of this system, matching each name below GameDir without regard to letter case.
#include <QString>

namespace vb {

// The folder that holds the executable and Data, Maps, Zvuk, Save (no final separator).
QString GameDir();
void setGameDir(const QString& dir);

// App.Path of the runtime: the game folder.
struct App {
    static QString Path() { return GameDir(); }
};

// A game path ("\" separators) as a path of this system; names under GameDir are looked up
// case-insensitively, names that do not exist yet are kept as written.
QString resolvePath(const QString& gamePath);

}  // namespace vb
