// A player's save folder: its five files byte for byte, the INI keys with their defaults and
// buffers, the refused names and the writes that must not tear the previous file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

#include "platform/errors.h"
#include "platform/paths.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"
#include "support/wizard_hero.h"

using namespace profiles;

namespace {

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        ASSERT_TRUE(QDir(tmp_.path()).mkdir("Save"));
        vb::setGameDir(tmp_.path());
    }

    QString cesta(const QString& relativni) const { return tmp_.path() + '/' + relativni; }

    QByteArray obsah(const QString& relativni) const {
        QFile f(cesta(relativni));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relativni.toStdString();
        return f.readAll();
    }

    void zapis(const QString& relativni, const QByteArray& bajty) const {
        QFile f(cesta(relativni));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }

    QStringList seznam(const QString& relativni) const {
        return QDir(cesta(relativni)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                QDir::Name);
    }

    QTemporaryDir tmp_;
};

// The values the wizard shows for the new player "Hrdina".
PostavaSav hrdina() { return wizardHero(); }

// The hero created as the wizard creates him, under `jmeno`.
void vytvor(const QString& jmeno) {
    createSaveFolder(jmeno, wizardHero("Svet1", jmeno), {{"Rasa", "Barbar"}, {"Krize", "10"}});
}

// One save of the hero that appends a world name to Hlavni.sav.
void appendWorld(const QString& jmeno, const QString& svet) {
    PlayerSave ulozeni(jmeno);
    ulozeni.appendWorld(svet);
    ulozeni.commit();
}

// One save of the positions of objects taken, as the adventure save writes them.
void savePositions(const QString& jmeno, const QList<qint32>& pozice) {
    PlayerSave ulozeni(jmeno);
    ulozeni.positions(pozice);
    ulozeni.commit();
}

// One save that deletes Nedokonceno.lvl.
void deletePositionFile(const QString& jmeno) {
    PlayerSave ulozeni(jmeno);
    ulozeni.deletePositions();
    ulozeni.commit();
}

void ocekavejChybu(int cislo, const std::function<void()>& akce) {
    try {
        akce();
        ADD_FAILURE() << "expected run-time error " << cislo;
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), cislo);
    }
}

// Lets no file of this process grow beyond `bajty`: a write past it fails the way a full disk does.
class LimitVelikosti {
public:
    explicit LimitVelikosti(rlim_t bajty) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &puvodni_);
        rlimit novy = puvodni_;
        novy.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &novy);
    }
    ~LimitVelikosti() { setrlimit(RLIMIT_FSIZE, &puvodni_); }

private:
    rlimit puvodni_{};
};

}  // namespace

TEST_F(SaveFolder, NewPlayerFilesAreExactBytes) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    writeCharacterFile("Hrdina", hrdina());
    writeKey("Hrdina", "Obtiznost", "1");
    writeKey("Hrdina", "Vec", "Meč Bastard");
    writeKey("Hrdina", "Rasa", "Kouzelník");
    writeKey("Hrdina", "Krize", "10");

    EXPECT_EQ(obsah("Save/Hrdina/Postava.sav"),
              QByteArray("Hrdina\r\n3\r\n1\r\n4\r\n16\r\n16\r\n125\r\n"
                         "lektvar\r\nlektvar\r\nlektvar\r\n"
                         "nic\r\nnic\r\nnic\r\nnic\r\nnic\r\nnic\r\nnic\r\n"
                         "1\r\n0\r\n1000\r\nSvet1\r\n"));
    // Windows-1250: č is E8, í is ED; no byte-order mark before the section line.
    EXPECT_EQ(obsah("Save/Hrdina/Svety.ini"),
              QByteArray("[Varhelin]\r\nObtiznost=1\r\nVec=Me\xE8 Bastard\r\n"
                         "Rasa=Kouzeln\xEDk\r\nKrize=10\r\n"));
    EXPECT_EQ(seznam("Save/Hrdina"), QStringList({"Postava.sav", "Svety.ini"}));
}

TEST_F(SaveFolder, CharacterFileReadsBackFieldForField) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    PostavaSav p = hrdina();
    p.Inventar[9] = "Svěcená arcimágova hůl";
    p.Penize = "-5";
    p.Level = "Vyber";
    writeCharacterFile("Hrdina", p);
    EXPECT_EQ(readCharacterFile("Hrdina").radky(), p.radky());
}

