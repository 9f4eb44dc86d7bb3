#pragma once
// The save folder's values checked before a hero is continued: pure checks that take a file's lines
// and give the checked values or nothing; the fuzz targets call them as the game does, and
// checked_save.h reads a folder through them. Every value the game's own saves write passes;
// anything else (text where a number belongs, a level outside 1 to 31, an unknown item code, race,
// difficulty or quest value, a location that is no world and not "Vyber") is refused.
#include <QString>
#include <QStringList>
#include <optional>

#include "profiles/record.h"

namespace profiles {

// "Svet1" to "Svet12" as the game spells them, for a name in any letter case; nothing otherwise.
std::optional<QString> nazevSveta(const QString& text);

// Postava.sav of the folder `slozka`: its first 21 lines checked, line 1 naming that folder, the
// location spelled as the game spells it. Nothing when a line is missing or out of its domain.
std::optional<PostavaSav> zkontrolujPostavu(const QStringList& radky, const QString& slozka);

// Whether every key of Svety.ini or Hlavni.ini (`soubor`) that its lines hold, read as the
// restores read it, lies in its domain; missing keys read as their defaults, which do.
bool zkontrolujIni(const QStringList& radky, const QString& soubor);

// Hlavni.sav: every line a world name; the names as the game spells them.
std::optional<QStringList> zkontrolujSvety(const QStringList& radky);

// Nedokonceno.lvl: pairs of 16-bit whole numbers, Left then Top.
bool zkontrolujPozice(const QStringList& radky);

}  // namespace profiles
