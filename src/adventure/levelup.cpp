// Level-up: the once-a-second check of the experience and the points panel DalsiLevel.
#include "adventure/form1.h"
#include "core/whole16.h"
#include "core/levels.h"
#include "platform/numbers.h"

void Form1::PostupLevel_Timer() {
    if (Arena.Visible()) return;
    if (lblUroven.Caption() == "31") return;
    // Compared in single precision, as the experience is kept.
    if (float(vb::Val(lblSkusenosti.Caption())) <= float(vb::Val(lblPotreba.Caption()))) return;
    lblHlavniInfo.setCaption(QString::fromUtf8("Postoupil jsi o další level!"));
    lblMaxZivoty.setCaption(core::soucet16(lblMaxZivoty.Caption(), int(vb::Val(lblDiff.Caption()))));
    if (const core::PostupUrovne* radek = core::TabulkaUrovni(lblUroven.Caption())) {
        lblUroven.setCaption(radek->na);
        lblPotreba.setCaption(radek->potreba);
    }
    Arena.setVisible(false);
    Mapa.setVisible(false);
    DalsiLevel.setVisible(true);
}

// One point spent; the panel gives three per opening and closes on the last.
void Form1::pridejBod(vb::Label& vlastnost, int kolik) {
    vlastnost.setCaption(core::soucet16(vlastnost.Caption(), kolik));
    vb::Label& zbyva = lblVlastnost(5);
    zbyva.setCaption(vb::numText(vb::Val(zbyva.Caption()) - 1));
    if (vb::Val(zbyva.Caption()) < 1) {
        DalsiLevel.setVisible(false);
        Mapa.setVisible(true);
        zbyva.setCaption("3");
        // A dialogue closed while the panel was open left the hero for the panel to free.
        pustHrace();
    }
}

void Form1::cmdPlus1_Click() { pridejBod(UtokMecem, 1); }
void Form1::cmdPlus2_Click() { pridejBod(UtokMagie, 1); }
void Form1::cmdPlus3_Click() { pridejBod(Obrana, 1); }
void Form1::cmdPlus4_Click() { pridejBod(lblMaxZivoty, 2); }