TEST_F(SaveFolder, CharacterFileMissingOrShortFails) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    ocekavejChybu(vb::errFileNotFound, [] { readCharacterFile("Hrdina"); });

    QStringList radky = hrdina().radky();
    radky.removeLast();
    zapis("Save/Hrdina/Postava.sav", (radky.join("\r\n") + "\r\n").toLatin1());
    ocekavejChybu(vb::errInputPastEnd, [] { readCharacterFile("Hrdina"); });

    zapis("Save/Hrdina/Postava.sav", QByteArray());
    ocekavejChybu(vb::errInputPastEnd, [] { readCharacterFile("Hrdina"); });
}

// Extra lines are not read; a file edited elsewhere with LF ends and no final line end still reads.
TEST_F(SaveFolder, CharacterFileReadsTheFirstTwentyOneLines) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    const QStringList radky = hrdina().radky();
    zapis("Save/Hrdina/Postava.sav", (radky.join("\n") + "\nnavic\r\n").toLatin1());
    EXPECT_EQ(readCharacterFile("Hrdina").radky(), radky);
    zapis("Save/Hrdina/Postava.sav", radky.join("\n").toLatin1());
    EXPECT_EQ(readCharacterFile("Hrdina").radky(), radky);
}

// A save cut short by a failing write (here: the file-size limit) leaves the previous file whole.
TEST_F(SaveFolder, InterruptedCharacterWriteKeepsThePreviousFile) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    writeCharacterFile("Hrdina", hrdina());
    const QByteArray predtim = obsah("Save/Hrdina/Postava.sav");

    PostavaSav novy = hrdina();
    novy.Level = "Svet7";
    novy.Inventar.fill("Tvrzená dvoubřitá sekera");
    int chyba = 0;
    {
        LimitVelikosti limit(40);
        try {
            writeCharacterFile("Hrdina", novy);
        } catch (const vb::RuntimeError& e) {
            chyba = e.number();
        }
    }
    EXPECT_EQ(chyba, vb::errPathFileAccess);
    EXPECT_EQ(obsah("Save/Hrdina/Postava.sav"), predtim);
    EXPECT_EQ(seznam("Save/Hrdina"), QStringList({"Postava.sav"}));
    EXPECT_EQ(readCharacterFile("Hrdina").Level, "Svet1");
}

TEST_F(SaveFolder, InterruptedKeyWriteKeepsThePreviousIniFile) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    writeKey("Hrdina", "Obtiznost", "2");
    writeKey("Hrdina", "Vec", "Meč Bastard");
    const QByteArray predtim = obsah("Save/Hrdina/Svety.ini");
    {
        LimitVelikosti limit(20);
        writeKey("Hrdina", "Vec", "Tvrzená dvoubřitá sekera");  // not reported, as the game expects
    }
    EXPECT_EQ(obsah("Save/Hrdina/Svety.ini"), predtim);
    EXPECT_EQ(readKey("Hrdina", "Vec"), "Meč Bastard");
}

TEST_F(SaveFolder, EveryKeyHasItsDefaultWithoutFiles) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    QList<std::pair<QString, QString>> klice = {
        {"Obtiznost", "2"}, {"Vec", "nic"}, {"Rasa", "Paladin"}, {"Krize", "10"},
        {"Nedohrano", "0"}, {"Mana", "50"},
    };
    for (int n = 1; n <= 12; ++n)
        klice.append({QString("Svet%1").arg(n), "0"});
    for (int n = 1; n <= 3; ++n) {
        klice.append({QString("Ukol%1").arg(n), "Ne"});
        klice.append({QString("Tag%1").arg(n), "nic"});
    }
    for (const auto& [klic, vychozi] : klice)
        EXPECT_EQ(readKey("Hrdina", klic), vychozi) << klic.toStdString();
    EXPECT_TRUE(seznam("Save/Hrdina").isEmpty());  // reading makes no file
}

