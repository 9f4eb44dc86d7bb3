// NahrajMapu: the world named by Level, read from Maps\<world>.map (224 tile codes, row by row) and
// Maps\<world>.obk (the landscape set, then Left, Top and code of each object).
#include <QStringList>

#include "adventure/form1.h"
#include "adventure/world_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/textfile.h"

void Form1::NahrajMapu() {
    const QString mapa = vb::GameDir() + "\\Maps\\" + Level.Caption() + ".map";
    const QString objekty = vb::GameDir() + "\\Maps\\" + Level.Caption() + ".obk";

    // Both files are read and checked whole before anything is painted.
    const adventure::PoctyObrazku pocty{{Krajina[0].Count(), Krajina[1].Count(), Krajina[2].Count()}, Objekty.Count()};
    const adventure::Svet svet =
        adventure::nactiSvet(vb::readLines(mapa), vb::readLines(objekty), pocty, mapa, objekty);

    CisloKrajiny = svet.sada;
    setTag(svet.radekSady);
    for (int i = 0; i < adventure::kPocetPoli; ++i) {
        const int left = i % 16 * 480, top = i / 16 * 480;
        malujPudu(svet.pole[i], left, top);
        Pole(bunka(left, top)).setCaption(QString::number(svet.pole[i]));
    }

    for (const adventure::ObjektSveta& z : svet.objekty) {
        const int n = int(vb::Val(lblPocetObjektu.Caption()));
        lblPocetObjektu.setCaption(QString::number(n + 1));
        vb::Image& objekt = Objekt(n);
        objekt.setStretch(false);
        objekt.setBorderStyle(vb::vbBSNone);
        objekt.Move(z.left, z.top);
        objekt.setTag(z.radekKodu);
        Mapa.PaintPicture(Objekty.ListImage(z.kod), objekt.Left(), objekt.Top());
        objekt.setPicture(Objekty.ListImage(z.kod));
        // The key of a world whose key was taken on an earlier visit: gone, and the gate open. A name
        // listed again would only repaint the same, so the first entry of the world does it.
        if (z.kod == 1 && klicSebran()) {
            malujPudu(1, objekt.Left(), objekt.Top());
            objekt.setLeft(-1000);
            objekt.setVisible(false);
            Mapa.setTag("odemceno");
            Pole.forEach([this](vb::Label& brana) {
                if (brana.Caption() == "8") malujPudu(33, brana.Left(), brana.Top());
            });
        }
    }
}

// Whether Hlavni.sav lists the world being played, its name in any letter case.
bool Form1::klicSebran() const {
    for (int k = 0; k < cmbHlavniSav.ListCount(); ++k)
        if (cmbHlavniSav.List(k).compare(Level.Caption(), Qt::CaseInsensitive) == 0) return true;
    return false;
}
