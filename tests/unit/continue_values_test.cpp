// Values that the screens read harmlessly continue from the menu and play as the game reads them:
// an unknown or empty item code, an empty equipped item, a world count that is no number or above
// 2, a Nedohrano other than 0 and 1, an unknown race or quest value, a town save whose first line
// names another player, world list lines that name no world, positions that are none in a town
// save, a mana above the bar's 200;
// and a save in the exact bytes the previous build wrote with the placeholder blade "Mečík" in the
// bag.
#include <QDir>
#include <QFile>
#include <functional>

#include "frontend/form2.h"
#include "platform/keys.h"
#include "profiles/savefolder.h"
#include "town_fixture.h"

namespace {

const QString kPodkova = QStringLiteral("Podkova");

class ContinueValues : public TownFixture {
protected:
    // Continue of the hero from the menu, as a player chooses him.
    void continueFromMenu(const QString& name = "Hrdina") {
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        ASSERT_TRUE(vb::form<Form2>().LoadHry.playerPick(name));
        click(vb::form<Form2>().lblPokracovat);
    }
    // Continues the hero from the menu and lets the screen's restore run: whether `screen` took him.
    bool continuedInto(const char* screen) {
        continueFromMenu();
        advance(QString(screen) == "Form1" ? 1000 : 500);
        return runtime().isLoaded(screen);
    }
    void setBag(int slot, const QString& code) {
        profiles::PostavaSav hero = profiles::readCharacterFile("Hrdina");
        hero.Inventar[slot] = code;
        profiles::writeCharacterFile("Hrdina", hero);
    }
    void saveInWorld(Form1& f) {
        click(f.UkazMenu);
        click(f.lblSave);
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    }
    // The attributes as the adventure screen shows them.
    static QStringList attributes(const Form1& f) {
        return {f.UtokMecem.Caption(), f.UtokMagie.Caption(), f.Obrana.Caption(), f.lblMaxZivoty.Caption()};
    }
    static QStringList bonuses(const Form1& f) {
        return {f.Ucinek1.Caption(), f.Ucinek2.Caption(), f.Ucinek3.Caption(), f.Ucinek4.Caption()};
    }
};

struct Case {
    const char* value;
    const char* level;  // where the hero was saved
    std::function<void()> lay;
    std::function<void()> play;
};

TEST_F(ContinueValues, EachValueTheScreensReadHarmlesslyContinuesAndPlays) {
    const QStringList zeros{"0", "0", "0", "0"};
    const Case cases[] = {
        {"an unknown code in the bag, in a world", "Svet1", [&] { setBag(4, kPodkova); },
         [&] {
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.Inventar(4).Tag(), kPodkova);
             EXPECT_FALSE(painted(f.Inventar(4)));
             advance(1000);
             EXPECT_EQ(f.Inventar(4).ToolTipText(), kPodkova);
             // Carried under the usual cursor, equipped with no picture and no bonus, taken off again.
             const QStringList before = attributes(f);
             mouseUp(f.Inventar(4));
             EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Přenášíš předmět: Podkova"));
             EXPECT_EQ(f.MouseIcon(), f.Kurzor.picture());
             mouseUp(f.PouzivanaZbran);
             EXPECT_EQ(f.JmenoZbrane.Caption(), kPodkova);
             EXPECT_FALSE(painted(f.PouzivanaZbran));
             EXPECT_EQ(bonuses(f), zeros);
             EXPECT_EQ(attributes(f), before);
             saveInWorld(f);
             EXPECT_EQ(iniKey("Vec"), kPodkova);
             mouseUp(f.PouzivanaZbran);
             EXPECT_EQ(f.lblStav.Tag(), kPodkova);
             EXPECT_EQ(f.JmenoZbrane.Caption(), "nic");
             EXPECT_EQ(attributes(f), before);
             mouseUp(f.Inventar(6));
             EXPECT_EQ(f.Inventar(6).Tag(), kPodkova);
             EXPECT_FALSE(painted(f.Inventar(6)));
             saveInWorld(f);
             EXPECT_EQ(saveFile("Postava.sav")[13], kPodkova);
             // Thrown away it is gone, as any item.
             mouseUp(f.Inventar(6));
             click(f.Odpad);
             saveInWorld(f);
             EXPECT_EQ(saveFile("Postava.sav")[13], "nic");
         }},
        {"an unknown code in the bag, in the town", "Vyber", [&] { setBag(4, kPodkova); },
         [&] {
             ASSERT_TRUE(continuedInto("Form3"));
             Form3& t = vb::form<Form3>();
             EXPECT_EQ(t.Inventar(4).Tag(), kPodkova);
             EXPECT_FALSE(painted(t.Inventar(4)));
             EXPECT_EQ(saveFile("Postava.sav")[11], kPodkova);  // the restore's save keeps it
             // The bag hands it over under the town's picture 10, equips it with no bonus, and the
             // smith offers nothing for it.
             const QStringList before{t.lblMec.Caption(), t.lblMagie.Caption(), t.lblObrana.Caption(),
                                      t.lblMaxZivoty.Caption()};
             slot(t, 4);
             EXPECT_EQ(t.MouseIcon(), t.Veci.ListImage(10));
             slot(t, 10);
             EXPECT_EQ(t.Zbran.Caption(), kPodkova);
             EXPECT_FALSE(painted(t.Inventar(10)));
             EXPECT_EQ((QStringList{t.lblMec.Caption(), t.lblMagie.Caption(), t.lblObrana.Caption(),
                                    t.lblMaxZivoty.Caption()}),
                       before);
             slot(t, 10);
             EXPECT_EQ(t.Zbran.Caption(), "nic");
             click(t.Command2);
             mouseUp(t.picProdavana);
             EXPECT_EQ(t.picProdavana.Tag(), kPodkova);
             EXPECT_EQ(t.lblDam.Caption(), "0");
             mouseUp(t.picProdavana);
             EXPECT_EQ(t.MouseIcon(), t.Kurzor.picture());
             slot(t, 4);
             click(t.SaveGame);
             EXPECT_EQ(saveFile("Postava.sav")[11], kPodkova);
             slot(t, 4);
             mouseUp(t.Odpad);
             click(t.SaveGame);
             EXPECT_EQ(saveFile("Postava.sav")[11], "nic");
         }},
        {"an empty code in the bag", "Svet1",
         [&] {
             setBag(3, "");
             setBag(4, "");
         },
         [&] {
             // Occupied on the map: a potion found goes past it to the first "nic".
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.Inventar(3).Tag(), "");
             EXPECT_FALSE(painted(f.Inventar(3)));
             for (int i = 0; i < 3; ++i) key(f, vb::vbKeyRight);
             EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Našel jsi lektvar."));
             EXPECT_EQ(f.Inventar(5).Tag(), "lektvar");
             saveInWorld(f);
             EXPECT_EQ(saveFile("Postava.sav").mid(10, 3), (QStringList{"", "", "lektvar"}));
         }},
        {"an empty code in the bag at the end of the game", "Vyber",
         [&] {
             setBag(3, "");
             for (int n = 1; n <= 12; ++n) setKey("Svet" + QString::number(n), "1");
         },
         [&] {
             // Rewarded as an empty slot: a strong potion goes into it.
             continueFromMenu();
             advance(500);
             ASSERT_TRUE(runtime().isLoaded("Form9"));
             EXPECT_EQ(saveFile("Postava.sav")[10], "maxlektvar");
         }},
        {"an empty equipped item, in a world", "Svet1", [&] { setKey("Vec", ""); },
         [&] {
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.JmenoZbrane.Caption(), "");
             EXPECT_FALSE(painted(f.PouzivanaZbran));
             EXPECT_EQ(bonuses(f), zeros);
             saveInWorld(f);
             EXPECT_EQ(iniKey("Vec"), "");
         }},
        {"an empty equipped item, in the town", "Vyber", [&] { setKey("Vec", ""); },
         [&] {
             ASSERT_TRUE(continuedInto("Form3"));
             Form3& t = vb::form<Form3>();
             EXPECT_EQ(t.Zbran.Caption(), "");
             EXPECT_EQ(t.Inventar(10).Tag(), "");
             EXPECT_FALSE(painted(t.Inventar(10)));
             EXPECT_EQ(t.pomUcinek1.Caption(), "0");
             EXPECT_EQ(iniKey("Vec"), "");
         }},
        {"a world count abc", "Vyber", [&] { setKey("Svet4", "abc"); },
         [&] {
             // It reads as 0: the portal shows "0" and takes the hero into the world.
             ASSERT_TRUE(continuedInto("Form3"));
             Form3& t = vb::form<Form3>();
             EXPECT_EQ(t.lblSvet4.Caption(), "0");
             click(t.Svet4);
             EXPECT_TRUE(boxes().empty());
             advance(1000);
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.Level.Caption(), "Svet4");
             EXPECT_TRUE(f.Mapa.Visible());
         }},
        {"a world count 7", "Vyber", [&] { setKey("Svet4", "7"); },
         [&] {
             ASSERT_TRUE(continuedInto("Form3"));
             Form3& t = vb::form<Form3>();
             EXPECT_EQ(t.lblSvet4.Caption(), "7");
             click(t.Svet4);
             EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Do tohoto světa už nemůžeš jít!")});
             EXPECT_TRUE(t.Visible());
         }},
        {"Nedohrano 2", "Svet1",
         [&] {
             setKey("Nedohrano", "2");
             writeSaveFile("Nedokonceno.lvl", {" 1440 ", " 6240 "});
         },
         [&] {
             // Only exactly 1 applies the taken positions: the potion stays on the map.
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.Objekt(1).Left(), 1440);
             for (int i = 0; i < 3; ++i) key(f, vb::vbKeyRight);
             EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Našel jsi lektvar."));
         }},
        {"an unknown race and quest values", "Svet1",
         [&] {
             setKey("Rasa", "Elf");
             writeSaveFile("Hlavni.ini", {"[Varhelin]", QString::fromUtf8("Ukol1=Možná"), QString::fromUtf8("Tag2=meč")});
         },
         [&] {
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.TaRasa.Caption(), "Elf");
             EXPECT_EQ(f.Ukol1.Caption(), QString::fromUtf8("Možná"));
             key(f, vb::vbKeyQ);
             EXPECT_TRUE(f.QuestLog.Visible());
             EXPECT_EQ(f.QuestText.List(2), "");
             click(f.lblBack);
             saveInWorld(f);
             EXPECT_EQ(iniKey("Rasa"), "Elf");
             EXPECT_EQ(iniKey("Ukol1"), QString::fromUtf8("Možná"));
             EXPECT_EQ(iniKey("Tag2"), QString::fromUtf8("meč"));
         }},
        {"a town save whose first line names another player", "Vyber",
         [&] {
             profiles::PostavaSav hero = profiles::readCharacterFile("Hrdina");
             hero.JmenoHrace = QString::fromUtf8("Jiný");
             profiles::writeCharacterFile("Hrdina", hero);
         },
         [&] {
             // The town takes the name the menu chose, and its restore's save writes it into line 1.
             ASSERT_TRUE(continuedInto("Form3"));
             EXPECT_EQ(vb::form<Form3>().lblHrac.Caption(), "Hrdina");
             EXPECT_EQ(saveFile("Postava.sav")[0], "Hrdina");
             EXPECT_FALSE(QDir(gameDir() + QString::fromUtf8("/Save/Jiný")).exists());
         }},
        {"world list lines that name no world", "Svet1",
         [&] { writeSaveFile("Hlavni.sav", {"svet1", "", "Ukoly"}); },
         [&] {
             // They match nothing; the listed world still has its gate open, and the list is kept.
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_TRUE(f.Mapa.Visible());
             EXPECT_EQ(f.Mapa.Tag(), "odemceno");
             saveInWorld(f);
             EXPECT_EQ(saveFile("Hlavni.sav"), (QStringList{"svet1", "", "Ukoly"}));
         }},
        {"positions that are none, in a town save", "Vyber",
         [&] {
             setKey("Nedohrano", "1");
             writeSaveFile("Nedokonceno.lvl", {" 480 ", " hodne ", " 960 "});
         },
         [&] {
             // The town never reads them, and the world entry takes them away, so they never reach a
             // restore: the world is played, saved and continued again.
             ASSERT_TRUE(continuedInto("Form3"));
             click(vb::form<Form3>().Svet1);
             advance(1000);
             Form1& f = vb::form<Form1>();
             ASSERT_TRUE(f.Mapa.Visible());
             EXPECT_FALSE(QFile::exists(savePath("Hrdina/Nedokonceno.lvl")));
             for (int i = 0; i < 3; ++i) key(f, vb::vbKeyRight);
             EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Našel jsi lektvar."));
             saveInWorld(f);
             EXPECT_EQ(saveFile("Nedokonceno.lvl"), (QStringList{" 1440 ", " 6240 "}));
             click(f.UkazMenu);
             click(f.lblDoMenu);
             ASSERT_TRUE(continuedInto("Form1"));
             EXPECT_EQ(vb::form<Form1>().Objekt(1).Left(), -1000);
         }},
        {"a mana of 250", "Svet1", [&] { writeSaveFile("Hlavni.ini", {"[Varhelin]", "Mana=250"}); },
         [&] {
             ASSERT_TRUE(continuedInto("Form1"));
             Form1& f = vb::form<Form1>();
             EXPECT_EQ(f.Mana.Value(), 200);
             EXPECT_EQ(f.Mana.Max(), 200);
             saveInWorld(f);
             EXPECT_EQ(iniKey("Mana"), "200");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        restart();
        saveHero(c.level);
        c.lay();
        c.play();
        EXPECT_FALSE(runtime().ended());
        EXPECT_TRUE(boxes().empty());
    }
}

