// The quest dialogues of the bard, the mage Dahak and the dwarf Maník: accept, hand in, refuse and
// close.
#include "adventure/form1.h"
#include "platform/numbers.h"

namespace {

const QString kNe = QStringLiteral("Ne");
const QString kAno = QStringLiteral("Ano");
const QString kHotovo = QStringLiteral("Hotovo");

// The objects that occupy the dwarf's house.
constexpr int kOkupanti[] = {0, 4, 6, 7, 8};

}  // namespace

// The first bag slot holding `kod`; -1 when none does. A carried or equipped item is in no slot.
int Form1::slotSVeci(const QString& kod) const {
    for (int i = 0; i <= 9; ++i)
        if (Inventar(i).Tag() == kod) return i;
    return -1;
}

// The quest character leaves for the rest of the visit; his cell shows plain ground.
void Form1::odejdeZMapy(int index, int left, int top) {
    Objekt(index).setLeft(-1000);
    malujPudu(1, left, top);
}

void Form1::ukazOdpoved(vb::Label& kecy, const char* veta, vb::PictureBox& ano, vb::PictureBox& ne,
                        vb::PictureBox& odpoved) {
    kecy.setCaption(QString::fromUtf8(veta));
    ano.setVisible(false);
    ne.setVisible(false);
    odpoved.setVisible(true);
}

void Form1::prijmiUkol(vb::Label& ukol, vb::Frame& briefing) {
    ukol.setCaption(kAno);
    briefing.setVisible(false);
    zpetNaMapu();
}

// A dialogue can be open together with a fight (a character and a monster on one cell) or under
// the level-up panel; closing it must not free the hero from either.
void Form1::zpetNaMapu() {
    if (!Arena.Visible() && !DalsiLevel.Visible()) Mapa.setVisible(true);
    pustHrace();
}

// A closed quest keeps its last line and the answer button, so meeting the character again shows
// that line and a way back to the map.
void Form1::zavriDialog(vb::Frame& briefing, const vb::Label& ukol, vb::PictureBox& ano, vb::PictureBox& ne,
                        vb::PictureBox& odpoved) {
    briefing.setVisible(false);
    zpetNaMapu();
    const bool uzavreny = ukol.Caption() == kHotovo;
    ano.setVisible(!uzavreny);
    ne.setVisible(!uzavreny);
    odpoved.setVisible(uzavreny);
}

void Form1::BardAno_Click() {
    if (Ukol1.Caption() == kNe) return prijmiUkol(Ukol1, Briefing1);
    if (Ukol1.Caption() != kAno) return zavriDialog(Briefing1, Ukol1, BardAno, BardNe, BardOdpoved);
    const int slot = slotSVeci(QString::fromUtf8("Flétna"));
    if (slot < 0)
        return ukazOdpoved(Kecy1, "Ale vždyť ji nemáš! Prosím přines ji co nejdříve!", BardAno, BardNe, BardOdpoved);
    Inventar(slot).setTag("nic");
    Inventar(slot).Cls();
    odejdeZMapy(28, 7200, 1440);
    Ukol1.setCaption(kHotovo);
    // His thanks name the gold only when the purse can take it.
    const bool zaplaceno = pridejZlato(300);
    ukazOdpoved(Kecy1,
                zaplaceno ? "Děkuji Ti mnohokrát! Tady máš 300 zlatých. Bohužel Ti musím říct, že Svatý meč, který "
                            "hledáš, byl zničen. Viděl jsem, jak ho Darion zakopal hluboko uvnitř Khazaru. Sbohem a ať "
                            "Tě provází štěstí."
                          : "Děkuji Ti mnohokrát! Zlato bych Ti dal, ale Tvůj měšec už je plný. Bohužel Ti musím říct, "
                            "že Svatý meč, který hledáš, byl zničen. Viděl jsem, jak ho Darion zakopal hluboko uvnitř "
                            "Khazaru. Sbohem a ať Tě provází štěstí.",
                BardAno, BardNe, BardOdpoved);
    Ukol1Tag.setCaption("fletna");
}

void Form1::BardNe_Click() {
    if (Ukol1.Caption() == kHotovo) return zavriDialog(Briefing1, Ukol1, BardAno, BardNe, BardOdpoved);
    Ukol1.setCaption(kHotovo);
    Briefing1.setVisible(false);
    Arena.setVisible(true);
    BojSNepritelem(50, 28);
    Ukol1Tag.setCaption("boj");
}

