// The fight's rounds: the hero's two attacks, the monster's strike, the race ability and the
// sacrifice of gold for a hit point.
#include "adventure/form1.h"
#include "adventure/roll.h"
#include "core/whole16.h"
#include "frontend/form2.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "profiles/savefolder.h"

namespace {

// A race's terms for its ability; lblFatalita_Click matches jmeno against the Rasa key read from
// the player's profile.
struct Rasa {
    const char* jmeno;
    int uroven;  // the lowest level that may use the ability
    int cena;    // mana spent; the bar must hold more than cena - 1
};
// A race missing from this table matches no row, so lblFatalita_Click grants the bonus with no
// level check and no mana spent.
const Rasa kRasy[] = {{"Barbar", 10, 160}, {"Paladin", 5, 130}, {"Kouzelník", 1, 100}};

// Picked by hod(50) / 10: rolls 0..49 give indices 0..4, ten rolls each.
const char* const kPosmeskyMinuti[] = {
    "Jsi dobrý, ale já jsem lepší!", "Právě jsi mě naštval!", "To nebylo hezký, za to zaplatíš!",
    "To Ti oplatím!", "Stejně Tě porazím!"};

int cislo(const vb::Label& label) { return vb::CInt(label.Caption()); }

}  // namespace

// Silent unless the Zvuky setting is exactly "Zap"; a missing setting reads as "".
void Form1::zvuk(const char* soubor) {
    if (vb::GetSetting("Varhelin", "Hudba", "Zvuky", "") != "Zap") return;
    Zvuk.setFileName(vb::GameDir() + soubor);
    Zvuk.setCommand("Open");
    Zvuk.setCommand("Play");
}

void Form1::cmdZautocitMecem_Click() { zautoc(false); }

void Form1::cmdZautocitMagii_Click() { zautoc(true); }

// One hero turn: the attack buttons stay hidden until BojNestvury_Timer restores them after the
// monster's strike, and lblFatalita is shown so the ability can be bought again.
void Form1::zautoc(bool magii) {
    cmdZautocitMecem.setVisible(false);
    cmdZautocitMagii.setVisible(false);
    lblFatalita.setVisible(true);
    const char* zasah = magii ? "\\Zvuk\\magie.wav" : "\\Zvuk\\zasah.wav";

    int d = 0;
    bool kriticky = false;
    if (lblZraneniH.Caption() == "Ne") {
        // After an attack that did not wound, the next one always scratches.
        d = adventure::hod(2) + 1;
        lblZraneniH.setCaption("Ano");
    } else {
        // Attack minus the monster's defence plus the ability bonus: 12 - 9 + 4 gives 7. The bonus
        // is spent even on a miss, while the scratch branch above leaves it unspent.
        d = cislo(magii ? UtokMagie : UtokMecem) - cislo(ObranaStvury) + cislo(BonusDam);
        BonusDam.setCaption("0");
        // Only a wounding hit with the meter above 70 may turn critical: hod(100) + 1 is 1..100,
        // and 61..100 pass, 40 in 100.
        if (d >= 1 && vb::Val(Kriticak.Caption()) > 70) {
            vb::Randomize();
            kriticky = adventure::hod(100) + 1 > 60;
        }
    }

    if (kriticky) {
        d *= 2;
        // The meter drops to 10; the roll added below then leaves it at 10..17.
        Kriticak.setCaption("10");
        zvuk(zasah);
        ZivotyStvury.setCaption(QString::number(cislo(ZivotyStvury) - d));
        lblInfo.setCaption(QString::fromUtf8(magii ? "Tvůj přesný útok připravil nepřítele o "
                                                   : "Tvůj nenadálý útok připravil nepřítele o ") +
                           QString::number(d) + QString::fromUtf8(" životů!"));
    } else if (d >= 1) {
        zvuk(zasah);
        ZivotyStvury.setCaption(QString::number(cislo(ZivotyStvury) - d));
        lblInfo.setCaption(QString::fromUtf8("Nepřítel ztratil ") + QString::number(d) + QString::fromUtf8(" životů!"));
    } else {
        zvuk("\\Zvuk\\mimo.wav");
        lblZraneniH.setCaption("Ne");
        lblInfo.setCaption(QString::fromUtf8(magii ? "Útok se nezdařil!" : "Tvůj útok je neefektivní!"));
    }

    // Mana grows by the damage, doubled when critical, capped at Max: value 95, max 100 and d 7
    // give 100.
    if (d > 0) Mana.setValue(Mana.Value() < Mana.Max() - d ? Mana.Value() + d : Mana.Max());
    // The meter keeps growing while no critical hit comes; it stops at the top of its 16 bits.
    Kriticak.setCaption(core::soucet16(Kriticak.Caption(), adventure::hod(8)));

    // Otherwise, enabling BojNestvury hands the turn to the monster, and its tick disables the
    // timer again.
    if (cislo(ZivotyStvury) < 1) {
        Nalez_Predmetu();
        frmZabito.setVisible(true);
    } else {
        BojNestvury.setEnabled(true);
    }
}

