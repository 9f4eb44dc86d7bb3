// Form1.Spusteni_Timer: the rest of the adventure screen from the save folder, a second after the
// opener has written the character's labels and bag.
#include <algorithm>
#include <optional>

#include "adventure/form1.h"
#include "core/catalogue.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "profiles/handover.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"

namespace {

// A line of Nedokonceno.lvl as a number; nothing for a line that is none (a hand-edited file).
std::optional<double> pozice(const QString& radek) {
    try {
        return vb::CDbl(radek);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

void Form1::Spusteni_Timer() {
    // A save the screen cannot use (a missing or broken world file, a value out of range) sends the
    // player back to the menu instead of ending the game.
    try {
        const QString jmeno = JmenoHrace.Caption();
        profiles::recoverSave(jmeno);
        lblDiff.setCaption(vb::numText(vb::Val(profiles::readKey(jmeno, "Obtiznost"))));
        Kriticak.setCaption(vb::numText(vb::Val(profiles::readKey(jmeno, "Krize"))));
        JmenoZbrane.setCaption(profiles::readKey(jmeno, "Vec"));
        obnovZbran();
        for (const QString& svet : profiles::readWorldList(jmeno)) cmbHlavniSav.AddItem(svet);

        NahrajMapu();
        Mapa.setBorderStyle(vb::vbFixedSingle);
        setKeyPreview(true);
        setTakesInput(true);
        Mapa.setVisible(true);
        lblCekej.setVisible(false);
        Arena.setVisible(false);
        Mapa.setVisible(true);
        Hrac.setTag("normal");

        Inventar.forEach([this](vb::PictureBox& slot) {
            slot.setWidth(540);
            slot.setHeight(540);
            malujSlot(slot);
        });
        if (vb::Val(profiles::readKey(jmeno, "Nedohrano")) == 1) odeberSebrane();

        Ukol1.setCaption(profiles::readKey(jmeno, "Ukol1"));
        Ukol2.setCaption(profiles::readKey(jmeno, "Ukol2"));
        Ukol3.setCaption(profiles::readKey(jmeno, "Ukol3"));
        Ukol1Tag.setCaption(profiles::readKey(jmeno, "Tag1"));
        Ukol2Tag.setCaption(profiles::readKey(jmeno, "Tag2"));
        Ukol3Tag.setCaption(profiles::readKey(jmeno, "Tag3"));
        // The bard went home with his flute.
        if (Level.Caption() == "Svet2" && Ukol1.Caption() == "Hotovo") {
            Objekt(28).setLeft(-1000);
            malujPudu(1, 7200, 1440);
        }

        Mana.setMax(200);
        Mana.setMin(0);
        // Clamped before it is narrowed to the bar's single precision, which a huge value would overflow.
        Mana.setValue(double(float(std::clamp(vb::Val(profiles::readKey(jmeno, "Mana")), 0.0, 200.0))));
        TaRasa.setCaption(profiles::readKey(jmeno, "Rasa"));
        Spusteni.setEnabled(false);
        tmrPopis.setEnabled(true);
    } catch (const vb::RuntimeError&) {
        Spusteni.setEnabled(false);
        profiles::loadFailed(*this);
    }
}

// Only weapons and the rune show in the equipped slot; the bonus labels just show the bonus,
// which the saved attributes already include.
void Form1::obnovZbran() {
    const core::Vec* vec = core::najdiVec(JmenoZbrane.Caption());
    vb::Label* ucinky[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    if (vec && !vec->lektvar() && vec->KodVeci != QString::fromUtf8("Flétna")) {
        PouzivanaZbran.PaintPicture(Objekty.ListImage(vec->ObrazekObjekty), 0, 0);
        for (int i = 0; i < 4; ++i) ucinky[i]->setCaption(QString::number(vec->UcinekVeci[i]));
    } else if (JmenoZbrane.Caption() == "nic") {
        PouzivanaZbran.Cls();
    } else {
        for (vb::Label* ucinek : ucinky) ucinek->setCaption("0");
    }
}

void Form1::malujSlot(vb::PictureBox& slot) {
    const core::Vec* vec = core::najdiVec(slot.Tag());
    if (!vec) return;
    const vb::Picture& obrazek = Objekty.ListImage(vec->ObrazekObjekty);
    if (vec->lektvar())
        slot.PaintPicture(obrazek, 0, 0);
    else
        slot.PaintPicture(obrazek, 0, 0, 480, 480);
}

// Every object at a remembered position leaves the map, its cell's ground painted where it stood.
// A pair with a line that is no number is skipped.
void Form1::odeberSebrane() {
    for (const profiles::PoziceObjektu& p : profiles::readPositions(JmenoHrace.Caption())) {
        const std::optional<double> left = pozice(p.Left), top = pozice(p.Top);
        if (!left || !top) continue;
        Objekt.forEach([&](vb::Image& objekt) {
            if (objekt.Left() != *left || objekt.Top() != *top) return;
            const int m = bunka(objekt.Left(), objekt.Top());
            if (m >= 0) malujPudu(vb::CInt(Pole(m).Caption()), objekt.Left(), objekt.Top());
            objekt.setLeft(-1000);
            objekt.setVisible(false);
        });
    }
}
