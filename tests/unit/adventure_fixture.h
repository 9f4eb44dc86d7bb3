#pragma once
// A game with a saved hero and worlds of the test's own, and the adventure screen opened for that
// hero the way the main menu's continue opens it.
#include <QByteArray>
#include <QList>
#include <map>
#include <QString>
#include <QStringList>

#include "adventure/form1.h"
#include "support/game_fixture.h"

// One object of a test world: its cell and its code line as the file holds it.
struct MapObjekt {
    int col, row;
    QString kod;
};

class AdventureFixture : public GameFixture {
protected:
    void SetUp() override;

    // Writes Maps\<name>.map and .obk: 224 tile codes (row by row) and the objects in order.
    void writeWorld(const QString& name, int set, const QList<int>& tiles, const QList<MapObjekt>& objects,
                    const QStringList& extraTileLines = {});
    // 224 tiles of one code.
    static QList<int> plain(int code = 0);

    // A hero as the creation wizard saves him, standing in `world`.
    void saveHero(const QString& world = "Svet1", const QString& name = "Hrdina");
    void setKey(const QString& key, const QString& value, const QString& name = "Hrdina");
    // Writes a whole file of the hero's save folder (CR LF lines).
    void writeSaveFile(const QString& file, const QStringList& lines, const QString& name = "Hrdina");
    QStringList saveFile(const QString& file, const QString& name = "Hrdina") const;
    bool saveFileExists(const QString& file, const QString& name = "Hrdina") const;
    QString iniKey(const QString& key, const QString& name = "Hrdina") const;
    // Every entry of the hero's folder, hidden ones included, with each file's bytes (anything
    // else shows as "<not a file>"): what a save left behind, to compare whole.
    std::map<QString, QByteArray> heroFolder(const QString& name = "Hrdina") const;

    // The adventure screen opened from Postava.sav as continue does, before the restore has run.
    Form1& openScreen(const QString& name = "Hrdina");
    // The same, a second later: restored, with the map drawn.
    Form1& continueHero(const QString& name = "Hrdina");
    Form1* screen() const;
    // The main menu shown (loaded afresh when it is not), the hero picked in its list and continued
    // as a player continues him, and the second his screen's restore takes let pass.
    void continueFromMenu(const QString& name = "Hrdina");

    // Whether the map shows `picture` on the cell at Left, Top (the picture's 32 x 32 pixels).
    static bool cellShows(const vb::PictureBox& box, int left, int top, const vb::Picture& picture);
    static bool painted(const vb::PictureBox& box);
};
