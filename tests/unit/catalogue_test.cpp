// The item catalogue: lookups, pictures, bonuses, the smith's lists, prices and loot ranges.
#include <gtest/gtest.h>
#include <QSet>
#include <map>
#include "core/catalogue.h"

using namespace core;

namespace {

// The smith's lists are compared with whole QStringLists, so these names must keep catalogue order
// and each tier's names must follow the lower tiers. The six lists hold 13 + 3 + 3 + 3 + 3 + 4 =
// 29 names.
const QStringList kVzdy = {
    "Kouzelnická hůl", "Krystalový meč", "Meč Bastard", "Temná sekera", "Zrádcovy čepele",
    "Kyj destrukce", "Krvavá šavle", "Vyvolávač démonů", "Dýky protekce", "Meč zesílení",
    "Golemovo kladivo", "Klerikova tyč", "Kyj ochrany"};
const QStringList kNad4 = {"Hůl s ornamenty", "Válečná sekera", "Meč moudrosti"};
const QStringList kNad8 = {"Zesílená mágova hůl", "Dvoubřitá sekera", "Obouruční meč"};
const QStringList kNad12 = {"Svěcená arcimágova hůl", "Dvě válečné sekery", "Oboustraný meč"};
const QStringList kNad16 = {"Hůl mistra magie", "Tvrzená dvoubřitá sekera", "Meč rytíře světla"};
const QStringList kNad20 = {"Hůl odolnosti", "Hůl magie", "Meč svornosti", "Sekera výdrže"};

}  // namespace

// cislo must run 1..34 with no gaps, matching each item's position. The set catches a repeated
// KodVeci, because a duplicate would leave it smaller than 34.
TEST(Catalogue, HoldsThirtyFourItemsInOrderWithDistinctCodes) {
    const auto& k = KatalogVeci();
    ASSERT_EQ(k.size(), 34u);
    QSet<QString> kody;
    for (size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(k[i].cislo, int(i) + 1);
        kody.insert(k[i].KodVeci);
    }
    EXPECT_EQ(kody.size(), 34);
    EXPECT_EQ(k.front().KodVeci, "lektvar");
    EXPECT_EQ(k.back().KodVeci, "Runa");
}

// One drawing per item: no two items share a picture, and no item takes one of the town's icons.
TEST(Catalogue, PicturesAreDistinctAndInsideTheirSets) {
    QSet<int> objekty, veci;
    // An item's ObrazekVeci must avoid each of these numbers.
    const QSet<int> ikonyMesta = {2, 3, 4, 5, 6, 7, 25, 26, 27, 28, 29, 30, 31, 33, 34};
    for (const Vec& v : KatalogVeci()) {
        EXPECT_TRUE(v.ObrazekObjekty >= 1 && v.ObrazekObjekty <= 63) << v.KodVeci.toStdString();
        EXPECT_TRUE(v.ObrazekVeci >= 1 && v.ObrazekVeci <= 49) << v.KodVeci.toStdString();
        EXPECT_FALSE(ikonyMesta.contains(v.ObrazekVeci)) << v.KodVeci.toStdString();
        objekty.insert(v.ObrazekObjekty);
        veci.insert(v.ObrazekVeci);
    }
    // Both sets must reach 34, so each item has its own picture in each set.
    EXPECT_EQ(objekty.size(), 34);
    EXPECT_EQ(veci.size(), 34);
}

// Items that lie on maps share their picture number with their map-object code.
TEST(Catalogue, MapItemsUseTheirObjectCodeAsPicture) {
    EXPECT_EQ(obrazekVeci("lektvar", Sada::Objekty), 3);
    EXPECT_EQ(obrazekVeci("maxlektvar", Sada::Objekty), 26);
    EXPECT_EQ(obrazekVeci("Flétna", Sada::Objekty), 46);
    EXPECT_EQ(obrazekVeci("Runa", Sada::Objekty), 63);
}

