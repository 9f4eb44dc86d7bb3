#pragma once
// The monster table: the fixed values of every monster the adventure screen can fight, keyed by
// its object code. Darion's values depend on the hero, so his row carries only his name, level,
// text and picture; the fight set-up computes the rest.
#include <QString>

namespace core {

// Darion's object code: his hit points, attack and defence are computed, not read from the row.
constexpr int KodDariona = 25;
// The captive bard turned enemy: a fight started by his dialogue, with the bard's own picture.
constexpr int KodBarda = 50;

struct Nestvura {
    int kod;          // object code (TypObjektu)
    QString jmeno;    // JmenoNestvury
    int uroven;       // gives 150 x level + 65 experience at the victory
    int zivoty;
    int utok;
    int obrana;
    QString text;     // the status line when the fight starts
    int obrazek;      // picture in the set Objekty
};

// The row for an object code; nullptr for a code without one (codes outside 4..25 and 50).
const Nestvura* TabulkaNestvur(int kod);

}  // namespace core
