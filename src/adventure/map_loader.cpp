// NahrajMapu: the world named by Level, read from Maps\<world>.map (224 tile codes, row by row) and
// Maps\<world>.obk (the landscape set, then Left, Top and code of each object).
#include <QStringList>

#include "adventure/form1.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace {

constexpr int kPocetPoli = 224;
constexpr int kMaxObjektu = 50;

// World files are data: a line that is no number ends the game naming the file, rather than
// drawing a world that is not there.
double cislo(const QString& radek, const QString& soubor) {
    try {
        return vb::CDbl(radek);
    } catch (const vb::RuntimeError&) {
        throw vb::RuntimeError(vb::errTypeMismatch, soubor);
    }
}

int celeCislo(const QString& radek, const QString& soubor) {
    const double hodnota = cislo(radek, soubor);
    if (hodnota < -32768.5 || hodnota >= 32767.5) throw vb::RuntimeError(vb::errOverflow, soubor);
    return vb::CInt(hodnota);
}

void overObrazek(int obrazek, const vb::ImageList& sada, const QString& soubor) {
    if (obrazek < 1 || obrazek > sada.Count()) throw vb::RuntimeError(vb::errImageIndex, soubor);
}

struct ZaznamObjektu {
    int left, top, kod;
    QString radekKodu;
};

}  // namespace

void Form1::NahrajMapu() {
    const QString mapa = vb::GameDir() + "\\Maps\\" + Level.Caption() + ".map";
    const QString objekty = vb::GameDir() + "\\Maps\\" + Level.Caption() + ".obk";

    // Both files are read and checked whole before anything is painted.
    const QStringList radkyObjektu = vb::readLines(objekty);
    if (radkyObjektu.isEmpty()) throw vb::RuntimeError(vb::errInputPastEnd, objekty);
    const int sada = celeCislo(radkyObjektu[0], objekty);
    if (sada < 0 || sada >= int(Krajina.size())) throw vb::RuntimeError(vb::errImageIndex, objekty);
    const vb::ImageList& krajina = Krajina.at(sada);

    const QStringList radkyMapy = vb::readLines(mapa);
    if (radkyMapy.size() < kPocetPoli) throw vb::RuntimeError(vb::errInputPastEnd, mapa);
    QList<int> pole;
    for (int i = 0; i < kPocetPoli; ++i) {
        pole << celeCislo(radkyMapy[i], mapa) + 1;
        overObrazek(pole.back(), krajina, mapa);
    }

    QList<ZaznamObjektu> zaznamy;
    for (qsizetype i = 1; i < radkyObjektu.size(); i += 3) {
        if (i + 2 >= radkyObjektu.size()) throw vb::RuntimeError(vb::errInputPastEnd, objekty);
        if (zaznamy.size() == kMaxObjektu) throw vb::RuntimeError(vb::errSubscript, objekty);
        const ZaznamObjektu z{qRound(cislo(radkyObjektu[i], objekty)), qRound(cislo(radkyObjektu[i + 1], objekty)),
                              celeCislo(radkyObjektu[i + 2], objekty), radkyObjektu[i + 2]};
        overObrazek(z.kod, Objekty, objekty);
        zaznamy << z;
    }

    CisloKrajiny = sada;
    setTag(radkyObjektu[0]);
    for (int i = 0; i < kPocetPoli; ++i) {
        const int left = i % 16 * 480, top = i / 16 * 480;
        malujPudu(pole[i], left, top);
        Pole(bunka(left, top)).setCaption(QString::number(pole[i]));
    }

    for (const ZaznamObjektu& z : zaznamy) {
        const int n = int(vb::Val(lblPocetObjektu.Caption()));
        lblPocetObjektu.setCaption(QString::number(n + 1));
        vb::Image& objekt = Objekt(n);
        objekt.setStretch(false);
        objekt.setBorderStyle(vb::vbBSNone);
        objekt.Move(z.left, z.top);
        objekt.setTag(z.radekKodu);
        Mapa.PaintPicture(Objekty.ListImage(z.kod), objekt.Left(), objekt.Top());
        objekt.setPicture(Objekty.ListImage(z.kod));
        // The key of a world whose key was taken on an earlier visit: gone, and the gate open.
        for (int k = 0; k < cmbHlavniSav.ListCount(); ++k) {
            if (cmbHlavniSav.List(k) != Level.Caption() || z.kod != 1) continue;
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
