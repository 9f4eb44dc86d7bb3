// The menu's player operations: create and play a new hero, continue a saved one into a world or
// the town, delete one, and what each does when it fails.
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "adventure/form1.h"
#include "menu_fixture.h"
#include "platform/filefaults.h"
#include "town/form3.h"

namespace {

class PlayersTest : public MenuFixture {
protected:
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < menu().LoadHry.ListCount(); ++i) names << menu().LoadHry.List(i);
        return names;
    }
    void pick(const QString& name) { ASSERT_TRUE(menu().LoadHry.playerPick(name)) << name.toStdString(); }
    // The wizard is back at its first step, over the menu.
    void expectWizardRestarted() {
        EXPECT_TRUE(menu().Postava.Visible());
        EXPECT_FALSE(menu().Menu.Visible());
        EXPECT_TRUE(menu().txtJmeno.Visible());
        EXPECT_EQ(menu().txtJmeno.Text(), QString::fromUtf8("Jméno hráče"));
        EXPECT_FALSE(menu().TypPostavy.Visible());
        EXPECT_FALSE(menu().lblHrat.Visible());
    }
    static QByteArray lines(std::initializer_list<const char*> values) {
        QByteArray bytes;
        for (const char* v : values) bytes += QByteArray(v) + "\r\n";
        return bytes;
    }
};

TEST_F(PlayersTest, CreateWritesTheHerosFirstTwoFilesByteForByte) {
    struct Case {
        int difficulty, raceTurns, itemTurns;
        vb::PictureBox Form2::*point;
        QByteArray postava, svety;
    };
    const QByteArray bag = lines({"lektvar", "lektvar", "lektvar", "nic", "nic", "nic", "nic", "nic", "nic", "nic"});
    const QByteArray start = lines({"1", "0", "1000", "Svet1"});
    for (const Case& c :
         {Case{0, 0, 0, &Form2::cmdPlus4, lines({"Hrdina", "0", "4", "1", "19", "19", "125"}) + bag + start,
               lines({"[Varhelin]", "Obtiznost=1", "Vec=Kouzelnick\xE1 h\xF9l", "Rasa=Kouzeln\xEDk", "Krize=10"})},
          Case{2, 1, 1, &Form2::cmdPlus1, lines({"Hrdina", "7", "0", "1", "15", "15", "125"}) + bag + start,
               lines({"[Varhelin]", "Obtiznost=3", "Vec=Me\xE8 Bastard", "Rasa=Barbar", "Krize=10"})}}) {
        SCOPED_TRACE(c.difficulty);
        restart();
        openMenu();
        click(menu().lblNova);
        click(menu().optDif(c.difficulty));
        confirmName("Hrdina");
        for (int i = 0; i < c.raceTurns; ++i) click(menu().cmdVlevo2);
        click(menu().cmdBeru2);
        for (int i = 0; i < c.itemTurns; ++i) click(menu().cmdVlevo);
        click(menu().cmdBeru);
        for (int i = 0; i < 3; ++i) click(menu().*c.point);
        click(menu().lblVytvor);

        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(fileBytes(savePath("Hrdina/Postava.sav")), c.postava);
        EXPECT_EQ(fileBytes(savePath("Hrdina/Svety.ini")), c.svety);
        EXPECT_EQ(QDir(savePath("Hrdina")).entryList(QDir::Files), (QStringList{"Postava.sav", "Svety.ini"}));
        EXPECT_FALSE(menu().lblVytvor.Visible());
        EXPECT_TRUE(menu().lblHrat.Visible());
        EXPECT_TRUE(menu().lblPribeh.Visible());
        // The list shows the players folder as it was when the menu was loaded.
        EXPECT_EQ(menu().LoadHry.ListCount(), 0);
    }
}

