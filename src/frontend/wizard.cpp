// The creation wizard's steps: name and difficulty, race, starting item, points, and cancel.
#include <array>

#include "frontend/form2.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "profiles/playername.h"

namespace {

// The races' starting values, in the order the left arrow turns them.
struct Rasa {
    // Values are kept as caption text and written unchanged into the labels turnRace sets; portret
    // names a file under the game's Data folder.
    const char* jmeno;
    const char* mec;
    const char* magie;
    const char* obrana;
    const char* zivoty;
    const char* portret;
};
// Index 0 is the race the cancel restores and the one designWizard's opening captions show.
// turnRace finds the current race by its jmeno, so those captions must match it exactly.
constexpr std::array<Rasa, 3> TabulkaRas{{{"Kouzelník", "0", "3", "1", "13", "Mage.jpg"},
                                          {"Barbar", "3", "0", "1", "15", "Barbar.jpg"},
                                          {"Paladin", "2", "0", "2", "14", "Paladin.jpg"}}};

// The starting items, in the order the left arrow turns them; each raises one attribute by 1.
enum class Vlastnost { Mec, Magie, Obrana };
struct StartovniVec {
    const char* jmeno;
    const char* ucinek;
    Vlastnost zvysuje;
};
// Likewise index 0 is the item shown at the start and after cancel; ucinek is the text shown under
// the item, and zvysuje picks the label cmdBeru_Click raises.
constexpr std::array<StartovniVec, 3> StartovniVeci{{{"Kouzelnická hůl", "Magie + 1", Vlastnost::Magie},
                                                     {"Meč Bastard", "Zbraň + 1", Vlastnost::Mec},
                                                     {"Krystalový meč", "Obrana + 1", Vlastnost::Obrana}}};

// Where `caption` stands in `table`, or -1 for a caption the table does not hold.
template <class Table>
int indexOf(const Table& table, const QString& caption) {
    // A linear search comparing the caption with each jmeno decoded from UTF-8.
    for (int i = 0; i < int(table.size()); ++i)
        if (caption == QString::fromUtf8(table[i].jmeno)) return i;
    return -1;
}

void paintPortrait(vb::PictureBox& box, const char* file) {
    // The picture is stretched to the box's own width and height, whatever its size.
    box.PaintPicture(vb::LoadPicture(vb::App::Path() + "\\Data\\" + file), 0, 0, box.Width(), box.Height());
}

// The caption is read as a number with CInt, so a label holding "13" plus 2 becomes "15".
void addTo(vb::Label& label, int amount) { label.setCaption(QString::number(vb::CInt(label.Caption()) + amount)); }

void show(std::initializer_list<vb::Control*> controls, bool visible) {
    for (vb::Control* c : controls) c->setVisible(visible);
}

}  // namespace

// Indexes 0 to 2 write 1 to 3; the opening option, index 1, writes "2".
void Form2::optDif_Click(int Index) { lblObtiznost.setCaption(QString::number(Index + 1)); }

void Form2::cmdOK3_Click() {
    // The name goes on in the form the save files hold, which create and play read from the box.
    const QString name = profiles::storedName(txtJmeno.Text());
    const QString refusal = profiles::nameRefusal(name);
    // A non-empty refusal stops the step here, leaving the name box open for another try.
    if (!refusal.isEmpty()) {
        vb::MsgBox(refusal, vb::vbOKOnly, QString::fromUtf8("Upozornění"));
        return;
    }
    if (name != txtJmeno.Text()) txtJmeno.setText(name);
    // The name step closes and the race step opens; lblUkaz shows the accepted name where the box
    // stood.
    show({&txtJmeno, &optDif(0), &optDif(1), &optDif(2)}, false);
    lblUkaz.setCaption(name);
    lblUkaz.setVisible(true);
    cmdOK3.setVisible(false);
    show({&obrHrac, &TypPostavy, &Mecak, &Magie, &Obranak, &cmdVlevo2, &cmdVpravo2, &cmdBeru2, &Popisek(0),
          &Popisek(1), &Popisek(2)},
         true);
}

void Form2::turnRace(int step) {
    const int current = indexOf(TabulkaRas, TypPostavy.Caption());
    // A caption outside the table leaves every value as it is.
    if (current < 0) return;
    // Adding 3 keeps the index non-negative: from Kouzelník (0), a step of -1 gives (0 - 1 + 3) %
    // 3 = 2, Paladin.
    const Rasa& r = TabulkaRas[(current + step + 3) % 3];
    TypPostavy.setCaption(QString::fromUtf8(r.jmeno));
    Mecak.setCaption(r.mec);
    Magie.setCaption(r.magie);
    Obranak.setCaption(r.obrana);
    lblZivoty.setCaption(r.zivoty);
    paintPortrait(obrHrac, r.portret);
}

// Left moves forward through the table: Kouzelník, Barbar, Paladin, then back to the start.
void Form2::cmdVlevo2_Click() { turnRace(+1); }
void Form2::cmdVpravo2_Click() { turnRace(-1); }

