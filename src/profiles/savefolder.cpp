#include "profiles/savefolder.h"

#include <algorithm>
#include <cmath>

#include "platform/diskfile.h"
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
const QString kSvety = QStringLiteral("Svety.ini");
const QString kHlavniSav = QStringLiteral("Hlavni.sav");
const QString kNedokonceno = QStringLiteral("Nedokonceno.lvl");

}  // namespace

QString saveDir(const QString& jmeno) {
    if (!vb::isValidFolderName(jmeno))
        throw vb::RuntimeError(vb::errPathNotFound, cestaSlozky(jmeno));
    return cestaSlozky(jmeno);
}

void createSaveFolder(const QString& jmeno, const PostavaSav& postava, const QList<KlicHodnota>& klice) {
    // The wizard refuses such a name as it is typed; here it is a folder that cannot be made.
    if (!vb::isValidFolderName(jmeno))
        throw vb::RuntimeError(vb::errPathFileAccess, cestaSlozky(jmeno));
    const QString hraci = vb::GameDir() + "\\Save";
    // The name is taken by whatever the menu lists under it, a folder, a file or a link, also when
    // it differs only in letter case or in Unicode form: nothing of it is touched.
    for (const QString& hrac : vb::listFolder(hraci))
        if (sameName(hrac, jmeno)) throw vb::RuntimeError(vb::errFileExists, cestaSlozky(hrac));
    const QString cil = vb::resolvePath(saveDir(jmeno));
    if (vb::disk::kindAt(cil) != vb::disk::Kind::None) throw vb::RuntimeError(vb::errFileExists, saveDir(jmeno));

    const QString slozka = vb::resolvePath(hraci);
    // A hidden folder of that name that is not the game's (the player's own) is left alone.
    QString rozpracovana = slozka + '/' + vb::disk::temporaryName(jmeno);
    for (int n = 2; vb::disk::kindAt(rozpracovana) != vb::disk::Kind::None && n <= 100; ++n)
        rozpracovana = slozka + '/' + vb::disk::temporaryName(jmeno + '.' + QString::number(n));
    vb::disk::makeFolder(rozpracovana, hraci);
    try {
        QStringList svety;
        for (const auto& [klic, hodnota] : klice) vb::setIniKey(svety, SekceIni, klic, hodnota);
        vb::disk::writeFile(rozpracovana + '/' + kPostava, vb::encodeLines(postava.radky()), hraci);
        vb::disk::writeFile(rozpracovana + '/' + kSvety, vb::encodeLines(svety), hraci);
        vb::disk::syncFolder(rozpracovana);
        vb::disk::renameToNewName(rozpracovana, cil, hraci);
    } catch (const vb::RuntimeError&) {
        try {
            vb::disk::removeTree(rozpracovana, hraci);
        } catch (const vb::RuntimeError&) {
            // Left for the next list of the players, which discards it.
        }
        throw;
    }
    vb::disk::syncFolder(slozka);
}

void discardUnfinishedCreations() {
    const QString slozka = vb::resolvePath(vb::GameDir() + "\\Save");
    QStringList jmena;
    try {
        jmena = vb::disk::entriesOf(slozka);
    } catch (const vb::RuntimeError&) {
        return;  // a players folder that cannot be listed lists no one either
    }
    for (const QString& jmeno : jmena) {
        const QString cesta = slozka + '/' + jmeno;
        if (!jmeno.startsWith('.') || !jmeno.endsWith(".novy") || vb::disk::kindAt(cesta) != vb::disk::Kind::Folder)
            continue;
        // Only what a creation writes there: anything else makes the folder someone else's.
        try {
            const QStringList obsah = vb::disk::entriesOf(cesta);
            const bool nase = std::all_of(obsah.begin(), obsah.end(), [&](const QString& nazev) {
                return (nazev == kPostava || nazev == kSvety) && vb::disk::kindAt(cesta + '/' + nazev) == vb::disk::Kind::File;
            });
            if (nase) vb::disk::removeTree(cesta, cesta);
        } catch (const vb::RuntimeError&) {
            // What the disk keeps is hidden, never listed, and no later creation needs it.
        }
    }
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
