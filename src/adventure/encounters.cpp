// StretObjektu: the hero meets an object of the map: the key, gold, a pick-up, a quest character
// or a monster.
#include <algorithm>
#include <iterator>

#include "adventure/form1.h"
#include "adventure/roll.h"
#include "core/purse.h"
#include "platform/numbers.h"
#include "profiles/player_save.h"

namespace {

// Picture 1 of a landscape set is its plain ground; picture 33 the open gate.
constexpr int kRovina = 1;
constexpr int kOtevrenaBrana = 33;
// Objekty picture of the spot where gold lay.
constexpr int kPrazdneMisto = 38;

struct Sber {
    int kod;
    const char* vec;
    const char* nalezeno;
    int zkusenosti;
    const char* plno;
    bool vlastniPuda;  // the cell gets its own tile back, else plain ground
};
const Sber kSbery[] = {
    {3, "lektvar", "Našel jsi lektvar.", 30, "Nemůžeš lektvar vzít, nemáš místo v Inventáři.", true},
    {26, "maxlektvar", "Našel jsi zesílený lektvar.", 30, "Nemůžeš to vzít, nemáš to kam dát.", false},
    {46, "Flétna", "Našel jsi flétnu.", 30, "Nemůžeš flétnu vzít, nemáš ji kam dát.", false},
    {63, "Runa", "Našel jsi Runu Světla.", 300, "Nemůžeš runu vzít, nemáš ji kam dát.", false},
};

struct Promluva {
    const char* ne;   // before the quest is taken
    const char* ano;  // while it runs
};
const Promluva kBard{
    "Děkuji Ti, že jsi riskoval život a přišel jsi až sem. Potřebuji aby mi někdo donesl mou flétnu. "
    "Uděláš to pro mně?",
    "Zdravím Tě! Už se moc těším domů... Dáš mi mou flétnu?"};
const Promluva kDahak{
    "Vítej cizinče, už na tebe čekám. Teď dobře poslouchej co ti řeknu. Teď, když je meč nenávratně "
    "stracen, bude velice obtížné tvé poslání splnit. Dám ti však radu, jak se Darionovi postavit a "
    "zůstat ochráněn před jeho smrtelnými kouzly. Dones mi Runu Světla a naučím tě to, co jiní neumí.",
    "Našels tu Runu? Rychle, není moc času!"};
const Promluva kManik{
    "Prosím, prosím pomoz mi. Vyhodili mě z domu a teď mi ho okupují. Když mi pomůžeš se dostat zpátky "
    "domů, dobře se ti odměním. Uděláš to pro mě?",
    "Vyčistils okolí domu?"};

}  // namespace

void Form1::StretObjektu(int kod, int index) {
    switch (kod) {
    case 1: vezmiKlic(index); break;
    case 2: vezmiZlato(index); break;
    case 3: case 26: case 46: case 63: seber(kod, index); break;
    case 45: oslov(Kecy1, Ukol1, Briefing1, kBard.ne, kBard.ano); break;
    case 47: oslov(Kecy2, Ukol2, Briefing2, kDahak.ne, kDahak.ano); break;
    case 62: oslov(Kecy3, Ukol3, Briefing3, kManik.ne, kManik.ano); break;
    default:
        Mapa.setVisible(false);
        Arena.setVisible(true);
        BojSNepritelem(kod, index);
    }
    lblSave.setTag("ano");
}

void Form1::vezmiKlic(int index) {
    // The key's line in Hlavni.sav opens the gate at every later visit: a key whose line cannot be
    // written stays where it lies, as a key taken without it would leave the gate shut for good.
    profiles::PlayerSave klic(JmenoHrace.Caption());
    klic.appendWorld(Level.Caption());
    if (!klic.commitOrTell()) return;
    lblHlavniInfo.setCaption(QString::fromUtf8("Nalezl jsi klíč k bráně!"));
    Mapa.setTag("odemceno");
    odeberObjekt(index, pudaObjektu(index));
    pridejZkusenosti(150);
    Pole.forEach([this](vb::Label& brana) {
        if (brana.Caption() == "8") malujPudu(kOtevrenaBrana, brana.Left(), brana.Top());
    });
}

void Form1::vezmiZlato(int index) {
    // A pile the purse cannot hold whole stays where it lies, as an item does when the bag is full.
    if (!pridejZlato(36 + adventure::hod(50))) {
        lblHlavniInfo.setCaption(QString::fromUtf8("Víc zlata už neuneseš, měšec máš plný."));
        return;
    }
    lblHlavniInfo.setCaption(QString::fromUtf8("Sebral jsi trochu zlata."));
    const int left = Objekt(index).Left(), top = Objekt(index).Top();
    odeberObjekt(index, pudaObjektu(index));
    Mapa.PaintPicture(Objekty.ListImage(kPrazdneMisto), left, top);
    pridejZkusenosti(30);
}

void Form1::seber(int kod, int index) {
    const Sber& sber = *std::find_if(std::begin(kSbery), std::end(kSbery), [kod](const Sber& s) { return s.kod == kod; });
    lblPridano.setCaption("ne");
    for (int i = 0; i < 10; ++i) {
        vb::PictureBox& slot = Inventar(i);
        if (slot.Tag() != "nic") continue;
        slot.setTag(QString::fromUtf8(sber.vec));
        slot.PaintPicture(Objekty.ListImage(kod), 0, 0);
        lblPridano.setCaption("ano");
        break;
    }
    if (lblPridano.Caption() != "ano") {
        lblHlavniInfo.setCaption(QString::fromUtf8(sber.plno));
        return;
    }
    const int puda = sber.vlastniPuda ? pudaObjektu(index) : kRovina;
    lblHlavniInfo.setCaption(QString::fromUtf8(sber.nalezeno));
    pridejZkusenosti(sber.zkusenosti);
    odeberObjekt(index, puda);
}

void Form1::oslov(vb::Label& kecy, const vb::Label& ukol, vb::Frame& briefing, const char* ne, const char* ano) {
    if (ukol.Caption() == "Ne") kecy.setCaption(QString::fromUtf8(ne));
    if (ukol.Caption() == "Ano") kecy.setCaption(QString::fromUtf8(ano));
    Mapa.setVisible(false);
    briefing.setVisible(true);
    Hrac.setTag("boj");
}

int Form1::pudaObjektu(int index) const {
    const int pole = bunka(Objekt(index).Left(), Objekt(index).Top());
    return pole < 0 ? kRovina : vb::CInt(Pole(pole).Caption());
}

void Form1::odeberObjekt(int index, int puda) {
    vb::Image& objekt = Objekt(index);
    cmbSebrano.AddItem(QString::number(objekt.Left()));
    cmbSebrano.AddItem(QString::number(objekt.Top()));
    malujPudu(puda, objekt.Left(), objekt.Top());
    objekt.setVisible(false);
    objekt.setLeft(-1000);
}

// Gold found, looted or given is paid whole, as the messages say it was, or not at all when the
// purse cannot hold it (core/purse.h).
bool Form1::pridejZlato(int kolik) {
    const std::optional<QString> mesec = core::doMesce(lblPenize.Caption(), kolik);
    if (mesec) lblPenize.setCaption(*mesec);
    return mesec.has_value();
}

void Form1::pridejZkusenosti(int kolik) {
    lblSkusenosti.setCaption(QString::number(qint64(vb::Val(lblSkusenosti.Caption())) + kolik));
}