// Whatever the menu lists under the name takes it: a player's folder, or a plain file or a link
// standing in the players folder, which is left as it is.
TEST_F(PlayersTest, CreateOverAnExistingPlayerInAnyLetterCaseLeavesHimAlone) {
    enum Kind { Player, File, Link };
    struct Case { const char* existing; const char* typed; Kind kind; };
    // A name typed with combining accents, or saved so by an older game, is the same player too.
    for (const Case c : {Case{"Hrdina", "Hrdina", Player}, Case{"HRDINA", "hrdina", Player},
                         Case{"Čeněk", "čeněk", Player}, Case{"Čeněk", "c\u030Cene\u030Ck", Player},
                         Case{"C\u030Cene\u030Ck", "ČENĚK", Player}, Case{"Hrdina", "Hrdina", File},
                         Case{"hrdina", "Hrdina", File}, Case{"Hrdina", "Hrdina", Link}}) {
        const QString existing = QString::fromUtf8(c.existing);
        SCOPED_TRACE(std::string(c.typed) + (c.kind == File ? " (a file)" : c.kind == Link ? " (a link)" : ""));
        restart();
        if (c.kind == Player) {
            savePlayer(existing, heroLines(existing, "Vyber"));
        } else if (c.kind == File) {
            QFile file(savePath(existing));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("poznamky hrace\r\n");
        } else {
            ASSERT_TRUE(QFile::link(gameDir() + "/Data", savePath(existing)));
        }
        const auto before = everything();
        openMenu();
        EXPECT_EQ(menu().LoadHry.List(0), existing);
        buildReady(QString::fromUtf8(c.typed));
        click(menu().lblVytvor);
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Hráč s tím to jménem již existuje.")});
        EXPECT_EQ(everything(), before);
        expectWizardRestarted();
    }
}

// The wizard refuses such a name at its first step, so create never sees it and nothing is made;
// "Hrdina" behind a zero-width space never reaches the real Hrdina's folder.
TEST_F(PlayersTest, ANameThatCannotBeAFolderNameNeverReachesCreate) {
    for (const char* name : {"a/b", "a\\b", "C:x", "x?y", "<Hrdina>", "CON", "Hrdina ", "\u200BHrdina"}) {
        SCOPED_TRACE(name);
        restart();
        savePlayer("Hrdina", heroLines("Hrdina", "Svet1"));
        const auto before = everything();
        openMenu();
        nameHero(QString::fromUtf8(name));
        const std::vector<QString> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Upozornění | "))) << shown[0].toStdString();
        EXPECT_TRUE(menu().txtJmeno.Visible());
        EXPECT_FALSE(menu().cmdBeru2.Visible());
        EXPECT_EQ(everything(), before);
    }
}

