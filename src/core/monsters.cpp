/*
 * Holds the 23 monster rows as a table built on the first lookup and finds a row by its object
 * code. The rows are written as plain C strings and converted to QString once, into a static
 * vector that never changes afterwards, so the pointers TabulkaNestvur returns stay valid.
 */
#include "core/monsters.h"

#include <vector>

namespace core {
namespace {

std::vector<Nestvura> nactiTabulku() {
    // Field order: code, name, level, hit points, attack, defence, opening text, picture. Darion's
    // row holds zeros for the three values the header marks as computed.
    struct Radek { int kod; const char* jmeno; int uroven, zivoty, utok, obrana; const char* text; int obrazek; };
    static const Radek radky[] = {
        {4, "Bojovník", 1, 6, 3, 2, "Přepadl jsi Bojovníka!", 4},
        {5, "Válečník", 2, 10, 4, 3, "Cestu Ti zkřížil Válečník.", 5},
        {6, "Berserkr", 3, 16, 6, 5, "Bojuješ s Berserkrem!", 6},
        {7, "Gladiátor", 4, 22, 8, 6, "Tvým soupeřem je Gladiátor.", 7},
        {8, "Titán", 5, 26, 8, 8, "Setkání s Titánem...", 8},
        {9, "Čaroděj", 6, 30, 10, 9, "Setkání s Čarodějem...", 9},
        {10, "Mág", 7, 34, 12, 10, "Přepadl Tě Mág!", 10},
        {11, "Arcimág", 8, 40, 13, 13, "Přepadl Tě Arcimág!", 11},
        {12, "Elementární bytost", 9, 42, 15, 16, "Cestu Ti zkřížila Elementární bytost!", 12},
        {13, "Elementární válečník", 10, 46, 17, 17, "Bojuješ s Elementárním válečníkem!", 13},
        {14, "Černý rytíř", 11, 50, 20, 19, "Narazil jsi na Černého rytíře!", 14},
        {15, "Kamenný válečník", 12, 55, 23, 22, "Přepadl Tě Kamenný válečník.", 15},
        {16, "Kamenný mág", 13, 60, 26, 23, "Bojuješ s Kamenným mágem.", 16},
        {17, "Pseudo-bytost", 14, 62, 29, 27, "Narazil jsi na Pseudo-bytost...", 17},
        {18, "Pseudo-čaroděj", 15, 67, 32, 29, "Přepadl Tě Pseudo-čaroděj!", 18},
        {19, "Zloděj duší", 16, 72, 34, 31, "Překvapil Tě Zloděj duší. ", 19},
        {20, "Hadí muž", 17, 75, 36, 33, "Přepadl Tě Hadí muž!", 20},
        {21, "Ohnivý golem", 18, 77, 38, 35, "Bojuješ s Ohnivý golem!", 21},
        {22, "Ohnivý mág", 19, 79, 40, 37, "Bojuješ s Ohnivým mágem!", 22},
        {23, "Pekelný kostlivec", 20, 81, 42, 39, "Objevil jsi Pekelného kostlivce!", 23},
        {24, "Strážce brány", 21, 83, 44, 41, "Střet s Strážcem brány!", 24},
        {KodDariona, "DARION", 22, 0, 0, 0, "Finální souboj s Darionem!", 25},
        {KodBarda, "Zajatý Bard", 3, 17, 6, 5, "Bard Tě napadl!", 45},
    };
    std::vector<Nestvura> tabulka;
    for (const Radek& r : radky)
        tabulka.push_back({r.kod, QString::fromUtf8(r.jmeno), r.uroven, r.zivoty, r.utok, r.obrana,
                           QString::fromUtf8(r.text), r.obrazek});
    return tabulka;
}

}  // namespace

// A linear scan over the rows: the first matching code wins, and a code without a row gives
// nullptr.
const Nestvura* TabulkaNestvur(int kod) {
    static const std::vector<Nestvura> tabulka = nactiTabulku();
    for (const Nestvura& n : tabulka)
        if (n.kod == kod) return &n;
    return nullptr;
}

}  // namespace core
