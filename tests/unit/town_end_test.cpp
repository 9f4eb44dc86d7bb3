// The world progress on the portals, and the end of the game once Darion's palace is passed:
// the score file, the reward, the epilogue.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>

#include "frontend/form9.h"
#include "platform/filefaults.h"
#include "platform/textfile.h"
#include "town_fixture.h"

namespace {

class TownEnd : public TownFixture {
protected:
    // The example hero: every world passed once, 2000 gold, 500000 experience.
    void saveWinner(const QString& race = "Paladin", const QString& name = "Vitez", const QString& gold = "2000") {
        saveTownHero([&](profiles::PostavaSav& h) {
            h.Penize = gold;
            h.Skusenosti = "500000";
            h.MaxZivoty = "60";
            h.UtokMecem = "20";
            h.UtokMagie = "15";
            h.Obrana = "18";
            h.Uroven = "22";
            h.Inventar = {"Runa", "nic", "lektvar", "nic", "nic", "nic", "nic", "nic", "nic", "nic"};
        }, name);
        for (int n = 1; n <= 12; ++n) setKey("Svet" + QString::number(n), "1", name);
        setKey("Rasa", race, name);
    }
    QStringList scoreFile(const QString& name = "Vitez") {
        QFile f(gameDir() + "/" + name + ".bod");
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = vb::fromCp1250(f.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    }
};

TEST_F(TownEnd, ThePortalsShowTheCounts) {
    saveTownHero();
    setKey("Svet1", "2");
    setKey("Svet3", "1");
    setKey("Svet4", "abc");
    setKey("Svet12", "2");
    Form3& t = openTown();
    EXPECT_EQ(t.lblSvet1.Caption(), "2");
    EXPECT_EQ(t.lblSvet2.Caption(), "0");
    EXPECT_EQ(t.lblSvet3.Caption(), "1");
    EXPECT_EQ(t.lblSvet4.Caption(), "0");
    EXPECT_EQ(t.lblSvet12.Caption(), "2");
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(runtime().isLoaded("Form9"));
    EXPECT_FALSE(QFile::exists(gameDir() + "/Hrdina.bod"));
}

TEST_F(TownEnd, TheWinnerGetsTheScoreFile) {
    saveWinner();
    openTown("Vitez");
    const QStringList lines = scoreFile();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "Vitez");
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}\\.\\d{1,2}\\.\\d{4} \\d{1,2}:\\d\\d:\\d\\d$").match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines.mid(2, 8), QStringList({QString::fromUtf8("--- Vaše postava ---"), QString::fromUtf8("Útok zbraní: 20"),
                                            QString::fromUtf8("Útok magií: 15"), "Obrana: 18", "Level postavy: 22",
                                            QString::fromUtf8("Skušenosti postavy: 500000"),
                                            QString::fromUtf8("Měšec postavy: 2000"), "--- ******** ---"}));
    EXPECT_EQ(lines[10], QString::fromUtf8("Vaše skóre - 507213"));
    EXPECT_EQ(lines[11], QString::fromUtf8("Číslo pro ověření, že jste skóre neměnil(a) - 1.621975E+07"));
    EXPECT_TRUE(lines[13].startsWith(
        QString::fromUtf8("Skóre ze hry Varhelin - neměnit! Prosím, zašlete tento soubor na ")));
}

// The code: five digits of the first roll, the difficulty, the race digit, then the second roll.
TEST_F(TownEnd, TheCodeLineNamesRaceAndDifficulty) {
    struct Case { const char* race; const char* difficulty; const char* digits; };
    int hrac = 0;
    for (const Case& c : {Case{"Kouzelník", "1", "11"}, Case{"Paladin", "2", "22"}, Case{"Barbar", "3", "33"},
                          Case{nullptr, "1", "12"}}) {
        const QString name = QString("Vitez%1").arg(++hrac);
        saveWinner(c.race ? QString::fromUtf8(c.race) : "Paladin", name);
        setKey("Obtiznost", c.difficulty, name);
        if (!c.race) {
            QFile ini(savePath(name + "/Svety.ini"));
            ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
            QByteArray bytes = ini.readAll();
            ini.close();
            bytes.replace("Rasa=Paladin\r\n", "");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(bytes);
        }
        if (runtime().isLoaded("Form9")) runtime().dispatch([] { vb::Runtime::instance().load("Form9").Unload(); });
        openTown(name);
        const QStringList lines = scoreFile(name);
        ASSERT_EQ(lines.size(), 14) << name.toStdString();
        const QString prefix = QString::fromUtf8("Kód pro rasu postavy a obtížnost: ");
        ASSERT_TRUE(lines[12].startsWith(prefix));
        const QString code = lines[12].mid(prefix.size());
        EXPECT_TRUE(QRegularExpression("^\\d{7}\\d{1,4}$").match(code).hasMatch()) << code.toStdString();
        EXPECT_EQ(code.mid(5, 2), c.digits) << code.toStdString();
        const int a = code.left(5).toInt();
        EXPECT_GE(a, 10000);
        EXPECT_LE(a, 19233);
        EXPECT_LE(code.mid(7).toInt(), 5677);
        EXPECT_FALSE(code.mid(7).startsWith('0') && code.size() > 8);
    }
}

