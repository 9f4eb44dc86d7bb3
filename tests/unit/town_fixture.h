#pragma once
// A hero saved in the town and the town opened for him the way its openers open it: shown, with
// only the name written; openTown also lets the restore run.
#include <functional>

#include "adventure_fixture.h"
#include "profiles/record.h"
#include "town/form3.h"

class TownFixture : public AdventureFixture {
protected:
    // A hero saved in the town: the wizard's hero, changed by `edit` before it is written.
    void saveTownHero(const std::function<void(profiles::PostavaSav&)>& edit = {}, const QString& name = "Hrdina");
    // The town as an opener leaves it, before its restore.
    Form3& showTown(const QString& name = "Hrdina");
    // The same, half a second later: restored and saved.
    Form3& openTown(const QString& name = "Hrdina");
    Form3* town() const;
    // A left click on a bag slot (0 to 9) or the equipped slot (10).
    void slot(Form3& t, int index, int button = vb::vbLeftButton) { mouseUp(t.Inventar(index), button); }
    // The bag's codes, slots 0 to 9.
    static QStringList bag(const Form3& t);
};
