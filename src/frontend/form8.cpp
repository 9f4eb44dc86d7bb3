/*
 * Shows the prologue as one large label, with a back button below it. The constructor sets the
 * story text, its colour and its font. The load sizes the form, centres the frame and paints the
 * button face from the Data folder. The back button only unloads this form.
 */
#include "frontend/form8.h"

#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {
// The paragraphs are separated by "\n\n", so the label shows a blank line between them.
const char* const kStory =
    "Svět Khazaru byl před mnoha generacemi ovládán Chaosem. Po staletí v něm vládli ti nejsilnější "
    "a nejkrutější, zatímco obyčejní lidé se krčili za hradbami svých měst. Posledním a nejmocnějším z pánů "
    "Chaosu byl černokněžník Darion, jehož Temný hrad se tyčil nad celou zemí a jehož stín padal na "
    "každou vesnici.\n\n"
    "Tehdy se objevil Tvůj otec, prostý voják ze Seladonu. V zapomenutých sklepeních staré svatyně "
    "nalezl legendární meč, o kterém do té doby zpívali jen bardi, a s ním se Darionovi postavil tváří "
    "v tvář. Boj trval od úsvitu do soumraku, ale nakonec se mu podařilo uzavřít Dariona do křišťálové "
    "koule. V té chvíli se Temný hrad otřásl a propadl se hluboko do země. Král pasoval Tvého otce na "
    "rytíře a Svatý meč dal uložit do truhlice v labyrintu pod královským hradem, aby jej už nikdy "
    "nikdo nezneužil.\n\n"
    "Následovalo třicet let míru. Pole se zazelenala, města rostla a na Dariona se pomalu zapomnělo. "
    "Pak ale přišlo zemětřesení, jaké Khazar nepamatoval. Křišťálová koule pukla a Darion byl opět "
    "volný. Hluboko pod zemí si vybudoval nové sídlo a začal k sobě povolávat své služebníky: "
    "arcimágy, titány i zloděje duší. Jeho moc roste každým dnem.\n\n"
    "Rada mudrců Seladonu vybrala Tebe, syna muže, který Dariona kdysi přemohl, abys ho tentokrát "
    "zabil jednou provždy. Když jsi však sestoupil do labyrintu královského hradu, našel jsi truhlici "
    "prázdnou. Svatý meč zmizel. Poslední stopy vedou do bažin za městem, a tak se vydáváš na cestu, "
    "abys meč nalezl dřív, než Darion shromáždí všechny své síly.\n\n"
    "Dokážeš se vyrovnat svému otci?";
}  // namespace

Form8::Form8()
    : vb::Form("Form8"),
      Frame(*this, nullptr, "Frame"),
      pribeh(*this, &Frame, "pribeh"),
      lblBack(*this, &Frame, "lblBack") {
    // The frame is 9375 by 7335. The text fills 9090 by 6600 from the frame's corner, so the
    // button at top 6720 sits below the text's bottom at 6600.
    Frame.Move(0, 0, 9375, 7335);
    pribeh.Move(0, 0, 9090, 6600);
    pribeh.setForeColor(QColor(0, 255, 255));
    // At 9.75 pt, a size between the 8 and 10 used on the other screens, the whole story fits the
    // label.
    pribeh.setFont("DejaVu Sans", 9.75);
    pribeh.setCaption(QString::fromUtf8(kStory));
    lblBack.Move(3840, 6720, 1350, 375);
    vb::pressLook(lblBack);
    lblBack.Click = [this] { lblBack_Click(); };
}

void Form8::Form_Load() {
    vb::sizeToDesktop(*this);
    // Sizing comes first so that the frame is centred in the desktop-sized form.
    vb::centreFrame(Frame, *this);
    lblBack.PaintPicture(vb::LoadPicture(vb::App::Path() + "\\Data\\zpet.bmp"), 0, 0);
}

// Whoever opened the prologue stays loaded beneath it and is seen again as it was.
void Form8::lblBack_Click() { Unload(); }
