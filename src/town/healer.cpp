// The healer: two potions for sale and a free heal that saves at once.
#include "platform/numbers.h"
#include "town/form3.h"

void Form3::KupLektvar_Click() { kupLektvar(100, "lektvar", 1); }

void Form3::KupMaxLektvar_Click() { kupLektvar(300, "maxlektvar", 8); }

// The gold is compared as a number of any size, so a rich hero buys like any other instead of
// overflowing a 16-bit test.
void Form3::kupLektvar(int cena, const QString& kod, int obrazek) {
    if (vb::CDbl(Konto.Caption()) < cena) return;
    const int volny = volnySlot();
    if (volny < 0) return;
    Inventar(volny).setTag(kod);
    Inventar(volny).PaintPicture(Veci.ListImage(obrazek), 0, 0);
    Konto.setCaption(vb::numText(vb::CDbl(Konto.Caption()) - cena));
}

void Form3::lblVylecit_Click() {
    lblZivoty.setCaption(lblMaxZivoty.Caption());
    SaveGame_Click();
}
