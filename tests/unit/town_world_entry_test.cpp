// The portal hall and the world entry: which worlds open, and the hero handed to the adventure screen.
#include <QFileInfo>

#include "adventure/form1.h"
#include "profiles/savefolder.h"
#include "town_fixture.h"

namespace {

class TownWorldEntry : public TownFixture {
protected:
    Form3& hall(const QList<std::pair<int, const char*>>& counts) {
        saveTownHero([](profiles::PostavaSav& h) {
            h.Penize = "321";
            h.Inventar[3] = "Runa";
        });
        for (const auto& [n, count] : counts) setKey("Svet" + QString::number(n), count);
        setKey("Nedohrano", "1");
        return openTown();
    }
    QByteArray fileBytes(const QString& file) {
        QFile f(savePath("Hrdina/" + file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TownWorldEntry, APortalSavesAndOpensItsWorld) {
    Form3& t = hall({});
    t.Konto.setCaption("300");
    click(t.Svet3);
    EXPECT_FALSE(runtime().isLoaded("Form3"));
    ASSERT_TRUE(runtime().isLoaded("Form1"));
    Form1& f = vb::form<Form1>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Level.Caption(), "Svet3");
    EXPECT_EQ(f.JmenoHrace.Caption(), "Hrdina");
    EXPECT_EQ(f.lblPenize.Caption(), "300");
    EXPECT_EQ(f.UtokMecem.Caption(), "3");
    EXPECT_EQ(f.lblMaxZivoty.Caption(), "16");
    EXPECT_EQ(f.Inventar(0).Tag(), "lektvar");
    EXPECT_EQ(f.Inventar(3).Tag(), "Runa");
    EXPECT_TRUE(f.Spusteni.Enabled());
    EXPECT_EQ(iniKey("Nedohrano"), "0");
    const QStringList file = saveFile("Postava.sav");
    EXPECT_EQ(file[6], "300");
    EXPECT_EQ(file[7], "lektvar");
    EXPECT_EQ(file[20], "Vyber");
    EXPECT_TRUE(boxes().empty());
}

// An item carried on the cursor or left on the smith's counter is in no slot the entry saves: the
// portal says so and waits, with nothing written, until the item is put away or sold.
TEST_F(TownWorldEntry, NoPortalIsTakenWhileAnItemWouldBeLeftBehind) {
    const struct { const char* where; const char* message; } cases[] = {
        {"cursor", "Nejdřív odlož předmět, který neseš."},
        {"counter", "Na kovářově pultu ti zůstal předmět. Prodej ho, nebo si ho vezmi zpět."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        restart();
        Form3& t = hall({});
        slot(t, 3);
        if (QString(c.where) == "counter") {
            click(t.Command2);
            mouseUp(t.picProdavana);
            click(t.lblOdchod);
        }
        const QByteArray postava = fileBytes("Postava.sav");
        click(t.Svet3);
        EXPECT_EQ(boxes(), std::vector<QString>{"Varhelin | " + QString::fromUtf8(c.message)});
        EXPECT_FALSE(runtime().isLoaded("Form1"));
        EXPECT_TRUE(t.Visible());
        EXPECT_EQ(fileBytes("Postava.sav"), postava);

        // Back in the bag, the Rune goes along into the world.
        if (QString(c.where) == "counter") {
            click(t.Command2);
            mouseUp(t.picProdavana);
            click(t.lblOdchod);
        }
        slot(t, 3);
        click(t.Svet3);
        ASSERT_TRUE(runtime().isLoaded("Form1"));
        EXPECT_EQ(vb::form<Form1>().Inventar(3).Tag(), "Runa");
        EXPECT_EQ(saveFile("Postava.sav")[10], "Runa");
    }
}

// A world passed once opens again; twice is refused with nothing written.
TEST_F(TownWorldEntry, AWorldPassedTwiceIsRefused) {
    Form3& t = hall({{2, "2"}, {5, "1"}});
    EXPECT_EQ(t.lblSvet2.Caption(), "2");
    t.Konto.setCaption("1");
    const QByteArray postava = fileBytes("Postava.sav"), svety = fileBytes("Svety.ini");
    click(t.Svet2);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Do tohoto světa už nemůžeš jít!")});
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    EXPECT_TRUE(t.Visible());
    EXPECT_EQ(t.lblSvet.Caption(), "Svet2");
    EXPECT_EQ(fileBytes("Postava.sav"), postava);
    EXPECT_EQ(fileBytes("Svety.ini"), svety);
    click(t.Svet5);
    EXPECT_EQ(vb::form<Form1>().Level.Caption(), "Svet5");
}

TEST_F(TownWorldEntry, DarionsPalaceWaitsForWorldEleven) {
    struct Case { const char* svet11; const char* svet12; const char* outcome; };
    int hrac = 0;
    for (const Case& c : {Case{"0", "0", "darion"}, Case{"1", "0", "enter"}, Case{"2", "0", "enter"},
                          Case{"1", "2", "count"}}) {
        const QString name = QString("Hrdina%1").arg(++hrac);
        saveTownHero({}, name);
        setKey("Svet11", c.svet11, name);
        setKey("Svet12", c.svet12, name);
        for (const char* screen : {"Form1", "Form3"})
            if (runtime().isLoaded(screen)) runtime().dispatch([&] { runtime().load(screen).Unload(); });
        Form3& u = openTown(name);
        click(u.Svet12);
        const std::vector<QString> shown = boxes();
        const QString outcome = runtime().isLoaded("Form1") ? "enter"
                                : shown.size() == 1 && shown[0].contains("Darion") ? "darion"
                                : shown.size() == 1 && shown[0].contains(QString::fromUtf8("nemůžeš jít!")) ? "count"
                                                                                                            : "?";
        EXPECT_EQ(outcome, c.outcome) << c.svet11 << "/" << c.svet12;
        if (QString(c.outcome) == "darion") {
            EXPECT_EQ(shown[0], QString::fromUtf8(
                                    "Varhelin | Do Darionova paláce můžeš až když projdeš Branou ve Světě 11!"));
            EXPECT_EQ(u.lblSvet.Caption(), "Svet1");
        }
        if (QString(c.outcome) == "enter") { EXPECT_EQ(vb::form<Form1>().Level.Caption(), "Svet12"); }
    }
}

// A count that is no number: the entry says so and the main menu opens afresh.
TEST_F(TownWorldEntry, AFailedEntryReturnsToTheMenu) {
    Form3& t = hall({});
    t.lblSvet1.setCaption("abc");
    click(t.Svet1);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    ASSERT_TRUE(runtime().isLoaded("Form2"));
    EXPECT_TRUE(runtime().load("Form2").Visible());
    EXPECT_FALSE(runtime().ended());
}

// A save folder gone under the town: the entry's save says which file it could not write and the
// hero stays in the town, nothing entered.
TEST_F(TownWorldEntry, AnEntryWhoseSaveFailsKeepsTheHeroInTheTown) {
    Form3& t = hall({});
    profiles::removeSaveFolder("Hrdina");
    click(t.Svet1);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8(
                           "Varhelin | Hru se nepodařilo uložit: nelze zapsat soubor Save/Hrdina.")});
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    EXPECT_TRUE(t.Visible());
    EXPECT_FALSE(runtime().ended());
}

}  // namespace
