/*
 * Lays out the credits screen: a title picture above three columns of labels built from one table,
 * and a back button that returns to the main menu. Each row of kLines names a slot in the Credits
 * control array, its position, its kind and its text. The constructor walks the table once, and
 * the kind sets colour and boldness. The load reads the title picture and the button face from the
 * Data folder under the program's path.
 */
#include "frontend/form5.h"

#include "core/studio.h"
#include "frontend/form2.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace {
// The kind alone picks a label's colour and weight: headings are pale cyan and bold, names cyan,
// addresses orange.
enum class Kind { Heading, Name, Address };

// index is the slot in Credits, not the order on screen; left and top are in twips and alone set
// the position.
struct Line {
    int index, left, top;
    Kind kind;
    const char* text;
};

// Three columns under the title picture: the makers, the testers, the thanks and the contacts.
constexpr int kColumnWidth = 2775, kLineHeight = 240;
// The 29 rows use each index from 0 to 28 exactly once, matching the array built with 0 and 28, so
// every label gets one caption.
const Line kLines[] = {
    {0, 240, 1680, Kind::Heading, "Vedoucí projektu:"},
    {3, 240, 1920, Kind::Name, "Jan Novotný"},
    {1, 240, 2280, Kind::Heading, "Programovali:"},
    {5, 240, 2520, Kind::Name, "Jan Novotný"},
    {6, 240, 2760, Kind::Name, "Martin Kučera"},
    {2, 240, 3120, Kind::Heading, "Grafika:"},
    {8, 240, 3360, Kind::Name, "Lucie Procházková"},
    {9, 240, 3600, Kind::Name, "Ondřej Veselý"},
    {7, 240, 3960, Kind::Heading, "Design:"},
    {10, 240, 4200, Kind::Name, "Jan Novotný"},
    {11, 240, 4440, Kind::Name, "Petra Marková"},
    {4, 3240, 1680, Kind::Heading, "Betatesting:"},
    {12, 3240, 1920, Kind::Name, "Tomáš Horák"},
    {13, 3240, 2160, Kind::Name, "Jakub Černý"},
    {19, 3240, 2400, Kind::Name, "Filip Pokorný"},
    {20, 3240, 2640, Kind::Name, "Kateřina Dvořáková"},
    {21, 3240, 2880, Kind::Name, "Vojtěch Svoboda"},
    {22, 3240, 3120, Kind::Name, "Michal Král"},
    {24, 3240, 3360, Kind::Name, "Radek Beneš"},
    {25, 3240, 3600, Kind::Name, "Adam Zeman"},
    {26, 3240, 3840, Kind::Name, "Eva Fialová"},
    {27, 3240, 4080, Kind::Name, "David Šimek"},
    {28, 3240, 4320, Kind::Name, "Lukáš Růžička"},
    {16, 6240, 1680, Kind::Heading, "Poděkování:"},
    {15, 6240, 1920, Kind::Name,
     "Tomáši Horákovi za návrhy ke hře, a celému týmu za dobře odvedenou práci..."},
    {18, 6240, 2880, Kind::Heading, "Kontakty:"},
    {14, 6240, 3120, Kind::Address, core::kWebStudia},
    {17, 6240, 3360, Kind::Address, core::kEmailStudia},
    {23, 6240, 3600, Kind::Address, core::kAdresaSkore},
};
}  // namespace

Form5::Form5()
    : vb::Form("Form5"),
      Frame1(*this, nullptr, "Frame1"),
      picMain(*this, &Frame1, "picMain"),
      Credits(*this, &Frame1, "Credits", 0, 28),
      lblGalerie(*this, &Frame1, "lblGalerie") {
    setCaption("Credits");
    Frame1.Move(120, 120, 9135, 6375);
    picMain.Move(1200, 120, 6135, 1455);
    for (const Line& line : kLines) {
        vb::Label& label = Credits(line.index);
        // The thank-you line runs over three lines.
        label.Move(line.left, line.top, kColumnWidth, line.index == 15 ? 780 : kLineHeight);
        label.setCaption(QString::fromUtf8(line.text));
        switch (line.kind) {
            case Kind::Heading: label.setForeColor(QColor(192, 255, 255)); break;
            case Kind::Name: label.setForeColor(QColor(0, 255, 255)); break;
            case Kind::Address: label.setForeColor(QColor(255, 192, 128)); break;
        }
        // Every line is 8 pt; the third argument makes only the headings bold.
        label.setFont("DejaVu Sans", 8, line.kind == Kind::Heading);
    }
    lblGalerie.Move(3480, 5760, 1350, 375);
    vb::pressLook(lblGalerie);
    lblGalerie.Click = [this] { lblGalerie_Click(); };
}

void Form5::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(Frame1, *this);
    picMain.setPicture(vb::LoadPicture(vb::App::Path() + "\\Data\\Script.jpg"));
    lblGalerie.PaintPicture(vb::LoadPicture(vb::App::Path() + "\\Data\\zpet.bmp"), 0, 0);
}

void Form5::lblGalerie_Click() {
    // The menu is shown before this form unloads, the same hand-over the splash uses.
    vb::form<Form2>().Show();
    Unload();
}
