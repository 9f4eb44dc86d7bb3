// The fight's rounds: both attacks with their misses, critical hits and mana, the monster's strike
// and the hero's death, the race ability and the sacrifice, and the fight's sounds.
#include "fight_fixture.h"

#include "frontend/form2.h"
#include "platform/numbers.h"

namespace {

// Every test starts from a fight against code 7 and overwrites the panel, so the numbers follow
// these rules: damage is attack plus bonus minus the monster's defence, e.g. 8 against 5 takes 3.
class FightRounds : public FightFixture {
protected:
    // A fight against a monster of the given defence and hit points, the hero to act.
    Form1& against(int defence, int hp = 50) {
        Form1& f = fighting("7");
        f.ObranaStvury.setCaption(QString::number(defence));
        f.ZivotyStvury.setCaption(QString::number(hp));
        // Meter 10 rules out a critical, which needs more than 70; mana 0 lets a test read the
        // damage back from the mana it earns.
        f.Kriticak.setCaption("10");
        f.Mana.setValue(0);
        return f;
    }
    // The last sound command sent and its file's name.
    QString lastSound() {
        if (session().sounds.empty()) return "<none>";
        const vb::SoundCommand& c = session().sounds.back();
        // section with -1 keeps what follows the last backslash, so a full path becomes its file
        // name.
        return c.command + " " + c.file.section('\\', -1);
    }
    // Foresees the handler's next Int(Rnd * n) with no re-seed: one step of the state, scaled to 0
    // to n - 1. It must be read before the click moves the state on.
    static int next(int n) { return kostky::hod(kostky::dalsi(vb::rndState()), n); }
};

TEST_F(FightRounds, AnAttackBelowTheDefenceMissesAndTheNextScratchesOneOrTwo) {
    // The same fight runs the weapon, then magic; each has its own words for a miss.
    const struct { bool magic; const char* miss; } cases[] = {
        {false, "Tvůj útok je neefektivní!"}, {true, "Útok se nezdařil!"}};
    Form1& f = against(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magic);
        heroesTurn(f);
        f.ZivotyStvury.setCaption("50");
        f.Mana.setValue(0);
        f.BonusDam.setCaption("0");
        f.UtokMecem.setCaption("12");
        f.UtokMagie.setCaption("12");
        (c.magic ? f.UtokMagie : f.UtokMecem).setCaption("12");
        vb::PictureBox& button = c.magic ? f.cmdZautocitMagii : f.cmdZautocitMecem;
        // Attack 12 against defence 15 misses: lblZraneniH becomes Ne and the monster's timer
        // takes the turn.
        click(button);
        EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8(c.miss));
        EXPECT_EQ(f.lblZraneniH.Caption(), "Ne");
        EXPECT_EQ(f.ZivotyStvury.Caption(), "50");
        EXPECT_EQ(f.Mana.Value(), 0);
        EXPECT_TRUE(f.BojNestvury.Enabled());
        EXPECT_FALSE(f.cmdZautocitMecem.Visible());
        EXPECT_FALSE(f.cmdZautocitMagii.Visible());

        // Whatever the attributes, and never critical, however full the meter.
        heroesTurn(f);
        f.Kriticak.setCaption("90");
        f.BonusDam.setCaption("7");
        // After that miss, the next attack still below the defence scratches 1 or 2; bonus 7 stays
        // unspent and meter 90 brings no critical, so this roll is the whole damage.
        const int d = next(2) + 1;
        click(button);
        EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Nepřítel ztratil %1 životů!").arg(d));
        EXPECT_EQ(f.ZivotyStvury.Caption(), QString::number(50 - d));
        EXPECT_EQ(f.lblZraneniH.Caption(), "Ano");
        EXPECT_EQ(f.BonusDam.Caption(), "7");
        EXPECT_GE(vb::Val(f.Kriticak.Caption()), 90);
        EXPECT_EQ(f.Mana.Value(), d);
    }
}