TEST_F(TownEnd, TheRewardIsSavedAndTheEpilogueTakesOver) {
    saveWinner();
    openTown("Vitez");
    const QStringList file = saveFile("Postava.sav", "Vitez");
    EXPECT_EQ(file.mid(7, 10), QStringList({"Runa", "maxlektvar", "lektvar", "maxlektvar", "maxlektvar", "maxlektvar",
                                            "maxlektvar", "maxlektvar", "maxlektvar", "maxlektvar"}));
    EXPECT_EQ(file[6], "5000");
    EXPECT_EQ(file[20], "Vyber");
    EXPECT_EQ(iniKey("Svet12", "Vitez"), "2");
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    ASSERT_TRUE(runtime().isLoaded("Form9"));
    EXPECT_TRUE(runtime().load("Form9").Visible());
    EXPECT_EQ(runtime().load("Form9").Tag(), "Vitez");
    // Continued again, the town shows world 12 as rewarded and nothing more happens.
    runtime().dispatch([] { vb::Runtime::instance().load("Form9").Unload(); });
    Form3& t = openTown("Vitez");
    EXPECT_EQ(t.lblSvet12.Caption(), "2");
    EXPECT_TRUE(t.Visible());
    EXPECT_EQ(t.Konto.Caption(), "5000");
}

// A score file that cannot be written (a folder of that name, a game folder that refuses the
// write) is told, and the end of the game goes on: the reward, world 12 marked, the epilogue.
TEST_F(TownEnd, AScoreFileThatCannotBeWrittenIsToldAndTheEndGoesOn) {
    for (const bool folderInItsPlace : {true, false}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder Vitez.bod" : "the write refused");
        restart();
        QDir(gameDir()).rmdir("Vitez.bod");
        saveWinner();
        if (folderInItsPlace) { ASSERT_TRUE(QDir(gameDir()).mkdir("Vitez.bod")); }
        showTown("Vitez");
        if (!folderInItsPlace) vb::FileFaults::failOn("/.Vitez.bod.novy");
        advance(500);
        vb::FileFaults::clear();
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8(
                               "Varhelin | Soubor se skóre Vitez.bod nelze zapsat do složky hry.")});
        EXPECT_TRUE(scoreFile().isEmpty());
        EXPECT_EQ(saveFile("Postava.sav", "Vitez").value(6), "5000");
        EXPECT_EQ(iniKey("Svet12", "Vitez"), "2");
        ASSERT_TRUE(runtime().isLoaded("Form9"));
        EXPECT_TRUE(runtime().load("Form9").Visible());
        EXPECT_FALSE(runtime().ended());
    }
}

// A link named like the score file, leading out of the game folder: the score file takes its
// place, and what it led to is never written.
TEST_F(TownEnd, TheScoreFileIsNeverWrittenThroughALink) {
    QTemporaryDir outside;
    const QString target = outside.filePath("bashrc");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me\n");
    f.close();
    ASSERT_TRUE(QFile::link(target, gameDir() + "/Vitez.bod"));
    saveWinner();
    openTown("Vitez");
    EXPECT_FALSE(QFileInfo(gameDir() + "/Vitez.bod").isSymLink());
    EXPECT_EQ(scoreFile().size(), 14);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me\n");
}

// The reward is the whole 3000 on any purse that can hold them, as the epilogue's notice says; a
// purse that cannot gets nothing and the notice says so. The score file keeps the gold before it,
// and the hero continues from the menu with the purse saved.
TEST_F(TownEnd, TheRewardAddsTheWhole3000ToAnyPurseThatHoldsIt) {
    struct Case { const char* before; const char* after; const char* notice; };
    for (const Case& c : {Case{"31000", "34000", "odměna 3000 zlatých"}, Case{"32767", "35767", "odměna 3000 zlatých"},
                          Case{"40000", "43000", "odměna 3000 zlatých"},
                          Case{"2147480647", "2147483647", "odměna 3000 zlatých"},
                          Case{"2147480648", "2147480648", "odměnu 3000 zlatých už její měšec nepojal"}}) {
        SCOPED_TRACE(c.before);
        restart();
        saveWinner("Paladin", "Vitez", c.before);
        openTown("Vitez");
        EXPECT_EQ(saveFile("Postava.sav", "Vitez")[6], c.after);
        EXPECT_EQ(scoreFile().value(8), QString::fromUtf8("Měšec postavy: ") + c.before);
        EXPECT_EQ(iniKey("Svet12", "Vitez"), "2");
        ASSERT_TRUE(runtime().isLoaded("Form9"));
        advance(100);
        click(vb::form<Form9>().Picture3);
        const std::vector<QString> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.notice))) << shown[0].toStdString();
        EXPECT_FALSE(runtime().ended());
        continueFromMenu("Vitez");
        ASSERT_NE(town(), nullptr);
        EXPECT_EQ(town()->Konto.Caption(), c.after);
        EXPECT_TRUE(boxes().empty());
    }
}

}  // namespace
