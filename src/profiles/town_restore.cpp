// The town's restore, half a second after the town opened with only the player's name: the hero
// from the save folder, saved at once so the save says "Vyber", then the smith's list and the
// world progress. A save it cannot use sends the player back to the menu before anything is saved.
#include "core/catalogue.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "profiles/handover.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"
#include "town/form3.h"

void Form3::tmrLoad_Timer() {
    const QString jmeno = lblHrac.Caption();
    profiles::PostavaSav p;
    int uroven;
    try {
        profiles::recoverSave(jmeno);
        p = profiles::readCharacterFile(jmeno);
        uroven = vb::CInt(vb::Val(p.Uroven));  // the smith's list needs a level it can compare
    } catch (const vb::RuntimeError&) {
        tmrLoad.setEnabled(false);
        profiles::loadFailed(*this);
        return;
    }
    Label6.setCaption(profiles::readKey(jmeno, "Vec"));
    lblMec.setCaption(p.UtokMecem);
    lblMagie.setCaption(p.UtokMagie);
    lblObrana.setCaption(p.Obrana);
    lblZivoty.setCaption(p.Zivoty);
    lblMaxZivoty.setCaption(p.MaxZivoty);
    Konto.setCaption(p.Penize);
    for (int i = 0; i < 10; ++i) {
        Inventar(i).setTag(p.Inventar[i]);
        namalujVec(Inventar(i), p.Inventar[i]);
    }
    Inventar(10).setTag(Label6.Caption());
    if (core::najdiVec(Label6.Caption())) {
        namalujVec(Inventar(10), Label6.Caption());
        const auto bonus = core::ucinekVeci(Label6.Caption());
        vb::Label* pomocne[] = {&pomUcinek1, &pomUcinek2, &pomUcinek3, &pomUcinek4};
        for (int i = 0; i < 4; ++i) pomocne[i]->setCaption(QString::number(bonus[i]));
    }
    lblLevel.setCaption(p.Uroven);
    lblSkusenosti.setCaption(p.Skusenosti);
    lblPotreba.setCaption(p.Potreba);
    Zbran.setCaption(profiles::readKey(jmeno, "Vec"));
    SaveGame_Click();
    for (const QString& zbran : core::nabidkaKovare(uroven)) cmbZbrane.AddItem(zbran);
    tmrLoad.setEnabled(false);
    tmrPopis.setEnabled(true);
    setTakesInput(true);
    Vstupy_do_Levelu();
}