// 12 plus bonus 4 against 15 leaves exactly 1, so only the bonus makes this a hit; it is 0 again
// after this one attack.
TEST_F(FightRounds, TheConcentratedBonusIsAddedOnceAndSpent) {
    Form1& f = against(15);
    f.UtokMecem.setCaption("12");
    f.BonusDam.setCaption("4");
    click(f.cmdZautocitMecem);
    EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Nepřítel ztratil 1 životů!"));
    EXPECT_EQ(f.BonusDam.Caption(), "0");
    EXPECT_EQ(f.ZivotyStvury.Caption(), "49");
}

// A critical needs a meter above 70 and a re-seeded roll of 1 to 100 above 60: then 8 - 5 = 3
// doubles to 6, otherwise it stays 3. A meter past 16 bits, as 40000, still allows one.
TEST_F(FightRounds, ACriticalHitNeedsTheMeterAboveSeventyAndDoublesTheDamage) {
    const struct {
        const char* meter;
        bool wantCritical;  // the clock is set to a reading whose re-seed rolls a critical (or not)
        bool critical;
    } cases[] = {{"70", true, false},    {"71", true, true},    {"71", false, false},
                 {"200", true, true},    {"32767", false, false}, {"40000", true, true}};
    Form1& f = against(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.meter) + (c.wantCritical ? " lucky" : " unlucky"));
        heroesTurn(f);
        f.ZivotyStvury.setCaption("50");
        f.Mana.setValue(0);
        f.UtokMecem.setCaption("8");
        f.Kriticak.setCaption(c.meter);
        const quint32 stav = vb::rndState();
        // Searches clock readings until the roll after Randomize lands on the wanted side of 60;
        // stav must still be the state when the handler rolls.
        const double cas = kostky::najdiCas([&](double t) {
            return (kostky::hod(kostky::dalsi(kostky::zamichej(stav, t)), 100) + 1 > 60) == c.wantCritical;
        });
        vb::setVirtualTimer(cas);
        // The meter's reset rolls once more from the state after the critical: 10 plus 0 to 7.
        const quint32 poKritickem = kostky::dalsi(kostky::zamichej(stav, cas));
        click(f.cmdZautocitMecem);
        if (c.critical) {
            EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Tvůj nenadálý útok připravil nepřítele o 6 životů!"));
            EXPECT_EQ(f.ZivotyStvury.Caption(), "44");
            EXPECT_EQ(f.Kriticak.Caption(), QString::number(10 + kostky::hod(kostky::dalsi(poKritickem), 8)));
            EXPECT_EQ(f.Mana.Value(), 6);
        } else {
            EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Nepřítel ztratil 3 životů!"));
            EXPECT_EQ(f.ZivotyStvury.Caption(), "47");
            // A normal hit leaves the meter at least where it was; from 32767 it stays at 32767.
            EXPECT_GE(vb::Val(f.Kriticak.Caption()), vb::Val(c.meter));
            // The meter grows only up to the top of its 16 bits.
            EXPECT_LE(vb::Val(f.Kriticak.Caption()), 32767);
        }
        EXPECT_FALSE(runtime().ended());
    }
}

// 9 - 5 = 4, doubled to 8.
TEST_F(FightRounds, TheMagicCriticalHasItsOwnWords) {
    Form1& f = against(5);
    f.UtokMagie.setCaption("9");
    f.Kriticak.setCaption("71");
    const quint32 stav = vb::rndState();
    vb::setVirtualTimer(kostky::najdiCas(
        [&](double t) { return kostky::hod(kostky::dalsi(kostky::zamichej(stav, t)), 100) + 1 > 60; }));
    click(f.cmdZautocitMagii);
    EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Tvůj přesný útok připravil nepřítele o 8 životů!"));
}

// 14 - 5 = 9 mana per hit, capped at 200: 100 becomes 109, 190 becomes 199, 191 and 195 stop at
// 200. 1000 hit points keep the monster alive.
TEST_F(FightRounds, ManaGrowsByTheDamageUpToTwoHundred) {
    const struct { double before; int attack; double after; } cases[] = {
        {195, 14, 200}, {100, 14, 109}, {191, 14, 200}, {190, 14, 199}, {200, 14, 200}};
    Form1& f = against(5, 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        heroesTurn(f);
        f.UtokMecem.setCaption(QString::number(c.attack));
        f.Mana.setValue(c.before);
        click(f.cmdZautocitMecem);
        EXPECT_EQ(f.Mana.Value(), c.after);
    }
}

