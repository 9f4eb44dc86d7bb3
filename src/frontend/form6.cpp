/*
 * Builds the options panel: a title, the path of the current song, buttons to choose or clear a
 * song, boxes for music off and sounds off, and a back button. Outside the panel sit the hidden
 * music player, a file dialog and a timer. The constructor lays out and wires everything. The load
 * paints the button faces and sets both boxes from the stored settings, and their click handlers
 * then bring the player in line with those settings.
 */
#include "frontend/form6.h"

#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/settings.h"

Form6::Form6()
    : vb::Form("Form6"),
      panel(*this, nullptr, "panel"),
      Label8(*this, &panel, "Label8"),
      lblSkladba(*this, &panel, "lblSkladba"),
      Skladba(*this, &panel, "Skladba"),
      lblNahraj(*this, &panel, "lblNahraj"),
      lblSmaz(*this, &panel, "lblSmaz"),
      chbHudbaVyp(*this, &panel, "chbHudbaVyp"),
      Label2(*this, &panel, "Label2"),
      chbZvuky(*this, &panel, "chbZvuky"),
      Label3(*this, &panel, "Label3"),
      lblZpet(*this, &panel, "lblZpet"),
      tmrHudba(*this, nullptr, "tmrHudba", 1000, true),
      Dialog1(*this, nullptr, "Dialog1"),
      Hudba(*this, nullptr, "Hudba") {
    const QColor cyan(192, 255, 255);
    panel.Move(1920, 960, 5055, 3735);
    // points is a double so that each row can carry its own size, from the 24-pt title down to the
    // 8-pt rows.
    struct Text { vb::Label& label; int left, top, width, height; double points; bool bold; const char* caption; };
    for (const Text& t : {Text{Label8, 1320, 120, 2265, 900, 24, true, "Settings"},
                          Text{lblSkladba, 240, 1200, 945, 240, 8, true, "Skladba:"},
                          Text{Skladba, 240, 1560, 4575, 375, 8, false, ""},
                          Text{Label2, 480, 2040, 1575, 240, 8, false, "Hudba vypnuta"},
                          Text{Label3, 480, 2400, 1485, 240, 8, false, "Zvuky vypnuty"}}) {
        t.label.Move(t.left, t.top, t.width, t.height);
        t.label.setCaption(QString::fromUtf8(t.caption));
        t.label.setForeColor(cyan);
        t.label.setFont("DejaVu Sans", t.points, t.bold);
    }
    // The title and the song path are centred in their labels; the other rows stay left-aligned.
    Label8.setAlignment(vb::vbCenter);
    Skladba.setAlignment(vb::vbCenter);
    // A long path keeps its start and its file name on the one line; the tool tip holds it whole.
    Skladba.setOverflow(vb::Label::Overflow::ElideMiddle);
    lblNahraj.Move(3480, 1080, 1350, 375);
    lblSmaz.Move(3480, 2040, 1350, 375);
    lblZpet.Move(1800, 3120, 1350, 375);
    for (vb::CheckBox* box : {&chbHudbaVyp, &chbZvuky}) box->setForeColor(cyan);
    // The boxes are only 255 wide and carry no caption of their own; Label2 and Label3 sit at left
    // 480 with the same tops, 2040 and 2400, and serve as their text.
    chbHudbaVyp.Move(240, 2040, 255, 315);
    chbZvuky.Move(240, 2400, 255, 315);
    // The player is a child of the form rather than the panel, and it stays hidden: only its
    // commands are used.
    Hudba.Move(1920, 5280, 3540, 375);
    Hudba.setVisible(false);
    // A cancelled dialog is an error, which the choose button reports as no song chosen.
    Dialog1.setCancelError(true);
    Dialog1.keepInSight(lblNahraj);
    for (vb::PictureBox* button : {&lblNahraj, &lblSmaz, &lblZpet}) vb::pressLook(*button);
    chbHudbaVyp.Click = [this] { chbHudbaVyp_Click(); };
    chbZvuky.Click = [this] { chbZvuky_Click(); };
    lblNahraj.Click = [this] { lblNahraj_Click(); };
    lblSmaz.Click = [this] { lblSmaz_Click(); };
    lblZpet.Click = [this] { lblZpet_Click(); };
    tmrHudba.Tick = [this] { tmrHudba_Timer(); };
}

void Form6::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(panel, *this);
    auto picture = [](const char* file) { return vb::LoadPicture(vb::App::Path() + "\\Data\\" + file); };
    lblNahraj.PaintPicture(picture("nahraj.bmp"), 0, 0);
    lblSmaz.PaintPicture(picture("vymaz.bmp"), 0, 0);
    lblZpet.PaintPicture(picture("zpet.bmp"), 0, 0);
    // Setting a box runs its click, so a stored "music off" also closes the player here.
    chbHudbaVyp.setValue(vb::GetSetting("Varhelin", "Hudba", "Vypnuta", "Ne") != "Ne" ? 1 : 0);
    // Here a missing value gives "Vyp", which is not "Zap", so the sounds-off box is checked; only
    // a stored "Zap" leaves it clear.
    chbZvuky.setValue(vb::GetSetting("Varhelin", "Hudba", "Zvuky", "Vyp") != "Zap" ? 1 : 0);
}
