/*
 * Builds the main menu form: a Menu frame whose Podklad holds the menu's picture buttons and the
 * saved-player list, plus a Postava frame of the same size with its own controls laid over it. The
 * constructor creates each control under its parent and wires up the menu buttons. Form_Load then
 * fits the form to the desktop, centres Menu and copies its rectangle onto Postava. It also paints
 * the button faces from the Data folder, starts the menu music and lists the players. Listing runs
 * the save recovery for each name before that name is offered.
 */
#include "frontend/form2.h"

#include "frontend/form4.h"
#include "frontend/form6.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"

// Each control takes the form, its parent (nullptr for the two top-level frames) and its name.
Form2::Form2()
    : vb::Form("Form2"),
      Menu(*this, nullptr, "Menu"),
      Podklad(*this, &Menu, "Podklad"),
      lblNova(*this, &Podklad, "lblNova"),
      lblPokracovat(*this, &Podklad, "lblPokracovat"),
      // Pick-only: a player is chosen from the folder's names, never typed.
      LoadHry(*this, &Podklad, "LoadHry", 2),
      lblSmaz(*this, &Podklad, "lblSmaz"),
      lblGalerie(*this, &Podklad, "lblGalerie"),
      lblCredits(*this, &Podklad, "lblCredits"),
      lblOptions(*this, &Podklad, "lblOptions"),
      lblJakHrat(*this, &Podklad, "lblJakHrat"),
      lblKonec(*this, &Podklad, "lblKonec"),
      Postava(*this, nullptr, "Postava"),
      lblUkaz(*this, &Postava, "lblUkaz"),
      txtJmeno(*this, &Postava, "txtJmeno"),
      optDif(*this, &Postava, "optDif", 0, 2),
      lblObtiznost(*this, &Postava, "lblObtiznost"),
      cmdOK3(*this, &Postava, "cmdOK3"),
      obrHrac(*this, &Postava, "obrHrac"),
      TypPostavy(*this, &Postava, "TypPostavy"),
      Popisek(*this, &Postava, "Popisek", 0, 3),
      Mecak(*this, &Postava, "Mecak"),
      Magie(*this, &Postava, "Magie"),
      Obranak(*this, &Postava, "Obranak"),
      cmdVlevo2(*this, &Postava, "cmdVlevo2"),
      cmdBeru2(*this, &Postava, "cmdBeru2"),
      cmdVpravo2(*this, &Postava, "cmdVpravo2"),
      Zbran(*this, &Postava, "Zbran"),
      cmdVlevo(*this, &Postava, "cmdVlevo"),
      cmdBeru(*this, &Postava, "cmdBeru"),
      cmdVpravo(*this, &Postava, "cmdVpravo"),
      lblVlastnost(*this, &Postava, "lblVlastnost", 0, 5),
      lblMec(*this, &Postava, "lblMec"),
      lblMagie(*this, &Postava, "lblMagie"),
      lblObrana(*this, &Postava, "lblObrana"),
      lblZivoty(*this, &Postava, "lblZivoty"),
      lblBody(*this, &Postava, "lblBody"),
      lblPenize(*this, &Postava, "lblPenize"),
      cmdPlus1(*this, &Postava, "cmdPlus1"),
      cmdPlus2(*this, &Postava, "cmdPlus2"),
      cmdPlus3(*this, &Postava, "cmdPlus3"),
      cmdPlus4(*this, &Postava, "cmdPlus4"),
      lblVytvor(*this, &Postava, "lblVytvor"),
      lblZrusit(*this, &Postava, "lblZrusit"),
      lblPribeh(*this, &Postava, "lblPribeh"),
      lblHrat(*this, &Postava, "lblHrat") {
    setKeyPreview(true);
    designMenu();
    designWizard();
    for (vb::PictureBox* b : {&lblNova, &lblPokracovat, &lblSmaz, &lblGalerie, &lblCredits, &lblOptions, &lblJakHrat,
                              &lblKonec, &cmdOK3, &cmdVlevo2, &cmdBeru2, &cmdVpravo2, &cmdVlevo, &cmdBeru, &cmdVpravo,
                              &cmdPlus1, &cmdPlus2, &cmdPlus3, &cmdPlus4, &lblVytvor, &lblZrusit, &lblPribeh, &lblHrat})
        vb::pressLook(*b);
}