// 8 - 5 = 3 takes the last 3 hit points; the monster's timer stays off, so four seconds on the
// hero still has 16.
TEST_F(FightRounds, AKillingBlowOpensTheVictoryFrameAndTheMonsterDoesNotStrike) {
    Form1& f = against(5, 3);
    f.UtokMecem.setCaption("8");
    click(f.cmdZautocitMecem);
    EXPECT_EQ(f.ZivotyStvury.Caption(), "0");
    EXPECT_TRUE(f.frmZabito.Visible());
    EXPECT_FALSE(f.BojNestvury.Enabled());
    EXPECT_FALSE(f.cmdZautocitMecem.Visible());
    advance(4000);
    EXPECT_EQ(f.ZivotyHrace.Caption(), "16");
}

// The strike comes at exactly 2000 ms. Its wound is attack 10 plus a roll of 0 to 2, minus 4, so 6
// to 8, foreseen before the last millisecond.
TEST_F(FightRounds, TheMonsterStrikesTwoSecondsAfterAnAttack) {
    Form1& f = against(5);
    f.UtokMecem.setCaption("8");
    f.UtokStvury.setCaption("10");
    click(f.cmdZautocitMecem);
    click(f.lblFatalita);  // the hero may concentrate while the monster readies its strike
    advance(1999);
    EXPECT_EQ(f.ZivotyHrace.Caption(), "16");
    const int d = 10 + next(3) - 4;
    // Clearing here keeps only the strike's sounds: a Stop and a Close.
    session().sounds.clear();
    advance(1);
    EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Ztratil jsi %1 životů!").arg(d));
    EXPECT_EQ(f.ZivotyHrace.Caption(), QString::number(16 - d));
    EXPECT_EQ(f.lblZivoty.Caption(), f.ZivotyHrace.Caption());
    EXPECT_EQ(f.lblZraneni.Caption(), "ano");
    EXPECT_TRUE(f.cmdZautocitMecem.Visible());
    EXPECT_TRUE(f.cmdZautocitMagii.Visible());
    // After the strike the hero's buttons, the race ability's among them, are back and the
    // monster's timer is off.
    EXPECT_TRUE(f.lblFatalita.Visible());
    EXPECT_FALSE(f.BojNestvury.Enabled());
    ASSERT_EQ(session().sounds.size(), 2u);
    EXPECT_EQ(session().sounds[0].command, "Stop");
    EXPECT_EQ(session().sounds[1].command, "Close");
}

// Attack 1 against defence 10 does not wound. The taunt's roll follows the meter's and the
// strike's (two steps), then a Randomize with clock 4321.5: m of 0 to 49 picks taunts[m / 10],
// e.g. 37 the fourth.
TEST_F(FightRounds, AStrikeThatDoesNotWoundTauntsAndTheNextHurtsOneOrTwo) {
    const char* taunts[] = {"Jsi dobrý, ale já jsem lepší!", "Právě jsi mě naštval!",
                            "To nebylo hezký, za to zaplatíš!", "To Ti oplatím!", "Stejně Tě porazím!"};
    Form1& f = against(5);
    f.UtokStvury.setCaption("1");
    f.Obrana.setCaption("10");
    vb::setVirtualTimer(4321.5);
    const quint32 poUtoku = kostky::dalsi(kostky::dalsi(vb::rndState()));  // the strike's roll after the meter's
    const int m = kostky::hod(kostky::dalsi(kostky::zamichej(poUtoku, 4321.5)), 50);
    f.BojNestvury.setEnabled(true);
    advance(2000);
    EXPECT_EQ(f.lblNestvura.Caption(), QString::fromUtf8(taunts[m / 10]));
    EXPECT_EQ(f.lblInfo.Caption(), QString::fromUtf8("Nebyl jsi zraněn!"));
    EXPECT_EQ(f.lblZraneni.Caption(), "ne");
    EXPECT_EQ(f.ZivotyHrace.Caption(), "16");

    // With lblZraneni at ne, the next strike takes 1 or 2 whatever the attack and defence.
    const int d = next(2) + 1;
    f.BojNestvury.setEnabled(true);
    advance(2000);
    EXPECT_EQ(f.ZivotyHrace.Caption(), QString::number(16 - d));
    EXPECT_EQ(f.lblZraneni.Caption(), "ano");
}

