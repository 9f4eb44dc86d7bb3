// Walking the map: the arrow keys, the movement rule with the world's completion at the open gate,
// Esc and Q, the tool tips of the hero and the objects, and the go-home handler.
#include <QSet>

#include "adventure/form1.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"
#include "town/form3.h"

namespace {

// The tile pictures the hero may enter; the gate (8) is one of them, locked or open.
const QSet<int> kPruchoziPole{1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26, 27};

struct Sipka {
    int klavesa;
    int obrazek;  // Postava picture: the hero facing that way
    const char* smer;
};
const Sipka kSipky[] = {{vb::vbKeyLeft, 4, "vlevo"}, {vb::vbKeyUp, 1, "nahoru"},
                        {vb::vbKeyRight, 3, "vpravo"}, {vb::vbKeyDown, 2, "dolu"}};

constexpr int kPraveOkraj = 7200;
constexpr int kDolniOkraj = 6240;

}  // namespace

void Form1::Form_KeyUp(int KeyCode, int) {
    if (KeyCode == vb::vbKeyEscape) vb::End();
    // Q runs the quest log as its menu button does; the log decides whether the hero is free.
    if (KeyCode == vb::vbKeyQ && lblQuestLog.Click) lblQuestLog.Click();
    if (Hrac.Tag() == "boj" || DalsiLevel.Visible()) return;

    for (const Sipka& sipka : kSipky) {
        if (sipka.klavesa != KeyCode) continue;
        Hrac.setPicture(Postava.ListImage(sipka.obrazek));
        smer = sipka.smer;
        MoznostPohybu();
        if (verdikt == "ano") {
            if (smer == "vlevo" && Hrac.Left() > 0) Hrac.setLeft(Hrac.Left() - 480);
            if (smer == "nahoru" && Hrac.Top() > 0) Hrac.setTop(Hrac.Top() - 480);
            if (smer == "vpravo" && Hrac.Left() < kPraveOkraj) Hrac.setLeft(Hrac.Left() + 480);
            if (smer == "dolu" && Hrac.Top() < kDolniOkraj) Hrac.setTop(Hrac.Top() + 480);
        }
        const double stisky = vb::Val(lblkomnaty.Tag()) + 1;
        lblkomnaty.setTag(vb::numText(stisky));
        if (stisky > 8) {
            lblkomnaty.setEnabled(false);
            lblkomnaty.setVisible(false);
            malujPudu(1, 0, kDolniOkraj);
        }
    }

    if (Tag() == "koncim") {
        lblSave_Click();
        Unload();
        return;
    }
    for (int i = 0; i < 50; ++i) {
        const vb::Image& objekt = Objekt(i);
        if (objekt.Left() == Hrac.Left() && objekt.Top() == Hrac.Top()) StretObjektu(vb::CInt(objekt.Tag()), i);
    }
}

void Form1::pustHrace() {
    const vb::Control* drzi[] = {&Arena, &DalsiLevel, &Briefing1, &Briefing2, &Briefing3, &QuestLog};
    for (const vb::Control* c : drzi)
        if (c->Visible()) return;
    Hrac.setTag("normal");
}

void Form1::MoznostPohybu() {
    int left = Hrac.Left(), top = Hrac.Top();
    if (smer == "vlevo") left -= 480;
    if (smer == "vpravo") left += 480;
    if (smer == "nahoru") top -= 480;
    if (smer == "dolu") top += 480;

    const int cil = bunka(left, top);
    if (cil >= 0) {
        const QString obrazek = Pole(cil).Caption();
        if (Mapa.Tag() == "odemceno" && obrazek == "8") {
            // The saves keep only the bag and the equipped item: an item carried through the gate
            // would be lost, so the gate waits until it is put down.
            if (lblStav.Caption() == "prenos") {
                verdikt = "ne";
                lblHlavniInfo.setCaption(QString::fromUtf8("Nejdřív odlož předmět, který neseš."));
                return;
            }
            dokonciSvet();
            return;
        }
        zapamatovanePole = vb::CInt(obrazek);
    }
    if (kPruchoziPole.contains(zapamatovanePole)) {
        verdikt = "ano";
    } else {
        verdikt = "ne";
        lblHlavniInfo.setCaption(QString::fromUtf8("Tam nemůžeš jít."));
    }
}

// The count, the save and the deletion of the taken positions are one save: a passage is counted
// with its save or not at all, so a crash can neither lose it nor count it twice. That save puts
// the hero in the town ("Vyber"), where the completion takes him, so a continue after a crash
// never finds him at the world's start with the world's objects back on the map.
void Form1::dokonciSvet() {
    if (ulozeniOdmitnuto()) return;
    const QString jmeno = JmenoHrace.Caption();
    profiles::PlayerSave ulozeni(jmeno);
    try {
        const int dokonceno = profiles::worldCount(profiles::readKey(jmeno, Level.Caption()));
        ulozeni.key(Level.Caption(), QString::number(dokonceno + 1));
    } catch (const vb::RuntimeError& chyba) {
        profiles::tellNotSaved(chyba);
        return;
    }
    doUlozeni(ulozeni, "Vyber");
    ulozeni.deletePositions();
    if (!ulozeni.commitOrTell()) return;
    poUlozeni();
    Form3& mesto = vb::form<Form3>();
    mesto.Show();
    mesto.lblHrac.setCaption(jmeno);
    setTag("koncim");
}

void Form1::Hrac_MouseMove(int, int, int, int) {
    Hrac.setToolTipText(JmenoHrace.Caption() + " - " + lblZivoty.Caption() + QString::fromUtf8(" životů."));
}

void Form1::Objekt_MouseMove(int Index, int, int, int, int) {
    static const char* const popisy[] = {"Klíč.", "Peníze.", "Lektvar.", "Bojovník.", "Válečník.",
                                         "Berserkr.", "Gladiátor.", "Titán.", "Čaroděj.", "Mág.",
                                         "Arcimág.", "Elementární bytost.", "Elementární válečník.",
                                         "Černý rytíř."};
    // The tag is compared as text: "01" has no tool tip.
    QString popis;
    for (int kod = 1; kod <= 14; ++kod)
        if (Objekt(Index).Tag() == QString::number(kod)) popis = QString::fromUtf8(popisy[kod - 1]);
    Objekt(Index).setToolTipText(popis);
}

// Going home: the label that starts it is hidden for good, so no player reaches it; it is kept
// whole for when the game offers a way home.
void Form1::lblkomnaty_Click() {
    if (Arena.Visible() || DalsiLevel.Visible() || lblStav.Caption() == "prenos") {
        lblHlavniInfo.setCaption(QString::fromUtf8("Teď nemůžeš jít domů!"));
        return;
    }
    Form3& mesto = vb::form<Form3>();
    mesto.Show();
    lblSave_Click();
    mesto.lblHrac.setCaption(JmenoHrace.Caption());
    Unload();
}
