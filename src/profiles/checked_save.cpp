#include "profiles/checked_save.h"

#include "platform/errors.h"
#include "platform/textfile.h"
#include "profiles/save_check.h"
#include "profiles/savefolder.h"

namespace profiles {

namespace {

// The lines of a save file; an empty list when nothing of that name is there, which reads as the
// defaults. Anything else there that cannot be read (a folder, a FIFO, no permission) is an error,
// so a damaged file is told at once.
QStringList radkySouboru(const QString& jmeno, const QString& nazev) {
    const QString cesta = saveDir(jmeno) + '\\' + nazev;
    return vb::entryExists(cesta) ? vb::readLines(cesta) : QStringList();
}

[[noreturn]] void odmitni(const QString& jmeno, const QString& nazev) {
    throw vb::RuntimeError(vb::errTypeMismatch, saveDir(jmeno) + '\\' + nazev);
}

}  // namespace

PostavaSav nactiZkontrolovanouHru(const QString& jmeno) {
    const std::optional<PostavaSav> p = zkontrolujPostavu(radkySouboru(jmeno, "Postava.sav"), jmeno);
    if (!p) odmitni(jmeno, "Postava.sav");
    const QStringList svety = radkySouboru(jmeno, "Svety.ini");
    if (!zkontrolujIni(svety, "Svety.ini")) odmitni(jmeno, "Svety.ini");
    if (!zkontrolujIni(radkySouboru(jmeno, "Hlavni.ini"), "Hlavni.ini")) odmitni(jmeno, "Hlavni.ini");
    // Both lists are read even where their lines do not matter: every adventure restore reads the
    // world list and every adventure save appends to the positions, so a file the game cannot read
    // would only fail later.
    radkySouboru(jmeno, "Hlavni.sav");
    const QStringList pozice = radkySouboru(jmeno, "Nedokonceno.lvl");
    if (pouzijePozice(*p, svety) && !zkontrolujPozice(pozice)) odmitni(jmeno, "Nedokonceno.lvl");
    return *p;
}

}  // namespace profiles