void Form2::designMenu() {
    Menu.Move(0, 0, 7215, 6015);
    Podklad.Move(0, 0, 7215, 6015);
    // One row per menu button: its place and its handler as a pointer to member, which the loop
    // binds into the button's Click.
    struct Button { vb::PictureBox& button; int left, top; void (Form2::*click)(); };
    for (const Button& b : {Button{lblNova, 2760, 840, &Form2::lblNova_Click},
                            Button{lblPokracovat, 960, 1680, &Form2::lblPokracovat_Click},
                            Button{lblSmaz, 4560, 1680, &Form2::lblSmaz_Click},
                            Button{lblGalerie, 1800, 2280, &Form2::lblGalerie_Click},
                            Button{lblCredits, 1800, 2880, &Form2::lblCredits_Click},
                            Button{lblOptions, 1800, 3480, &Form2::lblOptions_Click},
                            Button{lblJakHrat, 2760, 4080, &Form2::lblJakHrat_Click},
                            Button{lblKonec, 2760, 4680, &Form2::lblKonec_Click}}) {
        // Every menu button has the same size, 1350 by 375.
        b.button.Move(b.left, b.top, 1350, 375);
        b.button.Click = [this, click = b.click] { (this->*click)(); };
    }
    // The list sits on the row of lblPokracovat and lblSmaz, in the gap between them: the first
    // ends at 960 + 1350 = 2310, the list spans 2640..4270, and lblSmaz starts at 4560.
    LoadHry.Move(2640, 1680, 1630, 315);
    LoadHry.setBackColor(Qt::black);
    LoadHry.setForeColor(QColor(192, 255, 255));
    LoadHry.setElideMiddle(true);  // a name of 30 characters is wider than the list's field
}

void Form2::Form_Load() {
    vb::sizeToDesktop(*this);
    // Menu gets its design size before centreFrame, and Postava copies Menu only after centring,
    // so both frames land on the same centred rectangle.
    Menu.setHeight(6015);
    Menu.setWidth(7215);
    vb::centreFrame(Menu, *this);
    Postava.setTop(Menu.Top());
    Postava.setLeft(Menu.Left());
    Postava.setHeight(Menu.Height());
    Postava.setWidth(Menu.Width());
    Podklad.Move(0, 0, Menu.Width(), Menu.Height());
    paintFaces();
    startMusic();
    fillPlayerList();
}

void Form2::paintFaces() {
    // Face pictures come from the Data folder under App::Path().
    auto picture = [](const char* file) { return vb::LoadPicture(vb::App::Path() + "\\Data\\" + file); };
    Podklad.PaintPicture(picture("VarLogo.jpg"), 3360, 2280);
    struct Face { vb::PictureBox& button; const char* file; };
    for (const Face& f : {Face{lblNova, "newgame.bmp"}, Face{lblPokracovat, "continue.bmp"},
                          Face{lblGalerie, "galerie.bmp"}, Face{lblCredits, "kredity.bmp"},
                          Face{lblKonec, "konec.bmp"}, Face{cmdOK3, "ok.bmp"}, Face{lblVytvor, "vytvor.bmp"},
                          Face{lblZrusit, "zrusit.bmp"}, Face{lblHrat, "hrat.bmp"}, Face{cmdBeru2, "okmale.bmp"},
                          Face{cmdVlevo2, "vlevosipka.bmp"}, Face{cmdVpravo2, "vpravosipka.bmp"},
                          Face{cmdBeru, "okmale.bmp"}, Face{cmdVlevo, "vlevosipka.bmp"},
                          Face{cmdVpravo, "vpravosipka.bmp"}, Face{cmdPlus1, "plus.bmp"}, Face{cmdPlus2, "plus.bmp"},
                          Face{cmdPlus3, "plus.bmp"}, Face{cmdPlus4, "plus.bmp"}, Face{lblOptions, "nastaveni.bmp"},
                          Face{lblSmaz, "vymaz.bmp"}})
        f.button.PaintPicture(picture(f.file), 0, 0);
    // The story button borrows the bestiary's face; touching Form4 loads it, hidden.
    lblPribeh.PaintPicture(vb::form<Form4>().Tlac.ListImage(4), 0, 0);
    lblJakHrat.PaintPicture(picture("Instrukce.bmp"), 0, 0);
    // Only this picture is stretched to its box; the faces above are painted at natural size from
    // the corner.
    obrHrac.PaintPicture(picture("Mage.jpg"), 0, 0, obrHrac.Width(), obrHrac.Height());
}

// The song starts only when the player has switched the music on: a missing setting means off.
void Form2::startMusic() {
    if (vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ano") != "Ne") return;
    // The song's name comes from SkladbaLoad and plays on Form6's player, whose Skladba label
    // shows the name the player reports back; Open comes before Play.
    const QString song = vb::GetSetting("Varhelin", "Hudba", "SkladbaLoad", "");
    Form6& options = vb::form<Form6>();
    options.Hudba.setFileName(song);
    options.Skladba.setCaption(options.Hudba.FileName());
    options.Hudba.setCommand("Open");
    options.Hudba.setCommand("Play");
}

void Form2::fillPlayerList() {
    // Cleared first, so each call rebuilds the list instead of adding to it.
    LoadHry.Clear();
    const QString players = vb::GameDir() + "\\Save\\";
    // A missing players folder lists no one; creating a player then fails with its own message.
    if (!vb::folderExists(players)) return;
    // discardUnfinishedCreations runs before the folder is read, so the listing reflects whatever
    // it leaves.
    profiles::discardUnfinishedCreations();
    for (const QString& name : vb::listFolder(players)) {
        // A save that was stopped halfway is finished or undone before the player is offered;
        // one that cannot be is told when the player is continued.
        try {
            // Any RuntimeError from the recovery is dropped here, and the name is still added.
            profiles::recoverSaveQuietly(name);
        } catch (const vb::RuntimeError&) {
        }
        LoadHry.AddItem(name);
    }
}
