#pragma once
// A world's two files as the map loader takes them: Maps\<world>.map (224 tile codes, row by row)
// and Maps\<world>.obk (the landscape set, then Left, Top and code of each object). The parser
// checks everything before the screen paints anything; the fuzz target calls it as the loader does.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace adventure {

constexpr int kPocetPoli = 224;
constexpr int kMaxObjektu = 50;

struct ObjektSveta {
    int left, top, kod;   // position in whole twips, picture of Objekty
    QString radekKodu;    // the code line as the file holds it ("01" stays "01")
};

struct Svet {
    int sada = 0;               // the landscape set
    QString radekSady;          // line 1 of the object file as it stands
    QList<int> pole;            // per cell, row by row: the 1-based picture of the set
    QList<ObjektSveta> objekty;
};

// How many pictures each landscape set and the object set hold.
struct PoctyObrazku {
    std::array<int, 3> krajina;
    int objekty;
};

// The world from the lines of its two files; `mapa` and `objekty` name the files in the errors.
// Errors: 62 for a file cut short, 13 for a line that is no number, 6 for a number out of the
// 16-bit range, 9 for more than 50 objects, 35600 for a picture that the sets do not have.
Svet nactiSvet(const QStringList& radkyMapy, const QStringList& radkyObjektu, const PoctyObrazku& pocty,
               const QString& mapa, const QString& objekty);

}  // namespace adventure
