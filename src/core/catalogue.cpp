/*
 * Holds the 34 items as one table built on first use and answers every question about an item by
 * scanning it in catalogue order. Lookups go by exact code; the smith's list walks the tiers of
 * kUrovneNabidky and gathers the matching rows; loot walks the rows' roll ranges. Pointers handed
 * out point into the static table, which is never changed once built, so they stay valid for the
 * program's run.
 */
#include "core/catalogue.h"

namespace core {

namespace {

// Short names so each table row fits on one line.
constexpr int NS = NeprodavaSe;
constexpr int VZ = VzdyVNabidce;
constexpr int BC = BezCeny;

// One row of the table; the tool tip defaults to the code, as for every item but the potions.
Vec vec(int cislo, const char* kod, int objekty, int veci, std::array<int, 4> ucinek,
        int uroven, int cena, int vykup, int od = -1, int po = -1, bool zvetsena = false,
        const char* popis = nullptr) {
    const QString k = QString::fromUtf8(kod);
    return Vec{cislo, k, objekty, veci, ucinek, uroven, cena, vykup, od, po, zvetsena,
               popis ? QString::fromUtf8(popis) : k};
}

// Arguments in order: number, code, Objekty picture, Veci picture, bonus, tier, price, buy-back
// offer, loot range, scaling, tool tip; rows without a loot range keep -1.
std::vector<Vec> sestavKatalog() {
    return {
        vec(1, "lektvar", 3, 1, {0, 0, 0, 0}, NS, 100, 75, 0, 10, false, "Lektvar"),
        vec(2, "maxlektvar", 26, 8, {0, 0, 0, 0}, NS, 300, 125, 11, 20, false, "Zesílený lektvar"),
        vec(3, "ozivenilektvar", 27, 9, {0, 0, 0, 0}, NS, BC, 300, 51, 60, false, "Lektvar oživení"),
        vec(4, "Kouzelnická hůl", 29, 10, {0, 1, 0, 0}, VZ, 300, 250, 21, 30, true),
        vec(5, "Krystalový meč", 30, 11, {0, 0, 1, 0}, VZ, 300, 260, 31, 40, true),
        vec(6, "Meč Bastard", 31, 12, {1, 0, 0, 0}, VZ, 300, 255, 41, 50, true),
        vec(7, "Hůl s ornamenty", 50, 36, {0, 1, 1, 0}, 4, 600, 490, 161, 166),
        vec(8, "Válečná sekera", 49, 37, {1, 0, 1, 0}, 4, 600, 500, 167, 173),
        vec(9, "Meč moudrosti", 32, 13, {1, 1, 0, 0}, 4, 600, 495, 174, 178),
        vec(10, "Zesílená mágova hůl", 51, 38, {0, 2, 1, 0}, 8, 1000, 870),
        vec(11, "Dvoubřitá sekera", 48, 35, {2, 0, 1, 0}, 8, 1000, 865),
        vec(12, "Obouruční meč", 33, 14, {1, 1, 1, 0}, 8, 1000, 860),
        vec(13, "Svěcená arcimágova hůl", 44, 24, {0, 2, 2, 0}, 12, 1500, 1400),
        vec(14, "Dvě válečné sekery", 34, 15, {2, 0, 2, 0}, 12, 1500, 1395),
        vec(15, "Oboustraný meč", 40, 20, {1, 1, 2, 0}, 12, 1500, 1410),
        vec(16, "Hůl mistra magie", 52, 39, {0, 3, 2, 0}, 16, 2200, 1800),
        vec(17, "Tvrzená dvoubřitá sekera", 43, 23, {3, 0, 2, 0}, 16, 2200, 1820),
        vec(18, "Meč rytíře světla", 35, 16, {2, 2, 1, 0}, 16, 2200, 1810),
        vec(19, "Hůl odolnosti", 53, 40, {0, 0, 5, 0}, 20, 2000, 1900),
        vec(20, "Hůl magie", 54, 41, {0, 5, 0, 0}, 20, 2000, 1900),
        vec(21, "Meč svornosti", 36, 17, {5, 0, 0, 0}, 20, 2000, 1900),
        vec(22, "Sekera výdrže", 41, 21, {0, 0, 5, 0}, 20, 2000, 1900),
        vec(23, "Temná sekera", 55, 42, {0, 0, 0, 1}, VZ, 140, 100, 61, 70),
        vec(24, "Zrádcovy čepele", 56, 43, {0, 0, 0, 0}, VZ, 125, 10, 71, 80),
        vec(25, "Kyj destrukce", 57, 44, {1, 0, 0, 0}, VZ, 260, 125, 81, 90),
        vec(26, "Krvavá šavle", 58, 45, {0, 0, 0, 2}, VZ, 275, 105, 91, 100),
        vec(27, "Vyvolávač démonů", 42, 22, {0, 2, 0, 0}, VZ, 390, 180, 101, 110),
        vec(28, "Dýky protekce", 39, 19, {0, 0, 2, 0}, VZ, 420, 250, 111, 120),
        vec(29, "Meč zesílení", 59, 46, {0, 0, 0, 4}, VZ, 320, 270, 121, 130),
        vec(30, "Golemovo kladivo", 60, 47, {2, 0, 0, 0}, VZ, 380, 260, 131, 140),
        vec(31, "Klerikova tyč", 61, 48, {0, 1, 0, 0}, VZ, 230, 245, 141, 150),
        vec(32, "Kyj ochrany", 37, 18, {0, 0, 1, 0}, VZ, 195, 236, 151, 160),
        vec(33, "Flétna", 46, 32, {0, 0, 0, 0}, NS, BC, 150),
        vec(34, "Runa", 63, 49, {0, 0, 0, 0}, NS, BC, 2500),
    };
}

// The smith's tiers in the order his list shows them.
constexpr std::array<int, 6> kUrovneNabidky = {VZ, 4, 8, 12, 16, 20};

}  // namespace

const std::vector<Vec>& KatalogVeci() {
    // A function-local static: built once, on the first call, with an initialisation that C++
    // makes thread-safe.
    static const std::vector<Vec> katalog = sestavKatalog();
    return katalog;
}

// A linear scan over the rows, returning the first one whose code matches.
const Vec* najdiVec(const QString& kod) {
    for (const Vec& v : KatalogVeci())
        if (v.KodVeci == kod)
            return &v;
    return nullptr;
}

int obrazekVeci(const QString& kod, Sada sada) {
    const Vec* v = najdiVec(kod);
    if (!v)
        return 0;
    return sada == Sada::Objekty ? v->ObrazekObjekty : v->ObrazekVeci;
}

std::array<int, 4> ucinekVeci(const QString& kod) {
    const Vec* v = najdiVec(kod);
    return v ? v->UcinekVeci : std::array<int, 4>{0, 0, 0, 0};
}

// NeprodavaSe (-1) is never among the tiers, so those items are never listed. Any tier but the
// always one is skipped unless the level is strictly above it: level 8 gets the always items and
// tier 4, but not tier 8.
QStringList nabidkaKovare(int uroven) {
    QStringList seznam;
    for (int prah : kUrovneNabidky) {
        if (prah != VZ && uroven <= prah)
            continue;
        for (const Vec& v : KatalogVeci())
            if (v.UrovenNabidky == prah)
                seznam << v.KodVeci;
    }
    return seznam;
}

QString popisSlotu(const QString& kod) {
    if (kod == QLatin1String("nic"))
        return QStringLiteral("Prázdný");
    const Vec* v = najdiVec(kod);
    return v ? v->popis : kod;
}

// The loot ranges run from 0 to 178 without gap or overlap, so each roll in that span hits exactly
// one item: 15 gives maxlektvar and 165 gives Hůl s ornamenty.
const Vec* korist(int k) {
    for (const Vec& v : KatalogVeci())
        if (v.koristOd >= 0 && k >= v.koristOd && k <= v.koristDo)
            return &v;
    return nullptr;
}

}  // namespace core
