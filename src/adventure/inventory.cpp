// The bag, the item carried on the cursor, the equipped item with its bonus, the trash and the
// tool tips of the bag and the mana bar.
#include <array>

#include "adventure/form1.h"
#include "core/whole16.h"
#include "core/catalogue.h"
#include "platform/numbers.h"

namespace {

const QString kNic = QStringLiteral("nic");
const QString kNormal = QStringLiteral("normal");
const QString kPrenos = QStringLiteral("prenos");
const QString kSwap = QStringLiteral("swap");

QString prenasis(const QString& kod) { return QString::fromUtf8("Přenášíš předmět: ") + kod; }

// Hit points never stay above the maximum.
void omezZivoty(vb::Label& zivoty, const vb::Label& maximum) {
    if (vb::Val(zivoty.Caption()) > vb::Val(maximum.Caption())) zivoty.setCaption(maximum.Caption());
}

}  // namespace

// A code the catalogue does not know has no picture: the place is only cleared.
void Form1::ukazPredmet(vb::PictureBox& box, const QString& kod) {
    box.Cls();
    if (const core::Vec* vec = core::najdiVec(kod)) box.PaintPicture(Objekty.ListImage(vec->ObrazekObjekty), 0, 0, 480, 480);
}

// The cursor shows the carried item; "nic" (or a code without a picture) gives the plain cursor.
void Form1::kurzorNa(const QString& kod) {
    const core::Vec* vec = core::najdiVec(kod);
    setMousePointer(vb::vbCustom);
    setMouseIcon(vec ? Objekty.ListImage(vec->ObrazekObjekty) : Kurzor.picture());
}

void Form1::Inventar_MouseDown(int Index, int, int, int, int) { Inventar(Index).setBorderStyle(vb::vbBSNone); }

void Form1::Inventar_MouseUp(int Index, int Button, int, int, int) {
    Inventar(Index).setBorderStyle(vb::vbFixedSingle);
    if (Button == vb::vbRightButton) vypij(Index);
    if (Button == vb::vbLeftButton) prenesDoSlotu(Index);
}

// Drinking leaves the carry state alone: a carried item stays on the cursor.
void Form1::vypij(int Index) {
    vb::PictureBox& slot = Inventar(Index);
    const QString kod = slot.Tag();
    const double zivoty = vb::Val(lblZivoty.Caption()), maximum = vb::Val(lblMaxZivoty.Caption());
    if (kod == "lektvar" || kod == "maxlektvar") {
        if (zivoty < maximum) {
            lblZivoty.setCaption(vb::numText(zivoty + (kod == "lektvar" ? 5 : 15)));
            omezZivoty(lblZivoty, lblMaxZivoty);
        }
    } else if (kod == "ozivenilektvar") {
        lblZivoty.setCaption(lblMaxZivoty.Caption());
    } else {
        return;
    }
    slot.setTag(kNic);
    slot.Cls();
    if (Hrac.Tag() == "boj") ZivotyHrace.setCaption(lblZivoty.Caption());
}

void Form1::prenesDoSlotu(int Index) {
    vb::PictureBox& slot = Inventar(Index);
    if (lblStav.Caption() == kNormal) {
        if (slot.Tag() == kNic) return;
        const QString vec = slot.Tag();
        lblStav.setCaption(kPrenos);
        lblStav.setTag(vec);
        lblHlavniInfo.setCaption(prenasis(vec));
        slot.setTag(kNic);
        slot.Cls();
        kurzorNa(vec);
        return;
    }
    const QString nesena = lblStav.Tag();
    const QString puvodni = slot.Tag();
    if (puvodni != kNic) lblStav.setCaption(kSwap);
    kurzorNa(kNic);
    slot.setTag(nesena);
    ukazPredmet(slot, nesena);
    if (lblStav.Caption() == kSwap) {
        kurzorNa(puvodni);
        lblHlavniInfo.setCaption(prenasis(puvodni));
        lblStav.setCaption(kPrenos);
        lblStav.setTag(puvodni);
    } else {
        lblStav.setCaption(kNormal);
        lblHlavniInfo.setCaption("Varhelin...");
    }
}

