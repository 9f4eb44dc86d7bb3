// The quest log: the main task and the three quests by their state, in a list wider than its frame.
#include "adventure/form1.h"

namespace {

// vysledek is the Ukol?Tag caption that marks a quest as done by success, not by a fight.
struct RadekUkolu {
    const char* ano;     // taken, in progress
    const char* boj;     // refused
    const char* uspech;  // done
    const char* vysledek;
};
const RadekUkolu kRadky[] = {
    {"Bard tě požádal, abys mu přinesl flétnu.Měl bys ji najít v 4.světě.",
     "Bard tě napadl, ale zatím stále žiješ.", "Tu flétnu jsi Bardovi již donesl.", "fletna"},
    {"Mocný mág Dahak na tebe naléhá, abys mu přinesl runu světla.",
     "Odmítl jsi pomoci Dahakovi. Darion pro Tebe přeci není problém..",
     "Stálo to za to. Jsi imunní vůči Darionovým kouzlům.", "runa"},
    {"Trpaslík Tě prosí, abys mu pomohl vrátit se domů.", "Trpaslíkovi jsi nepomohl.To bylo kruté.",
     "Pomohl jsi někomu v nouzi.Možná se ti to vrátí.", "dum"},
};

}  // namespace

void Form1::lblQuestLog_Click() {
    // Tag "boj" makes Form_KeyUp ignore the arrows while the log is open. The early return also
    // keeps the log from opening during a fight.
    if (Hrac.Tag() == "boj") return;
    Hrac.setTag("boj");
    ObsahMenu.setVisible(false);
    QuestLog.setVisible(true);
    QuestText.setList(0, QString::fromUtf8(
        "Tvým hlavním úkolem je zabít Dariona, původce zla, pomocí legendárního meče."));
    const vb::Label* stavy[] = {&Ukol1, &Ukol2, &Ukol3};
    const vb::Label* vysledky[] = {&Ukol1Tag, &Ukol2Tag, &Ukol3Tag};
    for (int i = 0; i < 3; ++i) {
        const int radek = 2 + 2 * i;
        QuestText.setList(radek - 1, "");
        const QString stav = stavy[i]->Caption(), vysledek = vysledky[i]->Caption();
        // A state other than Ne, Ano or Hotovo leaves whatever that line held before.
        if (stav == "Ne") QuestText.setList(radek, "");
        if (stav == "Ano") QuestText.setList(radek, QString::fromUtf8(kRadky[i].ano));
        if (stav != "Hotovo") continue;
        // A closed quest with an outcome of no known kind keeps its line.
        if (vysledek == "boj") QuestText.setList(radek, QString::fromUtf8(kRadky[i].boj));
        if (vysledek == kRadky[i].vysledek) QuestText.setList(radek, QString::fromUtf8(kRadky[i].uspech));
    }
}

// At the end of the range, 2400, the left edge is 240 - 2400 = -2160. The right edge is then 6615,
// just past the 6375 frame.
void Form1::HScroll1_Change() { QuestText.setLeft(240 - HScroll1.Value()); }
void Form1::HScroll1_Scroll() { HScroll1_Change(); }

void Form1::lblBack_Click() {
    QuestLog.setVisible(false);
    Mapa.setVisible(true);
    pustHrace();
    // The scroll is reset so the next opening starts at the left edge again.
    HScroll1.setValue(0);
    QuestText.setLeft(240);
}
