// Saves that cannot write a file say so, naming it, and keep the previous save whole; the game goes
// on. A continue of a save with a file that cannot be read says so too; the end of the game goes on
// without its score file; and a file is never written through a link.
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

#include <map>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "platform/filefaults.h"
#include "platform/keys.h"
#include "town_fixture.h"

namespace {

using Folder = std::map<QString, QByteArray>;
constexpr int kStart = 13 * 16;

const QString kSaved = QString::fromUtf8("Hra úspěšně uložena!");
QString notSaved(const char* file) {
    return QString::fromUtf8("Varhelin | Hru se nepodařilo uložit: nelze zapsat soubor Save/Hrdina/") + file + '.';
}

class SaveFailure : public TownFixture {
protected:
    void TearDown() override {
        vb::FileFaults::clear();
        TownFixture::TearDown();
    }
    Folder folder() const { return heroFolder(); }
    // Something that is no file standing in the place of one of the hero's files.
    void folderInPlaceOf(const QString& file) {
        QFile::remove(savePath("Hrdina/" + file));
        ASSERT_TRUE(QDir().mkpath(savePath("Hrdina/" + file)));
    }
    void fifoInPlaceOf(const QString& file) {
        QFile::remove(savePath("Hrdina/" + file));
        ASSERT_EQ(mkfifo(QFile::encodeName(savePath("Hrdina/" + file)).constData(), 0600), 0);
    }
    // In Svet3 with a potion taken north of the start cell, not yet saved; the gate, open, right of it.
    Form1& heroWithTakenPotion() {
        QList<int> tiles = plain();
        tiles[kStart + 1] = 7;
        writeWorld("Svet3", 0, tiles, {{0, 12, "3"}, {5, 5, "1"}});
        saveHero("Svet3");
        writeSaveFile("Hlavni.sav", {"Svet3"});
        Form1& f = continueHero();
        key(f, vb::vbKeyUp);
        key(f, vb::vbKeyDown);
        EXPECT_EQ(f.cmbSebrano.ListCount(), 2);
        return f;
    }
    // The menu's save; a save that failed leaves the menu open.
    void save(Form1& f) {
        if (!f.ObsahMenu.Visible()) click(f.UkazMenu);
        click(f.lblSave);
    }
};

// A folder or a FIFO in a file's place: the save names the file, writes nothing, keeps the taken
// positions for the next save, and the next save, once the place is free, writes them all.
TEST_F(SaveFailure, TheAdventureSaveNamesTheFileItCannotWriteAndKeepsThePreviousSave) {
    for (const char* file : {"Postava.sav", "Svety.ini", "Hlavni.ini", "Nedokonceno.lvl"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(file) + (fifo ? " FIFO" : " folder"));
            restart();
            Form1& f = heroWithTakenPotion();
            fifo ? fifoInPlaceOf(file) : folderInPlaceOf(file);
            const Folder before = folder();
            f.lblHlavniInfo.setCaption("Varhelin...");
            save(f);
            EXPECT_EQ(boxes(), std::vector<QString>{notSaved(file)});
            EXPECT_NE(f.lblHlavniInfo.Caption(), kSaved);
            EXPECT_EQ(folder(), before);
            EXPECT_EQ(f.cmbSebrano.ListCount(), 2);
            EXPECT_FALSE(runtime().ended());

            QFile::remove(savePath(QString("Hrdina/") + file));
            QDir().rmdir(savePath(QString("Hrdina/") + file));
            save(f);
            EXPECT_EQ(f.lblHlavniInfo.Caption(), kSaved);
            EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList({" 0 ", " 5760 "}));
            EXPECT_TRUE(boxes().empty());
        }
    }
}

// A full disk or a refused write shows at one file of the save: that file is named, and every INI
// key counts; the other files keep the previous save.
TEST_F(SaveFailure, AFailedWriteOfAnyFileOfTheSaveIsTold) {
    for (const char* file : {"Postava.sav", "Svety.ini", "Hlavni.ini", "Nedokonceno.lvl"}) {
        SCOPED_TRACE(file);
        restart();
        Form1& f = heroWithTakenPotion();
        const Folder before = folder();
        vb::FileFaults::failOn(QString("/.ukladani/") + file);
        save(f);
        vb::FileFaults::clear();
        EXPECT_EQ(boxes(), std::vector<QString>{notSaved(file)});
        EXPECT_NE(f.lblHlavniInfo.Caption(), kSaved);
        EXPECT_EQ(folder(), before);
        EXPECT_FALSE(runtime().ended());
    }
}

