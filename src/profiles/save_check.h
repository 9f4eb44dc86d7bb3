#pragma once
// The save folder's values checked before a hero is continued: pure checks that take a file's lines
// and give the checked values or nothing; the fuzz targets call them as the game does, and
// checked_save.h reads a folder through them. Every value the game's own saves write passes, and
// so does every value the screens read harmlessly (an unknown item code, race or quest value, a
// count "abc" that reads as 0, a mana the bar holds within 0 to 200). Refused is only what would end
// the game or what it cannot place: text or an out-of-range number where the game computes with
// it, a level outside 1 to 31, a location that is no world and not "Vyber", a first line that does
// not name the folder of a save made in a world, positions that are none where they are applied.
// Hlavni.sav is not checked: the restore compares each line with world names, so a line that names
// none (an editor's empty last line) matches nothing.
#include <QString>
#include <QStringList>
#include <optional>

#include "profiles/record.h"

namespace profiles {

// "Svet1" to "Svet12" as the game spells them, for a name in any letter case; nothing otherwise.
std::optional<QString> nazevSveta(const QString& text);

// Postava.sav of the folder `slozka`: its first 21 lines checked, line 1 naming that folder unless
// the save was made in the town, the location spelled as the game spells it. Nothing when a line is missing or out of its domain.
std::optional<PostavaSav> zkontrolujPostavu(const QStringList& radky, const QString& slozka);

// Whether every key of Svety.ini or Hlavni.ini (`soubor`) that its lines hold, read as the
// restores read it, can be read without ending the game; missing keys read as their defaults.
bool zkontrolujIni(const QStringList& radky, const QString& soubor);

// A key of Svety.ini or Hlavni.ini (their `radky`) as the restores read it.
QString hodnotaKlice(const QStringList& radky, const QString& klic);

// Whether the adventure restore will apply Nedokonceno.lvl: a save in a world whose Svety.ini
// (`svety`) says Nedohrano 1. The town never reads the file, and the world entry removes it.
bool pouzijePozice(const PostavaSav& postava, const QStringList& svety);

// Nedokonceno.lvl: pairs of 16-bit whole numbers, Left then Top.
bool zkontrolujPozice(const QStringList& radky);

}  // namespace profiles
