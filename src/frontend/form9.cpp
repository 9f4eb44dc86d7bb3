/*
 * Shows the epilogue after Darion's death: two pictures, a congratulation line with the hero's
 * name, the epilogue text and an OK button. The name is read from the form's Tag, which a 100 ms
 * timer copies into the line. The hidden lblOdmena's caption, "ano" unless it is changed, picks
 * which of two reward messages the OK button shows before the main menu returns.
 */
#include "frontend/form9.h"

#include "core/studio.h"
#include "frontend/form2.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace {
const char* const kEpilogue =
    "Podařilo se Ti zabít Dariona, a tak jsi se mohl vrátit do Seladonu. Král Tě stejně jako kdysi "
    "Tvého otce pasoval na rytíře a celé město slavilo tři dny a tři noci. V klidu, který pak nastal, "
    "jsi však zpohodlněl a přestal bdít. Mezitím se v Khazaru začaly dít podivné věci: o vládu nad "
    "ním se teď přou vyšší, božské moci a osud této země už neleží v Tvých rukou.";
}  // namespace

Form9::Form9()
    : vb::Form("Form9"),
      Main(*this, nullptr, "Main"),
      Picture1(*this, &Main, "Picture1"),
      Picture2(*this, &Main, "Picture2"),
      lblGratulace(*this, &Main, "lblGratulace"),
      Label1(*this, &Main, "Label1"),
      Picture3(*this, &Main, "Picture3"),
      lblOdmena(*this, &Main, "lblOdmena"),
      Timer1(*this, nullptr, "Timer1", 100, true) {
    const QColor cyan(192, 255, 255);
    Main.Move(240, 240, 8895, 6495);
    Picture1.Move(120, 240, 4815, 3855);
    Picture2.Move(6120, 1920, 1695, 1575);
    lblGratulace.Move(5040, 240, 3735, 1695);
    lblGratulace.setAlignment(vb::vbCenter);
    lblGratulace.setFont("DejaVu Sans", 12, true);
    lblGratulace.setForeColor(cyan);
    // The greeting set here is only a default; the first tick replaces it with one that carries
    // the Tag.
    lblGratulace.setOverflow(vb::Label::Overflow::WrapShrinkFont);  // the line holds a name of 30 characters
    lblGratulace.setCaption(QString::fromUtf8(
        "Gratuluji Betatestere, právě se Ti podařilo splnit poslání, ke kterému jsi byl předurčen!"));
    Label1.Move(120, 4200, 8655, 1455);
    Label1.setFont("DejaVu Sans", 9);
    Label1.setForeColor(cyan);
    Label1.setCaption(QString::fromUtf8(kEpilogue));
    Picture3.Move(3720, 5880, 1350, 375);
    vb::pressLook(Picture3);
    Picture3.Click = [this] { Picture3_Click(); };
    // lblOdmena is never shown and serves only as a flag. Its default of "ano" makes the OK button
    // show the reward wording unless another caption is set.
    lblOdmena.setVisible(false);
    lblOdmena.setCaption("ano");
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void Form9::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(Main, *this);
    const auto picture = [](const char* file) { return vb::LoadPicture(vb::App::Path() + "\\Data\\" + file); };
    Picture1.PaintPicture(picture("epilog.jpg"), 0, 0);
    Picture2.PaintPicture(picture("Varlogo.jpg"), 0, 0);
    Picture3.PaintPicture(picture("ok.bmp"), 0, 0);
}

// The name arrives in the Tag after the load, so the line is rewritten on every tick.
void Form9::Timer1_Timer() {
    // Each tick rebuilds the whole line from the Tag, so a Tag of "Kai" gives "Gratuluji Kai ,
    // právě…". The space before the comma comes from the second literal.
    lblGratulace.setCaption(QString::fromUtf8("Gratuluji ") + Tag() +
                            QString::fromUtf8(" , právě se Ti podařilo splnit poslání, ke kterému jsi byl předurčen!"));
}

// The score file itself was written before the epilogue opened; this only tells the player about it.
void Form9::Picture3_Click() {
    // The message names the score file as the Tag plus ".bod", so "Kai" gives "Kai.bod". Only a
    // caption of exactly "ano" chooses the wording in which the 3000 gold was added.
    vb::MsgBox(QString::fromUtf8("Byl vytvořen soubor ") + Tag() +
                   QString::fromUtf8(".bod v adresáři hry. Je to soubor který obsahuje skóre vaší postavy. "
                                     "Paradoxně, čím nižší je to číslo, tím lépe. Prosím, zašlete jej na ") +
                   core::kAdresaSkore +
                   QString::fromUtf8(lblOdmena.Caption() == "ano"
                                         ? " . Vaší postavě byla přičtena odměna 3000 zlatých a prázdná místa v "
                                           "inventáři byla zaplněna. :-)"
                                         : " . Prázdná místa v inventáři vaší postavy byla zaplněna, odměnu 3000 "
                                           "zlatých už její měšec nepojal. :-)"),
               vb::vbOKOnly, "Highscore");
    // Unlike the credits and the splash, this form unloads before the menu is shown.
    Unload();
    vb::form<Form2>().Show();
}
