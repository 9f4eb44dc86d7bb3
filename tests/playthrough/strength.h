#pragma once
// How much a fight is likely to cost the hero, from the monsters' values as the bestiary tells them
// and the hero's own: the player's rule of thumb for what to fight, where to spend points and
// which world to go to.
#include <QStringList>

namespace play {

struct Stats {
    int attack = 0;   // the higher of weapon and magic attack
    int defence = 0;
    int hp = 0, maxHp = 0, gold = 0;
    bool rune = false;  // Dahak's protection against Darion
};

// The hit points a fight with the monster of this object code is expected to cost, with a margin;
// 0 for a code that is no monster.
double expectedLoss(int code, const Stats& s);
// The most one strike of that monster can take.
int hardestHit(int code, const Stats& s);
// What the bag's potions heal in all.
int potionHealing(const QStringList& bag, int maxHp);
// Everything the hero can spend on fights: hit points, potions and gold for sacrifices.
double reserves(const Stats& s, const QStringList& bag);

bool isMonster(int code);

}  // namespace play
