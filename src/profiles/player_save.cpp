#include "profiles/player_save.h"

#include <QDebug>
#include <QDir>

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "profiles/checked_save.h"
#include "profiles/inikeys.h"
#include "profiles/save_files.h"
#include "profiles/savefolder.h"

namespace profiles {

namespace {

// The file as the player finds it below the game folder, with one kind of separator.
QString shownPath(const QString& gamePath) {
    QString path = QString(gamePath).replace('\\', '/');
    const QString base = QString(vb::GameDir()).replace('\\', '/') + '/';
    return path.startsWith(base) ? path.mid(base.size()) : path;
}

}  // namespace

PlayerSave::PlayerSave(const QString& jmeno) : jmeno_(jmeno), zmeny_(ulozeniHrace(jmeno)) {}

void PlayerSave::character(const PostavaSav& postava) { zmeny_.writeLines("Postava.sav", postava.radky()); }

void PlayerSave::key(const QString& klic, const QString& hodnota) {
    zmeny_.setIniKey(klicIni(klic).soubor, SekceIni, klic, hodnota);
}

void PlayerSave::positions(const QList<qint32>& pozice) {
    QStringList radky;
    for (qint32 p : pozice) radky << vb::printForm(p);
    bool tohotoSveta = true;
    try {
        tohotoSveta = vb::Val(readKey(jmeno_, "Nedohrano")) == 1;  // as the restore reads it
    } catch (const vb::RuntimeError&) {
        // An unreadable Svety.ini fails the save itself, which sets its keys.
    }
    if (tohotoSveta) zmeny_.appendLines("Nedokonceno.lvl", radky);
    else zmeny_.writeLines("Nedokonceno.lvl", radky);
}

void PlayerSave::appendWorld(const QString& svet) { zmeny_.appendLines("Hlavni.sav", {svet}); }

void PlayerSave::deletePositions() { zmeny_.remove("Nedokonceno.lvl"); }

void PlayerSave::commit() const { zmeny_.commit(saveDir(jmeno_)); }

bool PlayerSave::commitOrTell() const {
    try {
        commit();
        return true;
    } catch (const vb::RuntimeError& chyba) {
        tellNotSaved(chyba);
        return false;
    }
}

void tellNotSaved(const vb::RuntimeError& chyba) {
    // A save refused by the check of continue wrote nothing; any other failure is the disk's.
    const char* text = chyba.number() == vb::errTypeMismatch
                           ? "Hru nelze uložit: soubor %1 by pak hra nedokázala načíst. Zůstává předchozí uložená hra."
                           : "Hru se nepodařilo uložit: nelze zapsat soubor %1.";
    vb::MsgBox(QString::fromUtf8(text).arg(shownPath(chyba.detail())), vb::vbOKOnly | vb::vbExclamation, "Varhelin");
}

void recoverSaveQuietly(const QString& jmeno) {
    vb::recoverFolder(saveDir(jmeno), ulozeniHrace(jmeno));
    // The player's score file is written beside the players folder; a write of it cut short leaves
    // its temporary copy there, a regular file. Anything else of that name is not the game's.
    const QString skore = vb::GameDir() + '/' + vb::disk::temporaryName(jmeno + ".bod");
    if (vb::disk::kindAt(skore) != vb::disk::Kind::File) return;
    try {
        vb::disk::removeFile(skore, skore);
    } catch (const vb::RuntimeError&) {
        // Harmless where it stays: nothing reads it, and the next score write replaces it.
    }
}

void recoverSave(const QString& jmeno) {
    try {
        recoverSaveQuietly(jmeno);
    } catch (const vb::RuntimeError& chyba) {
        if (chyba.number() == vb::errPermissionDenied)
            qWarning().noquote() << QString("Varhelin: cannot load the hero %1: an unfinished save in the folder %2 can "
                                            "be neither finished nor discarded. Check that you may read and write it.")
                                        .arg(jmeno, QDir::toNativeSeparators(chyba.detail()));
        throw;
    }
}

}  // namespace profiles