// A creation killed at any of its file operations, or failing at it as on a full disk, and the
// game started again: the menu lists either no hero, and the name is free to create him afresh,
// or the whole hero, who is continued. A failure says so at once and leaves nothing behind.
TEST_F(PlayersTest, CreateKilledOrFailedAtAnyFileOperationLeavesNoHeroOrTheWholeOne) {
    openMenu();
    buildReady("Hrdina");
    vb::FileFaults::watch();
    click(menu().lblVytvor);
    const QStringList journal = vb::FileFaults::journal();
    vb::FileFaults::clear();
    const QByteArray postava = fileBytes(savePath("Hrdina/Postava.sav")), svety = fileBytes(savePath("Hrdina/Svety.ini"));
    ASSERT_GE(journal.size(), 4) << journal.join('\n').toStdString();

    const auto continued = [&] {
        pick("Hrdina");
        click(menu().lblPokracovat);
        advance(1000);
        EXPECT_TRUE(boxes().empty());
        ASSERT_TRUE(loaded("Form1"));
        EXPECT_EQ(vb::form<Form1>().JmenoHrace.Caption(), "Hrdina");
        EXPECT_TRUE(vb::form<Form1>().Mapa.Visible());
    };
    for (const bool kill : {true, false}) {
        for (int n = 1; n <= journal.size(); ++n) {
            SCOPED_TRACE((kill ? "killed at " : "failed at ") + journal[n - 1].toStdString());
            restart();
            openMenu();
            const auto before = everything();
            buildReady("Hrdina");
            kill ? vb::FileFaults::crashAt(n) : vb::FileFaults::failAt(n);
            bool killed = false;
            try {
                click(menu().lblVytvor);
            } catch (const vb::SimulatedCrash&) {
                killed = true;
            }
            vb::FileFaults::clear();
            EXPECT_EQ(killed, kill);
            if (!kill) {
                const std::vector<QString> shown = boxes();
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Varhelin | Hráče nelze vytvořit: do „")))
                    << shown[0].toStdString();
                EXPECT_EQ(everything(), before);
                expectWizardRestarted();
            }
            relaunch();
            openMenu();
            EXPECT_EQ(QDir(savePath("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      listed());
            if (listed().contains("Hrdina")) {
                EXPECT_EQ(fileBytes(savePath("Hrdina/Postava.sav")), postava);
                EXPECT_EQ(fileBytes(savePath("Hrdina/Svety.ini")), svety);
                continued();
                continue;
            }
            buildReady("Hrdina");
            click(menu().lblVytvor);
            EXPECT_TRUE(boxes().empty());
            EXPECT_TRUE(menu().lblHrat.Visible());
            relaunch();
            openMenu();
            continued();
        }
    }
}

// A players folder that is missing, or a file standing where it must go: the player reads which
// place cannot be written, and the wizard starts again.
TEST_F(PlayersTest, CreateThatCannotWriteThePlayersFolderSaysWhere) {
    struct Case { const char* what; QString blocked; std::function<void()> lay; };
    const auto fileAt = [this](const QString& relative) {
        QFile f(gameDir() + "/" + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const auto noSave = [this] { ASSERT_TRUE(QDir(savePath("")).removeRecursively()); };
    // The file for the players folder comes last: a new start cannot clear it away.
    for (const Case& c : {Case{"no players folder", "Save", noSave},
                          Case{"a file for the players folder", "Save", [&] { noSave(); fileAt("Save"); }}}) {
        SCOPED_TRACE(c.what);
        restart();
        openMenu();
        c.lay();
        const auto before = everything();
        buildReady("Hrdina");
        click(menu().lblVytvor);
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Hráče nelze vytvořit: do „%1“ nelze "
                                                                  "zapisovat. Zkontrolujte, zda složka Save existuje "
                                                                  "a lze do ní zapisovat.")
                                                    .arg(gameDir() + "/" + c.blocked)});
        EXPECT_EQ(everything(), before);
        expectWizardRestarted();
    }
}

TEST_F(PlayersTest, AWizardRestartedAfterAFailureCreatesTheNextName) {
    QDir().mkpath(savePath("Hrdina"));
    openMenu();
    buildReady("Hrdina");
    click(menu().lblVytvor);
    boxes();
    confirmName("Druhý");
    click(menu().cmdBeru2);
    click(menu().cmdBeru);
    for (int i = 0; i < 3; ++i) click(menu().cmdPlus2);
    click(menu().lblVytvor);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(QFileInfo::exists(savePath(QString::fromUtf8("Druhý/Postava.sav"))));
    EXPECT_TRUE(menu().lblHrat.Visible());
}

TEST_F(PlayersTest, PlayHandsTheNewHeroToTheAdventureScreen) {
    openMenu();
    buildReady("Hrdina");
    click(menu().lblVytvor);
    click(menu().lblHrat);
    EXPECT_FALSE(loaded("Form2"));
    Form1& f = vb::form<Form1>();
    EXPECT_TRUE(f.Visible());
    const std::vector<std::pair<vb::Label*, const char*>> expected{
        {&f.JmenoHrace, "Hrdina"}, {&f.Level, "Svet1"},     {&f.UtokMecem, "0"},      {&f.UtokMagie, "4"},
        {&f.Obrana, "1"},          {&f.lblZivoty, "19"},    {&f.lblMaxZivoty, "19"},  {&f.lblPenize, "125"},
        {&f.lblUroven, "1"},       {&f.lblSkusenosti, "0"}, {&f.lblPotreba, "1000"}};
    for (const auto& [label, caption] : expected) EXPECT_EQ(label->Caption(), caption) << label->Name().toStdString();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.Inventar(i).Tag(), i < 3 ? "lektvar" : "nic") << i;
    EXPECT_TRUE(f.Spusteni.Enabled());
}

// A hero named through the wizard's controls keeps one name everywhere: the folder, the first line
// of every save and the list entry are the composed name, so he plays, saves and continues.
TEST_F(PlayersTest, ANamedHeroPlaysSavesAndContinuesUnderTheSameName) {
    struct Case { const char* typed; const char* stored; };
    for (const Case c :
         {Case{"Dus\u030Can C\u030Cene\u030Ck", "Dušan Čeněk"}, Case{"Ödön Łukasz-Müller", "Ödön Łukasz-Müller"}}) {
        SCOPED_TRACE(c.stored);
        restart();
        const QString name = QString::fromUtf8(c.stored);
        const QByteArray firstLine = vb::toCp1250(name) + "\r\n";
        // A second after the adventure screen opens, the hero is restored under his name; he saves.
        const auto restoredAndSaved = [&]() -> Form1& {
            advance(1000);
            Form1& f = vb::form<Form1>();
            EXPECT_EQ(f.JmenoHrace.Caption(), name);
            click(f.UkazMenu);
            click(f.lblSave);
            EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
            EXPECT_TRUE(fileBytes(savePath(name + "/Postava.sav")).startsWith(firstLine));
            return f;
        };
        openMenu();
        buildReady(QString::fromUtf8(c.typed));
        click(menu().lblVytvor);
        click(menu().lblHrat);
        Form1& f = restoredAndSaved();
        click(f.UkazMenu);
        click(f.lblDoMenu);
        EXPECT_EQ(listed(), QStringList{name});
        pick(name);
        click(menu().lblPokracovat);
        restoredAndSaved();
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(runtime().ended());
        EXPECT_EQ(QDir(savePath("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{name});
    }
}

TEST_F(PlayersTest, ContinueIntoAWorldWritesTheLabelsAndTheBagFromTheFile) {
    // A world name in another letter case is that world, spelled as the game spells it.
    for (const char* level : {"Svet4", "sVET4"}) {
        SCOPED_TRACE(level);
        restart();
        savePlayer("Hrdina", heroLines("Hrdina", level));
        const auto before = everything();
        openMenu();
        pick("Hrdina");
        click(menu().lblPokracovat);
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(loaded("Form2"));
        EXPECT_FALSE(loaded("Form3"));
        Form1& f = vb::form<Form1>();
        EXPECT_TRUE(f.Visible());
        const std::vector<std::pair<vb::Label*, const char*>> expected{
            {&f.JmenoHrace, "Hrdina"}, {&f.Level, "Svet4"},         {&f.UtokMecem, "5"},      {&f.UtokMagie, "2"},
            {&f.Obrana, "3"},          {&f.lblZivoty, "17"},      {&f.lblMaxZivoty, "21"},  {&f.lblPenize, "340"},
            {&f.lblUroven, "4"},       {&f.lblSkusenosti, "2750"}, {&f.lblPotreba, "3000"}};
        for (const auto& [label, caption] : expected)
            EXPECT_EQ(label->Caption(), caption) << label->Name().toStdString();
        const QStringList bag = heroLines("", "").mid(7, 10);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f.Inventar(i).Tag(), bag[i]) << i;
        // Difficulty, race and equipped item are the restore's to read, a second later.
        EXPECT_EQ(f.lblDiff.Caption(), "2");
        EXPECT_EQ(f.TaRasa.Caption(), "Paladin");
        EXPECT_EQ(f.JmenoZbrane.Caption(), QString::fromUtf8("Mečík"));
        EXPECT_TRUE(f.Spusteni.Enabled());
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(PlayersTest, ContinueOfAPlayerInTheTownGivesTheTownTheChosenName) {
    savePlayer("Hrdina", heroLines("Hrdina", "Vyber"));
    const auto before = everything();
    openMenu();
    pick("Hrdina");
    click(menu().lblPokracovat);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(loaded("Form2"));
    EXPECT_FALSE(loaded("Form1"));
    EXPECT_TRUE(vb::form<Form3>().Visible());
    EXPECT_EQ(vb::form<Form3>().lblHrac.Caption(), "Hrdina");
    EXPECT_EQ(everything(), before);
}

TEST_F(PlayersTest, ContinueThatCannotReadThePlayerShowsAFreshMenu) {
    struct Case { const char* entry; std::function<void()> lay; };
    for (const Case& c :
         {Case{nullptr, [this] { savePlayer("Hrdina", heroLines("Hrdina", "Svet1")); }},
          Case{"Soubor", [this] { QFile(savePath("Soubor")).open(QIODevice::WriteOnly); }},
          Case{"Prazdny", [this] { QDir().mkpath(savePath("Prazdny")); }},
          Case{"Kratky", [this] { savePlayer("Kratky", heroLines("Kratky", "Svet1").mid(0, 20)); }}}) {
        SCOPED_TRACE(c.entry ? c.entry : "(nothing chosen)");
        restart();
        c.lay();
        const auto before = everything();
        openMenu();
        if (c.entry) pick(c.entry);
        menu().setTag("the old menu");
        click(menu().lblPokracovat);
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(loaded("Form1"));
        EXPECT_FALSE(loaded("Form3"));
        ASSERT_TRUE(loaded("Form2"));
        EXPECT_EQ(menu().Tag(), "");
        EXPECT_TRUE(menu().Visible());
        EXPECT_TRUE(menu().Menu.Visible());
        EXPECT_EQ(menu().LoadHry.ListIndex(), -1);
        EXPECT_EQ(everything(), before);
    }
}

// A screen that cannot load (a picture of the game folder missing) gives the load message once and
// a fresh menu: nothing of the half-made screen stays to tell again, and once the picture is back
// the same road loads it afresh.
TEST_F(PlayersTest, AScreenThatCannotLoadGivesTheLoadMessageOnce) {
    struct Case { const char* missing; const char* screen; bool throughPortal; };
    for (const Case& c : {Case{"Portaly.jpg", "Form3", false}, Case{"obet.bmp", "Form1", true}}) {
        SCOPED_TRACE(c.missing);
        restart();
        ownCopyOf("Data");
        const QString file = gameDir() + "/Data/" + c.missing;
        ASSERT_TRUE(QFile::remove(file));
        savePlayer("Hrdina", heroLines("Hrdina", "Vyber"));
        const auto road = [&] {
            openMenu();
            pick("Hrdina");
            click(menu().lblPokracovat);
            if (!c.throughPortal) return;
            advance(500);
            ASSERT_TRUE(loaded("Form3"));
            click(vb::form<Form3>().Svet1);
        };
        road();
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        advance(2000);
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(loaded(c.screen));
        ASSERT_TRUE(loaded("Form2"));
        EXPECT_TRUE(menu().Menu.Visible());
        ASSERT_TRUE(QFile::copy(QString(VARHELIN_BUILT_GAME_DIR) + "/Data/" + c.missing, file));
        road();
        advance(1000);
        EXPECT_TRUE(boxes().empty());
        ASSERT_TRUE(loaded(c.screen));
        EXPECT_TRUE(runtime().load(c.screen).Visible());
        if (c.throughPortal) { EXPECT_TRUE(vb::form<Form1>().Mapa.Visible()); }
    }
}

TEST_F(PlayersTest, DeleteAnsweredNoChangesNothing) {
    savePlayer("Hrdina", heroLines("Hrdina", "Svet1"));
    const auto before = everything();
    openMenu();
    pick("Hrdina");
    click(menu().lblSmaz);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Potvrzení | Opravdu chcete odstranit tohoto hráče?")});
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(menu().LoadHry.Text(), "Hrdina");
}

TEST_F(PlayersTest, DeleteRemovesTheWholeFolderAndRefillsTheList) {
    savePlayer("Alfa", heroLines("Alfa", "Svet1"));
    QDir().mkpath(savePath("Alfa/Stare/Hlubsi"));
    QDir().mkpath(savePath("Beta"));
    openMenu();
    QDir().mkpath(savePath("Gama"));
    pick("Alfa");
    session().queueAnswer(vb::vbYes);
    click(menu().lblSmaz);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(savePath("Alfa")));
    EXPECT_EQ(listed(), (QStringList{"Beta", "Gama"}));
    EXPECT_EQ(menu().LoadHry.Text(), "");
    EXPECT_TRUE(menu().Visible());
}

TEST_F(PlayersTest, DeleteOfAFolderHoldingAReadOnlyFileFailsAndTheListStillShowsIt) {
    savePlayer("Hrdina", heroLines("Hrdina", "Svet1"));
    ASSERT_TRUE(QFile::setPermissions(savePath("Hrdina/Postava.sav"), QFile::ReadOwner | QFile::ReadGroup));
    openMenu();
    pick("Hrdina");
    session().queueAnswer(vb::vbYes);
    click(menu().lblSmaz);
    EXPECT_EQ(boxes(), (std::vector<QString>{QString::fromUtf8("Potvrzení | Opravdu chcete odstranit tohoto hráče?"),
                                             QString::fromUtf8("Varhelin | Není možno odstranit hráče.")}));
    EXPECT_TRUE(QFileInfo::exists(savePath("Hrdina/Postava.sav")));
    EXPECT_EQ(listed(), QStringList{"Hrdina"});
}

// The list can hold only names of the players folder; these are what it must never act on, shown
// in it here as code would add them.
TEST_F(PlayersTest, DeleteTouchesNothingOutsideThePlayersFolder) {
    for (const char* name : {"", ".", "..", "../Save", "..\\Save", "Alfa/..", "Alfa\\..", "/tmp", "../Data"}) {
        SCOPED_TRACE(name);
        restart();
        savePlayer("Alfa", heroLines("Alfa", "Svet1"));
        const auto before = everything();
        openMenu();
        if (*name) {
            menu().LoadHry.AddItem(name);
            pick(name);
        }
        session().queueAnswer(vb::vbYes);
        click(menu().lblSmaz);
        EXPECT_EQ(boxes(), (std::vector<QString>{QString::fromUtf8("Potvrzení | Opravdu chcete odstranit tohoto hráče?"),
                                                 QString::fromUtf8("Varhelin | Není možno odstranit hráče.")}));
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(listed(), QStringList{"Alfa"});
    }
}

}  // namespace
