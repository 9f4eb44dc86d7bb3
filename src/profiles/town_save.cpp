// The town's save: the hero from the town's controls into Postava.sav and the equipped item into
// Svety.ini, as one save. It tests nothing: an item carried on the cursor or left on the counter
// is in no slot.
#include "profiles/player_save.h"
#include "town/form3.h"

void Form3::doUlozeni(profiles::PlayerSave& ulozeni) {
    profiles::PostavaSav p;
    p.JmenoHrace = lblHrac.Caption();
    p.UtokMecem = lblMec.Caption();
    p.UtokMagie = lblMagie.Caption();
    p.Obrana = lblObrana.Caption();
    p.Zivoty = lblZivoty.Caption();
    p.MaxZivoty = lblMaxZivoty.Caption();
    p.Penize = Konto.Caption();
    for (int i = 0; i < 10; ++i) p.Inventar[i] = Inventar(i).Tag();
    p.Uroven = lblLevel.Caption();
    p.Skusenosti = lblSkusenosti.Caption();
    p.Potreba = lblPotreba.Caption();
    p.Level = "Vyber";
    ulozeni.character(p);
    ulozeni.key("Vec", Zbran.Caption());
}

void Form3::SaveGame_Click() {
    profiles::PlayerSave ulozeni(lblHrac.Caption());
    doUlozeni(ulozeni);
    ulozeni.commitOrTell();
}
