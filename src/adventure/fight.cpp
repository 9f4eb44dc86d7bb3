// BojSNepritelem: the fight panel set up for one monster, and the wiring of the fight's and the
// in-game menu's handlers.
#include "adventure/form1.h"
#include "adventure/roll.h"
#include "core/monsters.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/picture.h"

namespace {

// Ten taunts; a roll of hod(100) divided by ten picks one, so rolls 0 to 99 reach entries 0 to 9.
const char* const kPosmesky[] = {
    "Zabiju Tě!!!",
    "Můj úsměv bude poslední, co uvidíš!",
    "Chceš zemřít? Tak pojď!",
    "Dej si na mě pozor!",
    "Nebojím se Tě!",
    "Udělám si z Tvé hlavy trofej do sbírky!",
    "Zemři!",
    "Jednou Tě někdo jako já zabije!",
    "Dál neprojdeš, to si buď jist!",
    "Udělal jsi chybu, že jsi se odvážil až sem!",
};

// The two replies Darion gives: the first when Ukol2Tag reads "runa", the second otherwise, when
// his lives are also multiplied by ten.
const char* const kDarionSRunou =
    "Ten blázen Dahak Tě očaroval pomocí Runy světla! Stejně Ti to není nic platné! Připrav se na souboj! "
    "(Nyní musíš rozhodnout o osudu Khazaru v boji muže proti muži...)";
const char* const kDarionBezRuny =
    "Ubožáku! Nemůžeš mě porazit, proti mým kouzlům nic nezmůžeš! Připrav se na svou smrt! "
    "(Darion pronesl zvláštní formuli a Ty vidíš jak sílí...)";

// The arena's background by world: forest, desert, and hell for worlds 11 and 12.
QString pozadiAreny(const QString& svet) {
    // Only the names Svet1 to Svet10 match: Svet3 gives Lesik.jpg and Svet7 gives Poust.jpg, while
    // any other name, Svet11 and Svet12 included, falls through to Peklo.jpg.
    for (int n = 1; n <= 10; ++n)
        if (svet == QStringLiteral("Svet%1").arg(n)) return n <= 5 ? "\\Data\\Lesik.jpg" : "\\Data\\Poust.jpg";
    return "\\Data\\Peklo.jpg";
}

}  // namespace

// Binds each fight and menu control to its handler; a press on the mana bar only raises its
// maximum to 200.
void Form1::zapojBoj() {
    cmdZautocitMecem.Click = [this] { cmdZautocitMecem_Click(); };
    cmdZautocitMagii.Click = [this] { cmdZautocitMagii_Click(); };
    BojNestvury.Tick = [this] { BojNestvury_Timer(); };
    lblFatalita.Click = [this] { lblFatalita_Click(); };
    Obet.Click = [this] { Obet_Click(); };
    lblOK2.Click = [this] { lblOK2_Click(); };
    Mana.MouseDown = [this](int, int, int, int) { Mana.setMax(200); };
    UkazMenu.Click = [this] { UkazMenu_Click(); };
    SkryjMenu.Click = [this] { SkryjMenu_Click(); };
    lblDoMenu.Click = [this] { lblDoMenu_Click(); };
    lblKonec.Click = [this] { lblKonec_Click(); };
}

// The larger attack, truncated to an int: captions 12 and 15.5 give 15.
int Form1::vyssiUtok() const {
    const double mec = vb::Val(UtokMecem.Caption()), magie = vb::Val(UtokMagie.Caption());
    return int(mec > magie ? mec : magie);
}

void Form1::BojSNepritelem(int kod, int index) {
    Hrac.setTag("boj");
    Zvuk.setCommand("Stop");
    Zvuk.setCommand("Close");
    Arena.Cls();
    // Stretched to the arena's width and 4575 units high, just above the fight panel that
    // Form_Load places at 4600.
    Arena.PaintPicture(vb::LoadPicture(vb::GameDir() + pozadiAreny(Level.Caption())), 0, 0, Arena.Width(), 4575);
    // The bard's fight code shows picture 45, his map picture; other monsters show their own
    // code's picture.
    Arena.PaintPicture(Objekty.ListImage(kod == core::KodBarda ? 45 : kod), 3240, 3240, 960, 960);

    // A code without a row keeps the previous fight's values.
    if (const core::Nestvura* nestvura = core::TabulkaNestvur(kod)) {
        lblHlavniInfo.setCaption(nestvura->text);
        // Darion is scaled to the hero: with a higher attack of 20 and Obrana of 10 he gets 60
        // lives, attack 16 and defence 15 less the roll hod(2).
        if (kod == core::KodDariona) {
            const int vyssi = vyssiUtok();
            ZivotyStvury.setCaption(QString::number(3 * vyssi));
            UtokStvury.setCaption(QString::number(int(vb::Val(Obrana.Caption())) + 6));
            vb::Randomize();
            ObranaStvury.setCaption(QString::number(vyssi - (adventure::hod(2) + 5)));
        } else {
            ZivotyStvury.setCaption(QString::number(nestvura->zivoty));
            UtokStvury.setCaption(QString::number(nestvura->utok));
            ObranaStvury.setCaption(QString::number(nestvura->obrana));
        }
        JmenoNestvury.setCaption(nestvura->jmeno);
        UrovenNestvury.setCaption(QString::number(nestvura->uroven));
    }
    ZivotyHrace.setCaption(lblZivoty.Caption());
    lblHracVBoji.setCaption(JmenoHrace.Caption());
    ObjektNestvury.setCaption(QString::number(index));

    vb::Randomize();
    lblNestvura.setCaption(QString::fromUtf8(kPosmesky[adventure::hod(100) / 10]));

    // Tested on the shown name, which a code without a row leaves over from the previous fight.
    if (JmenoNestvury.Caption() == "DARION") {
        // Darion speaks first and never strikes first; without the rune his magic makes him ten
        // times as hard to kill.
        lblNestvura.setCaption(QString::fromUtf8("Ubohý smrtelníku, budeš jen další duší kterou zajmu!"));
        const bool runa = Ukol2Tag.Caption() == "runa";
        lblZabito1.setCaption(QString::fromUtf8(runa ? kDarionSRunou : kDarionBezRuny));
        // Without the rune, 60 lives become 600.
        if (!runa) ZivotyStvury.setCaption(QString::number(10 * vb::CInt(ZivotyStvury.Caption())));
        frmZabito.setVisible(true);
        lblZabito1.Move(720, 720, 6255, 2655);
        // Returning skips the first-strike roll below, so Darion never opens the fight through
        // BojNestvury.
        return;
    }
    vb::Randomize();
    // If hod(100) yields 0 to 99, half the rolls let the monster strike first: its timer starts
    // and both attack buttons hide.
    if (adventure::hod(100) + 1 <= 50) {
        BojNestvury.setEnabled(true);
        cmdZautocitMecem.setVisible(false);
        cmdZautocitMagii.setVisible(false);
        lblInfo.setCaption(QString::fromUtf8("Nepřítel útočí!"));
    }
}
