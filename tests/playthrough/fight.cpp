// The fight as the player fights it: potions and sacrifices when the next strike could kill, the
// race ability whenever the mana allows, then the stronger attack; and the points of a level-up.
#include "adventure/form1.h"
#include "core/monsters.h"
#include "playthrough/player.h"

namespace play {

namespace {

constexpr int kMostActions = 3000;  // turns of one fight before the player gives up

struct Ability {
    int level, mana;  // the lowest level and the mana the race ability needs (more than)
};
Ability abilityOf(Race race) {
    switch (race) {
    case Race::Kouzelnik: return {1, 99};
    case Race::Paladin: return {5, 129};
    case Race::Barbar: break;
    }
    return {10, 159};
}

int monsterCode(const Form1& f) {
    if (f.JmenoNestvury.Caption() == "DARION") return core::KodDariona;
    for (int code = 4; code <= 24; ++code)
        if (core::TabulkaNestvur(code)->jmeno == f.JmenoNestvury.Caption()) return code;
    return core::KodBarda;
}

}  // namespace

bool Player::drink(const QStringList& order) {
    Form1& f = screen<Form1>("Form1");
    for (const QString& potion : order)
        for (int i = 0; i < 10; ++i)
            if (f.Inventar(i).Tag() == potion) {
                mouseUp(f.Inventar(i), vb::vbRightButton);
                ++potionsDrunk;
                return true;
            }
    return false;
}

// Before the player's blow: when the monster's next strike could kill, drink the potion that
// wastes least, and when none is left, sacrifice gold one hit point at a time.
void Player::healInFight(double hit) {
    for (int guard = 0; guard < 100; ++guard) {
        Form1& f = screen<Form1>("Form1");
        const int hp = f.ZivotyHrace.Caption().toInt(), maxHp = f.lblMaxZivoty.Caption().toInt();
        if (hp > hit || hp >= maxHp) return;
        const int missing = maxHp - hp;
        const QStringList order = missing >= 30   ? QStringList{"ozivenilektvar", "maxlektvar", "lektvar"}
                                  : missing >= 15 ? QStringList{"maxlektvar", "lektvar", "ozivenilektvar"}
                                                  : QStringList{"lektvar", "maxlektvar", "ozivenilektvar"};
        if (drink(order)) continue;
        if (f.lblPenize.Caption().toInt() < 42) return;
        click(f.Obet);
        ++sacrifices;
    }
}

bool Player::fight() {
    const Ability ability = abilityOf(options_.race);
    QString opponent;
    for (int action = 0; action < kMostActions; ++action) {
        if (sawDeath()) {
            journal << "killed by " + opponent;
            return false;
        }
        if (!shown("Form1")) throw Stuck("the fight left the adventure screen");
        Form1& f = screen<Form1>("Form1");
        if (!f.Arena.Visible()) return true;
        if (opponent.isEmpty() && f.JmenoNestvury.Caption() == "DARION")
            journal << QString("Darion %1, mana %2: %3").arg(f.ZivotyStvury.Caption()).arg(f.Mana.Value()).arg(Sheet::of(f).text());
        opponent = f.JmenoNestvury.Caption() + " " + f.ZivotyStvury.Caption();
        if (f.frmZabito.Visible()) {
            click(f.lblOK2);  // Darion's speech, or the victory
            continue;
        }
        if (!f.cmdZautocitMecem.effectivelyVisible()) {
            advance(2000);  // the monster strikes
            continue;
        }
        const Sheet hero = Sheet::of(f);
        healInFight(hardestHit(monsterCode(f), stats(hero)));
        if (f.lblFatalita.effectivelyVisible() && f.lblUroven.Caption().toInt() >= ability.level &&
            f.Mana.Value() > ability.mana) {
            click(f.lblFatalita);
            ++abilities;
        }
        const bool magic = f.UtokMagie.Caption().toInt() > f.UtokMecem.Caption().toInt();
        click(magic ? f.cmdZautocitMagii : f.cmdZautocitMecem);
    }
    throw Stuck("a fight that never ends");
}

// Each point where it saves most hit points over the monsters of this world; the hit points
// themselves when neither attack nor defence would help.
void Player::spendPoints() {
    for (int guard = 0; guard < 10; ++guard) {
        Form1& f = screen<Form1>("Form1");
        if (!f.DalsiLevel.Visible()) return;
        const Sheet hero = Sheet::of(f);
        const WorldMap map = WorldMap::load(gameDir_, std::min(12, world_ + 1));
        const WorldMap here = WorldMap::load(gameDir_, world_);
        const auto total = [&](Stats s) {
            double sum = 0;
            for (const WorldMap* m : {&here, &map})
                for (const MapObject& o : m->objects)
                    if (o.code != core::KodDariona) sum += expectedLoss(o.code, s);
            return sum;
        };
        Stats s = stats(hero);
        const double now = total(s);
        Stats a = s, d = s;
        ++a.attack;
        ++d.defence;
        const double byAttack = now - total(a), byDefence = now - total(d);
        const bool magic = hero.num(hero.magie) > hero.num(hero.mec) ||
                           (hero.magie == hero.mec && options_.race == Race::Kouzelnik);
        vb::PictureBox& attack = magic ? f.cmdPlus2 : f.cmdPlus1;
        if (std::max(byAttack, byDefence) < 2) click(f.cmdPlus4);
        else click(byAttack >= byDefence ? attack : f.cmdPlus3);
    }
    throw Stuck("the level-up panel does not close");
}

}  // namespace play