// First pass: hit points one above the scratch, so the hero lives on 1 with no box. Second:
// exactly the scratch, and 0 kills.
TEST_F(FightRounds, AStrikeToExactlyZeroKillsWithoutSaving) {
    Form1& f = against(5);
    const QStringList saved = saveFile("Postava.sav");
    // One hit point more than the strike takes: the hero lives on with 1.
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        // ne makes this strike a 1-or-2 scratch, so d foresees it.
        f.lblZraneni.setCaption("ne");
        const int d = next(2) + 1;
        f.ZivotyHrace.setCaption(QString::number(d + left));
        f.BojNestvury.setEnabled(true);
        advance(2000);
        if (left == 1) {
            EXPECT_TRUE(boxes().empty());
            EXPECT_EQ(f.ZivotyHrace.Caption(), "1");
            EXPECT_EQ(f.lblZivoty.Caption(), "1");
        }
    }
    // Death shows one box, unloads Form1 and returns to Form2, writing neither Postava.sav nor an
    // unfinished level.
    EXPECT_EQ(boxes(), std::vector<QString>({QString::fromUtf8("Smrt... | Zemřel jsi  v bitvě... ")}));
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    EXPECT_TRUE(vb::form<Form2>().Visible());
    EXPECT_EQ(saveFile("Postava.sav"), saved);
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
}

// Paladin needs level 5 and 130 mana, Barbar level 10 and 160, Kouzelník 100 mana, Elf nothing;
// the level is checked first. Success spends the price (Barbar 200 to 40), sets the bonus to 10
// and hides the button. Hidden, the Paladin gets the mana message even at 200, while the Elf still
// succeeds.
TEST_F(FightRounds, TheRaceAbilityChecksLevelAndManaAndPays) {
    const struct {
        const char* race;
        const char* level;
        double mana;
        bool shown;
        const char* message;
        double manaAfter;
        const char* bonus;
    } cases[] = {
        {"Paladin", "4", 200, true, "Pro použití této schopnosti potřebuješ být na 5 úrovni.", 200, "0"},
        {"Paladin", "5", 129, true, "Nemáš dostatek many, potřebuješ aspoň 130.", 129, "0"},
        {"Paladin", "5", 130, true, "Zkoncentroval jsi se na svůj příští útok.", 0, "10"},
        {"Paladin", "5", 200, false, "Nemáš dostatek many, potřebuješ aspoň 130.", 200, "0"},
        {"Barbar", "9", 200, true, "Pro použití této schopnosti potřebuješ být na 10 úrovni.", 200, "0"},
        {"Barbar", "10", 159, true, "Nemáš dostatek many, potřebuješ aspoň 160.", 159, "0"},
        {"Barbar", "10", 200, true, "Zkoncentroval jsi se na svůj příští útok.", 40, "10"},
        {"Kouzelník", "1", 99, true, "Nemáš dostatek many, potřebuješ aspoň 100.", 99, "0"},
        {"Kouzelník", "1", 100, true, "Zkoncentroval jsi se na svůj příští útok.", 0, "10"},
        {"Elf", "1", 0, false, "Zkoncentroval jsi se na svůj příští útok.", 0, "10"},
    };
    Form1& f = against(5);
    f.UtokMecem.setCaption("31");
    f.UtokMagie.setCaption("9");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.race) + " " + c.level + " " + std::to_string(c.mana));
        // The race comes from the settings key Rasa and is shown in TaRasa.
        setKey("Rasa", QString::fromUtf8(c.race));
        f.lblUroven.setCaption(c.level);
        f.Mana.setValue(c.mana);
        f.BonusDam.setCaption("0");
        f.lblFatalita.setVisible(c.shown);
        // Called directly, not clicked, so it also runs where lblFatalita is hidden.
        runtime().dispatch([&] { f.lblFatalita_Click(); });
        EXPECT_EQ(f.TaRasa.Caption(), QString::fromUtf8(c.race));
        EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.Mana.Value(), c.manaAfter);
        EXPECT_EQ(f.BonusDam.Caption(), c.bonus);
        if (QString(c.bonus) == "10") { EXPECT_FALSE(f.lblFatalita.Visible()); }
    }
}

