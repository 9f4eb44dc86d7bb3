#pragma once
// The item catalogue: every item of the game, compiled in. Slots, the equipped item, the smith's
// counter and the save files hold only an item's code; everything else about it is looked up here.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace core {

// UrovenNabidky values besides a level threshold.
constexpr int NeprodavaSe = -1;   // the smith never lists it
constexpr int VzdyVNabidce = 0;   // listed at every level
// CenaVeci of an item that nobody sells.
constexpr int BezCeny = -1;

struct Vec {
    int cislo;                       // catalogue number 1..34, the catalogue order
    QString KodVeci;                 // code and display name
    int ObrazekObjekty;              // picture in the adventure screen's set Objekty (1-based)
    int ObrazekVeci;                 // picture in the town's set Veci (1-based)
    std::array<int, 4> UcinekVeci;   // weapon attack, magic attack, defence, maximum hit points
    int UrovenNabidky;               // NeprodavaSe, VzdyVNabidce or the threshold 4/8/12/16/20
    int CenaVeci;                    // buy price, BezCeny when not sold
    int VykupniCena;                 // the smith's offer
    int koristOd, koristDo;          // loot-roll range, -1 when loot never yields it
    bool koristZvetsena;             // loot paints it scaled to 480 x 480 twips, else natural size
    QString popis;                   // tool-tip text of a slot holding it

    bool lektvar() const { return cislo <= 3; }
};

// Which screen's picture set a picture index refers to.
enum class Sada { Objekty, Veci };

// All 34 items in catalogue order.
const std::vector<Vec>& KatalogVeci();

// Exact, case-sensitive lookup; "nic", the empty text and unknown codes give nullptr.
const Vec* najdiVec(const QString& kod);

// The item's picture index in the given set; 0 when the code has no entry.
int obrazekVeci(const QString& kod, Sada sada);

// The item's bonus; four zeros when the code has no entry.
std::array<int, 4> ucinekVeci(const QString& kod);

// The smith's weapon list for a character level: the always items, then each tier the level
// is strictly above.
QStringList nabidkaKovare(int uroven);

// The tool tip of a slot holding `kod` ("Prázdný" for an empty slot).
QString popisSlotu(const QString& kod);

// The item that the loot roll k (0..178) yields; nullptr outside every range.
const Vec* korist(int k);

}  // namespace core
