#include "profiles/player_save.h"

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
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

PlayerSave::PlayerSave(const QString& jmeno) : jmeno_(jmeno), zmeny_(SouboryUlozeni) {}

void PlayerSave::character(const PostavaSav& postava) { zmeny_.writeLines("Postava.sav", postava.radky()); }

void PlayerSave::key(const QString& klic, const QString& hodnota) {
    zmeny_.setIniKey(klicIni(klic).soubor, SekceIni, klic, hodnota);
}

void PlayerSave::appendPositions(const QList<qint32>& pozice) {
    QStringList radky;
    for (qint32 p : pozice) radky << vb::printForm(p);
    zmeny_.appendLines("Nedokonceno.lvl", radky);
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
    vb::MsgBox(QString::fromUtf8("Hru se nepodařilo uložit: nelze zapsat soubor %1.").arg(shownPath(chyba.detail())),
               vb::vbOKOnly | vb::vbExclamation, "Varhelin");
}

void recoverSave(const QString& jmeno) {
    vb::recoverFolder(saveDir(jmeno), SouboryUlozeni);
    // The player's score file is written beside the players folder; a write of it cut short
    // leaves its temporary copy there.
    const QString skore = vb::GameDir() + '/' + vb::disk::temporaryName(jmeno + ".bod");
    if (vb::disk::kindAt(skore) != vb::disk::Kind::None) vb::disk::removeFile(skore, skore);
}

}  // namespace profiles