// A hero whose bag got the placeholder "Mečík" through the early click of the previous build,
// in the bytes that build saved him: he continues, plays, and his bag is saved back byte for byte.
TEST_F(ContinueValues, TheBagWithThePlaceholderBladeThatThePreviousBuildSavedContinues) {
    const QDir saved(QString(VARHELIN_SOURCE_DIR) + "/tests/saves/mecik");
    ASSERT_TRUE(QDir().mkpath(savePath("Hrdina")));
    for (const QString& file : saved.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(saved.filePath(file), savePath("Hrdina/" + file)));
    QFile postava(saved.filePath("Postava.sav"));
    ASSERT_TRUE(postava.open(QIODevice::ReadOnly));
    const QByteArray bytes = postava.readAll();
    ASSERT_TRUE(bytes.contains("\r\nMe\xE8\xEDk\r\n"));

    ASSERT_TRUE(continuedInto("Form1"));
    Form1& f = vb::form<Form1>();
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Inventar(3).Tag(), QString::fromUtf8("Mečík"));
    EXPECT_FALSE(painted(f.Inventar(3)));
    EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8("Kouzelnická hůl"));
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), 5760);
    saveInWorld(f);
    QFile again(savePath("Hrdina/Postava.sav"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
    relaunch();
    ASSERT_TRUE(continuedInto("Form1"));
    EXPECT_EQ(vb::form<Form1>().Inventar(3).Tag(), QString::fromUtf8("Mečík"));
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
