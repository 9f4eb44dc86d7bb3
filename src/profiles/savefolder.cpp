#include "profiles/savefolder.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "profiles/inikeys.h"
#include "profiles/playername.h"

namespace profiles {

namespace {

QString cestaSlozky(const QString& jmeno) {
    return vb::GameDir() + "\\Save\\" + jmeno;
}

QString soubor(const QString& jmeno, const QString& nazev) {
    return saveDir(jmeno) + '\\' + nazev;
}

const QString kPostava = QStringLiteral("Postava.sav");
const QString kHlavniSav = QStringLiteral("Hlavni.sav");
const QString kNedokonceno = QStringLiteral("Nedokonceno.lvl");

}  // namespace

QString saveDir(const QString& jmeno) {
    if (!vb::isValidFolderName(jmeno))
        throw vb::RuntimeError(vb::errPathNotFound, cestaSlozky(jmeno));
    return cestaSlozky(jmeno);
}

void makeSaveFolder(const QString& jmeno) {
    // The wizard refuses such a name as it is typed; here it is a folder that cannot be made.
    if (!vb::isValidFolderName(jmeno))
        throw vb::RuntimeError(vb::errPathFileAccess, cestaSlozky(jmeno));
    // A folder whose name differs only in letter case or in Unicode form is that player's already.
    for (const QString& hrac : vb::listFolder(vb::GameDir() + "\\Save"))
        if (sameName(hrac, jmeno) && vb::folderExists(cestaSlozky(hrac)))
            throw vb::RuntimeError(vb::errFileExists, cestaSlozky(hrac));
    vb::MkDir(saveDir(jmeno));
}

void removeSaveFolder(const QString& jmeno) {
    vb::DeleteFolder(saveDir(jmeno));
}

void writeCharacterFile(const QString& jmeno, const PostavaSav& postava) {
    vb::writeLines(soubor(jmeno, kPostava), postava.radky());
}

PostavaSav readCharacterFile(const QString& jmeno) {
    vb::TextReader cteni(soubor(jmeno, kPostava));
    QStringList radky;
    while (radky.size() < PostavaSav::PocetRadku)
        radky << cteni.lineInput();
    return PostavaSav::zRadku(radky);
}

QString readKey(const QString& jmeno, const QString& klic) {
    const KlicIni& k = klicIni(klic);
    return vb::GetPrivateProfileString(SekceIni, klic, k.vychozi, k.buffer, soubor(jmeno, k.soubor));
}

void writeKey(const QString& jmeno, const QString& klic, const QString& hodnota) {
    vb::WritePrivateProfileString(SekceIni, klic, hodnota, soubor(jmeno, klicIni(klic).soubor));
}

int worldCount(const QString& hodnota) {
    // Held as a 16-bit whole number; a hand-edited huge value is clamped rather than ending the game.
    return int(std::nearbyint(std::clamp(vb::Val(hodnota), -32768.0, 32767.0)));
}

QStringList readWorldList(const QString& jmeno) {
    const QString cesta = soubor(jmeno, kHlavniSav);
    return vb::entryExists(cesta) ? vb::readLines(cesta) : QStringList();
}

QList<PoziceObjektu> readPositions(const QString& jmeno) {
    const QString cesta = soubor(jmeno, kNedokonceno);
    if (!vb::entryExists(cesta))
        return {};
    const QStringList radky = vb::readLines(cesta);
    QList<PoziceObjektu> pozice;
    // Only whole pairs: a single last line (a hand-edited file) names no position.
    for (qsizetype i = 0; i + 1 < radky.size(); i += 2)
        pozice.append({radky[i], radky[i + 1]});
    return pozice;
}

}  // namespace profiles
