// The creation wizard: the name checks, the steps and what each shows, the carousels, the points,
// and cancel back to the opening state.
#include <gtest/gtest.h>

#include <QPainter>
#include <set>

#include "menu_fixture.h"
#include "platform/paths.h"
#include "platform/picture.h"

namespace {

// The new hero's weapon attack, magic attack, defence and hit points as the wizard shows them.
struct Hero { QString mec, magie, obrana, zivoty; };
// Hero lives in this unnamed namespace, so gtest finds this operator by argument lookup when
// EXPECT_EQ compares two Hero values; all four captions must match as strings.
bool operator==(const Hero& a, const Hero& b) {
    return a.mec == b.mec && a.magie == b.magie && a.obrana == b.obrana && a.zivoty == b.zivoty;
}
// Lets gtest print a Hero in a failure message as its four captions, e.g. "0, 3, 1, 13", rather
// than as raw bytes.
void PrintTo(const Hero& h, std::ostream* os) {
    *os << h.mec.toStdString() << ", " << h.magie.toStdString() << ", " << h.obrana.toStdString() << ", "
        << h.zivoty.toStdString();
}

// Each test here starts with the menu already open, so it can click lblNova or call nameHero
// directly.
class WizardTest : public MenuFixture {
protected:
    // The base SetUp must run first, since openMenu works on what the fixture sets up.
    void SetUp() override {
        MenuFixture::SetUp();
        openMenu();
    }
    // What a player sees of the wizard besides its cancel button: names of the visible controls.
    std::set<QString> shown() {
        // Collects names so a whole step can be compared at once against one expected set.
        std::set<QString> names;
        for (const vb::Control* c : menu().controls()) {
            // Only visible controls inside the Postava frame count, and lblZrusit is left out
            // because it stays on every step.
            if (c->container() != &menu().Postava || !c->Visible() || c == &menu().lblZrusit) continue;
            // Members of a control array have Index 0 or more and are named "Name(i)", e.g.
            // "optDif(0)"; a lone control has a negative Index and keeps its plain name.
            names.insert(c->Index() < 0 ? c->Name() : QString("%1(%2)").arg(c->Name()).arg(c->Index()));
        }
        return names;
    }
    // The base set is taken by value, so one step's set can be built from another's without
    // changing it.
    static std::set<QString> plus(std::set<QString> base, std::initializer_list<const char*> more) {
        for (const char* n : more) base.insert(n);
        return base;
    }
    static std::set<QString> minus(std::set<QString> base, std::initializer_list<const char*> less) {
        for (const char* n : less) base.erase(n);
        return base;
    }
    // The captions are read in the struct's order: weapon, magic, defence, hit points.
    Hero hero() {
        return {menu().lblMec.Caption(), menu().lblMagie.Caption(), menu().lblObrana.Caption(),
                menu().lblZivoty.Caption()};
    }
    // The portrait as the box has drawn it now, compared pixel by pixel against portraitOf.
    QImage portrait() { return menu().obrHrac.canvas(); }
    // A portrait as the box shows it: stretched over the whole box.
    QImage portraitOf(const char* file) {
        // The expected image takes the live canvas's size and format, so QImage equality can hold
        // at all; it starts transparent so every pixel has a defined value before the picture is
        // stretched over it.
        QImage expected(portrait().size(), portrait().format());
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        p.drawImage(expected.rect(), vb::LoadPicture(vb::GameDir() + "\\Data\\" + file));
        return expected;
    }
};

// Names the save files cannot hold exactly, names hiding invisible characters and names no folder
// can bear are refused at the first step, each with what is wrong; the text stays as typed.
TEST_F(WizardTest, RefusesANameThatCannotNameItsPlayerAndKeepsTheTextAsTyped) {
    // Each template gets the offending characters or name put in at %1, as each case below shows.
    const QString foreign = "Hra neumí uložit %1. Použijte ve jméně písmena české nebo jiné středoevropské abecedy.";
    const QString invisible = "Jméno obsahuje neviditelné nebo řídicí znaky (%1). Smažte je a napište jméno znovu.";
    const QString folder = "Název složky hráče nemůže obsahovat %1. Zvolte prosím jiné jméno.";
    const QString reserved = "Jméno „%1“ je vyhrazeno systému, složka hráče se tak jmenovat nemůže. Zvolte prosím jiné jméno.";
    struct Case { const char* typed; QString message; };
    // Each case pairs what is typed with the message expected after "Upozornění | ".
    for (const Case& c : {
             // The wizard's own hint text counts as no name at all, the same as empty or blank
             // text.
             Case{"Jméno hráče", "Prosím zadejte své jméno!"},
             Case{"", "Prosím zadejte své jméno!"},
             Case{"   ", "Prosím zadejte své jméno!"},
             // The hint typed with combining accents is the hint all the same.
             Case{"Jme\u0301no hra\u0301c\u030Ce", "Prosím zadejte své jméno!"},
             Case{".", "Ve svém jméně nepoužívejte tečky!"},
             Case{"Jan.Novák", "Ve svém jméně nepoužívejte tečky!"},
             Case{"Jméno hráče.", "Ve svém jméně nepoužívejte tečky!"},
             Case{"Иван", foreign.arg("znaky „И“, „в“, „а“, „н“")},
             Case{"Søren", foreign.arg("znak „ø“")},
             Case{"Ben \U0001F600", foreign.arg("znak „\U0001F600“")},
             // Composed, ï is still no letter of Windows-1250.
             Case{"nai\u0308ve", foreign.arg("znak „ï“")},
             Case{"Bq\u0301", foreign.arg("znak U+0301")},
             // An emoji family: the faces are named; the joiners between them go with them.
             Case{"\U0001F468\u200D\U0001F469\u200D\U0001F467", foreign.arg("znaky „\U0001F468“, „\U0001F469“, „\U0001F467“")},
             Case{"\u200BBob", invisible.arg("U+200B")},
             Case{"Bo\u00ADb\u2060", invisible.arg("U+00AD, U+2060")},
             Case{"Bob\u00A0Novák", invisible.arg("U+00A0")},
             Case{"Bob\tNovák\a", invisible.arg("U+0009, U+0007")},
             Case{"C:x", folder.arg("znak „:“")},
             Case{"a/b\\c?/", folder.arg("znaky „/“, „\\“, „?“")},
             Case{"<Hrdina> \"*|", folder.arg("znaky „<“, „>“, „\"“, „*“, „|“")},
             Case{"Hrdina ", "Jméno nesmí končit mezerou."},
             Case{"Jméno hráče ", "Jméno nesmí končit mezerou."},
             // Postava.sav begins with the name: these are the bytes of UTF-8's mark in its text.
             Case{"ď»żHrdina", "Jméno nesmí začínat znaky „ď»ż“. Zvolte prosím jiné jméno."},
             Case{"CON", reserved.arg("CON")},
             Case{"lpt1", reserved.arg("lpt1")}}) {
        // restart gives every case a fresh wizard, so no box or text is left over from the case
        // before.
        SCOPED_TRACE(c.typed);
        restart();
        nameHero(QString::fromUtf8(c.typed));
        // Exactly one box, and nothing else, is expected for each refused name.
        EXPECT_EQ(boxes(), std::vector<QString>{"Upozornění | " + c.message});
        EXPECT_EQ(menu().txtJmeno.Text(), QString::fromUtf8(c.typed));
        // The wizard stays on step one: the name box and its OK button are shown and the race
        // label is not.
        EXPECT_TRUE(menu().txtJmeno.Visible());
        EXPECT_TRUE(menu().cmdOK3.Visible());
        EXPECT_FALSE(menu().TypPostavy.Visible());
    }
}

// A name goes on in composed form (NFC): the box, which create and play read, and the label show it.
TEST_F(WizardTest, AcceptsAnyOtherNameUpToThirtyCharactersInComposedForm) {
    // stored is the composed form the box and the label must hold after the name is accepted.
    struct Case { const char* typed; const char* stored; };
    // A leading space is accepted, while a trailing one is refused in the test above; "ď»ż" is
    // accepted here because only a name that starts with it is refused.
    for (const Case c : {Case{"jméno hráče", "jméno hráče"}, Case{"Ó! Žluťoučký kůň, 100%", "Ó! Žluťoučký kůň, 100%"},
                         Case{"a", "a"}, Case{" Ödön Łukasz-Müller", " Ödön Łukasz-Müller"},
                         Case{"Dus\u030Can C\u030Cene\u030Ck", "Dušan Čeněk"}, Case{"Žofie „Žofka“ €", "Žofie „Žofka“ €"},
                         Case{"Hrdina ď»ż", "Hrdina ď»ż"}}) {
        SCOPED_TRACE(c.typed);
        restart();
        nameHero(QString::fromUtf8(c.typed));
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(menu().lblUkaz.Caption(), QString::fromUtf8(c.stored));
        EXPECT_EQ(menu().txtJmeno.Text(), QString::fromUtf8(c.stored));
        EXPECT_TRUE(menu().TypPostavy.Visible());
    }
    restart();
    // A 40-character name is cut to its first 30 characters, not refused.
    nameHero(QString(40, 'x'));
    EXPECT_EQ(menu().lblUkaz.Caption(), QString(30, 'x'));
}

// Each later step is written as the one before it with some controls taken away and some added, so
// a change to one step shows up as a difference in that step alone.
TEST_F(WizardTest, EachStepShowsExactlyItsControls) {
    const std::set<QString> step1{"txtJmeno", "optDif(0)", "optDif(1)", "optDif(2)", "cmdOK3"};
    const std::set<QString> step2{"lblUkaz",  "obrHrac",    "TypPostavy", "Popisek(0)", "Popisek(1)", "Popisek(2)",
                                  "Mecak",    "Magie",      "Obranak",    "cmdVlevo2",  "cmdBeru2",   "cmdVpravo2"};
    const std::set<QString> step3{"lblUkaz",         "obrHrac",         "TypPostavy", "lblVlastnost(0)",
                                  "lblVlastnost(1)", "lblVlastnost(2)", "lblVlastnost(3)", "lblMec",
                                  "lblMagie",        "lblObrana",       "lblZivoty",  "Zbran",
                                  "Popisek(3)",      "cmdVlevo",        "cmdBeru",    "cmdVpravo"};
    const std::set<QString> step4 = plus(minus(step3, {"Popisek(3)", "cmdVlevo", "cmdBeru", "cmdVpravo"}),
                                         {"lblVlastnost(4)", "lblBody", "cmdPlus1", "cmdPlus2", "cmdPlus3", "cmdPlus4"});
    const std::set<QString> step5 = plus(minus(step4, {"cmdPlus1", "cmdPlus2", "cmdPlus3", "cmdPlus4"}), {"lblVytvor"});
    const std::set<QString> step6 = plus(minus(step5, {"lblVytvor"}), {"lblPribeh", "lblHrat"});

    click(menu().lblNova);
    // The name label lies under the name box with no text until a name is accepted.
    EXPECT_EQ(menu().lblUkaz.Caption(), "");
    // lblUkaz is counted as shown on step one but holds no text, so it is taken out before the
    // sets are compared.
    EXPECT_EQ(minus(shown(), {"lblUkaz"}), step1);
    confirmName("Hrdina");
    EXPECT_EQ(shown(), step2);
    click(menu().cmdBeru2);
    EXPECT_EQ(shown(), step3);
    click(menu().cmdBeru);
    EXPECT_EQ(shown(), step4);
    // Two of the three points leave the point buttons up; only the third hides them and shows
    // lblVytvor.
    click(menu().cmdPlus1);
    click(menu().cmdPlus2);
    EXPECT_EQ(shown(), step4);
    click(menu().cmdPlus3);
    EXPECT_EQ(shown(), step5);
    click(menu().lblVytvor);
    EXPECT_EQ(shown(), step6);

    // Cancel from the last step goes back to the menu, and the next new game starts again at step
    // one.
    click(menu().lblZrusit);
    EXPECT_TRUE(menu().Menu.Visible());
    EXPECT_FALSE(menu().Postava.Visible());
    click(menu().lblNova);
    EXPECT_EQ(shown(), step1);
}

TEST_F(WizardTest, TheRaceCarouselTurnsThroughTheThreeRacesAndBack) {
    nameHero("Hrdina");
    // The race carousel opens on Kouzelník, whose portrait is Mage.jpg.
    const QImage start = portrait();
    EXPECT_EQ(start, portraitOf("Mage.jpg"));
    struct Race { const char* name; const char* mec; const char* magie; const char* obrana; const char* zivoty;
                  const char* portrait; };
    const Race kouzelnik{"Kouzelník", "0", "3", "1", "13", "Mage.jpg"};
    const Race barbar{"Barbar", "3", "0", "1", "15", "Barbar.jpg"};
    const Race paladin{"Paladin", "2", "0", "2", "14", "Paladin.jpg"};
    struct Turn { vb::PictureBox Form2::*arrow; std::vector<Race> order; };
    // Left turns go Barbar, Paladin, Kouzelník and right turns go the other way; three turns
    // either way come back to the first race, which the check after the loop relies on.
    for (const Turn& t : {Turn{&Form2::cmdVlevo2, {barbar, paladin, kouzelnik}},
                          Turn{&Form2::cmdVpravo2, {paladin, barbar, kouzelnik}}}) {
        for (const Race& r : t.order) {
            click(menu().*t.arrow);
            SCOPED_TRACE(r.name);
            EXPECT_EQ(menu().TypPostavy.Caption(), QString::fromUtf8(r.name));
            EXPECT_EQ(menu().Mecak.Caption(), r.mec);
            EXPECT_EQ(menu().Magie.Caption(), r.magie);
            EXPECT_EQ(menu().Obranak.Caption(), r.obrana);
            EXPECT_EQ(menu().lblZivoty.Caption(), r.zivoty);
            // The race's hit points are already written to lblZivoty, but that label stays hidden
            // until the item step.
            EXPECT_FALSE(menu().lblZivoty.Visible());
            EXPECT_EQ(portrait(), portraitOf(r.portrait));
        }
    }
    EXPECT_EQ(portrait(), start);
}

TEST_F(WizardTest, TheItemCarouselTurnsWithoutTouchingTheAttributes) {
    nameHero("Hrdina");
    click(menu().cmdBeru2);
    // Kouzelník's own values before any item; turning the item carousel must leave them as they
    // are.
    EXPECT_EQ(hero(), (Hero{"0", "3", "1", "13"}));
    EXPECT_EQ(menu().TypPostavy.Caption(), QString::fromUtf8("Kouzelník"));
    struct Item { const char* name; const char* bonus; };
    const Item hul{"Kouzelnická hůl", "Magie + 1"}, bastard{"Meč Bastard", "Zbraň + 1"},
        krystal{"Krystalový meč", "Obrana + 1"};
    EXPECT_EQ(menu().Zbran.Caption(), QString::fromUtf8(hul.name));
    EXPECT_EQ(menu().Popisek(3).Caption(), QString::fromUtf8(hul.bonus));
    struct Turn { vb::PictureBox Form2::*arrow; std::vector<Item> order; };
    for (const Turn& t : {Turn{&Form2::cmdVlevo, {bastard, krystal, hul}},
                          Turn{&Form2::cmdVpravo, {krystal, bastard, hul}}}) {
        for (const Item& i : t.order) {
            click(menu().*t.arrow);
            EXPECT_EQ(menu().Zbran.Caption(), QString::fromUtf8(i.name));
            EXPECT_EQ(menu().Popisek(3).Caption(), QString::fromUtf8(i.bonus));
            EXPECT_EQ(hero(), (Hero{"0", "3", "1", "13"}));
        }
    }
}

// Race turns and item turns with the left arrows, then the three points.
TEST_F(WizardTest, BuildsTheHeroFromRaceItemAndPoints) {
    struct Case { int raceTurns, itemTurns; std::vector<vb::PictureBox Form2::*> points; Hero expected; };
    const auto p1 = &Form2::cmdPlus1, p2 = &Form2::cmdPlus2, p3 = &Form2::cmdPlus3, p4 = &Form2::cmdPlus4;
    // The values add up: Kouzelník 0/3/1/13, plus one magic from the staff and three points of
    // cmdPlus4 at two hit points each, gives 0/4/1/19.
    for (const Case& c : {Case{0, 0, {p4, p4, p4}, {"0", "4", "1", "19"}},  // Kouzelník, Kouzelnická hůl
                          Case{1, 1, {p1, p1, p1}, {"7", "0", "1", "15"}},  // Barbar, Meč Bastard
                          Case{2, 2, {p3, p2, p4}, {"2", "1", "4", "16"}},  // Paladin, Krystalový meč
                          Case{1, 2, {p2, p3, p3}, {"3", "1", "4", "15"}}}) {
        SCOPED_TRACE(testing::Message() << c.raceTurns << " " << c.itemTurns);
        restart();
        buildToPoints("Hrdina", c.raceTurns, c.itemTurns);
        // Taking the item hides its button, so the points step cannot take an item a second time.
        EXPECT_FALSE(menu().cmdBeru.Visible());
        for (auto point : c.points) {
            // Create must not appear before the last of the three points is spent.
            EXPECT_FALSE(menu().lblVytvor.Visible());
            click(menu().*point);
        }
        EXPECT_EQ(hero(), c.expected);
        EXPECT_EQ(menu().lblBody.Caption(), "0");
        EXPECT_TRUE(menu().lblVytvor.Visible());
        // Every case starts with 125 money, whatever the race or item.
        EXPECT_EQ(menu().lblPenize.Caption(), "125");
    }
}

TEST_F(WizardTest, TheDifficultyFollowsTheOptionChosen) {
    click(menu().lblNova);
    // The middle option, index 1, is the default, and the caption shows the index plus one.
    EXPECT_EQ(menu().lblObtiznost.Caption(), "2");
    EXPECT_TRUE(menu().optDif(1).Value());
    // The order visits every option, goes back to one chosen earlier and returns to the first, so
    // each change is checked on its own.
    for (int i : {0, 2, 1, 0}) {
        click(menu().optDif(i));
        EXPECT_EQ(menu().lblObtiznost.Caption(), QString::number(i + 1));
    }
}

TEST_F(WizardTest, CancelForgetsEverythingChosen) {
    click(menu().lblNova);
    click(menu().optDif(0));
    confirmName("Hrdina");
    click(menu().cmdVpravo2);
    click(menu().cmdBeru2);
    click(menu().cmdVlevo);
    click(menu().cmdBeru);
    click(menu().cmdPlus4);
    click(menu().cmdPlus4);
    click(menu().cmdPlus4);
    // Cancel comes only after a difficulty, a race, an item and all three points have been chosen,
    // so every default below is checked against a changed value.
    click(menu().lblZrusit);

    click(menu().lblNova);
    EXPECT_EQ(menu().txtJmeno.Text(), QString::fromUtf8("Jméno hráče"));
    EXPECT_TRUE(menu().optDif(1).Value());
    EXPECT_FALSE(menu().optDif(0).Value());
    EXPECT_EQ(menu().lblObtiznost.Caption(), "2");
    EXPECT_EQ(portrait(), portraitOf("Mage.jpg"));
    confirmName("Hrdina");
    EXPECT_EQ(menu().TypPostavy.Caption(), QString::fromUtf8("Kouzelník"));
    click(menu().cmdBeru2);
    EXPECT_EQ(hero(), (Hero{"0", "3", "1", "13"}));
    EXPECT_EQ(menu().Zbran.Caption(), QString::fromUtf8("Kouzelnická hůl"));
    EXPECT_EQ(menu().Popisek(3).Caption(), QString::fromUtf8("Magie + 1"));
    click(menu().cmdBeru);
    // The points are back to their full three, none of those spent before cancel.
    EXPECT_EQ(menu().lblBody.Caption(), "3");
}

TEST_F(WizardTest, AMissingPortraitEndsTheGameNamingTheFile) {
    // Barbar.jpg is removed from the Data copy, so the first left turn, which shows Barbar, must
    // fail to load its portrait.
    ownCopyOf("Data");
    ASSERT_TRUE(QFile::remove(gameDir() + "/Data/Barbar.jpg"));
    nameHero("Hrdina");
    click(menu().cmdVlevo2);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains("Barbar.jpg")) << shown[0].toStdString();
    // A missing portrait does not leave the wizard running: the game ends after its one box.
    EXPECT_TRUE(runtime().ended());
}

}  // namespace
