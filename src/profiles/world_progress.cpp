// The world progress at the end of every town restore, and the end of the game once Darion's
// palace has been passed: the score file, the reward and the epilogue.
#include "core/purse.h"
#include "core/studio.h"
#include "frontend/form9.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"
#include "town/form3.h"

namespace {

// Adds in double precision and keeps the sum in single precision, one addition at a time.
float pricti(float soucet, double hodnota) { return float(double(soucet) + hodnota); }

}  // namespace

void Form3::Vstupy_do_Levelu() {
    const QString jmeno = lblHrac.Caption();
    for (int n = 1; n <= 12; ++n)
        pocetVstupu(n).setCaption(QString::number(profiles::worldCount(profiles::readKey(jmeno, "Svet" + QString::number(n)))));
    if (lblSvet12.Caption() == "1") KonecHry();
}

void Form3::KonecHry() {
    const QString jmeno = lblHrac.Caption();
    float skore = 0;
    for (int n = 1; n <= 12; ++n) skore = pricti(skore, vb::CDbl(pocetVstupu(n).Caption()) * (100 + 50 * n));
    for (const vb::Label* l : {&Konto, &lblSkusenosti, &lblMaxZivoty, &lblMec, &lblMagie, &lblObrana})
        skore = pricti(skore, vb::CDbl(l->Caption()));
    const float kontrola = float((double(skore) + 123) * 32 - 15000);
    const QString rasa = profiles::readKey(jmeno, "Rasa");
    const QString obtiznost = profiles::readKey(jmeno, "Obtiznost");

    QStringList radky = {jmeno,
                         vb::NowText(),
                         QString::fromUtf8("--- Vaše postava ---"),
                         QString::fromUtf8("Útok zbraní: ") + lblMec.Caption(),
                         QString::fromUtf8("Útok magií: ") + lblMagie.Caption(),
                         QString::fromUtf8("Obrana: ") + lblObrana.Caption(),
                         QString::fromUtf8("Level postavy: ") + lblLevel.Caption(),
                         QString::fromUtf8("Skušenosti postavy: ") + lblSkusenosti.Caption(),
                         QString::fromUtf8("Měšec postavy: ") + Konto.Caption(),
                         QString::fromUtf8("--- ******** ---"),
                         QString::fromUtf8("Vaše skóre - ") + vb::singleText(skore),
                         QString::fromUtf8("Číslo pro ověření, že jste skóre neměnil(a) - ") + vb::singleText(kontrola)};
    vb::Randomize();
    const int a = int(vb::Rnd() * 9234) + 10000;
    const QString d = QString::number(int(vb::Val(obtiznost)));
    const QString r = rasa == QString::fromUtf8("Kouzelník") ? "1" : rasa == "Paladin" ? "2" : "3";
    const int b = int(vb::Rnd() * 5678);
    radky << QString::fromUtf8("Kód pro rasu postavy a obtížnost: ") + QString::number(a) + d + r + QString::number(b);
    radky << QString::fromUtf8("Skóre ze hry Varhelin - neměnit! Prosím, zašlete tento soubor na ") + core::kAdresaSkore;
    // A score file that cannot be written is told, and the hero still gets his reward and the
    // epilogue. It replaces whatever stands in its place, a link too: nothing is written through one.
    try {
        vb::writeLines(vb::GameDir() + "\\" + jmeno + ".bod", radky);
    } catch (const vb::RuntimeError&) {
        vb::MsgBox(QString::fromUtf8("Soubor se skóre %1.bod nelze zapsat do složky hry.").arg(jmeno),
                   vb::vbOKOnly | vb::vbExclamation, "Varhelin");
    }

    for (int i = 0; i <= 9; ++i)
        if (Inventar(i).Tag().isEmpty() || Inventar(i).Tag() == "nic") Inventar(i).setTag("maxlektvar");
    // The whole 3000 or, when the purse cannot take them, nothing; the epilogue's notice says which.
    const std::optional<QString> odmena = core::doMesce(Konto.Caption(), 3000);
    if (odmena) Konto.setCaption(*odmena);
    // The reward and "rewarded" are one save: never the reward twice, never "rewarded" without it.
    profiles::PlayerSave ulozeni(jmeno);
    doUlozeni(ulozeni);
    ulozeni.key("Svet12", "2");
    ulozeni.commitOrTell();
    Form9& epilog = vb::form<Form9>();
    epilog.Show();
    epilog.setTag(jmeno);
    if (!odmena) epilog.lblOdmena.setCaption("ne");
    Unload();
}
