#pragma once
// Folders of the game: making, listing and removing a player's save folder. Paths are game
// paths ("\" separators), resolved through resolvePath.
#include <QString>
#include <QStringList>

namespace vb {

// Whether `name` can be a folder name on every system the game's saves may travel to: not empty,
// not "." or "..", no \ / : * ? " < > | or control character, not ending in a blank or a full
// stop, not a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension).
bool isValidFolderName(const QString& name);
// The characters no folder name may hold anywhere: \ / : * ? " < > | and control characters.
bool isForbiddenInFolderName(QChar c);
// CON, PRN, AUX, NUL, COM1-9, LPT1-9, alone or with an extension: names the system keeps for devices.
bool isReservedDeviceName(const QString& name);

// Makes one folder. Error 75 when that name exists in any letter case, when it is not a valid
// folder name, or when its parent folder is missing.
void MkDir(const QString& gamePath);

// The folders and plain files in the folder, without "." and "..", sorted ignoring letter case.
// Error 76 when the folder is missing.
QStringList listFolder(const QString& gamePath);

bool folderExists(const QString& gamePath);

// Removes the folder with everything in it. A read-only file (no write permission for its owner)
// is kept, as is the folder holding it, and the call fails with 70 after removing all else.
// Error 76 when the folder is missing.
void DeleteFolder(const QString& gamePath);

}  // namespace vb
