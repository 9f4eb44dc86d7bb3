#pragma once
// A player's name is both the name of the player's save folder and the first line of the save
// files, which hold Windows-1250 text. These rules keep the two the same name: a name is held in
// one Unicode normal form (NFC), and a name that the files cannot hold exactly, that hides
// invisible characters, or that no folder can bear is refused when it is typed.
#include <QString>

namespace profiles {

// The name as the game stores it: NFC, so a letter typed as a base and a combining accent is the
// same letter as the precomposed one.
QString storedName(const QString& typed);

// The wizard's message ("Upozornění") for a name it must refuse, checked in the order the player
// sees them: full stops, no name at all, characters the save files cannot hold, invisible or
// control characters, characters or forms a folder name cannot take, a beginning that the save
// files would read as a byte-order mark. Empty for a good name.
// `name` is in stored form.
QString nameRefusal(const QString& name);

// Whether two names are the same player: equal in stored form without regard to letter case, as
// the player's folder is found.
bool sameName(const QString& a, const QString& b);

}  // namespace profiles
