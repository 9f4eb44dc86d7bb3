#pragma once
// One save of a player's folder, written all or nothing (vb::FileTransaction): the steps are
// gathered from the screen first, and commit() writes every file or none. Every save of the game
// goes through it: the adventure save, the world completion at the gate, the town's save, the
// world entry, the end of the game, and the gate key's line in Hlavni.sav.
#include <QList>
#include <QString>

#include "platform/errors.h"
#include "platform/transaction.h"
#include "profiles/record.h"

namespace profiles {

class PlayerSave {
public:
    explicit PlayerSave(const QString& jmeno);

    // Postava.sav replaced whole.
    void character(const PostavaSav& postava);
    // A key of Svety.ini or Hlavni.ini (the key decides the file).
    void key(const QString& klic, const QString& hodnota);
    // The positions of objects taken in the world being played, in print form (" 480 "): appended
    // to Nedokonceno.lvl where Svety.ini says it holds this world's (Nedohrano 1), otherwise the
    // file's only lines, as lines left from an earlier visit belong to no object of this one.
    void positions(const QList<qint32>& pozice);
    // One world name appended to Hlavni.sav.
    void appendWorld(const QString& svet);
    // Nedokonceno.lvl deleted (nothing to do when it is missing).
    void deletePositions();

    // Writes everything; error 75 (or 76, 53) naming the file that could not be written, 13 naming
    // the file that continue would refuse after the save, the folder then holding the previous save.
    void commit() const;
    // The same for a screen: true when every file was written; otherwise the player is told which
    // file could not be written or would not load, and the game goes on.
    bool commitOrTell() const;

private:
    QString jmeno_;
    vb::FileTransaction zmeny_;
};

// Tells the player that the game was not saved and why, naming the file of the error.
void tellNotSaved(const vb::RuntimeError& chyba);

// Finishes or discards a save of the player that was interrupted, and removes the temporary files
// that the game's own writes left in the folder and of the player's score file. Every load of a
// player calls it first. Error 70 naming the staging folder when the disk lets it neither finish
// nor discard the save: recoverSave then also names that folder in one line in the terminal, for
// the load that tells the player; recoverSaveQuietly (the menu's list, which tells no one) does not.
void recoverSave(const QString& jmeno);
void recoverSaveQuietly(const QString& jmeno);

}  // namespace profiles