// 42 gold buys 1 hit point: 41 buys nothing, 42 leaves 0 gold and 11 hit points, 40000 pays past
// 16 bits, and at 16 hit points even 500 gold buys nothing.
TEST_F(FightRounds, TheSacrificeBuysOneHitPointForFortyTwoGold) {
    const struct { const char* gold; const char* hp; const char* goldAfter; const char* hpAfter; } cases[] = {
        {"41", "10", "41", "10"}, {"42", "10", "0", "11"}, {"500", "16", "500", "16"}, {"100", "15", "58", "16"},
        {"40000", "10", "39958", "11"}};
    Form1& f = against(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gold) + " " + c.hp);
        f.lblPenize.setCaption(c.gold);
        f.lblZivoty.setCaption(c.hp);
        f.ZivotyHrace.setCaption(c.hp);
        f.lblHlavniInfo.setCaption("Varhelin...");
        click(f.Obet);
        EXPECT_EQ(f.lblPenize.Caption(), c.goldAfter);
        EXPECT_EQ(f.lblZivoty.Caption(), c.hpAfter);
        EXPECT_EQ(f.ZivotyHrace.Caption(), c.hpAfter);
        // A purchase shows as changed gold; without one the info line keeps its text.
        const bool bought = QString(c.gold) != c.goldAfter;
        EXPECT_EQ(f.lblHlavniInfo.Caption(),
                  bought ? QString::fromUtf8("Obětoval jsi 42 zlatých na vyléčení 1 života.") : QString("Varhelin..."));
        EXPECT_TRUE(f.cmdZautocitMecem.Visible());
    }
}

// Sounds on: each attack opens its file from the Zvuk folder, then plays it; a hit of 8 against 5
// plays zasah.wav or magie.wav by button, a miss of 2 plays mimo.wav for both. Sounds off: nothing
// is sent.
TEST_F(FightRounds, SoundsPlayOnlyWhenSwitchedOn) {
    const struct { const char* button; int attack; const char* file; } cases[] = {
        {"weapon", 8, "zasah.wav"}, {"magic", 8, "magie.wav"}, {"weapon", 2, "mimo.wav"}, {"magic", 2, "mimo.wav"}};
    Form1& f = against(5, 1000);
    for (bool on : {true, false}) {
        sounds(on);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " " + c.file + (on ? " on" : " off"));
            heroesTurn(f);
            // Ano keeps the attack of 2 a plain miss; after Ne it would scratch 1 or 2.
            f.lblZraneniH.setCaption("Ano");
            f.UtokMecem.setCaption(QString::number(c.attack));
            f.UtokMagie.setCaption(QString::number(c.attack));
            session().sounds.clear();
            click(QString(c.button) == "magic" ? f.cmdZautocitMagii : f.cmdZautocitMecem);
            if (on) {
                ASSERT_EQ(session().sounds.size(), 2u);
                EXPECT_EQ(session().sounds[0].command, "Open");
                EXPECT_TRUE(session().sounds[0].file.endsWith(QString("\\Zvuk\\") + c.file));
                EXPECT_EQ(lastSound(), QString("Play ") + c.file);
            } else {
                EXPECT_TRUE(session().sounds.empty());
            }
        }
    }
}

}  // namespace
