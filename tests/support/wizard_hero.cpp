/*
 * Builds the record a newly created hero gets and writes it into a save folder through the
 * profiles code, together with the Obtiznost, Vec, Rasa and Krize keys.
 */
#include "support/wizard_hero.h"

#include "profiles/savefolder.h"

profiles::PostavaSav wizardHero(const QString& world, const QString& name) {
    profiles::PostavaSav hero;
    hero.JmenoHrace = name;
    hero.UtokMecem = "3";
    hero.UtokMagie = "1";
    hero.Obrana = "4";
    hero.Zivoty = "16";
    hero.MaxZivoty = "16";
    hero.Penize = "125";
    // Ten inventory slots: three hold "lektvar" and the other seven hold "nic".
    hero.Inventar = {"lektvar", "lektvar", "lektvar", "nic", "nic", "nic", "nic", "nic", "nic", "nic"};
    hero.Uroven = "1";
    hero.Skusenosti = "0";
    hero.Potreba = "1000";
    hero.Level = world;
    return hero;
}

void saveWizardHero(const QString& world, const QString& name) {
    profiles::createSaveFolder(name, wizardHero(world, name),
                               {{"Obtiznost", "2"}, {"Vec", "nic"}, {"Rasa", QString::fromUtf8("Kouzelník")}, {"Krize", "10"}});
}