// The town's save, the world entry and the gate: a file that cannot be written is told, nothing is
// written, and the hero stays where he is: no world entered, no world counted as completed.
TEST_F(SaveFailure, TheTownSaveTheEntryAndTheGateTellTheirFailureAndChangeNothing) {
    saveTownHero();
    Form3& t = openTown();
    folderInPlaceOf("Postava.sav");
    const Folder town = folder();
    click(t.SaveGame);
    EXPECT_EQ(boxes(), std::vector<QString>{notSaved("Postava.sav")});
    click(t.Svet1);
    EXPECT_EQ(boxes(), std::vector<QString>{notSaved("Postava.sav")});
    EXPECT_EQ(folder(), town);
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    EXPECT_FALSE(runtime().ended());

    restart();
    Form1& f = heroWithTakenPotion();
    folderInPlaceOf("Nedokonceno.lvl");
    const Folder world = folder();
    key(f, vb::vbKeyRight);
    EXPECT_EQ(boxes(), std::vector<QString>{notSaved("Nedokonceno.lvl")});
    EXPECT_EQ(folder(), world);
    EXPECT_EQ(screen(), &f);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    EXPECT_EQ(f.cmbSebrano.ListCount(), 2);
}

// A completion whose save is refused (the dwarf's thanks still open while the hero walks) is no
// completion: nothing is counted, nothing written, the town does not open.
TEST_F(SaveFailure, AGateCompletionWhoseSaveIsRefusedCountsNothing) {
    Form1& f = heroWithTakenPotion();
    const Folder before = folder();
    f.Briefing3.setVisible(true);
    key(f, vb::vbKeyRight);
    EXPECT_EQ(f.lblHlavniInfo.Caption(),
              QString::fromUtf8("Nelze ukládat hru při boji nebo při postupu do dalšího levelu!"));
    EXPECT_EQ(folder(), before);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    EXPECT_EQ(screen(), &f);
}

// The gate key's line cannot be written: the key stays on the map, so the gate never stays shut
// for good behind a key that is gone.
TEST_F(SaveFailure, AKeyWhoseLineCannotBeWrittenStaysOnTheMap) {
    writeWorld("Svet3", 0, plain(), {{0, 12, "1"}});
    saveHero("Svet3");
    Form1& f = continueHero();
    folderInPlaceOf("Hlavni.sav");
    key(f, vb::vbKeyUp);
    EXPECT_EQ(boxes(), std::vector<QString>{notSaved("Hlavni.sav")});
    EXPECT_NE(f.Mapa.Tag(), "odemceno");
    EXPECT_EQ(f.Objekt(0).Left(), 0);
    EXPECT_EQ(f.cmbSebrano.ListCount(), 0);
}

// Continue reads every file of the save: one that cannot be read is the load message and a fresh
// menu, never the defaults (a Paladin without his item), and a FIFO never holds the game.
TEST_F(SaveFailure, AContinueOfASaveWithAFileThatCannotBeReadGivesTheLoadMessage) {
    for (const char* file : {"Postava.sav", "Svety.ini", "Hlavni.ini", "Hlavni.sav", "Nedokonceno.lvl"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(file) + (fifo ? " FIFO" : " folder"));
            restart();
            saveTownHero();
            fifo ? fifoInPlaceOf(file) : folderInPlaceOf(file);
            runtime().dispatch([] { vb::form<Form2>().Show(); });
            Form2& menu = vb::form<Form2>();
            ASSERT_TRUE(menu.LoadHry.playerPick("Hrdina"));
            click(menu.lblPokracovat);
            EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
            EXPECT_FALSE(runtime().isLoaded("Form3"));
            EXPECT_TRUE(vb::form<Form2>().Visible());
        }
    }
}

// The menu's load finishes an interrupted save before it lists the players; nothing hidden shows.
TEST_F(SaveFailure, TheMenuFinishesAnInterruptedSaveAndListsNoHiddenEntry) {
    saveTownHero();
    QDir().mkpath(savePath("Hrdina/.ukladani"));
    QFile staged(savePath("Hrdina/.ukladani/Postava.sav"));
    ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
    staged.write("half");
    staged.close();
    // The game's own leftover goes; a random-suffix copy is as likely the player's and stays.
    for (const char* file : {"Hrdina/.Svety.ini.novy", "Hrdina/Svety.ini.a1B2c3"}) {
        QFile leftover(savePath(file));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(savePath(".skryta"));
    const QStringList postava = saveFile("Postava.sav");
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    Form2& menu = vb::form<Form2>();
    EXPECT_EQ(menu.LoadHry.ListCount(), 1);
    EXPECT_EQ(menu.LoadHry.List(0), "Hrdina");
    EXPECT_EQ(QDir(savePath("Hrdina")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Postava.sav", "Svety.ini", "Svety.ini.a1B2c3"}));
    EXPECT_EQ(saveFile("Postava.sav"), postava);
}

}  // namespace