void Form1::PouzivanaZbran_MouseUp(int Button, int, int, int) {
    if (Button != vb::vbLeftButton) return;
    if (lblStav.Caption() == kPrenos)
        nasadZbran();
    else if (JmenoZbrane.Caption() != kNic)
        sundejZbran();
}

// Taking off subtracts what the bonus labels show: the equipped item's own bonus.
void Form1::sundejZbran() {
    const QString vec = JmenoZbrane.Caption();
    lblStav.setCaption(kPrenos);
    lblStav.setTag(vec);
    vb::Label* vlastnosti[] = {&UtokMecem, &UtokMagie, &Obrana, &lblMaxZivoty};
    vb::Label* ucinky[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    for (int i = 0; i < 4; ++i) {
        vlastnosti[i]->setCaption(vb::numText(vb::Val(vlastnosti[i]->Caption()) - vb::Val(ucinky[i]->Caption())));
        ucinky[i]->setCaption("0");
    }
    omezZivoty(lblZivoty, lblMaxZivoty);
    lblHlavniInfo.setCaption(prenasis(vec));
    JmenoZbrane.setCaption(kNic);
    PouzivanaZbran.Cls();
    kurzorNa(vec);
}

// Equips the carried item; an item already equipped goes onto the cursor in its place. An item
// whose bonus would carry an attribute past the 16-bit range stays on the cursor.
void Form1::nasadZbran() {
    const QString nova = lblStav.Tag();
    const QString stara = JmenoZbrane.Caption();
    const std::array<int, 4> pridat = core::ucinekVeci(nova);
    const std::array<int, 4> ubrat = core::ucinekVeci(stara);
    vb::Label* vlastnosti[] = {&UtokMecem, &UtokMagie, &Obrana, &lblMaxZivoty};
    std::array<int, 4> nove{};
    for (int i = 0; i < 4; ++i) {
        const long long hodnota = vb::CLng(vb::Val(vlastnosti[i]->Caption())) + pridat[i] - ubrat[i];
        if (!core::vejdeSe16(hodnota)) {
            lblHlavniInfo.setCaption(QString::fromUtf8("Tuto věc si nemůžeš nasadit."));
            return;
        }
        nove[i] = int(hodnota);
    }
    if (stara != kNic) lblStav.setCaption(kSwap);
    vb::Label* ucinky[] = {&Ucinek1, &Ucinek2, &Ucinek3, &Ucinek4};
    for (int i = 0; i < 4; ++i) {
        ucinky[i]->setCaption(QString::number(pridat[i]));
        vlastnosti[i]->setCaption(QString::number(nove[i]));
    }
    JmenoZbrane.setCaption(nova);
    ukazPredmet(PouzivanaZbran, nova);
    if (lblStav.Caption() == kSwap) {
        omezZivoty(lblZivoty, lblMaxZivoty);
        kurzorNa(stara);
        lblHlavniInfo.setCaption(prenasis(stara));
        lblStav.setCaption(kPrenos);
        lblStav.setTag(stara);
    } else {
        kurzorNa(kNic);
        lblStav.setCaption(kNormal);
        lblHlavniInfo.setCaption("Varhelin...");
    }
}

void Form1::Odpad_Click() {
    lblStav.setCaption(kNormal);
    lblHlavniInfo.setCaption("Varhelin...");
    kurzorNa(kNic);
}

void Form1::tmrPopis_Timer() {
    Inventar.forEach([](vb::PictureBox& slot) { slot.setToolTipText(core::popisSlotu(slot.Tag())); });
    Mana.setToolTipText("Mana: " + vb::numText(Mana.Value()) + "\\" + vb::numText(Mana.Max()));
}
