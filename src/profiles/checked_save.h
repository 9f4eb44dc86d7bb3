#pragma once
// The player's whole save folder read and checked before continue opens a screen.
#include <QString>

#include "profiles/record.h"

namespace profiles {

// Reads and checks the player's whole save folder: the character as zkontrolujPostavu gives it.
// Error 13 naming the file that holds a value out of its domain; the file errors of the reads.
PostavaSav nactiZkontrolovanouHru(const QString& jmeno);

}  // namespace profiles
