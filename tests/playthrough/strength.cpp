#include "playthrough/strength.h"

#include <cmath>

#include "core/monsters.h"

namespace play {

bool isMonster(int code) { return code == core::KodDariona || (code >= 4 && code <= 24); }

double expectedLoss(int code, const Stats& s) {
    if (!isMonster(code)) return 0;
    if (code == core::KodDariona) {
        // His defence stands 5 or 6 below the hero's higher attack, his hit points at three times
        // it (ten times that without the rune), and he strikes 6 to 8 whatever the defence.
        const double hp = 3.0 * s.attack * (s.rune ? 1 : 10);
        return hp / 5.5 * 7.0 * 1.1;
    }
    const core::Nestvura* m = core::TabulkaNestvur(code);
    double dealt = s.attack - m->obrana;
    if (dealt < 1) dealt = 0.75;  // an ineffective blow is followed by one of 1 or 2
    double taken = m->utok + 1 - s.defence;
    if (taken < 1) taken = 0.75;
    const double turns = std::ceil(m->zivoty / dealt);
    return (turns - 0.5) * taken * 1.3;
}

int hardestHit(int code, const Stats& s) {
    if (code == core::KodDariona) return 8;
    const core::Nestvura* m = code == core::KodBarda || isMonster(code) ? core::TabulkaNestvur(code) : nullptr;
    if (!m) return 2;
    return std::max(2, m->utok + 2 - s.defence);
}

int potionHealing(const QStringList& bag, int maxHp) {
    int sum = 0;
    for (const QString& item : bag) {
        if (item == "lektvar") sum += 5;
        else if (item == "maxlektvar") sum += 15;
        else if (item == "ozivenilektvar") sum += maxHp;
    }
    return sum;
}

double reserves(const Stats& s, const QStringList& bag) {
    return s.hp + potionHealing(bag, s.maxHp) + s.gold / 42;
}

}  // namespace play
