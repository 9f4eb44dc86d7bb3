#pragma once
// A world with the three quest characters at their places: the bard (object 28) at (7200, 1440),
// Dahak (20) at (0, 2880), the dwarf (31) at (0, 4320), and the dwarf's five occupiers (objects 0,
// 4, 6, 7 and 8) among gold heaps on the bottom rows.
#include "adventure_fixture.h"
#include "platform/keys.h"

class QuestFixture : public AdventureFixture {
protected:
    // The hero restored in that world with the quests in the given states and outcomes.
    Form1& questWorld(const QStringList& stavy = {"Ne", "Ne", "Ne"},
                      const QStringList& vysledky = {"nic", "nic", "nic"}) {
        QList<MapObjekt> objects;
        for (int i = 0; i < 32; ++i) objects.append({1 + i % 14, 11 + i / 14, "2"});
        for (int i : {0, 4, 6, 7, 8}) objects[i].kod = "4";
        objects[28] = {15, 3, "45"};
        objects[20] = {0, 6, "47"};
        objects[31] = {0, 9, "62"};
        writeWorld("Svet2", 0, plain(), objects);
        saveHero("Svet2");
        for (int n = 1; n <= 3; ++n) {
            setKey(QString("Ukol%1").arg(n), stavy[n - 1]);
            setKey(QString("Tag%1").arg(n), vysledky[n - 1]);
        }
        return continueHero();
    }
    // The hero steps onto the object's cell and presses against the map's edge, which meets it.
    void meet(Form1& f, int index) {
        f.Hrac.Move(f.Objekt(index).Left(), f.Objekt(index).Top());
        key(f, f.Hrac.Left() == 0 ? vb::vbKeyLeft : vb::vbKeyRight);
    }
    // The occupiers of the dwarf's house beaten (moved off the map), all or some.
    static void beat(Form1& f, const QList<int>& objects) {
        for (int i : objects) f.Objekt(i).setLeft(-1000);
    }
};
