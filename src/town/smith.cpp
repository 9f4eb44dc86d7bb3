// The smith: weapons of the hero's level for sale on the left, the sell counter on the right.
// Every refusal is silent.
#include "core/catalogue.h"
#include "core/purse.h"
#include "platform/numbers.h"
#include "town/form3.h"

void Form3::cmbZbrane_Click() {
    const QString text = cmbZbrane.Text();
    if (text.isEmpty()) return;
    picKupovana.setTag(text);
    picKupovana.Cls();
    const core::Vec* vec = core::najdiVec(text);
    if (!vec) return;
    vb::Label* ucinky[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    for (int i = 0; i < 4; ++i) ucinky[i]->setCaption(QString::number(vec->UcinekVeci[i]));
    lblCena.setCaption(QString::number(vec->CenaVeci));
    cmbZbrane.setTag(QString::number(vec->ObrazekVeci));
    picKupovana.PaintPicture(Veci.ListImage(vec->ObrazekVeci), 0, 0);
}

// Only a pick from the list is a choice; any key in the list drops it.
void Form3::cmbZbrane_KeyUp(int, int) { zrusVyber(); }

void Form3::zrusVyber() {
    cmbZbrane.setText("");
    cmbZbrane.setTag("");
    lblCena.setCaption("0");
    picKupovana.Cls();
}

void Form3::lblKoupit_Click() {
    const float zlato = vb::CSng(Konto.Caption());
    const float cena = vb::CSng(lblCena.Caption());
    if (cmbZbrane.Tag().isEmpty() || lblCena.Caption() == "0") return;
    if (zlato < cena) return;
    const int volny = volnySlot();
    if (volny >= 0) {
        Inventar(volny).setTag(picKupovana.Tag());
        Inventar(volny).PaintPicture(Veci.ListImage(vb::CInt(cmbZbrane.Tag())), 0, 0);
        Konto.setCaption(vb::numText(vb::CDbl(Konto.Caption()) - vb::CDbl(lblCena.Caption())));
    }
    zrusVyber();
}

void Form3::picProdavana_MouseUp(int Button, int, int, int) {
    if (Button != vb::vbLeftButton) return;
    if (lblStav.Caption() == "normal") {
        const QString vec = picProdavana.Tag();
        if (vec == "nic") return;
        lblStav.setCaption("prenos");
        lblStav.setTag(vec);
        picProdavana.setTag("nic");
        picProdavana.Cls();
        kurzorVeci(vec);
        lblDam.setCaption("0");
        return;
    }
    if (lblStav.Caption() != "prenos") return;

    const QString nesena = lblStav.Tag();
    const QString puvodni = picProdavana.Tag();
    if (puvodni != "nic") lblStav.setCaption("swap");
    const core::Vec* vec = core::najdiVec(nesena);
    lblDam.setCaption(QString::number(vec ? vec->VykupniCena : 0));
    obycejnyKurzor();
    picProdavana.setTag(nesena);
    picProdavana.Cls();
    namalujVec(picProdavana, nesena, true);
    if (lblStav.Caption() == "swap") {
        kurzorVeci(puvodni);
        lblStav.setCaption("prenos");
        lblStav.setTag(puvodni);
    } else {
        lblStav.setCaption("normal");
    }
}

// The sale pays the whole offer, in whole numbers: single precision lost gold above 16777216 and
// wrote the purse in exponent form from 10000000 on. A purse that cannot take the offer keeps the
// item on the counter, silently as every refusal of the smith.
void Form3::lblProdej_Click() {
    const std::optional<QString> konto = core::doMesce(Konto.Caption(), qint64(vb::Val(lblDam.Caption())));
    if (!konto) return;
    Konto.setCaption(*konto);
    picProdavana.Cls();
    picProdavana.setTag("nic");
    lblDam.setCaption("0");
}
