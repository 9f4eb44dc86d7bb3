// Nalez_Predmetu: what a beaten monster leaves: nothing, gold, or an item into the first free slot.
#include "adventure/form1.h"
#include "adventure/roll.h"
#include "core/catalogue.h"

void Form1::Nalez_Predmetu() {
    int volny = -1;
    // The loop runs from 9 down to 0 and overwrites volny on each match, so it ends at the lowest
    // free slot.
    for (int i = 9; i >= 0; --i)
        if (Inventar(i).Tag() == "nic") volny = i;
    // A full bag forfeits the loot, gold included.
    if (volny < 0) return;

    vb::Randomize();
    // A roll of at most 50 leaves nothing, 51 to 84 gives gold, and anything higher gives an item.
    const int o = adventure::hod(100);
    if (o <= 50) {
        lblZabito1.setCaption(lblZabito1.Caption() + QString::fromUtf8(" ,ale nic jsi u něj nenašel."));
    } else if (o <= 84) {
        vb::Randomize();
        // pridejZlato reports whether the purse took the gold, and that picks the sentence.
        const bool vzal = pridejZlato(adventure::hod(117));
        lblZabito1.setCaption(lblZabito1.Caption() + QString::fromUtf8(vzal ? " a sebral jsi mu všechny peníze."
                                                                            : " ,ale jeho peníze se ti už do měšce nevejdou."));
    } else {
        // The result is dereferenced at once, so korist must return an item for every roll.
        const core::Vec& vec = *core::korist(adventure::hod(179));
        vb::PictureBox& slot = Inventar(volny);
        slot.Cls();
        slot.setTag(vec.KodVeci);
        const vb::Picture& obrazek = Objekty.ListImage(vec.ObrazekObjekty);
        // Items marked koristZvetsena are stretched to 480 by 480; the rest are drawn at their own
        // size.
        if (vec.koristZvetsena)
            slot.PaintPicture(obrazek, 0, 0, 480, 480);
        else
            slot.PaintPicture(obrazek, 0, 0);
        lblZabito1.setCaption(lblZabito1.Caption() + QString::fromUtf8(" a našel jsi u něj předmět!"));
    }
}
