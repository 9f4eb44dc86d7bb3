// The fight set-up: the monster's values from its row, Darion's computed values, the arena's
// background by world, the taunt and who strikes first.
#include "fight_fixture.h"

#include "platform/paths.h"

namespace {

// setUp calls BojSNepritelem straight on the restored screen after setting the clock, so one form
// can be set up again and again without meeting a monster; the panel is first put back to the
// hero's turn so each set-up decides the turn afresh.
class FightSetup : public FightFixture {
protected:
    // Sets up a fight against `code` directly on the restored screen, the clock reading `cas`.
    void setUp(Form1& f, int code, double cas) {
        vb::setVirtualTimer(cas);
        runtime().dispatch([&] {
            f.BojNestvury.setEnabled(false);
            heroesTurn(f);
            f.lblInfo.setCaption("Jsi na řadě...");
            f.BojSNepritelem(code, 0);
        });
    }
    // The two re-seeded rolls of a monster's set-up from the generator's state `stav`: the taunt's
    // t and the first strike's s.
    static std::pair<int, int> rolls(quint32 stav, double cas) {
        // Each roll follows its own Randomize with the same clock reading: the taunt's state t
        // comes from stav, the strike's from t. The taunt is 0 to 99, the strike 1 to 100; e.g. t
        // = 47 picks the fifth taunt and s = 50 lets the monster strike first.
        const quint32 t = kostky::dalsi(kostky::zamichej(stav, cas));
        const quint32 s = kostky::dalsi(kostky::zamichej(t, cas));
        return {kostky::hod(t, 100), kostky::hod(s, 100) + 1};
    }
};

// Codes 4 to 24 follow their rows (level is code minus 3, as 12 gives 9), and code 50 gives the
// bard's row; the hero's hit points are copied from lblZivoty, set to 13 to tell them apart.
TEST_F(FightSetup, TheMonsterRowFillsTheFightPanel) {
    const struct {
        int code;
        const char* name;
        const char* level;
        const char* hp;
        const char* attack;
        const char* defence;
        const char* text;
    } rows[] = {
        {4, "Bojovník", "1", "6", "3", "2", "Přepadl jsi Bojovníka!"},
        {12, "Elementární bytost", "9", "42", "15", "16", "Cestu Ti zkřížila Elementární bytost!"},
        {19, "Zloděj duší", "16", "72", "34", "31", "Překvapil Tě Zloděj duší. "},
        {24, "Strážce brány", "21", "83", "44", "41", "Střet s Strážcem brány!"},
        {50, "Zajatý Bard", "3", "17", "6", "5", "Bard Tě napadl!"},
    };
    Form1& f = inWorld({{0, 13, "4"}});
    f.lblZivoty.setCaption("13");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        setUp(f, r.code, 100);
        EXPECT_EQ(f.JmenoNestvury.Caption(), QString::fromUtf8(r.name));
        EXPECT_EQ(f.UrovenNestvury.Caption(), r.level);
        EXPECT_EQ(f.ZivotyStvury.Caption(), r.hp);
        EXPECT_EQ(f.UtokStvury.Caption(), r.attack);
        EXPECT_EQ(f.ObranaStvury.Caption(), r.defence);
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8(r.text));
        EXPECT_EQ(f.ZivotyHrace.Caption(), "13");
        EXPECT_EQ(f.lblHracVBoji.Caption(), "Hrdina");
        EXPECT_EQ(f.Hrac.Tag(), "boj");
    }
}

// Code 45 has no row in the table, yet its arena square matches code 50's, while code 4's differs.
TEST_F(FightSetup, TheBardIsPaintedWithHisOwnPictureAndAnUnknownCodeWithItsOwn) {
    Form1& f = inWorld({{0, 13, "4"}});
    setUp(f, 45, 100);
    const QImage bard = shown(f.Arena, 3240, 3240, 960, 960);
    setUp(f, 50, 100);
    EXPECT_EQ(shown(f.Arena, 3240, 3240, 960, 960), bard);
    setUp(f, 4, 100);
    EXPECT_NE(shown(f.Arena, 3240, 3240, 960, 960), bard);
}

