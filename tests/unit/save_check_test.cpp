// The save folder checked at continue: every value the game writes or reads harmlessly passes;
// what would end the game or cannot be placed is refused with the load message and a fresh menu,
// and nothing is changed on disk. (continue_values_test.cpp plays the values that pass.)
#include <QTemporaryDir>
#include <functional>

#include "adventure/form1.h"
#include "menu_fixture.h"
#include "profiles/checked_save.h"
#include "profiles/save_check.h"
#include "support/drive.h"
#include "town/form3.h"

namespace {

using profiles::zkontrolujPostavu;

QStringList hero(const QString& level = "Svet3") {
    return {"Hrdina", "5", "2", "3", "17", "21", "340", "lektvar", "Runa", "nic", "nic", "nic",
            "nic", "nic", "nic", "nic", QString::fromUtf8("Meč Bastard"), "4", "2750", "3000", level};
}

TEST(SaveCheck, CharacterLinesOutOfTheirDomainAreRefused) {
    struct Case { int line; const char* value; };
    const Case refused[] = {
        {0, "Jiný"},  {0, "hrdina"},     {1, "x"},     {1, "-1"},   {2, "1e3"},  {3, "40000"},
        {4, "-3"},    {4, " 17"},        {5, "1e308"}, {6, "abc"},  {6, "-1"},   {6, "2147483648"},
        {6, "12.5"},  {6, "1e400"},      {17, "0"},    {17, "32"},  {17, "2147483648"}, {17, "4.5"},
        {18, "-1"},   {18, "3e9"},       {19, "x"},    {20, "Svet13"}, {20, "Svet0"}, {20, "vyber"},
        {20, ""},     {20, "Ukoly"}};
    for (const Case& c : refused) {
        QStringList lines = hero();
        lines[c.line] = QString::fromUtf8(c.value);
        EXPECT_FALSE(zkontrolujPostavu(lines, "Hrdina")) << c.line << " " << c.value;
    }
    EXPECT_FALSE(zkontrolujPostavu(hero().mid(0, 20), "Hrdina"));
    // A save made in the town may name another player: the town takes the folder's name.
    QStringList town = hero("Vyber");
    town[0] = QString::fromUtf8("Jiný");
    EXPECT_TRUE(zkontrolujPostavu(town, "Hrdina"));
}

TEST(SaveCheck, TheGamesOwnCharacterPassesWithTheWorldSpelledAsTheGameSpellsIt) {
    struct Case { const char* level, *spelled; };
    for (const Case& c : {Case{"Svet3", "Svet3"}, Case{"svet3", "Svet3"}, Case{"SVET12", "Svet12"},
                          Case{"Vyber", "Vyber"}}) {
        const auto p = zkontrolujPostavu(hero(c.level) << "a line after the 21st", "Hrdina");
        ASSERT_TRUE(p) << c.level;
        EXPECT_EQ(p->Level, c.spelled);
        EXPECT_EQ(p->radky().mid(0, 20), hero().mid(0, 20));
    }
}

// The bag is only shown and stored, so any code passes as it stands; gold and experience pass in
// the exponent form a single-precision sum of eight digits takes.
TEST(SaveCheck, ValuesTheScreensReadHarmlesslyPassAsTheyStand) {
    struct Case { int line; const char* value; };
    for (const Case& c : {Case{7, "Podkova"}, Case{9, ""}, Case{16, "Mečík"}, Case{12, " lektvar"},
                          Case{6, "1.00015E+07"}, Case{18, "1.0005E+07"}}) {
        QStringList lines = hero();
        lines[c.line] = QString::fromUtf8(c.value);
        const auto p = zkontrolujPostavu(lines, "Hrdina");
        ASSERT_TRUE(p) << c.line << " " << c.value;
        EXPECT_EQ(p->radky(), lines) << c.line << " " << c.value;
    }
}

// Only a value whose reading would end the game is refused: a difficulty the level-up cannot add
// in 16 bits, a number beyond a double, a mana that is no single-precision number. Text where the
// game reads the number it starts with reads as 0, and shown values load whatever they hold.
TEST(SaveCheck, IniValuesPassUnlessReadingThemWouldEndTheGame) {
    struct Case { const char* file; const char* line; bool ok; };
    const Case cases[] = {
        {"Svety.ini", "Obtiznost=3", true},     {"Svety.ini", "Obtiznost=4", true},
        {"Svety.ini", "Obtiznost=", true},      {"Svety.ini", "Obtiznost=abc", true},
        {"Svety.ini", "Obtiznost=-32768", true}, {"Svety.ini", "Obtiznost=40000", false},
        {"Svety.ini", "Obtiznost=1e308", false}, {"Svety.ini", "Rasa=Barbar", true},
        {"Svety.ini", "Rasa=Elf", true},        {"Svety.ini", "Vec=Runa", true},
        {"Svety.ini", "Vec=", true},            {"Svety.ini", "Vec=Podkova", true},
        {"Svety.ini", "Krize=34", true},        {"Svety.ini", "Krize=-5", true},
        {"Svety.ini", "Krize=1e308", true},     {"Svety.ini", "Krize=9e999", false},
        {"Svety.ini", "Nedohrano=1", true},     {"Svety.ini", "Nedohrano=2", true},
        {"Svety.ini", "Nedohrano=abc", true},   {"Svety.ini", "Nedohrano=9e999", false},
        {"Svety.ini", "Svet5=2", true},         {"Svety.ini", "svet5=3", true},
        {"Svety.ini", "SVET12=x", true},        {"Svety.ini", "Svet7=1e400", false},
        {"Hlavni.ini", "Mana=57.5", true},      {"Hlavni.ini", "Mana=201", true},
        {"Hlavni.ini", "Mana=-1", true},        {"Hlavni.ini", "Mana=x", false},
        {"Hlavni.ini", "Mana=", false},         {"Hlavni.ini", "Mana=1e39", false},
        {"Hlavni.ini", "Ukol2=Hotovo", true},   {"Hlavni.ini", "Ukol2=Možná", true},
        {"Hlavni.ini", "Tag1=fletna", true},    {"Hlavni.ini", "Tag1=meč", true}};
    for (const Case& c : cases)
        EXPECT_EQ(profiles::zkontrolujIni({"[Varhelin]", QString::fromUtf8(c.line)}, c.file), c.ok) << c.line;
    // A missing file or key reads as the defaults, which pass.
    EXPECT_TRUE(profiles::zkontrolujIni({}, "Svety.ini"));
    EXPECT_TRUE(profiles::zkontrolujIni({}, "Hlavni.ini"));
}

TEST(SaveCheck, Positions) {
    EXPECT_TRUE(profiles::zkontrolujPozice({" 480 ", " 6240 ", "-1000 ", " 0 "}));
    EXPECT_TRUE(profiles::zkontrolujPozice({}));
    for (const QStringList& bad : {QStringList{" 480 "}, QStringList{" 480 ", " x "}, QStringList{" 40000 ", " 0 "},
                                   QStringList{" 1e10 ", " 0 "}, QStringList{" 4.5 ", " 0 "}})
        EXPECT_FALSE(profiles::zkontrolujPozice(bad)) << bad.join(',').toStdString();
}

class ContinueCheck : public MenuFixture {
protected:
    void writeFile(const QString& file, const QStringList& lines) {
        QFile f(savePath("Hrdina/" + file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& line : lines) f.write(vb::toCp1250(line) + "\r\n");
    }
    void continueHero() {
        openMenu();
        ASSERT_TRUE(menu().LoadHry.playerPick("Hrdina"));
        click(menu().lblPokracovat);
    }
};

// A value in any of the five files that the game cannot read without ending, or cannot place: the
// load message and a fresh menu, never "Chyba za běhu", and the save stays as it was.
TEST_F(ContinueCheck, ASaveTheGameCannotUseIsRefused) {
    struct Case {
        const char* name;
        const char* file;
        QStringList lines;
    };
    const auto heroWith = [](int line, const char* value) {
        QStringList lines = hero();
        lines[line] = QString::fromUtf8(value);
        return lines;
    };
    const Case cases[] = {
        {"negative hit points", "Postava.sav", heroWith(4, "-5")},
        {"text for gold", "Postava.sav", heroWith(6, "hodně")},
        {"gold that is no whole number", "Postava.sav", heroWith(6, "12.5")},
        {"level 32", "Postava.sav", heroWith(17, "32")},
        {"level beyond whole numbers", "Postava.sav", heroWith(17, "1e308")},
        {"another player's name", "Postava.sav", heroWith(0, "Bob")},
        {"location vyber", "Postava.sav", hero("vyber")},
        {"no world", "Postava.sav", hero("Svet13")},
        {"difficulty beyond 16 bits", "Svety.ini", {"[Varhelin]", "Rasa=Elf", "Vec=", "Obtiznost=40000"}},
        {"critical meter beyond a double", "Svety.ini", {"[Varhelin]", "Krize=9e999"}},
        {"world count beyond a double", "Svety.ini", {"[Varhelin]", "Svet3=abc", "Svet4=1e400"}},
        {"Nedohrano beyond a double", "Svety.ini", {"[Varhelin]", "Nedohrano=9e999"}},
        {"text for mana", "Hlavni.ini", {"[Varhelin]", "Ukol1=Možná", "Mana=plno"}},
        {"mana beyond single precision", "Hlavni.ini", {"[Varhelin]", "Mana=1e39"}},
        {"no number, applied in a world", "Nedokonceno.lvl", {" 480 ", " hodne "}},
        {"half a position, applied in a world", "Nedokonceno.lvl", {" 480 ", " 480 ", " 960 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        savePlayer("Hrdina", hero());
        writeFile(c.file, c.lines);
        // Positions are read only by a restore in a world whose save holds some.
        if (QString(c.file) == "Nedokonceno.lvl") writeFile("Svety.ini", {"[Varhelin]", "Nedohrano=1"});
        const QStringList before = vb::readLines(savePath(QString("Hrdina/") + c.file));
        continueHero();
        EXPECT_FALSE(runtime().ended());
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(loaded("Form1"));
        EXPECT_FALSE(loaded("Form3"));
        ASSERT_TRUE(loaded("Form2"));
        EXPECT_TRUE(menu().Menu.Visible());
        EXPECT_EQ(vb::readLines(savePath(QString("Hrdina/") + c.file)), before);
    }
}

// A location in another letter case is its world, spelled as the game spells it from then on.
TEST_F(ContinueCheck, AWorldInAnotherLetterCaseIsThatWorld) {
    savePlayer("Hrdina", hero("sVET1"));
    continueHero();
    EXPECT_TRUE(boxes().empty());
    advance(1000);
    Form1& f = vb::form<Form1>();
    EXPECT_EQ(f.Level.Caption(), "Svet1");
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_FALSE(runtime().ended());
}

// Every save the game writes passes the check: a whole first world, the town and the entry into the
// second world as a player plays them; then continued, into the second world again, and saved there.
TEST_F(ContinueCheck, SavesTheGameWritesPass) {
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.path() + "/out");
    const DriveResult played = drive(readText(QString(VARHELIN_SOURCE_DIR) + "/tests/scripts/whole_game.txt"),
                                     gameDir(), elsewhere.path() + "/out", elsewhere.path() + "/config");
    ASSERT_EQ(played.exitCode, 0) << played.errors.toStdString();
    const QString name = QString::fromUtf8("Bořivoj Hrdý");
    EXPECT_NO_THROW(profiles::nactiZkontrolovanouHru(name));

    openMenu();
    ASSERT_TRUE(menu().LoadHry.playerPick(name));
    click(menu().lblPokracovat);
    advance(500);
    ASSERT_TRUE(loaded("Form3"));  // the last save was the town's, before the portal
    click(vb::form<Form3>().Svet2);
    advance(1000);
    EXPECT_TRUE(boxes().empty());
    Form1& f = vb::form<Form1>();
    ASSERT_TRUE(f.Mapa.Visible());
    // An object taken on the way, then the in-game save.
    runtime().dispatch([&] {
        f.cmbSebrano.AddItem(QString::number(f.Objekt(0).Left()));
        f.cmbSebrano.AddItem(QString::number(f.Objekt(0).Top()));
    });
    f.ObsahMenu.setVisible(true);
    click(f.lblSave);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    EXPECT_EQ(vb::readLines(savePath(name + "/Nedokonceno.lvl")).size(), 2);
    EXPECT_NO_THROW(profiles::nactiZkontrolovanouHru(name));
}

}  // namespace