// Fixes the race: its values become the totals that the item and points steps raise. The race
// arrows are hidden, so the race can no longer change.
void Form2::cmdBeru2_Click() {
    show({&Popisek(0), &Popisek(1), &Popisek(2)}, false);
    show({&Popisek(3), &lblVlastnost(0), &lblVlastnost(1), &lblVlastnost(2), &lblVlastnost(3), &lblMec, &lblMagie,
          &lblObrana, &lblZivoty},
         true);
    lblMec.setCaption(Mecak.Caption());
    lblMagie.setCaption(Magie.Caption());
    lblObrana.setCaption(Obranak.Caption());
    show({&Mecak, &Magie, &Obranak, &cmdVlevo2, &cmdVpravo2, &cmdBeru2}, false);
    show({&Zbran, &cmdVlevo, &cmdVpravo, &cmdBeru}, true);
}

void Form2::turnItem(int step) {
    const int current = indexOf(StartovniVeci, Zbran.Caption());
    if (current < 0) return;
    // Same wrap as turnRace: from the last item, a step of +1 gives (2 + 1 + 3) % 3 = 0.
    const StartovniVec& v = StartovniVeci[(current + step + 3) % 3];
    Zbran.setCaption(QString::fromUtf8(v.jmeno));
    Popisek(3).setCaption(QString::fromUtf8(v.ucinek));
}

void Form2::cmdVlevo_Click() { turnItem(+1); }
void Form2::cmdVpravo_Click() { turnItem(-1); }

// The item's bonus is counted in the attributes from the start, as if it had been equipped.
void Form2::cmdBeru_Click() {
    const int item = indexOf(StartovniVeci, Zbran.Caption());
    // An unknown item grants no bonus, yet the wizard still moves on to the points step.
    if (item >= 0) {
        switch (StartovniVeci[item].zvysuje) {
        case Vlastnost::Mec: addTo(lblMec, 1); break;
        case Vlastnost::Magie: addTo(lblMagie, 1); break;
        case Vlastnost::Obrana: addTo(lblObrana, 1); break;
        }
    }
    show({&cmdVlevo, &cmdVpravo, &cmdBeru}, false);
    show({&cmdPlus1, &cmdPlus2, &cmdPlus3, &cmdPlus4, &lblBody, &lblVlastnost(4)}, true);
    Popisek(3).setVisible(false);
}

// Each click spends one point from lblBody; once it falls below 1, the plus buttons hide and
// lblVytvor appears. Starting from "3", the third click shows it.
void Form2::givePoint(vb::Label& label, int amount) {
    addTo(label, amount);
    addTo(lblBody, -1);
    if (vb::CInt(lblBody.Caption()) < 1) {
        show({&cmdPlus1, &cmdPlus2, &cmdPlus3, &cmdPlus4}, false);
        lblVytvor.setVisible(true);
    }
}

void Form2::cmdPlus1_Click() { givePoint(lblMec, 1); }
void Form2::cmdPlus2_Click() { givePoint(lblMagie, 1); }
void Form2::cmdPlus3_Click() { givePoint(lblObrana, 1); }
// A point buys two hit points.
void Form2::cmdPlus4_Click() { givePoint(lblZivoty, 2); }

// Back to the menu, with the wizard in its opening state for the next start.
void Form2::lblZrusit_Click() {
    // Rebuilds the opening state designWizard sets: race 0 and item 0 captions, three points, the
    // default name hint and the second difficulty option.
    const Rasa& kouzelnik = TabulkaRas[0];
    paintPortrait(obrHrac, kouzelnik.portret);
    show({&Postava, &lblVytvor, &lblHrat, &lblPribeh}, false);
    lblBody.setCaption("3");
    txtJmeno.setText(QString::fromUtf8("Jméno hráče"));
    Menu.setVisible(true);
    show({&Popisek(0), &Popisek(1), &Popisek(2), &Popisek(3), &lblVlastnost(0), &lblVlastnost(1), &lblVlastnost(2),
          &lblVlastnost(3), &lblVlastnost(4), &lblMec, &lblMagie, &lblObrana, &lblZivoty, &lblBody},
         false);
    show({&cmdVlevo, &cmdVpravo, &cmdBeru, &cmdVlevo2, &cmdVpravo2, &cmdBeru2}, false);
    Zbran.setCaption(QString::fromUtf8(StartovniVeci[0].jmeno));
    Popisek(3).setCaption(QString::fromUtf8(StartovniVeci[0].ucinek));
    Zbran.setVisible(false);
    TypPostavy.setCaption(QString::fromUtf8(kouzelnik.jmeno));
    TypPostavy.setVisible(false);
    Mecak.setCaption(kouzelnik.mec);
    Magie.setCaption(kouzelnik.magie);
    Obranak.setCaption(kouzelnik.obrana);
    lblZivoty.setCaption(kouzelnik.zivoty);
    show({&Mecak, &Magie, &Obranak, &obrHrac, &cmdPlus1, &cmdPlus2, &cmdPlus3, &cmdPlus4}, false);
    // The option and lblObtiznost are both set, so the shown difficulty matches the checked
    // option.
    optDif(1).setValue(true);
    lblObtiznost.setCaption("2");
    show({&cmdOK3, &txtJmeno}, true);
    lblUkaz.setVisible(false);
    show({&optDif(0), &optDif(1), &optDif(2)}, true);
}