// The default only for a missing key or section; a present key, even empty, is read as it stands.
TEST_F(SaveFolder, DefaultsOnlyForMissingSectionOrKey) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    zapis("Save/Hrdina/Hlavni.ini", "[Jinde]\r\nMana=120\r\n");
    EXPECT_EQ(readKey("Hrdina", "Mana"), "50");

    writeKey("Hrdina", "Svet1", "1");
    writeKey("Hrdina", "Vec", "");
    EXPECT_EQ(readKey("Hrdina", "Svet1"), "1");
    EXPECT_EQ(readKey("Hrdina", "Svet5"), "0");
    EXPECT_EQ(readKey("Hrdina", "Vec"), "");
}

TEST_F(SaveFolder, ValuesComeBackCutToTheirBuffer) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    const QString vec49 = QString("Dvoubřitá sekera ").repeated(3).left(49);
    ASSERT_EQ(vec49.size(), 49);
    struct Case { const char* klic; QString zapsano; QString precteno; };
    const Case cases[] = {
        {"Krize", "123456789012", "123456789"},
        {"Rasa", "Kouzelník", "Kouzelník"},
        {"Rasa", "Kouzelníků", "Kouzelník"},
        {"Vec", vec49, vec49},
        {"Vec", vec49 + "XY", vec49},
        {"Tag2", "fletnafletna", "fletnafle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zapsano.toStdString());
        writeKey("Hrdina", c.klic, c.zapsano);
        EXPECT_EQ(readKey("Hrdina", c.klic), c.precteno);
    }
}

// Later keys go to the end of the section in the order first written; a rewrite stays in place.
TEST_F(SaveFolder, KeysKeepTheirPlaceAndGoToTheirFile) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    for (const char* klic : {"Obtiznost", "Vec", "Rasa", "Krize"})
        writeKey("Hrdina", klic, "x");
    writeKey("Hrdina", "Svet2", "1");
    writeKey("Hrdina", "Nedohrano", "0");
    writeKey("Hrdina", "Krize", "14");
    writeKey("Hrdina", "Svet2", "2");
    writeKey("Hrdina", "Mana", "75.5");
    writeKey("Hrdina", "Ukol1", "Hotovo");
    EXPECT_EQ(obsah("Save/Hrdina/Svety.ini"),
              QByteArray("[Varhelin]\r\nObtiznost=x\r\nVec=x\r\nRasa=x\r\nKrize=14\r\n"
                         "Svet2=2\r\nNedohrano=0\r\n"));
    EXPECT_EQ(obsah("Save/Hrdina/Hlavni.ini"), QByteArray("[Varhelin]\r\nMana=75.5\r\nUkol1=Hotovo\r\n"));
    EXPECT_EQ(readKey("Hrdina", "Ukol1"), "Hotovo");
    EXPECT_EQ(readKey("Hrdina", "Ukol2"), "Ne");
}

TEST_F(SaveFolder, UnknownKeyIsAProgrammingError) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    EXPECT_THROW(readKey("Hrdina", "Svet13"), std::invalid_argument);
    EXPECT_THROW(writeKey("Hrdina", "Zbran", "nic"), std::invalid_argument);
}

// Keys match in any letter case, as the file's own keys do: a world spelled "svet1" is world 1.
TEST_F(SaveFolder, KeysMatchInAnyLetterCase) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    writeKey("Hrdina", "Svet1", "1");
    writeKey("Hrdina", "svet1", "2");
    writeKey("Hrdina", "VEC", "Runa");
    EXPECT_EQ(readKey("Hrdina", "SVET1"), "2");
    EXPECT_EQ(readKey("Hrdina", "Vec"), "Runa");
    EXPECT_EQ(readKey("Hrdina", "sVeT2"), "0");
}

