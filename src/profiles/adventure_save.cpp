// Form1.lblSave_Click: the adventure screen's state into the player's save folder.
#include <QList>

#include "adventure/form1.h"
#include "platform/numbers.h"
#include "profiles/record.h"
#include "profiles/savefolder.h"

void Form1::lblSave_Click() {
    if (Arena.Visible() || DalsiLevel.Visible() || Briefing1.Visible() || Briefing2.Visible() ||
        Briefing3.Visible()) {
        lblHlavniInfo.setCaption(
            QString::fromUtf8("Nelze ukládat hru při boji nebo při postupu do dalšího levelu!"));
        return;
    }
    const QString jmeno = JmenoHrace.Caption();

    // A carried item is in no slot, so it is not saved.
    profiles::PostavaSav postava;
    postava.JmenoHrace = jmeno;
    postava.UtokMecem = UtokMecem.Caption();
    postava.UtokMagie = UtokMagie.Caption();
    postava.Obrana = Obrana.Caption();
    postava.Zivoty = lblZivoty.Caption();
    postava.MaxZivoty = lblMaxZivoty.Caption();
    postava.Penize = lblPenize.Caption();
    for (int i = 0; i < 10; ++i) postava.Inventar[i] = Inventar(i).Tag();
    postava.Uroven = lblUroven.Caption();
    postava.Skusenosti = lblSkusenosti.Caption();
    postava.Potreba = lblPotreba.Caption();
    postava.Level = Level.Caption();
    profiles::writeCharacterFile(jmeno, postava);

    QList<qint32> pozice;
    while (cmbSebrano.ListCount() > 0) {
        pozice << vb::CInt(cmbSebrano.List(0));
        cmbSebrano.RemoveItem(0);
    }
    profiles::appendPositions(jmeno, pozice);

    profiles::writeKey(jmeno, "Mana", vb::singleText(float(Mana.Value())));
    profiles::writeKey(jmeno, "Ukol1", Ukol1.Caption());
    profiles::writeKey(jmeno, "Ukol2", Ukol2.Caption());
    profiles::writeKey(jmeno, "Ukol3", Ukol3.Caption());
    profiles::writeKey(jmeno, "Tag1", Ukol1Tag.Caption());
    profiles::writeKey(jmeno, "Tag2", Ukol2Tag.Caption());
    profiles::writeKey(jmeno, "Tag3", Ukol3Tag.Caption());
    profiles::writeKey(jmeno, "Krize", Kriticak.Caption());
    profiles::writeKey(jmeno, "Vec", JmenoZbrane.Caption());
    if (lblSave.Tag() == "ano") profiles::writeKey(jmeno, "Nedohrano", "1");

    lblHlavniInfo.setCaption(QString::fromUtf8("Hra úspěšně uložena!"));
    ObsahMenu.setVisible(false);
}
