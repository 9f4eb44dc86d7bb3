/*
 * Reads the hero's panel off the adventure screen or the town into a Sheet, the captions in the
 * same field order from either screen plus the tags of the ten bag slots, and formats it as one
 * line for the journal and mismatch reports.
 */
#include "playthrough/sheet.h"

#include "adventure/form1.h"
#include "town/form3.h"

namespace play {

Sheet Sheet::of(const Form1& f) {
    Sheet s{f.JmenoHrace.Caption(), f.UtokMecem.Caption(),  f.UtokMagie.Caption(),     f.Obrana.Caption(),
            f.lblZivoty.Caption(),  f.lblMaxZivoty.Caption(), f.lblPenize.Caption(),    f.lblUroven.Caption(),
            f.lblSkusenosti.Caption(), f.lblPotreba.Caption(), f.JmenoZbrane.Caption(), {}};
    for (int i = 0; i < 10; ++i) s.bag << f.Inventar(i).Tag();
    return s;
}

Sheet Sheet::of(const Form3& t) {
    Sheet s{t.lblHrac.Caption(), t.lblMec.Caption(),    t.lblMagie.Caption(),      t.lblObrana.Caption(),
            t.lblZivoty.Caption(), t.lblMaxZivoty.Caption(), t.Konto.Caption(),    t.lblLevel.Caption(),
            t.lblSkusenosti.Caption(), t.lblPotreba.Caption(), t.Zbran.Caption(), {}};
    for (int i = 0; i < 10; ++i) s.bag << t.Inventar(i).Tag();
    return s;
}

QString Sheet::text() const {
    // One arg call takes at most nine strings, so %1 to %9 are filled first and %10 to %12 by a
    // second call.
    return QString("%1: %2/%3/%4 hp %5/%6 gold %7 level %8 exp %9/%10, %11; bag %12")
        .arg(name, mec, magie, obrana, zivoty, maxZivoty, penize, uroven, skusenosti)
        .arg(potreba, vec, bag.join(", "));
}

}  // namespace play
