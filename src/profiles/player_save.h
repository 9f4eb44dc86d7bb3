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
    // Numbers appended to Nedokonceno.lvl in print form (" 480 "), creating it when missing.
    void appendPositions(const QList<qint32>& pozice);
    // One world name appended to Hlavni.sav.
    void appendWorld(const QString& svet);
    // Nedokonceno.lvl deleted (nothing to do when it is missing).
    void deletePositions();

    // Writes everything; error 75 (or 76, 53) naming the file that could not be written, the
    // folder then holding the previous save.
    void commit() const;
    // The same for a screen: true when every file was written; otherwise the player is told which
    // file could not be written and the game goes on.
    bool commitOrTell() const;

private:
    QString jmeno_;
    vb::FileTransaction zmeny_;
};

// Tells the player that the game was not saved, naming the file of the error.
void tellNotSaved(const vb::RuntimeError& chyba);

// Finishes or discards a save of the player that was interrupted, and removes the temporary files
// that the game's own writes left in the folder and of the player's score file. Every load of a
// player calls it first. Error 70 naming the staging folder when the disk lets it neither finish
// nor discard the save: recoverSave then also names that folder in one line in the terminal, for
// the load that tells the player; recoverSaveQuietly (the menu's list, which tells no one) does not.
void recoverSave(const QString& jmeno);
void recoverSaveQuietly(const QString& jmeno);

}  // namespace profiles