void Form1::BojNestvury_Timer() {
    lblFatalita.setVisible(true);
    Zvuk.setCommand("Stop");
    Zvuk.setCommand("Close");
    // This label uses lowercase "ne"/"ano", apart from the hero's "Ne"/"Ano". After a miss the
    // strike is 1 or 2, so it always wounds; otherwise attack 8, a roll of 0..2 and defence 9 give
    // -1..1.
    const int d = lblZraneni.Caption() == "ne" ? adventure::hod(2) + 1
                                               : cislo(UtokStvury) + adventure::hod(3) - cislo(Obrana);
    if (d < 1) {
        lblZraneni.setCaption("ne");
        vb::Randomize();
        lblNestvura.setCaption(QString::fromUtf8(kPosmeskyMinuti[adventure::hod(50) / 10]));
        lblInfo.setCaption(QString::fromUtf8("Nebyl jsi zraněn!"));
    } else {
        lblZraneni.setCaption("ano");
        ZivotyHrace.setCaption(QString::number(cislo(ZivotyHrace) - d));
        // On death the function returns before the buttons come back: Form1 unloads and Form2
        // shows.
        if (cislo(ZivotyHrace) < 1) {
            vb::MsgBox(QString::fromUtf8("Zemřel jsi  v bitvě... "), vb::vbOKOnly, QString::fromUtf8("Smrt..."));
            Unload();
            vb::form<Form2>().Show();
            return;
        }
        lblInfo.setCaption(QString::fromUtf8("Ztratil jsi ") + QString::number(d) + QString::fromUtf8(" životů!"));
        lblZivoty.setCaption(ZivotyHrace.Caption());
    }
    cmdZautocitMecem.setVisible(true);
    cmdZautocitMagii.setVisible(true);
    BojNestvury.setEnabled(false);
}

void Form1::lblFatalita_Click() {
    TaRasa.setCaption(profiles::readKey(JmenoHrace.Caption(), "Rasa"));
    for (const Rasa& rasa : kRasy) {
        if (TaRasa.Caption() != QString::fromUtf8(rasa.jmeno)) continue;
        if (vb::Val(lblUroven.Caption()) < rasa.uroven) {
            lblHlavniInfo.setCaption(
                QStringLiteral("Pro použití této schopnosti potřebuješ být na %1 úrovni.").arg(rasa.uroven));
            return;
        }
        // A Paladin with 129 mana is refused, while with 130 he pays all of it. A hidden
        // lblFatalita, after the ability was used this turn, is also refused.
        if (!lblFatalita.Visible() || Mana.Value() <= rasa.cena - 1) {
            lblHlavniInfo.setCaption(QStringLiteral("Nemáš dostatek many, potřebuješ aspoň %1.").arg(rasa.cena));
            return;
        }
        Mana.setValue(Mana.Value() - rasa.cena);
    }
    // A third of vyssiUtok(), rounded down, waits in BonusDam for zautoc's next normal attack.
    BonusDam.setCaption(QString::number(vyssiUtok() / 3));
    lblHlavniInfo.setCaption(QString::fromUtf8("Zkoncentroval jsi se na svůj příští útok."));
    lblFatalita.setVisible(false);
}

void Form1::Obet_Click() {
    // Needs 42 gold and hit points below the maximum; each click trades 42 gold for one point, and
    // ZivotyHrace follows lblZivoty.
    if (vb::CSng(lblPenize.Caption()) < 42 || vb::CSng(lblZivoty.Caption()) >= vb::CSng(lblMaxZivoty.Caption()))
        return;
    pridejZlato(-42);
    lblZivoty.setCaption(QString::number(cislo(lblZivoty) + 1));
    ZivotyHrace.setCaption(lblZivoty.Caption());
    lblHlavniInfo.setCaption(QString::fromUtf8("Obětoval jsi 42 zlatých na vyléčení 1 života."));
}
