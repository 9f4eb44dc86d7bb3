/*
 * Turns a world's map and object lines into a Svet, throwing a vb::RuntimeError that names the
 * offending file at the first fault. The object file's first line picks the landscape set, and
 * that set's picture count bounds the 224 map cells. The remaining object lines are read three at
 * a time as objects, each checked against the object set.
 */
#include "adventure/world_file.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace adventure {

namespace {

// World files are data: a line that is no whole number in the 16-bit range is a broken file,
// named in the error, rather than a world that is not there.
int celeCislo(const QString& radek, const QString& soubor) {
    double hodnota;
    try {
        hodnota = vb::CDbl(radek);
    } catch (const vb::RuntimeError&) {
        throw vb::RuntimeError(vb::errTypeMismatch, soubor);
    }
    // The negated test also rejects NaN; the half-way bounds accept any value that rounds into
    // range, such as 32767.4, but not 32767.5.
    if (!(hodnota >= -32768.5 && hodnota < 32767.5)) throw vb::RuntimeError(vb::errOverflow, soubor);
    return vb::CInt(hodnota);
}

void overObrazek(int obrazek, int pocet, const QString& soubor) {
    if (obrazek < 1 || obrazek > pocet) throw vb::RuntimeError(vb::errImageIndex, soubor);
}

}  // namespace

Svet nactiSvet(const QStringList& radkyMapy, const QStringList& radkyObjektu, const PoctyObrazku& pocty,
               const QString& mapa, const QString& objekty) {
    Svet svet;
    if (radkyObjektu.isEmpty()) throw vb::RuntimeError(vb::errInputPastEnd, objekty);
    svet.sada = celeCislo(radkyObjektu[0], objekty);
    svet.radekSady = radkyObjektu[0];
    if (svet.sada < 0 || svet.sada >= int(pocty.krajina.size())) throw vb::RuntimeError(vb::errImageIndex, objekty);

    if (radkyMapy.size() < kPocetPoli) throw vb::RuntimeError(vb::errInputPastEnd, mapa);
    for (int i = 0; i < kPocetPoli; ++i) {
        // File codes start at 0 and pictures at 1, so code 0 becomes picture 1.
        svet.pole << celeCislo(radkyMapy[i], mapa) + 1;
        overObrazek(svet.pole.back(), pocty.krajina[svet.sada], mapa);
    }

    for (qsizetype i = 1; i < radkyObjektu.size(); i += 3) {
        // A partial triple at the end fails: five lines give i = 4, whose triple would reach index
        // 6.
        if (i + 2 >= radkyObjektu.size()) throw vb::RuntimeError(vb::errInputPastEnd, objekty);
        if (svet.objekty.size() == kMaxObjektu) throw vb::RuntimeError(vb::errSubscript, objekty);
        const ObjektSveta o{celeCislo(radkyObjektu[i], objekty), celeCislo(radkyObjektu[i + 1], objekty),
                            celeCislo(radkyObjektu[i + 2], objekty), radkyObjektu[i + 2]};
        overObrazek(o.kod, pocty.objekty, objekty);
        svet.objekty << o;
    }
    return svet;
}

}  // namespace adventure