TEST(Catalogue, MecBastardLooksUpExactly) {
    // najdiVec returns a pointer into the catalogue; Meč Bastard is its sixth entry.
    const Vec* v = najdiVec("Meč Bastard");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->cislo, 6);
    EXPECT_EQ(obrazekVeci("Meč Bastard", Sada::Objekty), 31);
    EXPECT_EQ(obrazekVeci("Meč Bastard", Sada::Veci), 12);
    EXPECT_EQ(ucinekVeci("Meč Bastard"), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST(Catalogue, TextsThatAreNoCodeHaveNoEntry) {
    // Each text differs from a real code only in case, spacing or an accent, or matches no item at
    // all. Each must miss on all four lookups: no entry, picture 0 in both sets and an all-zero
    // bonus.
    for (const char* kod : {"meč bastard", "Meč Bastard ", " Meč Bastard", "MEČ BASTARD", "nic", "",
                            "Lektvar", "Mec Bastard"}) {
        SCOPED_TRACE(kod);
        const QString k = QString::fromUtf8(kod);
        EXPECT_EQ(najdiVec(k), nullptr);
        EXPECT_EQ(obrazekVeci(k, Sada::Objekty), 0);
        EXPECT_EQ(obrazekVeci(k, Sada::Veci), 0);
        EXPECT_EQ(ucinekVeci(k), (std::array<int, 4>{0, 0, 0, 0}));
    }
}

// An all-zero bonus does not mean an unknown code: Runa has one, yet najdiVec finds it and it has
// pictures in both sets.
TEST(Catalogue, RunaHasNoBonusButPicturesInBothSets) {
    const Vec* v = najdiVec("Runa");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->UcinekVeci, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(v->ObrazekObjekty, 63);
    EXPECT_EQ(v->ObrazekVeci, 49);
}

// Bonuses of a few items in each tier, all four columns: a shifted column shows here.
TEST(Catalogue, BonusesFollowTheColumnOrder) {
    struct Case { const char* kod; std::array<int, 4> ucinek; };
    // Each case has a single non-zero column or a known pattern, so a column read into its
    // neighbour changes at least one case. maxlektvar checks that a potion carries no bonus.
    const Case cases[] = {
        {"Kouzelnická hůl", {0, 1, 0, 0}},  {"Krystalový meč", {0, 0, 1, 0}},
        {"Válečná sekera", {1, 0, 1, 0}},   {"Obouruční meč", {1, 1, 1, 0}},
        {"Svěcená arcimágova hůl", {0, 2, 2, 0}}, {"Tvrzená dvoubřitá sekera", {3, 0, 2, 0}},
        {"Meč rytíře světla", {2, 2, 1, 0}}, {"Hůl odolnosti", {0, 0, 5, 0}},
        {"Hůl magie", {0, 5, 0, 0}},        {"Meč svornosti", {5, 0, 0, 0}},
        {"Temná sekera", {0, 0, 0, 1}},     {"Krvavá šavle", {0, 0, 0, 2}},
        {"Meč zesílení", {0, 0, 0, 4}},     {"Golemovo kladivo", {2, 0, 0, 0}},
        {"maxlektvar", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(ucinekVeci(QString::fromUtf8(c.kod)), c.ucinek);
    }
}

// lektvar() must be true for exactly the three potion codes and false for each other item.
TEST(Catalogue, OnlyPotionsCountAsPotions) {
    for (const Vec& v : KatalogVeci())
        EXPECT_EQ(v.lektvar(), v.KodVeci == "lektvar" || v.KodVeci == "maxlektvar" ||
                                   v.KodVeci == "ozivenilektvar")
            << v.KodVeci.toStdString();
}

TEST(CatalogueSmithList, LevelsAroundTheThresholds) {
    struct Case { int uroven; QStringList ocekavano; };
    // Each tier appears only from one level above its threshold. Level 4 still sees kVzdy only,
    // level 5 adds kNad4, level 20 lacks kNad20, and level 21 adds it.
    const Case cases[] = {
        {1, kVzdy},
        {4, kVzdy},
        {5, kVzdy + kNad4},
        {8, kVzdy + kNad4},
        {9, kVzdy + kNad4 + kNad8},
        {17, kVzdy + kNad4 + kNad8 + kNad12 + kNad16},
        {20, kVzdy + kNad4 + kNad8 + kNad12 + kNad16},
        {21, kVzdy + kNad4 + kNad8 + kNad12 + kNad16 + kNad20},
        {31, kVzdy + kNad4 + kNad8 + kNad12 + kNad16 + kNad20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uroven);
        EXPECT_EQ(nabidkaKovare(c.uroven), c.ocekavano);
    }
}

TEST(CatalogueSmithList, LevelTwentyOneSeesAllWeaponsButNoPotionOrQuestItem) {
    const QStringList seznam = nabidkaKovare(21);
    // 29 is all six lists together. That is the 34 catalogue items less the five checked below, so
    // only potions and the two quest items stay out of the smith's list.
    EXPECT_EQ(seznam.size(), 29);
    for (const char* kod : {"lektvar", "maxlektvar", "ozivenilektvar", "Flétna", "Runa"})
        EXPECT_FALSE(seznam.contains(QString::fromUtf8(kod))) << kod;
}

TEST(CatalogueToolTip, PotionsHaveNamesOthersShowTheirCode) {
    struct Case { const char* kod; const char* popis; };
    const Case cases[] = {
        {"lektvar", "Lektvar"},
        {"maxlektvar", "Zesílený lektvar"},
        {"ozivenilektvar", "Lektvar oživení"},
        {"nic", "Prázdný"},
        {"Meč Bastard", "Meč Bastard"},
        {"Flétna", "Flétna"},
        {"Runa", "Runa"},
        {"Neznámá věc", "Neznámá věc"},
    };
    // Only the three potions and "nic" get their own text. Every other code, known or not, is
    // shown as it is.
    for (const Case& c : cases)
        EXPECT_EQ(popisSlotu(QString::fromUtf8(c.kod)), QString::fromUtf8(c.popis)) << c.kod;
}

TEST(CataloguePrices, PricesAndOffers) {
    struct Case { const char* kod; int cena; int vykup; };
    // The buy-back price may exceed the price: Klerikova tyč (230 → 245) and Kyj ochrany (195 →
    // 236). BezCeny marks items that cannot be bought but can still be sold.
    const Case cases[] = {
        {"lektvar", 100, 75},          {"maxlektvar", 300, 125},
        {"ozivenilektvar", BezCeny, 300}, {"Meč Bastard", 300, 255},
        {"Meč moudrosti", 600, 495},   {"Oboustraný meč", 1500, 1410},
        {"Tvrzená dvoubřitá sekera", 2200, 1820}, {"Sekera výdrže", 2000, 1900},
        {"Zrádcovy čepele", 125, 10},  {"Klerikova tyč", 230, 245},
        {"Kyj ochrany", 195, 236},     {"Flétna", BezCeny, 150},
        {"Runa", BezCeny, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        const Vec* v = najdiVec(QString::fromUtf8(c.kod));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->CenaVeci, c.cena);
        EXPECT_EQ(v->VykupniCena, c.vykup);
    }
}

// Every weapon the smith lists has a price; its tier's price is the same for the whole tier.
TEST(CataloguePrices, EveryListedWeaponHasItsTierPrice) {
    const std::map<int, int> cenaUrovne = {{4, 600}, {8, 1000}, {12, 1500}, {16, 2200}, {20, 2000}};
    for (const Vec& v : KatalogVeci()) {
        SCOPED_TRACE(v.KodVeci.toStdString());
        // Items the smith never sells are skipped. VzdyVNabidce items need only a positive price.
        if (v.UrovenNabidky == NeprodavaSe)
            continue;
        EXPECT_GT(v.CenaVeci, 0);
        if (v.UrovenNabidky != VzdyVNabidce) {
            // map::at throws for a tier missing from cenaUrovne, which fails the test instead of
            // passing silently. Tier 20 costs 2000, less than tier 16's 2200.
            EXPECT_EQ(v.CenaVeci, cenaUrovne.at(v.UrovenNabidky));
        }
    }
}

TEST(CatalogueLoot, RangeBoundaries) {
    struct Case { int k; const char* kod; bool zvetsena; };
    // Each range is probed at its first and last roll: 0–10 lektvar, 11–20 maxlektvar, then 21
    // starts the items whose loot is enlarged. At 51 that flag is off again.
    const Case cases[] = {
        {0, "lektvar", false},        {10, "lektvar", false},
        {11, "maxlektvar", false},    {20, "maxlektvar", false},
        {21, "Kouzelnická hůl", true}, {40, "Krystalový meč", true},
        {50, "Meč Bastard", true},    {51, "ozivenilektvar", false},
        {61, "Temná sekera", false},  {160, "Kyj ochrany", false},
        {161, "Hůl s ornamenty", false}, {166, "Hůl s ornamenty", false},
        {167, "Válečná sekera", false}, {173, "Válečná sekera", false},
        {174, "Meč moudrosti", false}, {178, "Meč moudrosti", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const Vec* v = korist(c.k);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->KodVeci, QString::fromUtf8(c.kod));
        EXPECT_EQ(v->koristZvetsena, c.zvetsena);
    }
    // Rolls outside 0..178 give no item.
    EXPECT_EQ(korist(-1), nullptr);
    EXPECT_EQ(korist(179), nullptr);
}

// Every roll 0..178 yields exactly one of the 19 loot items.
TEST(CatalogueLoot, RangesCoverEveryRollOnce) {
    QSet<QString> predmety;
    for (int k = 0; k <= 178; ++k) {
        int zasahy = 0;
        for (const Vec& v : KatalogVeci())
            if (v.koristOd >= 0 && k >= v.koristOd && k <= v.koristDo)
                ++zasahy;
        // Exactly one hit means the ranges neither overlap nor leave a gap at k.
        EXPECT_EQ(zasahy, 1) << k;
        if (const Vec* v = korist(k))
            predmety.insert(v->KodVeci);
    }
    // 19 distinct codes across all rolls, so each loot item's range is reached.
    EXPECT_EQ(predmety.size(), 19);
}