TEST_F(SaveFolder, WorldCountIsTheLeadingNumber) {
    struct Case { const char* text; int pocet; };
    const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {" 2", 2}, {"2abc", 2},
                          {"abc", 0}, {"", 0}, {"-1", -1}, {"1 2", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(worldCount(c.text), c.pocet) << c.text;
}

TEST_F(SaveFolder, WorldListKeepsRepeatsInOrder) {
    vytvor("Hrdina");
    EXPECT_TRUE(readWorldList("Hrdina").isEmpty());
    appendWorld("Hrdina", "Svet3");
    appendWorld("Hrdina", "Svet1");
    appendWorld("Hrdina", "Svet3");
    EXPECT_EQ(obsah("Save/Hrdina/Hlavni.sav"), QByteArray("Svet3\r\nSvet1\r\nSvet3\r\n"));
    EXPECT_EQ(readWorldList("Hrdina"), QStringList({"Svet3", "Svet1", "Svet3"}));
}

TEST_F(SaveFolder, PositionsAreAppendedInPrintForm) {
    vytvor("Hrdina");
    writeKey("Hrdina", "Nedohrano", "1");
    EXPECT_TRUE(readPositions("Hrdina").isEmpty());
    savePositions("Hrdina", {480, 6240});
    savePositions("Hrdina", {});
    savePositions("Hrdina", {-1000, 0});
    EXPECT_EQ(obsah("Save/Hrdina/Nedokonceno.lvl"), QByteArray(" 480 \r\n 6240 \r\n-1000 \r\n 0 \r\n"));

    const QList<PoziceObjektu> pozice = readPositions("Hrdina");
    ASSERT_EQ(pozice.size(), 2);
    EXPECT_EQ(pozice[0].Left, " 480 ");
    EXPECT_EQ(pozice[0].Top, " 6240 ");
    EXPECT_EQ(pozice[1].Left, "-1000 ");
    EXPECT_EQ(pozice[1].Top, " 0 ");
}

// An empty save still creates the file the later restore expects.
TEST_F(SaveFolder, AppendingNoPositionsCreatesTheFile) {
    vytvor("Hrdina");
    savePositions("Hrdina", {});
    EXPECT_EQ(obsah("Save/Hrdina/Nedokonceno.lvl"), QByteArray());
    EXPECT_TRUE(readPositions("Hrdina").isEmpty());
}

TEST_F(SaveFolder, DanglingPositionLineIsIgnored) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    zapis("Save/Hrdina/Nedokonceno.lvl", " 480 \r\n 6240 \r\n 960 \r\n");
    EXPECT_EQ(readPositions("Hrdina").size(), 1);
}

// Lines that no save of this world wrote (Nedohrano other than 1) belong to no object of it: the
// save's positions stand alone, and only a file that holds this world's positions grows.
TEST_F(SaveFolder, PositionsStandAloneUnlessTheFileHoldsThisWorlds) {
    struct Case {
        const char* nedohrano;  // nullptr: no key
        const char* old;
        const char* after;
    } const cases[] = {
        {nullptr, " 4800 \r\n", " 480 \r\n 6240 \r\n"},
        {"0", "abc\r\n", " 480 \r\n 6240 \r\n"},
        {"abc", " 4800 \r\n 960 \r\n", " 480 \r\n 6240 \r\n"},
        {"1", " 4800 \r\n 960 \r\n", " 4800 \r\n 960 \r\n 480 \r\n 6240 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nedohrano ? c.nedohrano : "no key");
        QDir(cesta("Save/Hrdina")).removeRecursively();
        vytvor("Hrdina");
        if (c.nedohrano) writeKey("Hrdina", "Nedohrano", c.nedohrano);
        zapis("Save/Hrdina/Nedokonceno.lvl", c.old);
        savePositions("Hrdina", {480, 6240});
        EXPECT_EQ(obsah("Save/Hrdina/Nedokonceno.lvl"), QByteArray(c.after));
    }
}

TEST_F(SaveFolder, PositionFileIsDeletedAndMayBeMissing) {
    vytvor("Hrdina");
    deletePositionFile("Hrdina");
    savePositions("Hrdina", {480, 6240});
    deletePositionFile("Hrdina");
    EXPECT_FALSE(QFile::exists(cesta("Save/Hrdina/Nedokonceno.lvl")));
    EXPECT_TRUE(readPositions("Hrdina").isEmpty());
}

// The same player in any letter case and in either Unicode form: an older game may have made the
// folder with combining accents.
TEST_F(SaveFolder, MakingAnExistingFolderFailsInAnyLetterCaseAndForm) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    ASSERT_TRUE(QDir().mkpath(cesta(QString::fromUtf8("Save/C\u030Cene\u030Ck"))));
    for (const char* jmeno : {"Hrdina", "hrdina", "HRDINA", "Čeněk", "čENĚK"})
        ocekavejChybu(vb::errFileExists, [&] { vytvor(QString::fromUtf8(jmeno)); });
    EXPECT_EQ(seznam("Save"), QStringList({QString::fromUtf8("C\u030Cene\u030Ck"), "Hrdina"}));
}

