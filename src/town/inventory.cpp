// The town's bag, the equipped item in slot 10, the trash and the slots' tool tips. An item is
// picked up with a click and dropped with the next one; slot 10 adds its bonuses to the hero.
#include <array>

#include "core/catalogue.h"
#include "core/whole16.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "town/form3.h"

int Form3::volnySlot() const {
    for (int i = 0; i <= 9; ++i)
        if (Inventar(i).Tag() == "nic") return i;
    return -1;
}

void Form3::namalujVec(vb::PictureBox& slot, const QString& kod, bool vlozena) {
    const int obrazek = core::obrazekVeci(kod, core::Sada::Veci);
    if (obrazek <= 0) return;
    if (vlozena)
        slot.PaintPicture(Veci.ListImage(obrazek), 0, 0, 480, 480);
    else
        slot.PaintPicture(Veci.ListImage(obrazek), 0, 0);
}

namespace {

// The Veci picture under which the bag hands over an item the catalogue lacks (a code from an
// edited save); the smith's counter carries such an item under the usual cursor.
constexpr int kObrazekNeznameVeci = 10;

}  // namespace

// An item without a picture of its own is carried under picture `bezZaznamu`, or under the usual
// cursor when that is 0.
void Form3::kurzorVeci(const QString& kod, int bezZaznamu) {
    int obrazek = core::obrazekVeci(kod, core::Sada::Veci);
    if (obrazek <= 0) obrazek = bezZaznamu;
    setMousePointer(vb::vbCustom);
    setMouseIcon(obrazek > 0 ? Veci.ListImage(obrazek) : Kurzor.picture());
}

void Form3::obycejnyKurzor() {
    setMousePointer(vb::vbCustom);
    setMouseIcon(Kurzor.picture());
}

void Form3::Inventar_MouseUp(int Index, int Button, int, int, int) {
    if (Button != vb::vbLeftButton) return;
    vb::PictureBox& slot = Inventar(Index);
    vb::Label* atributy[] = {&lblMec, &lblMagie, &lblObrana, &lblMaxZivoty};
    vb::Label* pomocne[] = {&pomUcinek1, &pomUcinek2, &pomUcinek3, &pomUcinek4};

    if (lblStav.Caption() == "normal") {
        if (slot.Tag() == "nic") return;
        const QString vec = slot.Tag();
        lblStav.setCaption("prenos");
        lblStav.setTag(vec);
        slot.setTag("nic");
        slot.Cls();
        kurzorVeci(vec, kObrazekNeznameVeci);
        if (Index == 10) {
            Zbran.setCaption("nic");
            for (int i = 0; i < 4; ++i) {
                const double zbyva = vb::CDbl(atributy[i]->Caption()) - vb::CDbl(pomocne[i]->Caption());
                atributy[i]->setCaption(vb::numText(zbyva));
                pomocne[i]->setCaption("0");
            }
        }
        return;
    }
    if (lblStav.Caption() != "prenos") return;

    // A drop onto an occupied place hands its item over to the cursor.
    const QString nesena = lblStav.Tag();
    const QString puvodni = slot.Tag();
    const bool vymena = puvodni != "nic";
    // Equipping swaps the bonuses in 16-bit whole numbers; an item that would carry an attribute
    // past them stays on the cursor, as on the adventure screen.
    std::array<int, 4> nove{};
    if (Index == 10) {
        const auto pridat = core::ucinekVeci(nesena);
        const auto ubrat = core::ucinekVeci(puvodni);
        for (int i = 0; i < 4; ++i) {
            const long long hodnota = vb::CLng(vb::Val(atributy[i]->Caption())) + pridat[i] - ubrat[i];
            if (!core::vejdeSe16(hodnota)) {
                vb::MsgBox(QString::fromUtf8("Tuto věc si nemůžeš nasadit."), vb::vbOKOnly, "Varhelin");
                return;
            }
            nove[i] = int(hodnota);
        }
    }
    if (vymena) lblStav.setCaption("swap");
    obycejnyKurzor();
    slot.setTag(nesena);
    slot.Cls();
    namalujVec(slot, nesena, true);
    if (Index == 10) {
        Zbran.setCaption(nesena);
        const auto bonus = core::ucinekVeci(nesena);
        for (int i = 0; i < 4; ++i) {
            pomocne[i]->setCaption(QString::number(bonus[i]));
            atributy[i]->setCaption(QString::number(nove[i]));
        }
    }
    if (!vymena) {
        lblStav.setCaption("normal");
        return;
    }
    kurzorVeci(puvodni, kObrazekNeznameVeci);
    lblStav.setCaption("prenos");
    lblStav.setTag(puvodni);
}

// Whatever is carried is destroyed; with nothing carried nothing changes.
void Form3::Odpad_MouseUp(int, int, int, int) {
    lblStav.setCaption("normal");
    obycejnyKurzor();
}

void Form3::tmrPopis_Timer() {
    Inventar.forEach([](vb::PictureBox& slot) { slot.setToolTipText(core::popisSlotu(slot.Tag())); });
}
