#pragma once
// The player's whole save folder checked before continue opens a screen, and before a save writes
// anything: what the game saves, it continues.
#include <QString>
#include <variant>

#include "platform/transaction.h"
#include "profiles/record.h"

namespace profiles {

// The save of the folder `slozka`, given as its files' bytes by name (a missing file absent): the
// character as zkontrolujPostavu gives it when continue can load the save, otherwise the name of
// the first file that holds a value out of its domain.
std::variant<PostavaSav, QString> zkontrolujHru(const vb::SaveFiles::State& soubory, const QString& slozka);

// The player's save as a transaction and its recovery know it: its five files, the one a save
// deletes, and this check, so a save that continue could not load is refused before its marker.
vb::SaveFiles ulozeniHrace(const QString& jmeno);

// Reads and checks the player's whole save folder. Error 13 naming the file that holds a value out
// of its domain; the file errors of the reads.
PostavaSav nactiZkontrolovanouHru(const QString& jmeno);

}  // namespace profiles
