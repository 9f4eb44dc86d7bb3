#pragma once
// A player's save folder GameDir\Save\<name> and its five files. The screens hold the record's
// values in their controls; these functions only move them between the controls' texts and the
// files, opening and closing each file within the call. Failures are the runtime's errors
// (vb::RuntimeError), which the screens that expect them catch.
//
// A player's name is the name of a folder, so a name that is no valid folder name on common
// systems (see vb::isValidFolderName) never reaches the disk: every call below refuses it.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "profiles/record.h"

namespace profiles {

// GameDir & "\Save\" & jmeno; error 76 for a name that is no valid folder name.
QString saveDir(const QString& jmeno);

// A key of Svety.ini with its value.
using KlicHodnota = std::pair<QString, QString>;

// Creates the save folder with the new hero's first files, all or nothing: Postava.sav and the
// keys of Svety.ini in the given order. The folder is built under the hidden name ".<jmeno>.novy"
// (".<jmeno>.2.novy" and on, while a folder of the player's holds it) in the players folder and renamed into place once its files are written and synced, so a stop
// at any point leaves either no player (the name free) or the whole one. Error 58 when anything of
// the same name (sameName) stands in the players folder, a folder, a file or a link; 76 when the
// players folder is missing; 75 when the name is no valid folder name or the players folder cannot
// be written (the players folder named).
void createSaveFolder(const QString& jmeno, const PostavaSav& postava, const QList<KlicHodnota>& klice);
// Removes what a creation stopped before its end left in the players folder: a hidden folder
// ".<name>.novy" holding nothing but the first files. Anything else there is not the game's and
// stays; a removal the disk refuses is left for the next time.
void discardUnfinishedCreations();
// Removes the save folder with everything in it; 76 when it is missing, 70 when something stays.
void removeSaveFolder(const QString& jmeno);

// Replaces Postava.sav whole; a write cut short leaves the previous file as it was. (A save of the
// game writes through profiles::PlayerSave, which keeps its files together.)
void writeCharacterFile(const QString& jmeno, const PostavaSav& postava);
// Reads the first 21 lines of Postava.sav: error 53 when it is missing, 62 when it is shorter.
PostavaSav readCharacterFile(const QString& jmeno);

// A key of Svety.ini or Hlavni.ini (the key decides the file): the stored value cut to the key's
// buffer, the key's default when the file, the section or the key is missing.
QString readKey(const QString& jmeno, const QString& klic);
// Sets a key of Svety.ini or Hlavni.ini, creating the file, the section and the key as needed.
void writeKey(const QString& jmeno, const QString& klic, const QString& hodnota);

// A world count (Svet1 to Svet12) or Nedohrano as a number: the number its text starts with.
int worldCount(const QString& hodnota);

// The worlds listed in Hlavni.sav in file order, repeats included; empty when there is no file,
// an error when something that cannot be read stands in its place.
QStringList readWorldList(const QString& jmeno);

// One object taken or defeated in the world being played, as the lines of Nedokonceno.lvl hold it.
struct PoziceObjektu {
    QString Left;
    QString Top;
};

// The lines of Nedokonceno.lvl taken in pairs, Left then Top; empty when there is no file.
QList<PoziceObjektu> readPositions(const QString& jmeno);

}  // namespace profiles
