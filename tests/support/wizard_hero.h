#pragma once
// A hero as the creation wizard saves him, for tests and benchmarks that start from a saved game.
#include <QString>

#include "profiles/record.h"

// The wizard's medium mage `name` with his three potions and 125 gold, standing in `world`
// ("Vyber" for the town).
profiles::PostavaSav wizardHero(const QString& world = "Svet1", const QString& name = "Hrdina");

// Makes the hero's save folder (GameDir's Save\<name>) with that Postava.sav and his keys of
// Svety.ini.
void saveWizardHero(const QString& world = "Svet1", const QString& name = "Hrdina");