// Nowhere to make the folder: no players folder, or a plain file standing in its place. A file of
// the player's name takes the name as a folder does. The players folder missing is its own error,
// so the player can be told.
TEST_F(SaveFolder, MakingFailsWhereNoFolderCanBeMade) {
    zapis("Save/hrdina", "");
    ocekavejChybu(vb::errFileExists, [] { vytvor("Hrdina"); });
    EXPECT_EQ(seznam("Save"), QStringList({"hrdina"}));
    ASSERT_TRUE(QDir(cesta("Save")).removeRecursively());
    ocekavejChybu(vb::errPathNotFound, [] { vytvor("Hrdina"); });
    EXPECT_EQ(seznam(""), QStringList());
    zapis("Save", "");
    ocekavejChybu(vb::errPathNotFound, [] { vytvor("Hrdina"); });
    EXPECT_EQ(seznam(""), QStringList({"Save"}));
}

// A name is a folder name: whatever would reach outside the players folder, or could not be a
// folder on another system, fails and changes nothing on disk.
TEST_F(SaveFolder, RefusedNamesMakeNoFolder) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Jiny")));
    writeCharacterFile("Jiny", hrdina());
    const QStringList jmena = {
        "", ".", "..", "..\\Venku", "../Venku", "a\\b", "a/b", "C:", "Co?", "Hvězda*", "\"Hrdina\"",
        "<Hrdina>", "Ano|Ne", QString("Tab\tulka"), QString("Nova") + QChar(0x1F) + "radka",
        "Hrdina ", "Hrdina.", "CON", "con", "PRN", "AUX", "NUL", "COM1", "com9", "LPT1", "LPT9",
        "NUL.txt", "con.sav",
    };
    for (const QString& jmeno : jmena) {
        SCOPED_TRACE(jmeno.toStdString());
        ocekavejChybu(vb::errPathFileAccess, [&] { vytvor(jmeno); });
    }
    EXPECT_EQ(seznam("Save"), QStringList({"Jiny"}));
    EXPECT_EQ(seznam("Save/Jiny"), QStringList({"Postava.sav"}));
    EXPECT_EQ(seznam(""), QStringList({"Save"}));
}

TEST_F(SaveFolder, UnusualButValidNamesMakeFolders) {
    for (const char* jmeno : {"Žluťoučký kůň", "COM10", "Lpt", "A", "Con Artist"})
        EXPECT_NO_THROW(vytvor(QString::fromUtf8(jmeno))) << jmeno;
    EXPECT_EQ(seznam("Save").size(), 5);
}

TEST_F(SaveFolder, RemovingTakesTheFolderWithItsFiles) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Hrdina")));
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Jiny")));
    writeCharacterFile("Hrdina", hrdina());
    writeKey("Hrdina", "Mana", "50");
    appendWorld("Hrdina", "Svet1");
    savePositions("Hrdina", {480, 6240});
    removeSaveFolder("Hrdina");
    EXPECT_EQ(seznam("Save"), QStringList({"Jiny"}));
    ocekavejChybu(vb::errPathNotFound, [] { removeSaveFolder("Hrdina"); });
}

// Removing must never reach the players folder itself or anything above it.
TEST_F(SaveFolder, RemovingRefusesNamesOutsideThePlayersFolder) {
    ASSERT_TRUE(QDir().mkpath(cesta("Save/Jiny")));
    ASSERT_TRUE(QDir(cesta("")).mkdir("Data"));
    for (const char* jmeno : {"", ".", "..", "..\\Data", "../Data", "Jiny\\..", "Jiny/.."})
        ocekavejChybu(vb::errPathNotFound, [&] { removeSaveFolder(jmeno); });
    EXPECT_EQ(seznam(""), QStringList({"Data", "Save"}));
    EXPECT_EQ(seznam("Save"), QStringList({"Jiny"}));
}

TEST_F(SaveFolder, FilesOfARefusedNameAreNeverTouched) {
    ocekavejChybu(vb::errPathNotFound, [] { writeCharacterFile("..", hrdina()); });
    ocekavejChybu(vb::errPathNotFound, [] { appendWorld("..", "Svet1"); });
    ocekavejChybu(vb::errPathNotFound, [] { writeKey("..", "Vec", "nic"); });
    EXPECT_EQ(seznam(""), QStringList({"Save"}));
}
