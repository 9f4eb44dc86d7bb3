#include "profiles/handover.h"

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "platform/runtime.h"

namespace profiles {

// The rest of the record (difficulty, race, equipped item, quests) the adventure screen's own
// restore reads from the save folder a second later. A new hero's level, experience and empty
// slots are the screen's designer values already, so every opener hands over the same way.
void openAdventure(const PostavaSav& p) {
    Form1& f = vb::form<Form1>();
    f.Show();
    f.JmenoHrace.setCaption(p.JmenoHrace);
    f.Level.setCaption(p.Level);
    f.UtokMecem.setCaption(p.UtokMecem);
    f.UtokMagie.setCaption(p.UtokMagie);
    f.Obrana.setCaption(p.Obrana);
    f.lblZivoty.setCaption(p.Zivoty);
    f.lblMaxZivoty.setCaption(p.MaxZivoty);
    f.lblPenize.setCaption(p.Penize);
    f.lblUroven.setCaption(p.Uroven);
    f.lblSkusenosti.setCaption(p.Skusenosti);
    f.lblPotreba.setCaption(p.Potreba);
    for (int i = 0; i < 10; ++i) f.Inventar(i).setTag(p.Inventar[i]);
    f.Spusteni.setEnabled(true);
}

void loadFailed(vb::Form& screen) {
    vb::MsgBox(QString::fromUtf8("Vyskytla se chyba při načítání hry!"), vb::vbOKOnly, "Varhelin");
    // The whole menu load runs again: list and wizard included.
    screen.Unload();
    vb::form<Form2>().Show();
}

}  // namespace profiles
