#pragma once
// A hero as the creation wizard saves him, for tests and benchmarks that start from a saved game.
#include <QString>

// Makes the hero's save folder (GameDir's Save\<name>) with his Postava.sav, standing in `world`
// ("Vyber" for the town), and his keys of Svety.ini.
void saveWizardHero(const QString& world = "Svet1", const QString& name = "Hrdina");