void Form1::BardOdpoved_Click() { zavriDialog(Briefing1, Ukol1, BardAno, BardNe, BardOdpoved); }

void Form1::DahakAno_Click() {
    if (Ukol2.Caption() == kNe) return prijmiUkol(Ukol2, Briefing2);
    if (Ukol2.Caption() != kAno) return zavriDialog(Briefing2, Ukol2, DahakAno, DahakNe, DahakOdpoved);
    const int slot = slotSVeci("Runa");
    if (slot < 0)
        return ukazOdpoved(Kecy2, "Hmm, zdá se, že ji nemáš. Jdi a najdi ji. Jinak jsme ztraceni.", DahakAno,
                           DahakNe, DahakOdpoved);
    Inventar(slot).setTag("nic");
    Inventar(slot).Cls();
    odejdeZMapy(20, 0, 2880);
    Ukol2.setCaption(kHotovo);
    Ukol2Tag.setCaption("runa");
    ukazOdpoved(Kecy2,
                "Aaah, dáme se do práce! (Dahak provedl starý rituál, cítíš se mnohem lépe). Jsi ochráněn před "
                "Darionovými kouzly.",
                DahakAno, DahakNe, DahakOdpoved);
    lblSkusenosti.setCaption(vb::numText(vb::Val(lblSkusenosti.Caption()) + 4000));
}

void Form1::DahakNe_Click() {
    if (Ukol2.Caption() == kAno)
        return ukazOdpoved(Kecy2, "Rychle, není času nazbyt.", DahakAno, DahakNe, DahakOdpoved);
    if (Ukol2.Caption() != kNe) return zavriDialog(Briefing2, Ukol2, DahakAno, DahakNe, DahakOdpoved);
    ukazOdpoved(Kecy2,
                "Dobrá, vidím, že máš svoji hlavu. Nebudu tě tedy přemlouvat. Sbohem cizinče a doufám, že své "
                "schopnosti nepřeceňuješ.",
                DahakAno, DahakNe, DahakOdpoved);
    Ukol2.setCaption(kHotovo);
    Ukol2Tag.setCaption("boj");
    odejdeZMapy(20, 0, 2880);
}

void Form1::DahakOdpoved_Click() { zavriDialog(Briefing2, Ukol2, DahakAno, DahakNe, DahakOdpoved); }

void Form1::ManikAno_Click() {
    if (Ukol3.Caption() == kNe) return prijmiUkol(Ukol3, Briefing3);
    if (Ukol3.Caption() != kAno) return zavriDialog(Briefing3, Ukol3, ManikAno, ManikNe, ManikOdpoved);
    for (int okupant : kOkupanti)
        if (Objekt(okupant).Left() >= 0)
            return ukazOdpoved(Kecy3, "Prosím vyčisti okolí mého domu od příšer.", ManikAno, ManikNe, ManikOdpoved);
    odejdeZMapy(31, 0, 4320);
    Ukol3.setCaption(kHotovo);
    Ukol3Tag.setCaption("dum");
    // The hero stays until the thanks are closed: walking off under the open dialogue would reach
    // the gate with a save that refuses while a dialogue is open.
    ukazOdpoved(Kecy3, "Velice ti děkuji.", ManikAno, ManikNe, ManikOdpoved);
    lblSkusenosti.setCaption(vb::singleText(float(vb::Val(lblSkusenosti.Caption())) + 5000.0f));
}

void Form1::ManikNe_Click() {
    if (Ukol3.Caption() == kAno)
        return ukazOdpoved(Kecy3, "Tak to zkus znova. Vím, že to dokážeš.", ManikAno, ManikNe, ManikOdpoved);
    if (Ukol3.Caption() != kNe) return zavriDialog(Briefing3, Ukol3, ManikAno, ManikNe, ManikOdpoved);
    ukazOdpoved(Kecy3, "Ach, co si počnu. Asi zemřu hlady.", ManikAno, ManikNe, ManikOdpoved);
    Ukol3.setCaption(kHotovo);
    Ukol3Tag.setCaption("boj");
}

void Form1::ManikOdpoved_Click() { zavriDialog(Briefing3, Ukol3, ManikAno, ManikNe, ManikOdpoved); }