// The world comes from the Level caption: Svet1 to Svet5 get Lesik.jpg, Svet6 to Svet10 Poust.jpg,
// Svet11 and Svet12 Peklo.jpg; only the ends of each range are checked. The picture is stretched
// to the arena's width and 4575 twips high, and the top-left 1920-twip square is compared.
TEST_F(FightSetup, TheBackgroundFollowsTheWorld) {
    const struct { const char* world; const char* file; } cases[] = {
        {"Svet1", "Lesik.jpg"}, {"Svet5", "Lesik.jpg"}, {"Svet6", "Poust.jpg"}, {"Svet10", "Poust.jpg"},
        {"Svet11", "Peklo.jpg"}, {"Svet12", "Peklo.jpg"}};
    Form1& f = inWorld({{0, 13, "4"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        f.Level.setCaption(c.world);
        setUp(f, 4, 100);
        QImage expected(f.Arena.canvas().size(), f.Arena.canvas().format());
        expected.fill(Qt::transparent);
        QPainter(&expected).drawImage(QRect(0, 0, vb::px(f.Arena.Width()), vb::px(4575)),
                                      vb::LoadPicture(vb::GameDir() + "\\Data\\" + c.file));
        EXPECT_EQ(shown(f.Arena, 0, 0, 1920, 1920), expected.copy(0, 0, vb::px(1920), vb::px(1920)));
    }
}

TEST_F(FightSetup, TheTauntAndTheFirstStrikeComeFromTheirRolls) {
    const char* taunts[] = {"Zabiju Tě!!!", "Můj úsměv bude poslední, co uvidíš!", "Chceš zemřít? Tak pojď!",
                            "Dej si na mě pozor!", "Nebojím se Tě!", "Udělám si z Tvé hlavy trofej do sbírky!",
                            "Zemři!", "Jednou Tě někdo jako já zabije!", "Dál neprojdeš, to si buď jist!",
                            "Udělal jsi chybu, že jsi se odvážil až sem!"};
    Form1& f = inWorld({{0, 13, "4"}});
    int first = 0;
    const int fights = 200;
    // 200 set-ups at clock readings 37.25 s apart, the rolls foreseen from the state before each;
    // the monster must strike first in 71 to 129 of them.
    for (int i = 0; i < fights; ++i) {
        const double cas = 1000 + 37.25 * i;
        SCOPED_TRACE(cas);
        const auto [t, s] = rolls(vb::rndState(), cas);
        setUp(f, 7, cas);
        EXPECT_EQ(f.lblNestvura.Caption(), QString::fromUtf8(taunts[t / 10]));
        const bool monsterFirst = s <= 50;
        first += monsterFirst;
        EXPECT_EQ(f.BojNestvury.Enabled(), monsterFirst);
        EXPECT_EQ(f.cmdZautocitMecem.Visible(), !monsterFirst);
        EXPECT_EQ(f.cmdZautocitMagii.Visible(), !monsterFirst);
        EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8(monsterFirst ? "Nepřítel útočí!" : "Jsi na řadě..."));
    }
    EXPECT_GT(first, fights * 35 / 100);
    EXPECT_LT(first, fights * 65 / 100);
}

// Darion's hit points are 3 times the higher of sword and magic with Ukol2Tag runa, 30 times
// otherwise: 12 gives 36 or 360, 20 with runa 60, 10 with fletna 300. His attack is 13 and his
// level 22 in each case.
TEST_F(FightSetup, DarionIsComputedFromTheHeroAndTheRuneAndNeverStrikesFirst) {
    const struct {
        const char* mec;
        const char* magie;
        const char* runa;
        int hp;
        int higher;
        const char* speech;
    } cases[] = {
        {"9", "12", "runa", 36, 12,
         "Ten blázen Dahak Tě očaroval pomocí Runy světla! Stejně Ti to není nic platné! Připrav se na souboj! "
         "(Nyní musíš rozhodnout o osudu Khazaru v boji muže proti muži...)"},
        {"9", "12", "nic", 360, 12,
         "Ubožáku! Nemůžeš mě porazit, proti mým kouzlům nic nezmůžeš! Připrav se na svou smrt! "
         "(Darion pronesl zvláštní formuli a Ty vidíš jak sílí...)"},
        {"20", "8", "runa", 60, 20, nullptr},
        {"10", "10", "fletna", 300, 10, nullptr},
    };
    Form1& f = inWorld({{0, 13, "25"}});
    f.Obrana.setCaption("7");
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i);
        f.UtokMecem.setCaption(c.mec);
        f.UtokMagie.setCaption(c.magie);
        f.Ukol2Tag.setCaption(c.runa);
        // Hidden first, so the check below proves the set-up opens the speech frame, placed at
        // 720, 720 and 6255 by 2655 twips.
        f.frmZabito.setVisible(false);
        const double cas = 500 + 11.5 * i++;
        // The defence's roll follows its own re-seed.
        const int obrana = c.higher - (kostky::hod(kostky::dalsi(kostky::zamichej(vb::rndState(), cas)), 2) + 5);
        setUp(f, 25, cas);
        EXPECT_EQ(f.JmenoNestvury.Caption(), "DARION");
        EXPECT_EQ(f.UrovenNestvury.Caption(), "22");
        EXPECT_EQ(f.ZivotyStvury.Caption(), QString::number(c.hp));
        EXPECT_EQ(f.UtokStvury.Caption(), "13");
        EXPECT_EQ(f.ObranaStvury.Caption(), QString::number(obrana));
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Finální souboj s Darionem!"));
        EXPECT_EQ(f.lblNestvura.Caption(), QString::fromUtf8("Ubohý smrtelníku, budeš jen další duší kterou zajmu!"));
        if (c.speech) { EXPECT_EQ(f.lblZabito1.Caption(), QString::fromUtf8(c.speech)); }
        EXPECT_TRUE(f.frmZabito.Visible());
        EXPECT_EQ(f.lblZabito1.Left(), 720);
        EXPECT_EQ(f.lblZabito1.Top(), 720);
        EXPECT_EQ(f.lblZabito1.Width(), 6255);
        EXPECT_EQ(f.lblZabito1.Height(), 2655);
    }
    // Thirty more clock readings, and Darion takes the first strike in none of them.
    for (int n = 0; n < 30; ++n) {
        setUp(f, 25, 3000 + 17.75 * n);
        EXPECT_FALSE(f.BojNestvury.Enabled());
        EXPECT_TRUE(f.cmdZautocitMecem.Visible());
    }
}

}  // namespace
