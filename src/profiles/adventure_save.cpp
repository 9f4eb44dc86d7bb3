// Form1.lblSave_Click: the adventure screen's state into the player's save folder, as one save.
#include <QList>

#include "adventure/form1.h"
#include "platform/numbers.h"
#include "profiles/player_save.h"
#include "profiles/record.h"

bool Form1::ulozeniOdmitnuto() {
    if (!Arena.Visible() && !DalsiLevel.Visible() && !Briefing1.Visible() && !Briefing2.Visible() &&
        !Briefing3.Visible())
        return false;
    lblHlavniInfo.setCaption(QString::fromUtf8("Nelze ukládat hru při boji nebo při postupu do dalšího levelu!"));
    return true;
}

void Form1::doUlozeni(profiles::PlayerSave& ulozeni, const QString& misto) {
    // A carried item is in no slot, so it is not saved.
    profiles::PostavaSav postava;
    postava.JmenoHrace = JmenoHrace.Caption();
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
    postava.Level = misto;
    ulozeni.character(postava);

    // The positions leave cmbSebrano only once the save is written (poUlozeni), so a failed save
    // keeps them for the next.
    QList<qint32> pozice;
    for (int i = 0; i < cmbSebrano.ListCount(); ++i) pozice << vb::CInt(cmbSebrano.List(i));
    ulozeni.positions(pozice);

    ulozeni.key("Mana", vb::singleText(float(Mana.Value())));
    ulozeni.key("Ukol1", Ukol1.Caption());
    ulozeni.key("Ukol2", Ukol2.Caption());
    ulozeni.key("Ukol3", Ukol3.Caption());
    ulozeni.key("Tag1", Ukol1Tag.Caption());
    ulozeni.key("Tag2", Ukol2Tag.Caption());
    ulozeni.key("Tag3", Ukol3Tag.Caption());
    ulozeni.key("Krize", Kriticak.Caption());
    ulozeni.key("Vec", JmenoZbrane.Caption());
    if (lblSave.Tag() == "ano") ulozeni.key("Nedohrano", "1");
}

void Form1::poUlozeni() {
    cmbSebrano.Clear();
    lblHlavniInfo.setCaption(QString::fromUtf8("Hra úspěšně uložena!"));
    ObsahMenu.setVisible(false);
}

void Form1::lblSave_Click() {
    if (ulozeniOdmitnuto()) return;
    profiles::PlayerSave ulozeni(JmenoHrace.Caption());
    // The save that closes a completed world keeps the hero in the town, as its completion did.
    doUlozeni(ulozeni, Tag() == "koncim" ? QStringLiteral("Vyber") : Level.Caption());
    if (ulozeni.commitOrTell()) poUlozeni();
}
