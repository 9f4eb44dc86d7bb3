#include "frontend/form4.h"

#include "platform/screen.h"

Form4::Form4()
    : vb::Form("Form4"),
      Main(*this, nullptr, "Main"),
      frmNepratele(*this, &Main, "frmNepratele"),
      picNepritel(*this, &frmNepratele, "picNepritel"),
      lblJmeno(*this, &frmNepratele, "lblJmeno"),
      Label1(*this, &frmNepratele, "Label1"),
      Label2(*this, &frmNepratele, "Label2"),
      Label3(*this, &frmNepratele, "Label3"),
      lblUtok(*this, &frmNepratele, "lblUtok"),
      lblObrana(*this, &frmNepratele, "lblObrana"),
      lblZivoty(*this, &frmNepratele, "lblZivoty"),
      lblPopis(*this, &frmNepratele, "lblPopis"),
      cmdPrev(*this, &frmNepratele, "cmdPrev"),
      cmdNext(*this, &frmNepratele, "cmdNext"),
      lblPribeh(*this, &Main, "lblPribeh"),
      cmdBack(*this, &Main, "cmdBack"),
      Main2(*this, nullptr, "Main2"),
      Popisek(*this, &Main2, "Popisek", 0, 1),
      Odpoved(*this, &Main2, "Odpoved", 0, 1),
      picZpet(*this, &Main2, "picZpet") {
    const QColor cyan(192, 255, 255);
    Main.Move(120, 120, 5775, 3975);
    frmNepratele.Move(120, 120, 5535, 3255);
    frmNepratele.setTag("0");
    picNepritel.Move(240, 360, 580, 580);
    struct Text { vb::Label& label; int left, top, width, height; const char* caption; };
    for (const Text& t : {Text{lblJmeno, 960, 240, 1680, 960, "Bojovník"}, Text{Label1, 240, 1320, 1455, 375, "Útok:"},
                          Text{Label2, 240, 1920, 1455, 375, "Obrana:"}, Text{Label3, 240, 2520, 1455, 375, "Životy:"},
                          Text{lblUtok, 1800, 1320, 735, 375, "3"}, Text{lblObrana, 1800, 1920, 735, 375, "2"},
                          Text{lblZivoty, 1800, 2520, 735, 375, "6"}, Text{lblPopis, 2760, 240, 2685, 2505, ""},
                          Text{Popisek(0), 360, 480, 2535, 2895, "Jak hrát Varhelin?"},
                          Text{Odpoved(0), 3000, 480, 5055, 2895, ""},
                          Text{Popisek(1), 360, 3360, 2535, 2295, "Co je cílem hry?"},
                          Text{Odpoved(1), 3000, 3360, 5055, 2295, ""}}) {
        t.label.Move(t.left, t.top, t.width, t.height);
        t.label.setCaption(QString::fromUtf8(t.caption));
        t.label.setForeColor(cyan);
        t.label.setFont("DejaVu Sans", 10, true);
    }
    cmdPrev.Move(2640, 2760, 1350, 375);
    cmdNext.Move(4080, 2760, 1350, 375);
    lblPribeh.Move(2760, 3480, 1350, 375);
    cmdBack.Move(4200, 3480, 1350, 375);
    Main2.Move(240, 240, 8295, 6495);
    picZpet.Move(3480, 5880, 1350, 375);
}

void Form4::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(Main, *this);
    vb::centreFrame(Main2, *this);
    cmdPrev.PaintPicture(Tlac.ListImage(1), 0, 0);
    cmdNext.PaintPicture(Tlac.ListImage(2), 0, 0);
    cmdBack.PaintPicture(Tlac.ListImage(3), 0, 0);
    lblPribeh.PaintPicture(Tlac.ListImage(4), 0, 0);
    picZpet.PaintPicture(Tlac.ListImage(3), 0, 0);
}
