#include "profiles/checked_save.h"

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "profiles/save_check.h"
#include "profiles/save_files.h"
#include "profiles/savefolder.h"

namespace profiles {

std::variant<PostavaSav, QString> zkontrolujHru(const vb::SaveFiles::State& soubory, const QString& slozka) {
    // The lines of a file; an empty list for a missing one, which reads as the defaults.
    const auto radky = [&](const QString& nazev) {
        const auto soubor = soubory.find(nazev);
        return soubor == soubory.end() ? QStringList() : vb::decodeLines(soubor->second);
    };
    const std::optional<PostavaSav> p = zkontrolujPostavu(radky("Postava.sav"), slozka);
    if (!p) return QString("Postava.sav");
    const QStringList svety = radky("Svety.ini");
    if (!zkontrolujIni(svety, "Svety.ini")) return QString("Svety.ini");
    if (!zkontrolujIni(radky("Hlavni.ini"), "Hlavni.ini")) return QString("Hlavni.ini");
    // Hlavni.sav's lines are only compared with world names; positions matter only where applied.
    if (pouzijePozice(*p, svety) && !zkontrolujPozice(radky("Nedokonceno.lvl"))) return QString("Nedokonceno.lvl");
    return *p;
}

vb::SaveFiles ulozeniHrace(const QString& jmeno) {
    return {SouboryUlozeni, MazaneSoubory, [jmeno](const vb::SaveFiles::State& soubory) {
                const std::variant<PostavaSav, QString> hra = zkontrolujHru(soubory, jmeno);
                const QString* vadny = std::get_if<QString>(&hra);
                return vadny ? *vadny : QString();
            }};
}

PostavaSav nactiZkontrolovanouHru(const QString& jmeno) {
    // Anything that stands in a file's place and cannot be read (a folder, a FIFO, no permission)
    // is an error, so a damaged file is told at once.
    vb::SaveFiles::State soubory;
    for (const QString& nazev : SouboryUlozeni) {
        const QString cesta = saveDir(jmeno) + '\\' + nazev;
        if (vb::entryExists(cesta)) soubory[nazev] = vb::disk::readFile(vb::resolvePath(cesta), cesta);
    }
    const std::variant<PostavaSav, QString> hra = zkontrolujHru(soubory, jmeno);
    if (const QString* vadny = std::get_if<QString>(&hra))
        throw vb::RuntimeError(vb::errTypeMismatch, saveDir(jmeno) + '\\' + *vadny);
    return std::get<PostavaSav>(hra);
}

}  // namespace profiles
