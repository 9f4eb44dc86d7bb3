#pragma once
// The files of a player's save folder as the game spells them: the only files a save writes, so a
// staging folder holding or naming anything else is none of the game's.
#include <QStringList>

namespace profiles {

inline const QStringList SouboryUlozeni{"Postava.sav", "Svety.ini", "Hlavni.ini", "Hlavni.sav", "Nedokonceno.lvl"};
// The only file a save deletes: the world's positions, when its gate is passed.
inline const QStringList MazaneSoubory{"Nedokonceno.lvl"};

}  // namespace profiles
